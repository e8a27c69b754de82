/*
 * Runs the appearance panel: it turns presses on buttons, toggles and sliders into calls on the
 * character's customization manager, and moves the camera and the character while the panel is
 * open. A press goes from checkButtonPressed to checkButton, which finds the entry bound to that
 * object and passes its data on. openOrCloseMenuPanel saves the camera parent, idle and mesh state
 * on opening and puts them back on closing, so the two calls belong in pairs. It also starts the
 * task that turns the character and opens the first enabled sub-panel. The inventory calls use the
 * same manager and don't need the panel to be open.
 */
#include "src/character/appearance/characterAspectCustomizationUISystem.h"
#include "src/character/appearance/nameLists.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "src/camera/playerCamera.h"
#include "src/character/appearance/characterCustomizationManager.h"
#include "src/character/body/headTrack.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/mouseCursorController.h"
#include "src/ui/pause/menuPause.h"

using appearance_names::contains;
using appearance_names::text;

namespace {

// Parents `camera` to `character`, places it there, then hangs it back under `parent` keeping
// the world pose.
void placeCameraAgainst(Transform& camera, Transform* character, Transform* parent,
                        const Vector3& position, const Vector3& euler) {
    // The parent must change first, because the local angles and position below are measured from
    // the current parent. With an unrotated, unscaled character at (10, 0, 0), an offset of (0, 1,
    // 2) puts the camera at (10, 1, 2), and it stays there when it goes back under its old parent.
    // Without a character the offsets count from the parent the camera already has.
    if (character) camera.setParent(character);
    camera.setLocalEulerAngles(euler);
    camera.setLocalPosition(position);
    camera.setParent(parent);
}

}  // namespace

void characterAspectCustomizationUISystem::print(const std::string& message) const {
    // Only the logging is switched off by the flag; callers still build their message strings.
    if (showDebugPrint) engine::Debug::log(message, this);
}

void characterAspectCustomizationUISystem::start() {
    // Covers a manager assigned beforehand; one found later sets the flag in initializeMenuPanel.
    if (currentCharacterCustomizationManager) characterCustomizationManagerAssigned = true;
}

// ---- Finding the character ----

void characterAspectCustomizationUISystem::initializeMenuPanel() {
    // A manager that is already assigned is kept. After a failed search the reference is still
    // empty, so the next call searches again.
    if (!currentCharacterCustomizationManager) {
        if (menuPause* hub = pauseManager.get())
            if (SceneObject* player = hub->getPlayerControllerGameObject())
                currentCharacterCustomizationManager =
                    player->getComponentInChildren<characterCustomizationManager>(true);
        characterCustomizationManagerAssigned =
            static_cast<bool>(currentCharacterCustomizationManager);
    }
    // Must follow the manager search, since it takes the character's transform from the manager if
    // there is one and does its work only once.
    checkCharacterComponents();
}

void characterAspectCustomizationUISystem::checkCharacterComponents() {
    // The flag is set before the lookups, so they run a single time whatever they find. The pause
    // manager and its player controller therefore have to be in place before the first call.
    if (componentsAssigned) return;
    componentsAssigned = true;
    menuPause* hub = pauseManager.get();
    SceneObject* player = nullptr;
    if (hub) {
        if (playerController* controller = hub->playerControllerManager.get()) {
            player = &controller->sceneObject();
            if (auto* registry = player->getComponent<playerComponentsManager>()) {
                mainPlayerController = registry->getPlayerController();
                mainHeadTrack = registry->getHeadTrack();
            }
            // The hub's controller stands in when the player has no registry or the registry
            // returned no controller.
            if (!mainPlayerController) mainPlayerController = controller;
        }
        if (playerController* controller = mainPlayerController.get()) {
            mainPlayerControllerLocated = true;
            mainPlayerControllerTransform = &controller->transform();
            if (SceneObject* rig = controller->getPlayerCameraGameObject())
                mainPlayerCameraTransform = &rig->transform();
        }
        // A camera transform that is already assigned wins over the one from the player camera.
        if (!mainCameraTransform)
            if (playerCamera* rig = hub->playerCameraManager.get())
                if (Camera* camera = rig->getMainCamera())
                    mainCameraTransform = &camera->transform();
    }
    // The manager's object is preferred, as it may sit below the player object; the player itself
    // is the fallback.
    if (!mainCharacterTransform) {
        if (characterCustomizationManager* manager = currentCharacterCustomizationManager.get())
            mainCharacterTransform = &manager->transform();
        else if (player)
            mainCharacterTransform = &player->transform();
    }
}

