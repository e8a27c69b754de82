/*
 * Positions live in two forms here: the buttons' rectangles hold screen pixels, while the saved,
 * cancel and default lists hold fractions of the screen. At start the folder and file name are
 * settled, the buttons are collected with their default positions, and only then is the layout
 * file read. Edit mode runs as a task that moves the grabbed rectangle directly. Leaving through
 * activateEdit saves the result, whereas disableEdit moves the buttons back to the cancel
 * positions, which a successful Save also refreshes.
 */
#include "src/input/touch/editControlPosition.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/input/input.h"
#include "engine/io/application.h"
#include "engine/io/damagedFile.h"
#include "engine/io/files.h"
#include "engine/io/jsonRecord.h"
#include "engine/io/staleTemporaryFiles.h"
#include "engine/ui/eventSystem.h"
#include "engine/ui/pointerEventData.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/uiScreen.h"
#include "src/core/managers/gameManager.h"
#include "src/input/inputManager.h"
#include "src/input/touch/touchButtonListener.h"
#include "src/input/touch/touchJoystick.h"

namespace {

// The drag task's wait between passes, in real time so it runs while the game is paused.
constexpr float dragPassDelay = 0.00001f;

// The rectangle's pivot in screen pixels, with its layout applied first.
Vector2 screenPositionOf(engine::RectTransform& rect) {
    rect.applyLayout();
    const Vector3 p = rect.position();
    return {p.x, p.y};
}

// A float in the shortest form that reads back to the same value ("0.25", "192").
std::string num(float value) {
    // The shortest form of a float takes about 15 characters at most, so 32 bytes suffice and the
    // error code needs no check.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    // to_chars writes no terminating null, so the length has to come from the end pointer.
    return std::string(buffer, result.ptr);
}

std::string num(std::size_t value) {
    return std::to_string(value);
}

std::string num(int value) {
    return std::to_string(value);
}

// Guards the division in GetRelativePosition: a width or height of zero would give fractions that
// are not finite.
bool screenHasSize() {
    return engine::UiScreen::width() > 0 && engine::UiScreen::height() > 0;
}

// A finger as the drag scan sees it on a desktop: the mouse, only while its left button is
// involved (an idle mouse is no finger, or a button under the pointer's corner would be grabbed
// on every pass).
bool mouseFinger(engine::Touch& finger) {
    // The frame of the release counts as well, because the drag scan can react to a lifted button
    // only if it is still handed a finger in that frame.
    if (!engine::Input::getMouseButtonDown(0) && !engine::Input::getMouseButton(0) &&
        !engine::Input::getMouseButtonUp(0))
        return false;
    finger = touchJoystick::convertMouseIntoFinger();
    return true;
}

}  // namespace

// Callers build the text before the flag is tested, so switching the flag off silences the log but
// does not save the string work.
void editControlPosition::logInfo(const std::string& text) const {
    if (debugLogEnabled) engine::Debug::log(text);
}

// The order matters: checkMainManager may replace the folder and file names that the paths are
// built from, and Load compares the file with the buttons already collected.
void editControlPosition::start() {
    touchPlatform = touchJoystick::checkTouchPlatform();
    checkMainManager();
    currentSaveDataPath = GetDataPath();
    logInfo("Starting - Save path: " + currentSaveDataPath +
            ", Screen: " + num(engine::UiScreen::width()) + "x" + num(engine::UiScreen::height()));
    getTouchButtonsComponents();
    // The flag stays set here, so the first getTouchButtons call that passes its checks loads the
    // file again and then clears it.
    if (loadButtonsPositionEnabled && !buttons.empty()) Load();
}

