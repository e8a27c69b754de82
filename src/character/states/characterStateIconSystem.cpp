/*
 * Keeps at most one named state current and shows its icon above the character or on screen,
 * depending on the player's view. Setting a state hides the others, records its index, icon
 * transform and timer, and may play a sound; update then ends a timed state and turns the icon to
 * match the camera. Icon visibility goes through showStateIcons, which compares against flags
 * stored in each state, so other code should not toggle the icon objects directly. start has to
 * run before the first sound, as it fills in the audio elements.
 */
#include "src/character/states/characterStateIconSystem.h"

#include "engine/audio/audioSource.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/character/controller/playerController.h"
#include "src/core/audio/AudioPlayer.h"

void characterStateIconSystem::start() {
    for (characterStateInfo& state : characterStateInfoList) {
        // The shared source and the clip replace what the audio element holds only where they are
        // set, so an element configured by hand keeps its own values.
        if (mainAudioSource) state.stateClipAudioElement.audioSource = mainAudioSource;
        if (state.stateClip) state.stateClipAudioElement.clip = state.stateClip;
    }
}

// Looks again on every call until a main camera exists, then keeps that transform, so a camera
// created late is still picked up.
void characterStateIconSystem::findMainCamera() {
    if (mainCameraTransformLocated) return;
    if (engine::Camera* camera = engine::Camera::main()) {
        mainCameraTransform = &camera->transform();
        mainCameraTransformLocated = true;
    }
}

// Asks for both places first, then lets the controller's view veto one of them: in plain third
// person a shown state ends with above true and onScreen false. Without a controller both stay as
// asked. The view is read only when this runs, so a change of view needs
// checkCharacterStateIconForViewChange.
void characterStateIconSystem::showStateIcons(characterStateInfo& state, bool shown) {
    if (!statesEnabled) return;
    findMainCamera();
    bool above = shown;
    bool onScreen = shown;
    if (const playerController* controller = playerControllerManager.get()) {
        // In first person, while using a device, or when limited to the screen, the icon above
        // the character would be out of sight or in the way.
        if (controller->isPlayerOnFirstPerson() || controller->isUsingDevice() ||
            useIconsOnlyOnScreen)
            above = false;
        else
            onScreen = false;
    }
    // The stored flag spares a setActive call when nothing changes. It starts false, so a first
    // request to hide leaves the icon object as it is.
    if (SceneObject* icon = state.iconGameObjectThirdPerson.get();
        icon && state.iconThirdPersonActiveState != above) {
        icon->setActive(above);
        state.iconThirdPersonActiveState = above;
    }
    if (SceneObject* icon = state.iconGameObjectFirstPerson.get();
        icon && state.iconFirstPersonActiveState != onScreen) {
        icon->setActive(onScreen);
        state.iconFirstPersonActiveState = onScreen;
    }
}

void characterStateIconSystem::clearCurrentState() {
    currentCharacterStateName.clear();
    currentCharacterState = -1;
    currentIconThirdPerson = nullptr;
    iconThirdPersonShown = false;
}

// The old state is cleared before the search, so an unknown name ends with no current state and
// the icons hidden. The loop goes on after a match because later entries still have to be hidden.
void characterStateIconSystem::setCharacterStateIcon(const std::string& stateName) {
    if (!statesEnabled || stateName == currentCharacterStateName) return;
    playerControllerManagerLocated = playerControllerManager.get() != nullptr;
    clearCurrentState();
    hideAfterTime = false;
    for (std::size_t i = 0; i < characterStateInfoList.size(); ++i) {
        characterStateInfo& state = characterStateInfoList[i];
        if (state.Name != stateName) {
            showStateIcons(state, false);
            continue;
        }
        currentCharacterState = static_cast<int>(i);
        currentCharacterStateName = stateName;
        showStateIcons(state, true);
        if (SceneObject* icon = state.iconGameObjectThirdPerson.get()) {
            currentIconThirdPerson = &icon->transform();
            iconThirdPersonShown = true;
        }
        hideAfterTime = state.hideAfterTime;
        // Start of the countdown: set at time 12 with a hideAfterTimeAmount of 3, the state is
        // hidden by the first update past 15.
        if (state.hideAfterTime) state.lastTimeHidden = engine::Time::time();
        if (state.useSound)
            Trelvik::Audio::AudioPlayer::PlayOneShot(&state.stateClipAudioElement, &sceneObject(),
                                                     1);
    }
}

void characterStateIconSystem::disableCharacterStateIcon() {
    for (characterStateInfo& state : characterStateInfoList) showStateIcons(state, false);
    clearCurrentState();
    hideAfterTime = false;
}

void characterStateIconSystem::checkCharacterStateIconForViewChange() {
    if (currentCharacterState < 0 ||
        currentCharacterState >= static_cast<int>(characterStateInfoList.size()))
        return;
    showStateIcons(characterStateInfoList[currentCharacterState], true);
}

// Changes the first entry with this name. It is heard the next time the state is set, since only
// setCharacterStateIcon plays the sound.
void characterStateIconSystem::enableCharacterStateSound(const std::string& stateName) {
    for (characterStateInfo& state : characterStateInfoList)
        if (state.Name == stateName) {
            state.useSound = true;
            return;
        }
}

void characterStateIconSystem::disableCharacterStateSound(const std::string& stateName) {
    for (characterStateInfo& state : characterStateInfoList)
        if (state.Name == stateName) {
            state.useSound = false;
            return;
        }
}

void characterStateIconSystem::update() {
    if (hideAfterTime && currentCharacterState >= 0 &&
        currentCharacterState < static_cast<int>(characterStateInfoList.size())) {
        characterStateInfo& state = characterStateInfoList[currentCharacterState];
        if (engine::Time::time() > state.lastTimeHidden + state.hideAfterTimeAmount) {
            showStateIcons(state, false);
            // Forgetting the state lets the same name be shown again; setCharacterStateIcon
            // ignores a name that is still current.
            clearCurrentState();
            hideAfterTime = false;
        }
    }
    // The icon above the character faces away from the camera, so its front is read.
    Transform* icon = currentIconThirdPerson.get();
    const Transform* camera = mainCameraTransform.get();
    if (!iconThirdPersonShown || !icon || !camera) return;
    if (const playerController* controller = playerControllerManager.get())
        if (controller->isPlayerOnFirstPerson() || useIconsOnlyOnScreen) return;
    directionToCamera = icon->position() - camera->position();
    // Equal positions give a zero vector, which has no direction to look along, so the icon then
    // keeps its rotation.
    if (directionToCamera.sqrMagnitude() > 0)
        icon->setRotation(Quaternion::lookRotation(directionToCamera, Vector3::up()));
}