// ---- Controls ----

characterAspectCustomizationUISystem::characterCustomizationButtonInfo*
characterAspectCustomizationUISystem::buttonInfoFor(const SceneObject* buttonObject) {
    // Matches by object identity, and the first entry wins if two share a button. A null argument
    // would match an entry whose button is unset, so both public press methods reject null first.
    // The result points into the list, so it holds only while the list is not resized.
    for (characterCustomizationTypeButtonInfo& type : characterCustomizationTypeButtonInfoList)
        for (characterCustomizationButtonInfo& button : type.characterCustomizationButtonInfoList)
            if (button.buttonObject.get() == buttonObject) return &button;
    return nullptr;
}

void characterAspectCustomizationUISystem::checkButtonPressed(SceneObject* buttonObject) {
    if (!buttonObject) return;
    print(buttonObject->name());
    // Ignores a repeat of the last press. Pressing A, A acts once, while A, B, A acts three times;
    // entries with canBePressedMultipleTimes avoid this because checkButton clears the memory.
    if (currentButtonObjectPressed.get() == buttonObject) return;
    checkButton(buttonObject);
}

// Skips the repeat test but still goes through checkButton, so this press is remembered for the
// next checkButtonPressed.
void characterAspectCustomizationUISystem::checkButtonPressedWithoutCheckIfPreviouslyPressed(
    SceneObject* buttonObject) {
    if (buttonObject) checkButton(buttonObject);
}

void characterAspectCustomizationUISystem::checkButton(SceneObject* buttonObject) {
    // Stored before the lookup, so an object without an entry also counts as the last one pressed.
    currentButtonObjectPressed = buttonObject;
    characterCustomizationButtonInfo* button = buttonInfoFor(buttonObject);
    if (!button) return;
    if (button->canBePressedMultipleTimes) currentButtonObjectPressed = nullptr;
    std::string optionName = button->Name;
    bool value = false;
    // A toggle is sent under toggleName instead of Name, and value stays false if the object has
    // no Toggle component.
    if (button->isToggle) {
        optionName = button->toggleName;
        if (auto* toggle = buttonObject->getComponent<engine::Toggle>()) value = toggle->isOn();
    }
    // Comes after the toggle is read, so when both flags are set the fixed setObjectActive
    // replaces the toggle's state.
    if (button->setObjectActiveState) value = button->setObjectActive;
    float sliderValue = 0, sliderMax = 0;
    if (button->isSlider)
        if (auto* slider = buttonObject->getComponent<engine::Slider>()) {
            sliderValue = slider->value();
            sliderMax = slider->maxValue();
        }
    print(optionName + " " + std::to_string(sliderValue) + " " + text(value) + " " +
          button->sliderName + " " + text(button->isSlider) + " " +
          text(button->useRandomFloatValue));
    setCustomizationOnCharacterFromOption(
        optionName, sliderValue, value, button->setObjectActiveState, button->sliderName,
        button->isSlider, button->useRandomFloatValue, sliderMax, button->isToggle,
        button->disableOtherObjects, button->categoryOfObjectsToDisable, button->isFullSet);
}

