// The slot menu's state and texts, and the slot screenshot.
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>
#include <span>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/io/files.h"
#include "engine/render/camera.h"
#include "engine/render/renderTexture.h"
#include "engine/render/texture2D.h"
#include "engine/ui/button.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/eventSystem.h"
#include "engine/ui/image.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "src/core/managers/gameManager.h"
#include "src/save/system/saveFileStore.h"
#include "src/save/system/saveGameSlot.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/localization/UIElementsLocalizationManager.h"

namespace {

// Ticks from the start of year 1 to the start of 1970, at ten million ticks a second. Subtracting
// it turns a stored date into the seconds-since-1970 count that the C time functions take.
constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;

std::tm brokenDown(engine::nrbf::DateTime date) {
    // The stored ticks are local time already: break them down without a zone.
    const time_t seconds = static_cast<time_t>((date.ticks() - kUnixEpochTicks) / 10000000LL);
    std::tm out{};
    gmtime_r(&seconds, &out);
    return out;
}

// Pads to at least two digits and never cuts: 7 gives "07", 125 gives "125". The buffer has room
// for the longest 64-bit value with its sign and terminator.
std::string twoDigits(long value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02ld", value);
    return text;
}

// A slot's words in the player's language, from the UI table.
std::string localized(const std::string& key) {
    return QRN::Localization::UIElementsLocalizationManager::GetLocalizedValue(key);
}

// A missing widget is skipped, so blank entries and templates with only some of the texts can be
// filled by the same code.
void setText(const Ref<engine::Text>& widget, const std::string& value) {
    if (engine::Text* text = widget.get()) text->text = value;
}

}  // namespace

// Gives hours:minutes:seconds, with the fraction dropped after the rounding: 3725.4 becomes
// 3725400 ms, then 3725 s, then "01:02:05". A negative or non-finite time shows as "00:00:00".
std::string saveGameSystem::convertSecondsIntoHours(float value) {
    // Rounded to milliseconds first, as a time span of seconds is; whole days count as hours,
    // so 25 hours show as 25:00:00 rather than 01:00:00.
    if (!std::isfinite(value) || value < 0) value = 0;
    // Rounding here decides values just below a full second: 59.9996 s becomes 60000 ms and shows
    // as "00:01:00", while plain truncation would show 59 seconds.
    const long long milliseconds = std::llround(static_cast<double>(value) * 1000.0);
    const long long seconds = milliseconds / 1000;
    return twoDigits(static_cast<long>(seconds / 3600)) + ":" +
           twoDigits(static_cast<long>(seconds / 60 % 60)) + ":" +
           twoDigits(static_cast<long>(seconds % 60));
}

// Day, month, two-digit year. The C calendar counts months from 0 and years from 1900, so 5 March
// 2024 arrives as 5, 2, 124 and leaves as "05/03/24".
std::string saveGameSystem::formatSaveDate(engine::nrbf::DateTime date) {
    const std::tm t = brokenDown(date);
    return twoDigits(t.tm_mday) + "/" + twoDigits(t.tm_mon + 1) + "/" +
           twoDigits((t.tm_year + 1900) % 100);
}

std::string saveGameSystem::formatSaveHour(engine::nrbf::DateTime date) {
    const std::tm t = brokenDown(date);
    return twoDigits(t.tm_hour) + ":" + twoDigits(t.tm_min);
}

