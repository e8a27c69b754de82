// The slot menu's state and texts, and the slot screenshot.
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/render/camera.h"
#include "engine/render/renderTexture.h"
#include "engine/render/texture2D.h"
#include "engine/ui/button.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/text.h"
#include "src/save/saveFileStore.h"
#include "src/save/saveGameSystem.h"

namespace {

// Ticks from the start of the DateTime count to the Unix epoch. At 10,000,000 ticks a second,
// subtracting this and dividing gives the seconds that gmtime_r expects.
constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;

std::tm brokenDown(engine::nrbf::DateTime date) {
    // The stored ticks are local time already: break them down without a zone.
    const time_t seconds = static_cast<time_t>((date.ticks() - kUnixEpochTicks) / 10000000LL);
    std::tm out{};
    // gmtime_r applies no time zone, so the stored local hour comes out unchanged; localtime_r
    // would shift it a second time. It also fills the caller's struct instead of a shared static
    // one.
    gmtime_r(&seconds, &out);
    return out;
}

// Pads to at least two digits without cutting longer values: 5 gives "05" and 125 gives "125". The
// buffer has room for the longest 64-bit long, 20 characters with its sign, plus the terminator.
std::string twoDigits(long value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02ld", value);
    return text;
}

void setText(const Ref<engine::Text>& widget, const std::string& value) {
    if (engine::Text* text = widget.get()) text->text = value;
}

}  // namespace

std::string saveGameSystem::convertSecondsIntoHours(float value) {
    // Rounded to milliseconds first, as a time span of seconds is; whole days count as hours,
    // so 25 hours show as 25:00:00 rather than 01:00:00.
    if (!std::isfinite(value) || value < 0) value = 0;
    // Rounding to milliseconds can carry into the next second: 59.9996 becomes 60000 ms and shows
    // as 00:01:00, not 00:00:59. The division below then drops the remaining milliseconds.
    const long long milliseconds = std::llround(static_cast<double>(value) * 1000.0);
    const long long seconds = milliseconds / 1000;
    return twoDigits(static_cast<long>(seconds / 3600)) + ":" +
           twoDigits(static_cast<long>(seconds / 60 % 60)) + ":" +
           twoDigits(static_cast<long>(seconds % 60));
}

std::string saveGameSystem::formatSaveDate(engine::nrbf::DateTime date) {
    const std::tm t = brokenDown(date);
    // tm_mon counts from 0 and tm_year from 1900, so March is 2 + 1 and the year 2024 is (124 +
    // 1900) % 100, shown as "24".
    return twoDigits(t.tm_mday) + "/" + twoDigits(t.tm_mon + 1) + "/" +
           twoDigits((t.tm_year + 1900) % 100);
}

std::string saveGameSystem::formatSaveHour(engine::nrbf::DateTime date) {
    const std::tm t = brokenDown(date);
    return twoDigits(t.tm_hour) + ":" + twoDigits(t.tm_min);
}

// Grows the list until index is valid and never shrinks it: index 3 on an empty list adds four
// entries. A negative index adds nothing.
void saveGameSystem::ensureSaveSlotExists(int index) {
    while (index >= 0 && static_cast<int>(saveGameListElements.size()) <= index)
        saveGameListElements.push_back(buttonInfo{});
}

// An index outside the list clears the selection, storing -1 and turning save, load and delete
// off.
void saveGameSystem::selectSaveSlot(int index) {
    const bool matched = index >= 0 && index < static_cast<int>(saveGameListElements.size());
    currentButtonIndex = matched ? index : -1;
    currentButtonSelected = matched;
    // matched is tested first, so the list is not read with an invalid index.
    const bool filled = matched && saveGameListElements[static_cast<size_t>(index)].infoAdded;
    // An empty slot can be saved to, but loading and deleting need a slot whose entry has been
    // filled from a record.
    changeButtonsColor(true, matched, filled, filled);
}