void characterAspectCustomizationUISystem::setCustomizationOnCharacterFromOption(
    const std::string& optionName, float floatValue, bool boolValue, bool setObjectActiveState,
    const std::string& sliderName, bool isSlider, bool useRandomFloatValue, float sliderMaxValue,
    bool isToggle, bool disableOtherObjects, const std::string& categoryOfObjectsToDisable,
    bool isFullSet) {
    characterCustomizationManager* manager = currentCharacterCustomizationManager.get();
    if (!manager) return;
    // The order of the branches sets the priority: an entry marked both slider and toggle is
    // treated as a slider only. An entry with none of the three flags is taken as the name of a
    // full template.
    if (isSlider) {
        print("sending blendshape value " + sliderName + " " + std::to_string(floatValue) + " " +
              text(useRandomFloatValue) + "  " + std::to_string(sliderMaxValue));
        manager->setBlendShapeValue(sliderName, floatValue, useRandomFloatValue, sliderMaxValue);
    } else if (isToggle || setObjectActiveState) {
        print(std::string(isToggle ? "sending toggle value " : "sending set object active state ") +
              optionName + " " + text(boolValue));
        // The category goes along even when disableOtherObjects is false. The last argument is
        // false for panel presses, whereas equipOrUnequipObject passes true.
        manager->setObjectState(boolValue, optionName, disableOtherObjects,
                                categoryOfObjectsToDisable, false);
    } else {
        print("sending full aspect  " + optionName);
        // The first template whose name matches exactly, including case, is applied and ends the
        // search. With no match nothing is sent to the manager.
        for (const characterAspectCustomizationTemplate& aspect :
             mainCharacterAspectCustomizationTemplateData.characterAspectCustomizationTemplateList)
            if (aspect.Name == optionName) {
                print("aspect found  " + optionName);
                manager->setCustomizationFromTemplate(aspect, isFullSet);
                return;
            }
    }
}

// ---- Sub-panels ----

void characterAspectCustomizationUISystem::openPanelInfo(SceneObject* buttonObject) {
    // The loops don't stop at a match, so if two panels share a button the last one is chosen.
    panelInfo* chosen = nullptr;
    for (panelCategoryInfo& category : panelCategoryInfoList)
        for (panelInfo& panel : category.panelInfoList)
            if (panel.panelButton.get() == buttonObject) chosen = &panel;
    // Pressing the button of the panel already shown does nothing, so its select event isn't fired
    // again.
    if (!chosen || chosen->isCurrentPanel) return;
    // Hides the previous panel first. It also clears every isCurrentPanel mark, which is why the
    // chosen panel is marked only at the end.
    closeAllPanelInfo();
    if (SceneObject* shown = chosen->panelObject.get()) shown->setActive(true);
    if (chosen->useEventsOnSelectPanel) chosen->eventOnSelectPanel.invoke();
    // A panel without its own placement leaves the camera where the previous panel put it.
    if (chosen->setCameraPositionOnPanel)
        if (Transform* camera = mainCameraTransform.get()) {
            placeCameraAgainst(*camera, mainCharacterTransform.get(), originalCameraParent.get(),
                               chosen->cameraPositionOffset, chosen->cameraEulerOffset);
            print(chosen->cameraPositionOffset.toString() + " " +
                  chosen->cameraEulerOffset.toString());
        }
    // Refreshes the marked sliders of all types, not just those on the chosen panel.
    setSliderValuesFromBlendShapes();
    chosen->isCurrentPanel = true;
}

void characterAspectCustomizationUISystem::closeAllPanelInfo() {
    for (panelCategoryInfo& category : panelCategoryInfoList)
        for (panelInfo& panel : category.panelInfoList) {
            if (SceneObject* hidden = panel.panelObject.get()) hidden->setActive(false);
            panel.isCurrentPanel = false;
        }
}

