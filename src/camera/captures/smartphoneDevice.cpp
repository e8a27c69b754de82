/*
 * Drives the phone from switching on to the finished photo. setSmartphoneState shows or hides the
 * parts and starts or stops the zoom loop, while takePhoto runs the chain of sound, flash, stored
 * capture, photo spot, object detection, events and remote control. Both first call
 * initializeComponents, which follows the weapon's links to the player and fetches the camera,
 * capture and control components the later steps use. A photo spot registers itself here and is
 * consulted for each photo until it is removed.
 */
#include "src/camera/captures/smartphoneDevice.h"

#include "engine/audio/audioSource.h"
#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/render/camera.h"
#include "src/camera/captures/cameraCaptureSystem.h"
#include "src/camera/captures/cameraPerspectiveSystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/events/eventObjectFoundOnCaptureSystem.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/powers/remoteControl/overrideElementControlSystem.h"

void smartphoneDevice::start() {
    if (photoSound) photoAudioElement.clip = photoSound;
    if (mainAudioSource) photoAudioElement.audioSource = mainAudioSource;
}

void smartphoneDevice::initializeComponents() {
    if (componentsInitialized) return;
    // The flag is raised before the lookups, so they are tried once, whatever they find. The
    // weapon manager and its player object therefore have to be linked before the phone is first
    // switched or used for a photo.
    componentsInitialized = true;
    if (!mainPlayerWeaponsManager && weaponManager)
        mainPlayerWeaponsManager = weaponManager->weaponsManager;
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    SceneObject* character = weapons ? weapons->playerGameObject.get() : nullptr;
    auto* registry = character ? character->getComponent<playerComponentsManager>() : nullptr;
    if (!registry) return;
    cameraCaptureManager = registry->getCameraCaptureSystem();
    cameraCaptureManagerLocated = cameraCaptureManager != nullptr;
    if (playerCamera* rig = registry->getPlayerCamera()) {
        playerCameraTransform = &rig->transform();
        // Aiming follows the player's main camera rather than the phone's own lens. A transform
        // assigned earlier stays in use only when no main camera is found.
        if (Camera* main = rig->getMainCamera()) raycastTransform = &main->transform();
    }
    mainOverrideElementControlSystem = registry->getOverrideElementControlSystem();
}

void smartphoneDevice::setSmartphoneState(bool state) {
    isActivated = state;
    for (const Ref<SceneObject>& part :
         {smartphoneScreenCanvas, smartphoneScreenCenter, smartphoneCamera})
        if (part) part->setActive(state);
    changingZoom = false;
    // Has to precede the layer calls below, which need the weapons manager it may look up.
    initializeComponents();
    if (state && mainPlayerWeaponsManager) {
        if (smartphoneScreenCanvas)
            mainPlayerWeaponsManager->setWeaponPartLayer(*smartphoneScreenCanvas);
        if (smartphoneScreenCenter)
            mainPlayerWeaponsManager->setWeaponPartLayer(*smartphoneScreenCenter);
    }
    if (useEventsOnSmartphoneTurnOnOff)
        (state ? eventOnSmartphoneTurnedOn : eventOnSmartphoneTurnedOff).invoke();
    // Stopping first keeps a repeated switch-on from leaving two loops running, which would zoom
    // at double speed.
    stopUpdateCoroutine();
    if (state) zoomCoroutine = startTask(zoomTask());
}

void smartphoneDevice::stopUpdateCoroutine() {
    stopTask(zoomCoroutine);
}

// Sweeps the field of view back and forth between the two limits while zooming is on. At speed 10
// and a fixed step of 0.02 s it moves 0.2 degrees per step. The loop lives as long as the phone is
// on and merely idles while zooming is off.
engine::Task smartphoneDevice::zoomTask() {
    while (true) {
        co_await engine::waitForFixedUpdate();
        Camera* camera = smartphoneMainCamera.get();
        if (!isActivated || !canUseZoom || !changingZoom || !camera) continue;
        currentFov =
            camera->fieldOfView + engine::Time::fixedDeltaTime() * zoomSpeed * zoomDirection;
        camera->fieldOfView = currentFov;
        // The direction turns after a limit has been passed, so the view can overshoot by up to
        // one step. With a minimum of 20, a view of 20.1 goes to 19.9 and then back up.
        if (zoomDirection > 0 && currentFov > maxZoomAmout) zoomDirection = -1;
        if (zoomDirection < 0 && currentFov < minZoomAmount) zoomDirection = 1;
    }
}

engine::Task smartphoneDevice::flashTask() {
    if (cameraFlash) cameraFlash->setActive(true);
    co_await engine::waitForSeconds(flashDuration);
    if (cameraFlash) cameraFlash->setActive(false);
}

// The event component is looked up on the collider's own object, with no search for an owning
// character or vehicle.
void smartphoneDevice::detect(SceneObject* object) {
    if (!object) return;
    if (showDebugPrint) engine::Debug::log("Object Detected On Photo " + object->name());
    auto* events = object->getComponent<eventObjectFoundOnCaptureSystem>();
    if (!events) return;
    events->callEventOnCapture();
    if (sendObjectOnCapture) events->callEventOnCaptureWithGameObject(objectToSendOnCapture.get());
}

