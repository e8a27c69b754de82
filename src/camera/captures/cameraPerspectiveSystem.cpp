/*
 * Runs a photo spot from the player's entry to the solved photo. Entering the trigger records the
 * player, hands this spot to the player's phone and starts the beep task. The phone then calls
 * checkCurrentPlayerPosition for its photos, and the first shot that passes sets
 * captureTakenCorrectly, which ends both the beeping and further checks. Entry has to come first,
 * because it sets the player and the starting distance that the beep is scaled by.
 */
#include "src/camera/captures/cameraPerspectiveSystem.h"

#include <algorithm>

#include "engine/audio/audioSource.h"
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "src/camera/captures/smartphoneDevice.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/utils/QRN_Utils.h"

void cameraPerspectiveSystem::start() {
    if (proximitySound) proximityAudioElement.clip = proximitySound;
    if (bipAudioSource) proximityAudioElement.audioSource = bipAudioSource;
    if (captureSound) captureAudioElement.clip = captureSound;
    if (captureAudioSource) captureAudioElement.audioSource = captureAudioSource;
}

// Both branches ask the same question, one in viewport units from 0 to 1, the other in pixels. The
// comparisons are strict, so a point exactly on the border is out of frame. The z test rejects
// points behind the camera, whose projected x and y can still fall inside the picture.
bool cameraPerspectiveSystem::inFrame(Camera& deviceCamera, const Vector3& position) {
    if (usingScreenSpaceCamera) {
        const Vector3 p = deviceCamera.worldToViewportPoint(position);
        return p.x > 0 && p.x < 1 && p.y > 0 && p.y < 1 && p.z > 0;
    }
    screenWidth = static_cast<float>(engine::Screen::width());
    screenHeight = static_cast<float>(engine::Screen::height());
    const Vector3 p = deviceCamera.worldToScreenPoint(position);
    return p.z > 0 && p.x > 0 && p.x < screenWidth && p.y > 0 && p.y < screenHeight;
}

// All the tests come before the first effect, so a failed shot changes nothing and can be retried.
// A null deviceCamera skips only the framing test, while a missing transform fails the shot.
void cameraPerspectiveSystem::checkCurrentPlayerPosition(Transform* playerPosition,
                                                         Transform* camera, Camera* deviceCamera) {
    if (captureTakenCorrectly || !playerPosition || !camera || !positionToStay || !positionToLook)
        return;
    if (Vector3::distance(playerPosition->position(), positionToStay->position()) > maxDistance)
        return;
    const Vector3 toLook = positionToLook->position() - camera->position();
    // The limit itself fails: with maxAngle 10, an angle of 9.9 passes and 10 does not, and with 0
    // no shot can pass.
    if (Vector3::angle(camera->forward(), toLook) >= maxAngle) return;
    if (deviceCamera)
        for (const Ref<SceneObject>& object : objectToLookList)
            if (object && !inFrame(*deviceCamera, object->transform().position())) return;
    if (useCaptureSound) {
        if (captureAudioElement.audioSource)
            QRN_Utils::checkAudioSourcePitch(captureAudioElement.audioSource.get());
        Trelvik::Audio::AudioPlayer::PlayOneShot(&captureAudioElement, &sceneObject(), 1);
    }
    if (activateObjectOnCapture)
        for (const Ref<SceneObject>& object : objectToActiveList)
            if (object && !object->activeSelf()) object->setActive(true);
    if (disableObjectOnCapture)
        for (const Ref<SceneObject>& object : objectToDisableList)
            if (object && object->activeSelf()) object->setActive(false);
    if (useEventFunction && eventFunction.hasBoundCallbacks()) eventFunction.invoke();
    captureTakenCorrectly = true;
    // The phone drops a solved spot, so its next photos no longer come here unless the player
    // enters the trigger again.
    if (smartphoneDevice* phone = smartphoneDeviceManager.get())
        phone->removeCurrentPerspectiveSystem();
    stopUpdateCoroutine();
    if (showDebugPrint) engine::Debug::log("capture done correctly");
}

void cameraPerspectiveSystem::onTriggerEnter(engine::Collider& other) {
    SceneObject& object = other.sceneObject();
    // The mask holds one bit per layer: an object on layer 3 passes only if bit 3, value 8, is
    // set.
    if (!(layerForUsers.value & (1 << object.layer()))) return;
    // One player at a time: further colliders entering while somebody is inside must not replace
    // the recorded player or the starting distance.
    if (playerInside) return;
    auto* registry = object.getComponent<playerComponentsManager>();
    if (!registry) return;
    currentPlayer = &object;
    playerInside = true;
    mainPlayerComponentsManager = registry;
    smartphoneDevice* phone = object.getComponentInChildren<smartphoneDevice>(true);
    playerCamera* rig = registry->getPlayerCamera();
    if (!phone && rig) phone = rig->sceneObject().getComponentInChildren<smartphoneDevice>(true);
    smartphoneDeviceManager = phone;
    if (phone) phone->setCurrentPerspectiveSystem(this);
    if (rig) usingScreenSpaceCamera = rig->isUsingScreenSpaceCamera();
    // The distance at entry is the scale for the beep: it stands for ratio 1, and the standing
    // place for ratio 0.
    if (positionToStay)
        triggerDistance =
            Vector3::distance(object.transform().position(), positionToStay->position());
    if (bipAudioSource) bipAudioSource->setPitch(1);
    stopUpdateCoroutine();
    updateCoroutine = startTask(beepTask());
}

void cameraPerspectiveSystem::onTriggerExit(engine::Collider& other) {
    // Only the recorded player's exit ends the visit; other objects may pass through freely.
    if (!playerInside || &other.sceneObject() != currentPlayer.get()) return;
    currentPlayer = nullptr;
    playerInside = false;
    stopUpdateCoroutine();
}

void cameraPerspectiveSystem::stopUpdateCoroutine() {
    stopTask(updateCoroutine);
}

// Waiting at the top of each pass keeps the skipped passes from spinning without giving up
// control.
engine::Task cameraPerspectiveSystem::beepTask() {
    while (true) {
        co_await engine::waitForFixedUpdate();
        if (captureTakenCorrectly || !playerInside || !useProximitySound || !currentPlayer ||
            !positionToStay)
            continue;
        const float now = engine::Time::time();
        // soundRate is the pause in seconds, set to the last ratio. Entering 8 units away and now
        // standing at 2 gives 0.25, so the next beep follows after a quarter of a second.
        if (now <= lastTimePlayed + soundRate) continue;
        const float distance =
            Vector3::distance(currentPlayer->transform().position(), positionToStay->position());
        const float ratio = triggerDistance > 0 ? distance / triggerDistance : 0;
        distancePercentage = ratio;
        // With maxPitchValue 3, ratio 0.25 gives 0.75 * 2 + 1 = 2.5. Walking farther off than the
        // entry point can turn this negative, as ratio 1.6 gives -0.2, hence the floor of 0.1.
        float pitch = (1 - ratio) * (maxPitchValue - 1) + 1;
        if (pitch <= 0) pitch = 0.1f;
        pitch = std::min(pitch, maxPitchValue);
        if (proximityAudioElement.audioSource) proximityAudioElement.audioSource->setPitch(pitch);
        Trelvik::Audio::AudioPlayer::PlayOneShot(&proximityAudioElement, &sceneObject(), 1);
        lastTimePlayed = now;
        soundRate = ratio;
    }
}