void characterAspectCustomizationUISystem::setSliderValuesFromBlendShapes() {
    characterCustomizationManager* manager = currentCharacterCustomizationManager.get();
    if (!manager) return;
    for (characterCustomizationTypeButtonInfo& type : characterCustomizationTypeButtonInfoList)
        for (characterCustomizationButtonInfo& button : type.characterCustomizationButtonInfoList) {
            // Only sliders that ask for it are filled from the model; the rest keep their
            // position.
            if (!button.isSlider || !button.setInitialValueFromBlendshape || !button.buttonObject)
                continue;
            auto* slider = button.buttonObject->getComponent<engine::Slider>();
            if (!slider) continue;
            const float value = manager->getBlendShapeValue(button.sliderName, slider->maxValue());
            // A result of -1 or less means there is no value to show, so the slider is left alone,
            // while 0 is applied. Setting it without notifying keeps the refresh from being
            // handled as a user's change and sent back to the manager.
            if (value > -1) slider->setValueWithoutNotify(value);
        }
}

// ---- Input and the head ----

void characterAspectCustomizationUISystem::inputSetRotationInputActive(bool state) {
    // Input is ignored while the panel is closed. Opening and closing both reset the flag, so
    // turning starts switched off each time.
    if (menuOpened) rotationInputActive = state;
}

void characterAspectCustomizationUISystem::inputToggleRotationInputActive() {
    if (menuOpened) rotationInputActive = !rotationInputActive;
}

void characterAspectCustomizationUISystem::enableOrDisableHeadTemporaly(bool state) {
    if (characterCustomizationManager* manager = currentCharacterCustomizationManager.get())
        manager->enableOrDisableHeadTemporaly(state);
}

void characterAspectCustomizationUISystem::stopMenuCoroutineUpdate() {
    stopTask(menuCoroutine);
}

// ---- The inventory side's route ----

bool characterAspectCustomizationUISystem::equipOrUnequipObject(bool state,
                                                                const std::string& objectName,
                                                                const std::string& categoryName) {
    // The inventory may call before the panel has ever been opened, so the manager is looked up
    // here on demand.
    if (!currentCharacterCustomizationManager) initializeMenuPanel();
    characterCustomizationManager* manager = currentCharacterCustomizationManager.get();
    if (!manager) return false;
    // Passes true where panel buttons pass their disableOtherObjects flag, with the item's
    // category as the group concerned.
    const bool found = manager->setObjectState(state, objectName, true, categoryName, true);
    print(std::string("equipOrUnequipObject result ") + text(found));
    if (!found) return false;
    // Runs only after the object was found, so an unknown name returns false without touching the
    // equipped state.
    manager->checkEquippedStateOnObject(state, objectName, categoryName);
    return true;
}

bool characterAspectCustomizationUISystem::checkIfObjectAlreadyOnCurrentPiecesList(
    const std::string& pieceName) const {
    // Does not search for a manager as equipOrUnequipObject does; until one is assigned the answer
    // is false.
    const characterCustomizationManager* manager = currentCharacterCustomizationManager.get();
    return manager && manager->checkIfObjectAlreadyOnCurrentPiecesList(pieceName);
}

std::string characterAspectCustomizationUISystem::getArmorClothPieceByName(
    const std::string& categoryName) const {
    characterCustomizationManager* manager = currentCharacterCustomizationManager.get();
    return manager ? manager->getArmorClothPieceByName(categoryName) : std::string();
}

std::string characterAspectCustomizationUISystem::getArmorClothCategoryByName(
    const std::string& objectName) const {
    const characterCustomizationManager* manager = currentCharacterCustomizationManager.get();
    return manager ? manager->getArmorClothCategoryByName(objectName) : std::string();
}

void characterAspectCustomizationUISystem::checkCameraViewToFirstOrThirdPerson(bool state) {
    characterCustomizationManager* manager = currentCharacterCustomizationManager.get();
    if (!manager) return;
    // Remembers the last requested state, which openOrCloseMenuPanel reads to decide what to
    // restore. Without a manager the old value stays.
    keepAllCharacterMeshesDisabledActive = state;
    manager->checkCameraViewToFirstOrThirdPerson(state);
}