// Entry positions must equal slot numbers, since the rest of the menu looks entries up by slot
// index. The template therefore takes position 0, replacing an entry already there, and copies are
// appended behind it.
void saveGameSystem::buildSaveSlotList() {
    SceneObject* menu = saveMenu.get();
    // Shown while the entries are found and copied: searches pass over hidden objects.
    if (menu) menu->setActive(true);
    saveGameSlot* first =
        saveGameList ? saveGameList->getComponentInChildren<saveGameSlot>(true) : nullptr;
    if (first) {
        slotPrefab = &first->sceneObject();
        if (saveGameListElements.empty())
            saveGameListElements.push_back(first->buttonInfo);
        else
            saveGameListElements[0] = first->buttonInfo;
        const gameManager* manager = gameManagerComponent.get();
        const int slotCount = manager ? manager->slotBySaveStation : 0;
        // The template counts as the first slot, so a count of 5 runs index 0 to 3 and adds four
        // copies, "Save Game Slot 2" to "Save Game Slot 5". A count of 0 or 1, or no game manager,
        // adds none.
        for (int index = 0; index <= slotCount - 2; ++index) addSaveSlot(index);
    }
    resetScroll();
    if (menu) menu->setActive(false);
}

// `index` is the position of the current last entry, not of the new one: the new entry lands at
// index + 1, and its name counts from 1, hence index + 2.
void saveGameSystem::addSaveSlot(int index) {
    const SceneObject* model = slotPrefab.get();
    // The blank entry still makes the list longer. Without it the loop in `ensureSaveSlotExists`
    // would never end when there is no template.
    if (!model) {
        saveGameListElements.push_back(buttonInfo{});
        return;
    }
    const Transform& place = model->transform();
    SceneObject& copy =
        engine::instantiate(*model, place.position(), place.rotation(), place.parent());
    copy.transform().setLocalScale(Vector3(1, 1, 1));
    copy.setName("Save Game Slot " + std::to_string(index + 2));
    auto* slot = copy.getComponent<saveGameSlot>();
    // The widgets are taken from the copy's own slot component, not from the template's entry; a
    // copy without that component gives a blank entry.
    buttonInfo entry = slot ? slot->buttonInfo : buttonInfo{};
    // A copy of a filled template shows no save until one is put on it.
    entry.infoAdded = false;
    saveGameListElements.push_back(entry);
}

void saveGameSystem::ensureSaveSlotExists(int index) {
    // The size is read again on each pass. With 3 entries and index 5, the calls pass 2, 3 and 4
    // and create entries 3, 4 and 5. A negative index adds nothing.
    while (index >= 0 && static_cast<int>(saveGameListElements.size()) <= index)
        addSaveSlot(static_cast<int>(saveGameListElements.size()) - 1);
}

// An index outside the list clears the selection: index -1, no button, every action off. Saving is
// allowed on any existing entry, loading and deleting only on one marked as filled.
void saveGameSystem::selectSaveSlot(int index) {
    const bool matched = index >= 0 && index < static_cast<int>(saveGameListElements.size());
    currentButtonIndex = matched ? index : -1;
    currentButtonSelected = matched;
    currentButton =
        matched ? saveGameListElements[static_cast<size_t>(index)].button.get() : nullptr;
    const bool filled = matched && saveGameListElements[static_cast<size_t>(index)].infoAdded;
    // This overwrites `canLoad`. The checkpoint and scene-change reloads may pick an entry that
    // was never filled, so they set `canLoad` to true after selecting, and that order must stay.
    changeButtonsColor(true, matched, filled, filled);
}

// A null button stops the search before its first step, so `found` stays -1 and the current
// selection is cleared.
void saveGameSystem::getSaveButtonSelected(engine::Button* button) {
    int found = -1;
    for (size_t i = 0; button && i < saveGameListElements.size(); ++i)
        if (saveGameListElements[i].button.get() == button) found = static_cast<int>(i);
    selectSaveSlot(found);
}

// Sets the button colours and the matching permission flags together, so what looks disabled is
// also refused. `state` does not affect the colours: false only drops the selected button, and
// `currentButtonIndex` keeps its value.
void saveGameSystem::changeButtonsColor(bool state, bool save, bool load, bool deleteState) {
    auto paint = [this](const Ref<engine::Image>& image, bool allowed) {
        if (engine::Image* widget = image.get())
            widget->color = allowed ? originalColor : disableButtonsColor;
    };
    paint(saveButton, save);
    paint(loadButton, load);
    paint(deleteButton, deleteState);
    canSave = save;
    canLoad = load;
    canDelete = deleteState;
    if (!state) {
        currentButtonSelected = false;
        currentButton = nullptr;
    }
}