void saveGameSystem::changeButtonsColor(bool state, bool save, bool load, bool deleteState) {
    canSave = save;
    canLoad = load;
    canDelete = deleteState;
    // Only the selected flag is cleared here; currentButtonIndex keeps its last value, so test the
    // flag before relying on the index.
    if (!state) currentButtonSelected = false;
}

// An entry's position is its slot number: the record with saveNumber 2 fills entry 2. Records
// beyond the end of the menu list are not shown.
void saveGameSystem::loadStates() {
    const std::vector<saveStationInfo>& list = currentSaveList();
    for (size_t i = 0; i < saveGameListElements.size(); ++i) {
        // The search does not stop at a match, so if two records share a slot number the later
        // one's texts remain.
        for (const saveStationInfo& save : list)
            if (save.saveNumber == static_cast<int>(i)) {
                updateSaveSlotContent(static_cast<int>(i), save);
                saveGameListElements[i].infoAdded = true;
            }
        buttonInfo& entry = saveGameListElements[i];
        // infoAdded decides between real texts and the placeholders below, and selectSaveSlot uses
        // the same flag to allow loading and deleting.
        if (entry.infoAdded) continue;
        if (SceneObject* icon = entry.icon ? &entry.icon->sceneObject() : nullptr)
            icon->setActive(false);
        setText(entry.chapterName, "Chapter -");
        setText(entry.playTime, "--:--:--");
        setText(entry.saveNumber, "Save -");
        setText(entry.saveDate, "--/--/--");
        setText(entry.saveHour, "--:--");
    }
}

void saveGameSystem::updateSaveSlotContent(int saveSlotIndex, const saveStationInfo& newSave) {
    if (saveSlotIndex < 0 || saveSlotIndex >= static_cast<int>(saveGameListElements.size())) return;
    buttonInfo& entry = saveGameListElements[static_cast<size_t>(saveSlotIndex)];
    // The icon shows only when the slot has a screenshot, so a missing file never leaves the
    // previous slot's picture on the entry.
    if (engine::RawImage* icon = entry.icon.get())
        icon->sceneObject().setActive(engine::Files::exists(screenshotPath(newSave.saveNumber)));
    setText(entry.chapterName, newSave.chapterNumberAndName);
    setText(entry.playTime, convertSecondsIntoHours(newSave.playTime));
    // Slot numbers count from 0 but are shown from 1, so slot 0 reads "Save 1".
    setText(entry.saveNumber, "Save " + std::to_string(newSave.saveNumber + 1));
    setText(entry.saveDate, formatSaveDate(newSave.saveDate));
    setText(entry.saveHour, formatSaveHour(newSave.saveDate));
}

// Renders the main camera once into a temporary texture, copies the pixels to a readable image and
// writes it as PNG to the path that updateSaveSlotContent checks for the icon. Without a main
// camera or a temporary texture, no file is written.
void saveGameSystem::saveCameraView(int slot) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // A resolution of zero or below one pixel is raised to 1, so the texture and the image get a
    // valid size.
    const int width = std::max(1, static_cast<int>(captureResolution.x));
    const int height = std::max(1, static_cast<int>(captureResolution.y));
    engine::RenderTexture* target = engine::RenderTexture::getTemporary(width, height, 24);
    if (!target) return;
    engine::RenderTexture* previous = engine::RenderTexture::active();
    camera->targetTexture = target;
    camera->render();
    // readPixels copies from the active render texture, so the target must be active before the
    // copy, and the earlier one is put back afterwards.
    engine::RenderTexture::setActive(target);
    engine::Texture2D shot(width, height, engine::TextureFormat::RGB24, false);
    shot.readPixels(engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0,
                    false);
    engine::RenderTexture::setActive(previous);
    // The camera lets go of the target before it is released; otherwise its next render would go
    // to a texture already returned to the pool.
    camera->targetTexture = nullptr;
    engine::RenderTexture::releaseTemporary(target);
    saveFileStore::writeBytes(screenshotPath(slot), shot.encodeToPNG());
}