// Takes the manager's instance, or else searches the scene for one. If neither gives a manager,
// the folder and file names already in the fields stay in use.
void editControlPosition::checkMainManager() {
    if (!mainGameManager) mainGameManager = gameManager::Instance();
    if (!mainGameManager) {
        if (gameManager* found = engine::findObjectOfType<gameManager>()) {
            found->getComponentInstanceOnApplicationPlaying();
            mainGameManager = found;
        }
    }
    // This is a snapshot taken once, which is why getTouchButtons tests the live reference as
    // well.
    mainGameManagerLocated = static_cast<bool>(mainGameManager);
    if (gameManager* manager = mainGameManager.get()) {
        touchControlsPositionFolderName = manager->touchControlsPositionFolderName;
        touchControlsPositionFileName = manager->getTouchControlsPositionFileName();
    }
}

// A folder that cannot be created is only logged and its path is still returned; Save tries to
// create it again before writing.
std::string editControlPosition::GetDataPath() {
    const std::string path = engine::Files::join(engine::Application::persistentDataPath(),
                                                 touchControlsPositionFolderName);
    std::string error;
    if (!engine::Files::ensureFolder(path, &error))
        engine::Debug::logWarning("Could not create the touch layout folder " + path + ": " +
                                  error);
    return path;
}

// Depends on currentSaveDataPath, which start fills in. The file name "buttonPositions" becomes
// "buttonPositions.json" in that folder.
std::string editControlPosition::layoutFilePath() const {
    return engine::Files::join(currentSaveDataPath, touchControlsPositionFileName + ".json");
}

// On a 1920x1080 screen the pixel position (480, 810) becomes (0.25, 0.75). The screen must have a
// size, which Save checks beforehand.
Vector2 editControlPosition::GetRelativePosition(Vector2 absolute) const {
    return {absolute.x / static_cast<float>(engine::UiScreen::width()),
            absolute.y / static_cast<float>(engine::UiScreen::height())};
}

// The inverse of GetRelativePosition for the current screen: (0.25, 0.75) becomes (320, 540) at
// 1280x720.
Vector2 editControlPosition::GetAbsolutePosition(Vector2 relative) const {
    return {relative.x * static_cast<float>(engine::UiScreen::width()),
            relative.y * static_cast<float>(engine::UiScreen::height())};
}

// Rebuilds the three lists in one pass, so an index means the same button in each of them. The
// defaults are whatever positions the buttons have at this moment; start therefore calls it before
// Load, and a later call takes the layout then on screen as the default.
void editControlPosition::getTouchButtonsComponents() {
    buttons.clear();
    buttonPosDefault.clear();
    touchButtonList.clear();
    if (!input) input = inputManager::Instance();
    if (!input) {
        if (inputManager* found = engine::findObjectOfType<inputManager>()) {
            found->getComponentInstanceOnApplicationPlaying();
            input = found;
        }
    }
    inputManager* manager = input.get();
    if (!manager) {
        engine::Debug::logWarning("inputManager not found!");
        return;
    }
    for (const Ref<touchButtonListener>& listener : manager->touchButtonList) {
        touchButtonListener* button = listener.get();
        if (!button) continue;
        auto* rect = button->sceneObject().getComponent<engine::RectTransform>();
        // A listener without a rectangle is left out of all three lists, which keeps their indexes
        // aligned.
        if (!rect) continue;
        buttons.push_back(rect);
        buttonPosDefault.push_back(GetRelativePosition(screenPositionOf(*rect)));
        touchButtonList.push_back(listener);
    }
    logInfo("Initialized " + num(buttons.size()) + " buttons");
}

// Does nothing unless a manager was located, still exists and has loadEnabled set. The load
// happens once through here, since the flag is cleared after it.
void editControlPosition::getTouchButtons() {
    gameManager* manager = mainGameManager.get();
    if (!mainGameManagerLocated || !manager || !manager->loadEnabled) return;
    if (loadButtonsPositionEnabled && !buttons.empty()) {
        Load();
        loadButtonsPositionEnabled = false;
    }
    // Taken after the load, so a cancelled edit returns to the loaded layout and not to the
    // scene's.
    if (initializeTouchButtonsPositionEnabled) buttonsPos = currentFractions();
}