// Start-up comes first because filling the entries needs the save folder and names it sets. The
// menu object itself is not switched on here, unlike in `activateSaveStation`.
void saveGameSystem::openSaveGameMenu() {
    startGameSystem();
    loadStates();
    changeButtonsColor(false, false, false, false);
    setSaveGameTransformInfo(saveStationPosition.get(), true);
    resetScroll();
    selectFirstEntryForNavigation();
}

void saveGameSystem::activateSaveStation() {
    startGameSystem();
    usingSaveStation = !usingSaveStation;
    if (usingSaveStation) {
        loadStates();
        // Shown only after the entries are filled, so stale texts are not seen.
        if (SceneObject* menu = saveMenu.get()) menu->setActive(true);
        resetScroll();
        selectFirstEntryForNavigation();
    } else {
        closeSaveGameMenu();
    }
}

void saveGameSystem::playSavingGameAnimation() {
    // Without a canvas group the indicator is an animation clip of the scene; this hub only
    // fades through the group.
    if (useCanvasGroupOnShowSavingGamePanel) showSavingGamePanelInfo();
}

void saveGameSystem::showSavingGamePanelInfo() {
    if (!savingIcon) return;
    // Two running fades would both move the same alpha, one up and one down, so the earlier one is
    // stopped first.
    stopTask(savingGamePanelInfoCoroutine);
    savingGamePanelInfoCoroutine = startTask(savingPanelFade());
}

// The fade starts from the alpha the group has, so a restart continues without a jump. With the
// default speed of 5 and hold of 3, the indicator takes about 0.2 s to appear, stays 3 s and fades
// in another 0.2 s. Without a canvas group it is not shown.
engine::Task saveGameSystem::savingPanelFade() {
    engine::CanvasGroup* group =
        savingIcon ? savingIcon->getComponent<engine::CanvasGroup>() : nullptr;
    if (!group) {
        co_await engine::nextFrame();
        co_return;
    }
    savingIcon->setActive(true);
    // Moves the alpha toward the target by the frame's share, landing on it exactly.
    auto fadeTo = [&](float target) -> bool {
        const float stepSize = engine::Time::deltaTime() * showSavingGamePanelFadeSpeed;
        const float gap = target - group->alpha;
        // The exact landing makes the equality test below reliable. With a step of 0.5 the alpha
        // goes 0, 0.5, 1; adding steps without this clamp could pass the target and never match
        // it. At zero delta time nothing moves and the fade waits.
        group->alpha =
            std::abs(gap) <= stepSize ? target : group->alpha + std::copysign(stepSize, gap);
        return group->alpha == target;
    };
    while (!fadeTo(1)) co_await engine::nextFrame();
    co_await engine::WaitForSeconds{showSavingGamePanelDuration};
    while (!fadeTo(0)) co_await engine::nextFrame();
    savingIcon->setActive(false);
    co_await engine::nextFrame();
}

void saveGameSystem::closeSaveGameMenu() {
    // Cleared here as well as by the toggle, so after the close button the next use of the station
    // opens the menu instead of closing it again.
    usingSaveStation = false;
    if (SceneObject* menu = saveMenu.get()) menu->setActive(false);
    changeButtonsColor(false, false, false, false);
}

// Moves the interface focus only; no slot is selected in the hub by this function.
void saveGameSystem::selectFirstEntryForNavigation() {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events || saveGameListElements.empty()) return;
    if (engine::Button* first = saveGameListElements.front().button.get())
        events->setSelectedGameObject(&first->sceneObject());
}