// ---- Opening and closing ----

void characterAspectCustomizationUISystem::findMouseCursorController() {
    // The flag is set only on success, so a failed search is repeated at the next opening or
    // closing.
    if (mouseCursorControllerManagerLocated) return;
    if (!mainMouseCursorController) mainMouseCursorController = mouseCursorController::Instance();
    if (!mainMouseCursorController) {
        mainMouseCursorController = engine::findObjectOfType<mouseCursorController>();
        // Only a controller that came from the scene search gets this call, not one returned by
        // Instance().
        if (mouseCursorController* found = mainMouseCursorController.get())
            found->getComponentInstanceOnApplicationPlaying();
    }
    mouseCursorControllerManagerLocated = static_cast<bool>(mainMouseCursorController);
}

void characterAspectCustomizationUISystem::openOrCloseMenuPanel(bool state) {
    // The pause manager can refuse an opening but not a closing, so an open panel can still be
    // closed. A refusal returns before any state changes.
    if (state && pauseManager && !pauseManager->checkIfMenuCanBeUsedByName(menuPanelName)) return;
    ingameMenuPanel::openOrCloseMenuPanel(state);
    menuOpened = state;
    initializeMenuPanel();
    // Ends the previous task before a new one is started below; otherwise opening twice would
    // leave two loops turning the character.
    stopMenuCoroutineUpdate();

    Transform* camera = mainCameraTransform.get();
    if (!state) {
        // The old parent goes back first, because the zero position and identity rotation below
        // are relative to it and bring the camera to its resting pose.
        if (camera && originalCameraParent) {
            camera->setParent(originalCameraParent.get());
            originalCameraParent = nullptr;
        }
        if (camera) {
            camera->setLocalPosition(Vector3::zero());
            camera->setLocalRotation(engine::Quaternion::identity());
        }
    } else if (camera && !originalCameraParent) {
        // Saved only if nothing is stored yet, and cleared on closing, so a second opening call
        // keeps the first parent.
        originalCameraParent = camera->parent();
    }

    playerController* controller = mainPlayerController.get();
    if (state) {
        for (panelCategoryInfo& category : panelCategoryInfoList)
            for (panelInfo& panel : category.panelInfoList) {
                if (SceneObject* button = panel.panelButton.get())
                    button->setActive(panel.panelButtonEnabled);
                // Clears the mark so that openPanelInfo, called at the end, doesn't take the first
                // panel for one already shown and return early.
                panel.isCurrentPanel = false;
                print(std::string(text(panel.panelButtonEnabled)) + "  " + panel.Name);
            }
        if (setNewAnimatorIdle && controller) {
            // -1 means nothing is saved. With idle 3 and animatorIdle 7, opening stores 3 and sets
            // 7, a second opening still keeps 3, and closing restores 3 and resets the field to
            // -1.
            if (previousIdleID == -1) previousIdleID = controller->currentIdleID;
            controller->setCurrentIdleIDValue(animatorIdle);
            controller->updateIdleIDOnAnimator();
        }
    } else {
        closeAllPanelInfo();
        // Forgets the last press, so the same button works again after the panel is reopened.
        currentButtonObjectPressed = nullptr;
        enableOrDisableHeadTemporaly(false);
        if (previousIdleID != -1 && controller) {
            controller->setCurrentIdleIDValue(static_cast<int>(previousIdleID));
            controller->updateIdleIDOnAnimator();
            previousIdleID = -1;
        }
    }
    if (setUnscaledTimeOnAnimator && controller) controller->setAnimatorUnscaledTimeState(state);
    if (headTrack* head = mainHeadTrack.get()) head->externalHeadTrackPauseActive = state;
    if (state) menuCoroutine = startTask(menuTask());
    rotationInputActive = false;
    axisValues = Vector2::zero();
    findMouseCursorController();

    if (controller) {
        Transform* character = mainCharacterTransform.get();
        if (controller->isPlayerOnFirstPerson()) {
            if (state) {
                // The copy is needed because the call below with false overwrites
                // keepAllCharacterMeshesDisabledActive. Only if the meshes were disabled before
                // does the panel show them now and disable them again on closing.
                previousKeepAllCharacterMeshesDisabledActiveValue =
                    keepAllCharacterMeshesDisabledActive;
                if (previousKeepAllCharacterMeshesDisabledActiveValue) {
                    checkCameraViewToFirstOrThirdPerson(false);
                    controller->pausePlayerRotateToCameraDirectionOnFirstPersonActive = true;
                }
            } else if (previousKeepAllCharacterMeshesDisabledActiveValue) {
                checkCameraViewToFirstOrThirdPerson(true);
                controller->pausePlayerRotateToCameraDirectionOnFirstPersonActive = false;
                previousKeepAllCharacterMeshesDisabledActiveValue = false;
            }
            controller->setAnimatorState(menuOpened);
            if (character) character->setLocalRotation(engine::Quaternion::identity());
        } else {
            // In third person there is nothing to restore, so a value left from a first-person
            // opening is dropped.
            previousKeepAllCharacterMeshesDisabledActiveValue = false;
            if (!state && character) character->setLocalRotation(engine::Quaternion::identity());
        }
    }

    // Must stay last: openPanelInfo relies on the saved camera parent and the cleared marks above.
    // The return leaves both loops after the first panel whose button is enabled.
    if (state)
        for (panelCategoryInfo& category : panelCategoryInfoList)
            for (panelInfo& panel : category.panelInfoList)
                if (panel.panelButtonEnabled) {
                    openPanelInfo(panel.panelButton.get());
                    return;
                }
}