void smartphoneDevice::takePhoto() {
    if (!canMakePhotos) return;
    initializeComponents();
    if (usePhotoSound) {
        if (photoAudioElement.audioSource)
            QRN_Utils::checkAudioSourcePitch(photoAudioElement.audioSource.get());
        Trelvik::Audio::AudioPlayer::PlayOneShot(&photoAudioElement, &sceneObject(), 1);
    }
    if (canUseFlash) {
        // A flash still running is cancelled first, or its pending switch-off would cut the new
        // one short: with a duration of 0.1 s, a second photo 0.05 s later would be lit for only
        // half its time.
        stopTask(flashCoroutine);
        flashCoroutine = startTask(flashTask());
    }
    if (storeCapturesEnabled && cameraCaptureManager)
        cameraCaptureManager->takeCapture(smartphoneMainCamera.get());
    // The local pointer matters: a passing shot makes the spot call
    // removeCurrentPerspectiveSystem, which clears the member while this call is still running.
    if (cameraPerspectiveSystem* spot = currentPerspectiveSystem.get())
        spot->checkCurrentPlayerPosition(playerCameraTransform.get(), raycastTransform.get(),
                                         smartphoneMainCamera.get());
    if (showDebugPrint) engine::Debug::log("Take Photo");
    if (checkObjectFoundOnCapture && raycastTransform) {
        const Vector3 from = raycastTransform->position();
        engine::RaycastHit hit;
        if (engine::Physics::raycast(from, raycastTransform->forward(), hit,
                                     rayDistanceToCheckObjectFound, layerToCheckObjectFound)) {
            if (!useCapsuleRaycast) {
                if (hit.collider) detect(&hit.collider->sceneObject());
            } else {
                // The capsule is shortened by its radius at both ends so that its caps end at the
                // camera and at the hit point. All colliders it overlaps are reported, not just
                // the one the ray hit.
                const Vector3 along = (hit.point - from).normalized();
                for (engine::Collider* found : engine::Physics::overlapCapsule(
                         from + along * capsuleCastRadius, hit.point - along * capsuleCastRadius,
                         capsuleCastRadius, layerToCheckObjectFound))
                    if (found) detect(&found->sceneObject());
            }
        }
    }
    // Taking a photo halts the zoom at its present view; changeZoom has to be called again to
    // resume it.
    changingZoom = false;
    if (useEventOnCapture) {
        eventOnCapture.invoke();
        if (showDebugPrint) engine::Debug::log("Send Event On Capture");
    }
    if (useOverrideSystemOnCapture && mainOverrideElementControlSystem)
        mainOverrideElementControlSystem->checkElementToControl(raycastTransform.get());
}

// Sets the whole local rotation, so any tilt about x or y on these transforms is reset to zero.
// Parts that are not assigned are skipped.
void smartphoneDevice::turnScreen(float roll) {
    for (Transform* t : {mainScreenCenter.get(), screenCenter.get(),
                         smartphoneCamera ? &smartphoneCamera->transform() : nullptr})
        if (t) t->setLocalEulerAngles(Vector3(0, 0, roll));
}

void smartphoneDevice::rotateScreenToRight() {
    turnScreen(0);
}

void smartphoneDevice::rotateScreenToLeft() {
    turnScreen(180);
}

void smartphoneDevice::setFirstOrThirdPersonViewState(bool firstPerson) {
    firstPersonActive = firstPerson;
    // Fires on each call, even when the view has not changed, so listeners must tolerate repeats.
    if (useEventsOnCameraViewChange)
        (firstPerson ? eventOnCameraViewChangeToFirstPerson : eventOnCameraViewChangeToThirdPerson)
            .invoke();
}

void smartphoneDevice::setCurrentPerspectiveSystem(cameraPerspectiveSystem* spot) {
    currentPerspectiveSystem = spot;
    perspectiveSystemLocated = spot != nullptr;
}

void smartphoneDevice::removeCurrentPerspectiveSystem() {
    currentPerspectiveSystem = nullptr;
    perspectiveSystemLocated = false;
}

// The table is built once, on the first call, and starts from a copy of the base class's entries
// so that those stay reachable. The methods added here all take no argument.
const engine::MessageTable* smartphoneDevice::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("turnOn", &smartphoneDevice::turnOn)
            .add("turnOff", &smartphoneDevice::turnOff)
            .add("changeSmartphoneState", &smartphoneDevice::changeSmartphoneState)
            .add("takePhoto", &smartphoneDevice::takePhoto)
            .add("changeZoom", &smartphoneDevice::changeZoom)
            .add("rotateScreenToRight", &smartphoneDevice::rotateScreenToRight)
            .add("rotateScreenToLeft", &smartphoneDevice::rotateScreenToLeft);
    return &table;
}
