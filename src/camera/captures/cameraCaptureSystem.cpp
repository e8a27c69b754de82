/*
 * Takes pictures with a camera, stores them as PNG files and shows them in a gallery of slots.
 * Opening the gallery lists the folder and builds one slot per file; picking a slot's button sets
 * `currentCaptureIndex`, which expanding, paging and deleting then work from. `captureList` and
 * `slotTextures_` run in parallel, so an index means the same capture in both and entries have to
 * be added and removed together. The folder is resolved once, so the settings must be read before
 * its first use.
 */
#include "src/camera/captures/cameraCaptureSystem.h"

#include <algorithm>
#include <filesystem>
#include <span>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/io/application.h"
#include "engine/io/files.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/renderTexture.h"
#include "engine/render/screen.h"
#include "engine/render/texture2D.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/scrollRect.h"
#include "engine/ui/scrollbar.h"
#include "src/camera/captures/captureSlot.h"
#include "src/core/managers/gameManager.h"

// Expand and delete stay disabled until a slot is picked. The template slot is hidden as well,
// which is why `loadCaptures` activates each copy it makes.
void cameraCaptureSystem::start() {
    if (captureSlotPrefab && captureSlotPrefab->activeSelf()) captureSlotPrefab->setActive(false);
    setButtonsState(false);
    if (expandedCaptureMenu && expandedCaptureMenu->activeSelf())
        expandedCaptureMenu->setActive(false);
    setMainSettings();
}

void cameraCaptureSystem::setMainSettings() {
    // Tries the reference already held, then the instance, then a search of the scene. If all
    // three fail, the folder and file name settings keep their present values.
    if (!gameSystemManager) gameSystemManager = gameManager::Instance();
    if (!gameSystemManager)
        if (gameManager* found = engine::findObjectOfType<gameManager>()) {
            found->getComponentInstanceOnApplicationPlaying();
            gameSystemManager = found;
        }
    if (gameManager* game = gameSystemManager.get()) {
        useRelativePath = game->useRelativePath;
        captureFolderName = game->getSaveCaptureFolder();
        captureFileName = game->getSaveCaptureFileName();
    }
}

std::string cameraCaptureSystem::captureFolder() {
    // Later calls return the stored path, so a change to `useRelativePath` or `captureFolderName`
    // after the first call has no effect on it.
    if (!checkSettingsInitialized) {
        std::string folder =
            useRelativePath ? captureFolderName
                            : engine::Application::persistentDataPath() + "/" + captureFolderName;
        engine::Files::ensureFolder(folder);
        // Callers append a file name directly to the result, so the separator has to be there.
        if (folder.empty() || folder.back() != '/') folder += '/';
        currentSaveDataPath = folder;
        checkSettingsInitialized = true;
    }
    return currentSaveDataPath;
}

// Joins the configured file name, an underscore and a random run of letters and digits, such as
// "photo_k3x9b0qz71m.png" when the configured name is "photo".
std::string cameraCaptureSystem::newCaptureName() {
    const std::string alphabet = glyphs;
    const auto glyph = [&] {
        return alphabet[static_cast<size_t>(engine::Random::range(0, int(alphabet.size())))];
    };
    std::string random;
    const int count = engine::Random::range(10, 20);
    for (int i = 0; i < count; ++i) random += glyph();
    std::string name = captureFileName + "_" + random + ".png";
    // A taken name gets one more character, once.
    if (engine::Files::exists(captureFolder() + name))
        name = captureFileName + "_" + random + glyph() + ".png";
    return name;
}

// Fractions are cut off and anything below 1 becomes 1, so a resolution of 640.8 by 0 gives 640 by
// 1. That keeps an unset resolution from asking for an empty texture.
std::pair<int, int> cameraCaptureSystem::captureSize() const {
    const engine::Resolution screen = engine::Screen::currentResolution();
    return {
        std::max(1, useScreenResolution ? screen.width : static_cast<int>(captureResolution.x)),
        std::max(1, useScreenResolution ? screen.height : static_cast<int>(captureResolution.y))};
}

bool cameraCaptureSystem::takeCapture(Camera* camera) {
    if (!camera) return false;
    const std::string folder = captureFolder();
    const auto [width, height] = captureSize();

    // Remembers the camera's own target and the active one, because the render below replaces
    // both.
    Ref<engine::RenderTexture> ownTarget = camera->targetTexture;
    engine::RenderTexture* previous = engine::RenderTexture::active();
    engine::RenderTexture target(width, height, 24);
    camera->targetTexture = &target;
    // `readPixels` reads from the active render texture, so `target` has to be active until the
    // pixels are in `picture`.
    engine::RenderTexture::setActive(&target);
    camera->render();
    engine::Texture2D picture(width, height, engine::TextureFormat::RGB24, false);
    picture.readPixels(engine::Rect(0, 0, float(width), float(height)), 0, 0);
    picture.apply();
    engine::RenderTexture::setActive(previous);
    const std::vector<std::uint8_t> bytes = picture.encodeToPNG();
    // `target` is a local object, so the camera must let go of it before the function returns.
    camera->targetTexture = ownTarget;
    engine::RenderTexture::setActive(ownTarget.get());

    const std::string path = folder + newCaptureName();
    std::string error;
    // A failed write is logged and reported as false; the camera has already been restored by
    // then.
    if (!engine::Files::writeAtomic(
            path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
            &error)) {
        engine::Debug::logWarning("WARNING: the capture could not be written: " + error);
        return false;
    }
    return true;
}

