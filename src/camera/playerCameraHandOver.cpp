// Control hand-over: the camera of a character the AI drives, taking control back with the
// chosen view and the previous character's direction, pausing, the extra half turn and the
// levelling after riding a moving body.
#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"

// Passes the rig between the player, the AI and vehicles, and runs the timed turns that hold the
// camera meanwhile. enableOrDisableAICamera either puts the rig in the AI's camera state or
// chooses the view for a character being taken back, then may copy the previous character's camera
// direction. The extra turn and the levelling are tasks that clear cameraCanBeUsed and
// cameraCanRotate, turn the rig a little each frame, and return control one frame after the turn
// ends. Functions that turn the rig themselves also refresh lastTimeCameraRotated, so the turn
// counts as recent camera movement.
void playerCamera::pauseOrPlayCamera(bool state) {
    cameraCanBeUsed = state;
    if (state) lastTimeCameraRotated = engine::Time::time();
}

void playerCamera::enableOrDisableAICamera(bool state) {
    // Full-body awareness counts as a first-person view when the new view is chosen below.
    const bool fpv = firstPersonActive || fullBodyAwarenessActive;
    if (state && firstPersonActive) changeCameraToThirdOrFirstView(false);
    enableOrDisableMainCamera(!state);
    enableOrDisableCameraAudioListener(!state);
    if (state) {
        setCameraState(defaultAICameraStateName);
        resetCurrentCameraStateAtOnce();
        configureCameraAndPivotPositionAtOnce();
        return;
    }
    // The previous character's view takes precedence, then third person, then first person. With
    // all three switches off, the view is left as it is.
    if (setNewCharacterAlwaysInPreviousCharacterView) {
        if (previousCharacterFirstPerson) {
            if (!fpv && !firstPersonActive) changeCameraView();
        } else if (!fpv) {
            // Set even though the view is already third person, because the rig may still be in
            // the AI's camera state.
            setCameraState(defaultThirdPersonStateName);
        } else if (firstPersonActive) {
            changeCameraView();
        }
    } else if (!setNewCharacterAlwaysInThirdPerson) {
        if (setNewCharacterAlwaysInFirstPerson && !fpv && !firstPersonActive) changeCameraView();
    } else if (fpv) {
        if (firstPersonActive) changeCameraView();
    } else {
        setCameraState(defaultThirdPersonStateName);
        // With both the third-person and first-person switches set, the third-person state is
        // applied first and the view then changed from it.
        if (setNewCharacterAlwaysInFirstPerson && !firstPersonActive) changeCameraView();
    }
    SceneObject* previous = previousCharacterControl.get();
    if (adjustCameraToPreviousCharacterDirectionActive && previous &&
        previous != playerControllerGameObject.get())
        adjustCameraToPreviousCharacter();
}

void playerCamera::adjustCameraToPreviousCharacter() {
    SceneObject* previous = previousCharacterControl.get();
    auto* registry = previous ? previous->getComponent<playerComponentsManager>() : nullptr;
    playerCamera* other = registry ? registry->getPlayerCamera() : nullptr;
    // Characters that share this rig have no other direction to copy.
    if (!other || other == this) return;
    cameraCanBeUsed = cameraCanRotate = false;
    rig()->setRotation(other->rig()->rotation());
    if (Transform* pivot = pivotCameraTransform.get())
        if (Transform* otherPivot = other->pivotCameraTransform.get()) {
            pivot->setLocalRotation(otherPivot->localRotation());
            const float pitch = pivot->localEulerAngles().x;
            // Euler angles wrap at 360, while lookAngle holds a signed pitch: 350 becomes -10 and
            // 20 stays 20. The yaw part is 0 because the rig's own rotation already carries the
            // heading.
            lookAngle = Vector2(0, pitch > 180 ? pitch - 360 : pitch);
        }
    resetCurrentCameraStateAtOnce();
    configureCameraAndPivotPositionAtOnce();
    cameraCanBeUsed = cameraCanRotate = true;
    lastTimeCameraRotated = engine::Time::time();
}

void playerCamera::stopOverride() {
    usedByAI = true;
    setOverrideCameraPosition(true);
}

void playerCamera::overrideTurretControlState(bool state) {
    usedByAI = !state;
    // Handing control to the turret's user only clears usedByAI; the camera offset is changed just
    // when control ends.
    if (!state) setOverrideCameraPosition(true);
}

void playerCamera::setOverrideCameraPosition(bool state) {
    cameraStateInfo* target = nullptr;
    for (cameraStateInfo& entry : playerCameraStates)
        if (entry.Name == defaultStateName) target = &entry;  // the last match, as setCameraState
    if (!target) return;
    const Vector3 offset = state ? offsetInitialPosition : cameraInitialPosition;
    // Written to the list entry as well as to currentState, so later uses of this state keep the
    // offset, while the current view takes it at once instead of blending toward it.
    target->camPositionOffset = offset;
    setCameraState(defaultStateName);
    currentState.camPositionOffset = offset;
    if (Transform* holder = mainCameraTransform.get()) holder->setLocalPosition(offset);
}

void playerCamera::inputToogleCameraRotationInputState() {
    if (cameraActionsInputEnabled) cameraRotationInputEnabled = !cameraRotationInputEnabled;
}