void saveGameSystem::resetScroll() {
    if (!sceneObject().activeInHierarchy()) {
        // A hub on a hidden object runs no tasks: the list is put at the top at once.
        if (engine::Scrollbar* bar = scrollBar.get()) bar->setValue(1);
        return;
    }
    // A reset still waiting is replaced, so several calls in one frame leave a single task.
    stopTask(scrollResetTask_);
    scrollResetTask_ = startTask(scrollReset());
}

engine::Task saveGameSystem::scrollReset() {
    // Waits for the end of this frame and then of the next, so entries added or shown just now
    // have been laid out before the bar is moved.
    co_await engine::waitForEndOfFrame();
    co_await engine::waitForEndOfFrame();
    if (engine::Scrollbar* bar = scrollBar.get()) bar->setValue(1);
}

// Fills each entry from the record with its slot number, or with placeholders when there is none.
// The inner loop has no break on purpose of the result: with two records for slot 2, the later one
// overwrites the earlier.
void saveGameSystem::loadStates() {
    const std::vector<saveStationInfo>& list = currentSaveList();
    for (size_t i = 0; i < saveGameListElements.size(); ++i) {
        for (const saveStationInfo& save : list)
            if (save.saveNumber == static_cast<int>(i)) {
                updateSaveSlotContent(static_cast<int>(i), save);
                // `updateSaveSlotContent` does not set this mark; `selectSaveSlot` depends on it
                // to allow loading and deleting.
                saveGameListElements[i].infoAdded = true;
            }
        buttonInfo& entry = saveGameListElements[i];
        if (entry.infoAdded) continue;
        if (SceneObject* icon = entry.icon ? &entry.icon->sceneObject() : nullptr)
            icon->setActive(false);
        setText(entry.chapterName, localized("Chapter -"));
        setText(entry.playTime, "--:--:--");
        setText(entry.saveNumber, localized("Save -"));
        setText(entry.saveDate, "--/--/--");
        setText(entry.saveHour, "--:--");
    }
}

// The entry is chosen by `saveSlotIndex`, while the picture and the shown number come from the
// record. An index without an entry is ignored.
void saveGameSystem::updateSaveSlotContent(int saveSlotIndex, const saveStationInfo& newSave) {
    if (saveSlotIndex < 0 || saveSlotIndex >= static_cast<int>(saveGameListElements.size())) return;
    buttonInfo& entry = saveGameListElements[static_cast<size_t>(saveSlotIndex)];
    // The icon shows only when the slot has a screenshot, so a missing file never leaves the
    // previous slot's picture on the entry.
    if (engine::RawImage* icon = entry.icon.get()) {
        const std::string path = screenshotPath(newSave.saveNumber);
        const bool pictured = engine::Files::exists(path);
        icon->sceneObject().setActive(pictured);
        if (pictured) {
            auto picture = std::make_shared<engine::Texture2D>(
                std::max(1, static_cast<int>(captureResolution.x)),
                std::max(1, static_cast<int>(captureResolution.y)), engine::TextureFormat::RGB24,
                false);
            picture->filterMode = engine::FilterMode::Trilinear;
            // An unreadable picture is reported and shows as no picture; one larger than the
            // game captures is kept at that size.
            if (picture->loadPictureFile(path, picture->width(), picture->height())) {
                // The icon is switched to the new picture before the map entry is replaced,
                // because that replacement drops the hub's hold on the old picture. The map then
                // keeps the new one alive for the icon.
                icon->texture = picture.get();
                slotPictures_[saveSlotIndex] = std::move(picture);
            } else {
                icon->sceneObject().setActive(false);
            }
        }
    }
    setText(entry.chapterName, newSave.chapterNumberAndName);
    setText(entry.playTime, convertSecondsIntoHours(newSave.playTime));
    // Slots count from 0 in the file and from 1 on screen: slot 0 shows as number 1.
    setText(entry.saveNumber, localized("Save ") + std::to_string(newSave.saveNumber + 1));
    setText(entry.saveDate, formatSaveDate(newSave.saveDate));
    setText(entry.saveHour, formatSaveHour(newSave.saveDate));
}