std::vector<Vector2> editControlPosition::currentFractions() const {
    std::vector<Vector2> fractions;
    for (const Ref<engine::RectTransform>& button : buttons)
        if (engine::RectTransform* rect = button.get())
            fractions.push_back(GetRelativePosition(screenPositionOf(*rect)));
    return fractions;
}

void editControlPosition::moveButtonsTo(const std::vector<Vector2>& fractions) {
    // The lists may differ in length; an empty list of fractions moves nothing.
    const std::size_t count = std::min(buttons.size(), fractions.size());
    for (std::size_t k = 0; k < count; ++k) {
        if (engine::RectTransform* rect = buttons[k].get()) {
            const Vector2 p = GetAbsolutePosition(fractions[k]);
            rect->setPosition({p.x, p.y, 0});
        }
    }
}

// Writes the positions now on screen and, only once the file is in place, makes them the cancel
// positions. Each failure is logged and ends the call early.
void editControlPosition::Save() {
    if (buttons.empty()) {
        engine::Debug::logWarning("No buttons to save!");
        return;
    }
    if (!screenHasSize()) {
        engine::Debug::logWarning("Save failed: the screen has no size");
        return;
    }
    savedButtons record;
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        engine::RectTransform* rect = buttons[k].get();
        if (!rect) continue;
        const Vector2 relative = GetRelativePosition(screenPositionOf(*rect));
        record.saveButtonsPosX.push_back(relative.x);
        record.saveButtonsPosY.push_back(relative.y);
        logInfo("Saving button " + num(k) + ": (" + num(relative.x) + ", " + num(relative.y) +
                ") relative");
    }
    const std::string path = layoutFilePath();
    const std::string text = engine::JsonRecord::write(record);
    std::string error;
    // The folder is ensured again because its creation at start may have failed or it may have
    // been removed since.
    if (!engine::Files::ensureFolder(currentSaveDataPath, &error) ||
        !engine::Files::writeAtomic(path, text, &error)) {
        // The cancel positions stay as they were: the layout on disk did not change.
        engine::Debug::logWarning("Save failed: " + error);
        return;
    }
    logInfo("Saved to " + path + "\nContent: " + text);
    buttonsPos.clear();
    for (std::size_t k = 0; k < record.saveButtonsPosX.size(); ++k)
        buttonsPos.push_back({record.saveButtonsPosX[k], record.saveButtonsPosY[k]});
}