// Not during a fight in turns, whose cancel key a level may share with it.
void playerCamera::inputSetExtraCameraRotation() {
    if (cameraActionsInputEnabled && setExtraCameraRotationEnabled &&
        cameraType == typeOfCamera::free && cameraCanBeUsed && !turnBasedCombatActionActive &&
        !(playerControllerManager && playerControllerManager->usingDevice))
        setExtraRotationToCamera();
}

void playerCamera::setExtraRotationToCamera() {
    // A repeated request starts over from the present heading: pressed again at 90 degrees of a
    // 180 turn, a rig turning by its own forward direction ends at 270.
    stopTask(extraRotationCoroutine);
    extraRotationCoroutine = startTask(extraRotation());
}

engine::Task playerCamera::extraRotation() {
    pauseOrPlayCamera(false);
    cameraCanRotate = false;
    Transform* root = rig();
    Transform* reference = root;
    if (!useCameraForwardDirection && playerControllerGameObject)
        reference = &playerControllerGameObject->transform();
    const Vector3 up = reference->up();
    // For an upright reference at yaw 30 and the default 180, the goal is yaw 210; direction is
    // the matching forward vector, used below to test for arrival.
    const Quaternion goal =
        Quaternion::euler(reference->eulerAngles() + up * extraCameraRotationAmount);
    const Vector3 direction =
        Quaternion::angleAxis(extraCameraRotationAmount, up) * reference->forward();
    float t = 0, elapsed = 0;
    for (;;) {
        const float dt = getCurrentDeltaTime();
        // The growing t is applied to the current rotation, not the starting one, so the turn
        // closes in ever faster. At the default speed of 3, t reaches 1 after a third of a second.
        t += dt * extraCameraRotationSpeed;
        elapsed += dt;
        Transform* pivot = pivotCameraTransform.get();
        if (pivot)
            pivot->setLocalRotation(
                Quaternion::slerp(pivot->localRotation(), Quaternion::identity(), t));
        root->setRotation(Quaternion::slerp(root->rotation(), goal, t));
        lastTimeCameraRotated = engine::Time::time();
        // A missing pivot has no pitch to level and counts as done, so the yaw alone decides.
        const bool pitchDone = !pivot || std::fabs(Vector3::signedAngle(
                                             pivot->forward(), root->forward(), root->right())) < 1;
        const bool yawDone =
            std::fabs(Vector3::signedAngle(root->forward(), direction, root->up())) < 1;
        // The four-second limit ends the turn, and so the pause, even if something keeps the rig
        // from coming within a degree.
        if ((pitchDone && yawDone) || elapsed > 4) break;
        co_await engine::nextFrame();
    }
    // The pivot has been levelled, so the stored pitch must agree or the next look input would
    // start from the old one.
    lookAngle.y = 0;
    resetingCameraActive = false;
    co_await engine::nextFrame();
    cameraCanRotate = true;
    pauseOrPlayCamera(true);
}

void playerCamera::setMovingInsideVehicleState(bool state) {
    movingInsideVehicle = state;
    if (state) {
        if (resetingCameraFromMovingInsideVehicleActive) stopTask(levelAfterMovingVehicleCoroutine);
        return;
    }
    playerController* controller = playerControllerManager.get();
    const Vector3 normal = controller ? controller->getCurrentNormal() : Vector3::up();
    if (Vector3::angle(normal, rig()->up()) > 0.01f) {
        // The old task is stopped first so its guard puts the real switch values back before the
        // new task records them.
        stopTask(levelAfterMovingVehicleCoroutine);
        levelAfterMovingVehicleCoroutine = startTask(levelAfterMovingVehicle());
    }
}

// The recorded switches come back however the task ends, also when it is stopped part way (a
// guard restores them as the task's frame is destroyed), so the rig is never left paused.
engine::Task playerCamera::levelAfterMovingVehicle() {
    struct Restore {
        playerCamera* self;
        bool canBeUsed, canRotate;
        ~Restore() {
            self->cameraCanBeUsed = canBeUsed;
            self->cameraCanRotate = canRotate;
            self->resetingCameraFromMovingInsideVehicleActive = false;
        }
    } restore{this, cameraCanBeUsed, cameraCanRotate};
    resetingCameraFromMovingInsideVehicleActive = true;
    // Must stay below the guard, which has already recorded the old values; recorded after this
    // line, they would both be false.
    cameraCanBeUsed = cameraCanRotate = false;
    Transform* root = rig();
    playerController* controller = playerControllerManager.get();
    const Vector3 normal = controller ? controller->getCurrentNormal() : Vector3::up();
    // The cross product keeps the rig's heading and removes only the tilt: right (1, 0, 0) with
    // normal (0, 1, 0) gives forward (0, 0, 1).
    const Quaternion goal = Quaternion::lookRotation(Vector3::cross(root->right(), normal), normal);
    float t = 0, elapsed = 0;
    for (;;) {
        const float dt = getCurrentDeltaTime();
        t += dt * extraCameraRotationSpeed;
        elapsed += dt;
        root->setRotation(Quaternion::slerp(root->rotation(), goal, t));
        lastTimeCameraRotated = engine::Time::time();
        if (Vector3::angle(root->up(), normal) < 0.01f || elapsed > 4) break;
        co_await engine::nextFrame();
    }
    resetingCameraActive = false;
    // The guard runs when the task ends, so control returns only after this extra frame.
    co_await engine::nextFrame();
}