void cameraCaptureSystem::takeCaptureWithCameraEditor() {
    // Reads the settings here because `start` may not have run. With no custom camera set,
    // `takeCapture` returns false and no file is made.
    setMainSettings();
    takeCapture(customCameraForEditorCaptures.get());
}

// The files are never changed once written, so their write time orders them by creation.
std::vector<std::string> cameraCaptureSystem::capturesOldestFirst() {
    const std::string folder = captureFolder();
    std::vector<std::pair<std::filesystem::file_time_type, std::string>> files;
    std::error_code ec;
    for (const std::string& name : engine::Files::list(folder)) {
        const std::string path = folder + name;
        if (engine::Files::isFolder(path)) continue;
        // If the time can't be read, the error overload returns the earliest possible time, so
        // that file sorts to the front instead of throwing.
        files.emplace_back(std::filesystem::last_write_time(path, ec), name);
    }
    // A stable sort keeps files with equal times in the order the folder listing gave them.
    std::stable_sort(files.begin(), files.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (auto& f : files) names.push_back(std::move(f.second));
    return names;
}

// Closing leaves the slots and their textures in place, so reopening with the same number of files
// needs no reload.
void cameraCaptureSystem::openOrCloseCapturesGallery(bool state) {
    galleryOpened = state;
    if (state) {
        loadCaptures();
        return;
    }
    setButtonsState(false);
    if (expandedCaptureMenu) expandedCaptureMenu->setActive(false);
}

void cameraCaptureSystem::loadCaptures() {
    const std::vector<std::string> files = capturesOldestFirst();
    // The slots are rebuilt only when the file count differs from the last load. The count starts
    // at 0, so an empty folder returns here on the first opening.
    if (static_cast<int>(files.size()) == previousCaptureAmountInFolder) return;
    previousCaptureAmountInFolder = static_cast<int>(files.size());
    for (captureButtonInfo& info : captureList)
        if (info.slotGameObject) engine::Object::destroy(info.slotGameObject.get());
    captureList.clear();
    slotTextures_.clear();
    if (!captureSlotPrefab) return;
    SceneObject& prefab = *captureSlotPrefab;
    // Pictures are shown at most at the size the game captures them; a larger one is kept
    // scaled down to that size, and one too large to decode keeps the texture's grey.
    const auto [shownWidth, shownHeight] = captureSize();
    for (const std::string& name : files) {
        const std::string path = currentSaveDataPath + name;
        auto texture =
            std::make_shared<engine::Texture2D>(std::max(1, static_cast<int>(captureResolution.x)),
                                                std::max(1, static_cast<int>(captureResolution.y)));
        texture->filterMode = engine::FilterMode::Trilinear;
        // A file that is not a picture still gets its slot (the reader warns).
        texture->loadPictureFile(path, shownWidth, shownHeight);
        // The copy shares the template's parent, which places it in the same list on screen.
        SceneObject& slot =
            engine::instantiate(prefab, prefab.transform().position(),
                                prefab.transform().rotation(), prefab.transform().parent());
        slot.setActive(true);
        slot.transform().setLocalScale(Vector3::one());
        // Names count from 1: the list is still empty when the first slot is named "Capture Slot
        // 1".
        slot.setName("Capture Slot " + std::to_string(captureList.size() + 1));
        captureButtonInfo info;
        // The slot's own record brings the references to its button and thumbnail. The object and
        // file name are filled in next, and the result is written back so the record and
        // `captureList` agree. A slot without the record has neither reference and can't be picked
        // by button.
        if (captureSlot* record = slot.getComponent<captureSlot>()) info = record->captureInfo;
        info.slotGameObject = &slot;
        info.fileName = name;
        if (captureSlot* record = slot.getComponent<captureSlot>()) record->captureInfo = info;
        if (engine::RawImage* thumbnail = info.capture.get()) thumbnail->texture = texture.get();
        captureList.push_back(info);
        // The thumbnail was given a plain pointer; this shared pointer is what keeps the texture
        // alive while the slot exists.
        slotTextures_.push_back(std::move(texture));
    }
    resetScroll();
}

void cameraCaptureSystem::resetScroll() {
    if (captureListScrollRect) captureListScrollRect->setVerticalNormalizedPosition(0.5f);
    if (scrollBar) scrollBar->setValue(1);
}

// The colours and the two permission flags change together, so the buttons look the way they
// behave.
void cameraCaptureSystem::setButtonsState(bool state) {
    const engine::Color color = state ? originalColor : disableButtonsColor;
    if (expandButton) expandButton->color = color;
    if (deleteButton) deleteButton->color = color;
    canDelete = state;
    canExpand = state;
}

// A null button is ruled out explicitly, since it would otherwise match a slot that has no button
// of its own. No match leaves -1 as the index and disables both actions.
void cameraCaptureSystem::getSaveButtonSelected(engine::Button* button) {
    currentCaptureIndex = -1;
    for (size_t i = 0; i < captureList.size(); ++i)
        if (button && captureList[i].button.get() == button) currentCaptureIndex = int(i);
    setButtonsState(currentCaptureIndex >= 0);
}

void cameraCaptureSystem::showExpanded() {
    // The index may be -1 or past the end of a shortened list, so it is checked before use.
    if (currentCaptureIndex < 0 || currentCaptureIndex >= int(captureList.size())) return;
    if (expandedCaptureMenu) expandedCaptureMenu->setActive(true);
    if (engine::RawImage* image = expandedCaptureImage.get())
        if (engine::RawImage* thumbnail = captureList[currentCaptureIndex].capture.get())
            image->texture = thumbnail->texture;
}

// Needs a selection that enabled the button, unlike the paging methods, which ask for an open
// gallery with at least one capture.
void cameraCaptureSystem::expandCapture() {
    if (currentCaptureIndex < 0 || !canExpand) return;
    showExpanded();
}

void cameraCaptureSystem::expandNextCapture() {
    if (!galleryOpened || captureList.empty()) return;
    const int count = int(captureList.size());
    // Wraps past the end: with 3 captures, index 2 goes to 0. With nothing selected, -1 goes to 0,
    // the oldest capture.
    currentCaptureIndex = currentCaptureIndex + 1 >= count ? 0 : currentCaptureIndex + 1;
    showExpanded();
}

void cameraCaptureSystem::expandPreviousCapture() {
    if (!galleryOpened || captureList.empty()) return;
    const int count = int(captureList.size());
    // Wraps the other way: with 3 captures, index 0 goes to 2, and so does -1.
    currentCaptureIndex = currentCaptureIndex - 1 < 0 ? count - 1 : currentCaptureIndex - 1;
    showExpanded();
}

// Callers must have checked `currentCaptureIndex`, and must set it afterwards, because it still
// holds the removed position on return.
void cameraCaptureSystem::removeSelectedSlot() {
    captureButtonInfo& info = captureList[static_cast<size_t>(currentCaptureIndex)];
    const std::string path = captureFolder() + info.fileName;
    if (engine::Files::exists(path)) engine::Files::remove(path);
    // `info` refers into `captureList`, so the file and the slot object have to be dealt with
    // before the entry is erased.
    if (info.slotGameObject) engine::Object::destroy(info.slotGameObject.get());
    captureList.erase(captureList.begin() + currentCaptureIndex);
    if (currentCaptureIndex < int(slotTextures_.size()))
        slotTextures_.erase(slotTextures_.begin() + currentCaptureIndex);
}

void cameraCaptureSystem::deleteCapture() {
    if (currentCaptureIndex < 0 || currentCaptureIndex >= int(captureList.size()) || !canDelete)
        return;
    // The selection is cleared after the removal, which needs the index. Otherwise it would point
    // at whichever capture moved into the gap.
    removeSelectedSlot();
    currentCaptureIndex = -1;
    setButtonsState(false);
    resetScroll();
}

// Deletes the shown capture and moves on to a neighbour. Deleting index 1 of 4 leaves 3, so the
// index is set to 0 and the step forward lands on 1, the capture that used to be at 2.
void cameraCaptureSystem::deleteExpandedCapture() {
    if (currentCaptureIndex < 0 || currentCaptureIndex >= int(captureList.size())) return;
    const int position = currentCaptureIndex;
    removeSelectedSlot();
    if (captureList.empty()) {
        if (expandedCaptureMenu) expandedCaptureMenu->setActive(false);
        setButtonsState(false);
        currentCaptureIndex = -1;
    } else if (position < int(captureList.size())) {
        // The next slot has moved into the deleted one's place.
        currentCaptureIndex = position - 1;
        expandNextCapture();
    } else {
        // The last capture was deleted, so the view steps back. Deleting index 3 of 4 leaves 3
        // captures, and stepping back from 3 shows index 2, the new last one.
        currentCaptureIndex = position;
        expandPreviousCapture();
    }
    resetScroll();
}

// Starts from the base class's table and adds the gallery actions, so they can be called by name.
const engine::MessageTable* cameraCaptureSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("openCaptureGallery", &cameraCaptureSystem::openCaptureGallery)
            .add("closeCaptureGallery", &cameraCaptureSystem::closeCaptureGallery)
            .add("getSaveButtonSelected", &cameraCaptureSystem::getSaveButtonSelected)
            .add("expandCapture", &cameraCaptureSystem::expandCapture)
            .add("expandNextCapture", &cameraCaptureSystem::expandNextCapture)
            .add("expandPreviousCapture", &cameraCaptureSystem::expandPreviousCapture)
            .add("closeExpandCaptureMenu", &cameraCaptureSystem::closeExpandCaptureMenu)
            .add("deleteCapture", &cameraCaptureSystem::deleteCapture)
            .add("deleteExpandedCapture", &cameraCaptureSystem::deleteExpandedCapture);
    return &table;
}