// All checks come before the first button moves, so a rejected file leaves the layout on screen as
// it was. A missing or unreadable file is only reported, damaged content is set aside and
// replaced, and a file with another button count is left in place.
void editControlPosition::Load() {
    const std::string path = layoutFilePath();
    // Writes killed mid-way leave temporary files nothing else removes.
    engine::StaleTemporaryFiles::remove(path);
    // This is the ordinary case until a layout has been saved for the first time.
    if (!engine::Files::exists(path)) {
        engine::Debug::logWarning("No save file found at: " + path);
        return;
    }
    std::string error;
    const std::optional<std::string> text = engine::Files::readAll(path, &error);
    // A failed read says nothing about the content, so the file is not treated as damaged and
    // stays where it is.
    if (!text) {
        engine::Debug::logWarning("Load failed: " + error);
        return;
    }
    // A list the file does not hold as numbers keeps this marker, which JSON cannot express.
    const float missing = std::numeric_limits<float>::quiet_NaN();
    savedButtons record{{missing}, {missing}};
    bool readable = engine::JsonRecord::readInto(record, *text, &error);
    if (readable) {
        // Only a single NaN means the list was never filled. A real one-button list such as [0.5]
        // passes, and so does an empty list, which the count check below then judges.
        const auto holdsList = [](const std::vector<float>& list) {
            return list.size() != 1 || !std::isnan(list[0]);
        };
        if (!holdsList(record.saveButtonsPosX) || !holdsList(record.saveButtonsPosY)) {
            readable = false;
            error = "the file holds no saveButtonsPosX and saveButtonsPosY lists of numbers";
        }
    }
    if (readable) {
        // Dragging keeps a button on the screen, so a fraction outside 0..1 was not written here.
        const auto onScreen = [](float f) { return f >= 0 && f <= 1; };
        if (!std::all_of(record.saveButtonsPosX.begin(), record.saveButtonsPosX.end(), onScreen) ||
            !std::all_of(record.saveButtonsPosY.begin(), record.saveButtonsPosY.end(), onScreen)) {
            readable = false;
            error = "a saved position lies outside the screen";
        }
    }
    if (!readable) {
        // The file is damaged or foreign: keep the scene's layout, set the player's file aside
        // and write the layout in its place, so the next start reads a sound file.
        engine::Debug::logWarning("Load failed: " + error);
        // The rewrite must wait until the old file has been moved; otherwise Save would replace
        // the player's only copy.
        if (const auto kept = engine::DamagedFile::keepAside(path)) {
            engine::Debug::logWarning("The layout file was kept as " + *kept);
            Save();
        } else {
            engine::Debug::logWarning("The layout file " + path +
                                      " could not be moved aside and is not rewritten");
        }
        return;
    }
    // Both lists are compared so that the indexing below stays in range for each. With 8 saved
    // positions and 9 buttons there is no telling which belongs to which, so none is applied.
    if (record.saveButtonsPosX.size() != buttons.size() ||
        record.saveButtonsPosY.size() != buttons.size()) {
        engine::Debug::logWarning(
            "Button count mismatch! Saved: " + num(record.saveButtonsPosX.size()) +
            ", Current: " + num(buttons.size()));
        return;
    }
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        engine::RectTransform* rect = buttons[k].get();
        if (!rect) continue;
        const float x = record.saveButtonsPosX[k], y = record.saveButtonsPosY[k];
        const Vector2 p = GetAbsolutePosition({x, y});
        rect->setPosition({p.x, p.y, 0});
        logInfo("Loaded button " + num(k) + ": (" + num(x) + ", " + num(y) + ") relative -> (" +
                num(p.x) + ", " + num(p.y) + ") absolute");
    }
    logInfo("Loaded from " + path);
}

// A toggle. Both directions stop the task first, so two drag tasks never run at once and a new
// edit starts with nothing grabbed.
void editControlPosition::activateEdit() {
    enableButtonEdit = !enableButtonEdit;
    stopUpdateCoroutine();
    if (enableButtonEdit) {
        // Listeners are switched off during the edit so that dragging a button does not also
        // trigger its action.
        changeButtonsState(false);
        mainUpdateCoroutine = startTask(updateCoroutine());
        logInfo("Edit mode ON");
    } else {
        // Set before Save, so a later cancel returns to the layout just accepted even if the write
        // fails.
        buttonsPos = currentFractions();
        Save();
        changeButtonsState(true);
        logInfo("Edit mode OFF - Saving");
    }
}

// Outside edit mode this returns at once, so a stray call cannot move the buttons. The file is not
// touched, because the edit never reached it.
void editControlPosition::disableEdit() {
    if (!enableButtonEdit) return;
    enableButtonEdit = false;
    stopUpdateCoroutine();
    moveButtonsTo(buttonsPos);
    changeButtonsState(true);
    logInfo("Edit cancelled");
}

// Works in or out of edit mode. Through Save the defaults also become the cancel positions, so
// cancelling afterwards does not bring the earlier layout back.
void editControlPosition::changeToDefault() {
    moveButtonsTo(buttonPosDefault);
    Save();
    logInfo("Reset to default");
}

void editControlPosition::changeButtonsState(bool state) {
    for (const Ref<touchButtonListener>& listener : touchButtonList)
        if (touchButtonListener* button = listener.get()) button->setEnabled(state);
}