// ---- The menu task ----

void characterAspectCustomizationUISystem::updateMenu() {
    if (!rotateCharacterEnabled || !rotationInputActive) return;
    // Read only while the input is active. Without a pointer the values stay at the zero set on
    // opening, so the character doesn't turn.
    if (mouseCursorController* pointer = mainMouseCursorController.get())
        axisValues = pointer->getMouseAxis();
    playerController* controller = mainPlayerController.get();
    // With full body awareness the player camera's transform is turned, otherwise the controller's
    // own.
    Transform* turned = controller && controller->fullBodyAwarenessActive
                            ? mainPlayerCameraTransform.get()
                            : mainPlayerControllerTransform.get();
    if (!turned) return;
    // The negative factor turns the character against the pointer's sign: speed 10 and an x of 2
    // give about -0.349. The angle has no time factor, so each step depends on the axis value
    // alone.
    turned->rotate(turned->up(), characterRotationSpeed * -0.017453292f * axisValues.x,
                   engine::Space::World);
}

engine::Task characterAspectCustomizationUISystem::menuTask() {
    // The loop has no exit of its own and ends only when stopMenuCoroutineUpdate stops the task.
    while (true) {
        updateMenu();
        // Waits in real time, so the character can still be turned while game time is paused.
        co_await engine::waitForSecondsRealtime(0.0001f);
    }
}

// The input handlers scene data binds by name.
const engine::MessageTable* characterAspectCustomizationUISystem::messageTable() const {
    using T = characterAspectCustomizationUISystem;
    // Built once on the first call and shared by all instances, so the returned pointer stays
    // valid. It starts from the base panel's table to keep the base handlers; the strings must not
    // change when a method is renamed, or the scene bindings break.
    static const engine::MessageTable table =
        engine::MessageTable(ingameMenuPanel::messageTable())
            .add("inputSetRotationInputActive", &T::inputSetRotationInputActive)
            .add("inputToggleRotationInputActive", &T::inputToggleRotationInputActive);
    return &table;
}