// The grab is cleared together with the task, because nothing would notice the finger lifting once
// the task is gone.
void editControlPosition::stopUpdateCoroutine() {
    stopTask(mainUpdateCoroutine);
    grab = false;
    touching = false;
    buttonToMove = nullptr;
}

// Runs until stopUpdateCoroutine ends it. At most one button is held at a time, as grab, touching
// and buttonToMove are shared by all fingers.
engine::Task editControlPosition::updateCoroutine() {
    while (true) {
        if (enableButtonEdit) {
            std::vector<engine::Touch> fingers;
            if (touchPlatform) {
                fingers = engine::Input::touches();
            } else {
                // The loop of count + 1 entries, each the emulated mouse finger.
                engine::Touch finger;
                if (mouseFinger(finger))
                    fingers.assign(static_cast<std::size_t>(engine::Input::touchCount() + 1),
                                   finger);
            }
            for (i = 0; i < static_cast<int>(fingers.size()); ++i) {
                currentTouch = fingers[static_cast<std::size_t>(i)];
                switch (currentTouch.phase) {
                    case engine::TouchPhase::Began: {
                        engine::EventSystem* events = engine::EventSystem::current();
                        // Leaves the switch only; the remaining fingers of this pass are still
                        // handled.
                        if (!events) break;
                        engine::PointerEventData pointer(events);
                        pointer.position = currentTouch.position;
                        events->raycastAll(pointer, captureRaycastResults);
                        for (const engine::RaycastResult& hit : captureRaycastResults) {
                            SceneObject* object = hit.gameObject.get();
                            if (!object) continue;
                            auto* rect = object->getComponent<engine::RectTransform>();
                            if (!rect) continue;
                            // The raycast reports any interface object under the finger, so hits
                            // are narrowed to the collected buttons.
                            const bool movable =
                                std::any_of(buttons.begin(), buttons.end(),
                                            [rect](const Ref<engine::RectTransform>& b) {
                                                return b.get() == rect;
                                            });
                            if (!movable) continue;
                            // No break: the last matching hit wins.
                            grab = true;
                            buttonToMove = rect;
                            touching = true;
                            logInfo("Button grabbed: " + object->name() + " at " +
                                    currentTouch.position.toString());
                        }
                        break;
                    }
                    // The button's pivot is placed right at the finger, with no offset kept from
                    // where it was grabbed.
                    case engine::TouchPhase::Moved:
                    case engine::TouchPhase::Stationary:
                        if (grab)
                            if (engine::RectTransform* rect = buttonToMove.get())
                                rect->setPosition(
                                    {currentTouch.position.x, currentTouch.position.y, 0});
                        break;
                    case engine::TouchPhase::Ended:
                        if (touching) {
                            touching = false;
                            grab = false;
                            buttonToMove = nullptr;
                        }
                        break;
                    case engine::TouchPhase::Canceled:
                        break;
                }
            }
        }
        // Every pass has to suspend here, even with editing off; a loop without a wait would never
        // hand control back to the engine.
        co_await engine::waitForSecondsRealtime(dragPassDelay);
    }
}

// Callers reach these methods by string, so renaming a method must leave its string alone.
// Starting from the Behaviour table keeps the inherited entries.
const engine::MessageTable* editControlPosition::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activateEdit", &editControlPosition::activateEdit)
            .add("disableEdit", &editControlPosition::disableEdit)
            .add("changeToDefault", &editControlPosition::changeToDefault)
            .add("getTouchButtons", &editControlPosition::getTouchButtons)
            .add("getTouchButtonsComponents", &editControlPosition::getTouchButtonsComponents)
            .add("changeButtonsState", &editControlPosition::changeButtonsState)
            .add("Save", &editControlPosition::Save)
            .add("Load", &editControlPosition::Load);
    return &table;
}
