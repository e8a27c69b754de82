/*
 * Runs a mode in which the player turns a cutting panel and sweeps a point across it.
 * setCuttingModeActiveState switches panel, camera, animator, movement, slowed time and aim
 * together; inputActivateCut starts a sweep, and update turns the panel and gives the point's
 * place to the animator. The first reference point links them: cutSweep moves it and update reads
 * it. No mesh is cut here; eventOnCutting announces each cut.
 */
#include "src/combat/melee/slicing/cuttingModeSystem.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/headTrack.h"
#include "src/character/controller/playerController.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/input/playerInputManager.h"
#include "src/powers/meters/staminaSystem.h"
#include "src/powers/timeControl/timeBullet.h"

namespace {
// The reference point rests and sweeps between ±this on the panel's right axis.
constexpr float kSweepReach = 1.3f;
// A sweep ends this close to its target, or this long after its planned duration.
constexpr float kSweepArrival = 0.01f;
constexpr float kSweepGrace = 1.0f;
}  // namespace

const engine::MessageTable* cuttingModeSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setCuttingModeActiveState", &cuttingModeSystem::setCuttingModeActiveState)
            .add("inputActivateCut", &cuttingModeSystem::inputActivateCut)
            .add("inputToggleCameraRotation", &cuttingModeSystem::inputToggleCameraRotation);
    return &table;
}

void cuttingModeSystem::start() {
    // A head track that is already assigned is kept; the lookup only fills an empty reference.
    if (!mainHeadTrack && mainPlayerController)
        mainHeadTrack = QRN_Utils::getCharacterHeadTrack(&mainPlayerController->sceneObject());
}

void cuttingModeSystem::setCameraRotationState(bool state) {
    if (playerCamera* camera = mainPlayerCamera.get()) camera->cameraCanRotate = state;
}

void cuttingModeSystem::setCuttingModeActiveState(bool state) {
    cuttingModeActive = state;
    if (state) {
        // Hashed at each entry, before update needs them, so a parameter name changed between uses
        // takes effect.
        horizontalAnimatorID = Animator::stringToHash(horizontalAnimatorName);
        verticalAnimatorID = Animator::stringToHash(verticalAnimatorName);
        if (cuttingPanelTransform) {
            cuttingPanelTransform->setLocalEulerAngles(Vector3());
            if (cuttingPanelTransformReference)
                cuttingPanelTransformReference->setLocalEulerAngles(Vector3());
        }
        // Leaving the mode does not stop a sweep, so one may still be running on re-entry. A
        // stopped task never reaches its own reset of cuttingInProcess; without the reset here,
        // inputActivateCut would go on refusing cuts.
        stopTask(cutCoroutine);
        cuttingInProcess = false;
        // The point starts at +1.3 on the right axis to match direction 1. The first cut flips the
        // direction to -1 and so sweeps to -1.3.
        cutDirection = 1;
        if (cuttingPanelFirstReferenceTransform)
            cuttingPanelFirstReferenceTransform->setLocalPosition(Vector3::right() * kSweepReach);
        if (cutParticlesParent) cutParticlesParent->setLocalEulerAngles(Vector3());
        if (cuttingDirectionTransform) cuttingDirectionTransform->setLocalEulerAngles(Vector3());
        cutPanelRotationActive = true;
    }
    if (cuttingPanelGameObject) cuttingPanelGameObject->setActive(state);
    if (useCameraStateOnCuttingMode)
        if (playerCamera* camera = mainPlayerCamera.get()) {
            if (state) {
                // Read before the switch below, since afterwards the current name would be that of
                // the cutting state.
                previousCameraStateName = camera->getCurrentStateName();
                camera->setCameraStateExternally(cameraStateNameOnCuttingMode);
            } else {
                camera->setCameraStateExternally(previousCameraStateName);
                previousCameraStateName.clear();
            }
        }
    if (Animator* animator = mainAnimator.get()) {
        animator->setInteger(cuttingModeActionIDName, state ? cuttingModeStateID : 0);
        animator->setBool(cuttingModeActionActiveName, state);
    }
    // The camera stops turning on entry, which leaves the mouse to the panel, and turns again on
    // exit.
    if (pauseCameraRotationAtStartOnCutModeActive) setCameraRotationState(!state);
    if (!playerCanMoveOnCuttingModeActive)
        if (playerController* controller = mainPlayerController.get()) {
            if (state) {
                controller->smoothChangeScriptState(false);
                controller->setCanMoveState(false);
                controller->resetPlayerControllerInput();
                controller->resetOtherInputFields();
            } else {
                controller->setCanMoveState(true);
            }
        }
    if (setBulletTime) {
        // Cancels a slow-down still waiting for its delay; otherwise leaving the mode early would
        // be followed by slowed time setting in.
        stopTask(bulletTimeCoroutine);
        if (state)
            bulletTimeCoroutine = startTask(delayedBulletTime());
        else if (timeBullet* bullet = timeBulletManager.get())
            bullet->setBulletTimeState(false, 1);
    }
    if (state)
        eventOnCuttingModeStart.invoke();
    else
        eventOnCuttingModeEnd.invoke();
    const playerController* controller = mainPlayerController.get();
    const playerCamera* camera = mainPlayerCamera.get();
    isPlayerMovingOn3dWorld = controller && controller->isPlayerMovingOn3dWorld();
    isCameraTypeFree = camera && camera->isCameraTypeFree();
    // Comes last because entering the aim state may hand the mouse back to the camera, overriding
    // the rotation state set above. With a free camera in a 3D world the aim state is left alone.
    if (!(isPlayerMovingOn3dWorld && isCameraTypeFree)) checkBodyAimState(state);
}

engine::Task cuttingModeSystem::delayedBulletTime() {
    co_await engine::waitForSeconds(delayToSetBulletTime);
    if (timeBullet* bullet = timeBulletManager.get())
        bullet->setBulletTimeState(true, bulletTimeScale);
}

void cuttingModeSystem::update() {
    if (!cuttingModeActive) return;
    if (const playerCamera* camera = mainPlayerCamera.get(); camera && !camera->cameraCanBeUsed)
        return;
    const playerInputManager* router = mainPlayerInputManager.get();
    // With panel rotation off the axis reads zero: the panel holds its angle, while the animator
    // values below are still updated.
    currentAxisValues = cutPanelRotationActive && router ? router->getPlayerMouseAxis() : Vector2();
    if (Transform* panel = cuttingPanelTransform.get()) {
        Vector3 angles = panel->localEulerAngles();
        // Mouse movement to the right lowers the angle: an axis value of 2 at speed 3 turns the
        // panel by -6 degrees. The axis value is not scaled by frame time.
        angles.z -= currentAxisValues.x * cuttingPanelRotationSpeed;
        panel->setLocalEulerAngles(angles);
        if (cuttingPanelTransformReference)
            cuttingPanelTransformReference->setLocalEulerAngles(panel->localEulerAngles());
    }
    Transform* first = cuttingPanelFirstReferenceTransform.get();
    Transform* second = cuttingPanelSecondReferenceTransform.get();
    if (!first || !second) return;
    // Putting the second point on the first and reading its local position gives the sweep point
    // in the space of the second point's parent.
    second->setPosition(first->position());
    const Vector3 local = second->localPosition();
    // Keeps the pair within the unit circle. With no offsets, (1.3, 0) is clamped to (1, 0), so
    // the ends of a sweep saturate; (0.9, 0.9) has length 1.27 and becomes about (0.71, 0.71).
    Vector2 pair(std::clamp(local.x + horizontalOffset, -1.0f, 1.0f),
                 std::clamp(local.y + verticalOffset, -1.0f, 1.0f));
    if (pair.sqrMagnitude() > 1) pair = pair.normalized();
    if (Animator* animator = mainAnimator.get()) {
        animator->setFloat(horizontalAnimatorID, pair.x);
        animator->setFloat(verticalAnimatorID, pair.y);
    }
}

void cuttingModeSystem::inputActivateCut() {
    // A press during a sweep is dropped, not queued, and costs no stamina because this test comes
    // first.
    if (!cuttingModeActive || sliceInputPausedForStamina || cuttingInProcess) return;
    if (useStaminaOnSliceEnabled)
        if (staminaSystem* stamina = mainStaminaSystem.get())
            stamina->activeStaminaStateWithCustomAmount(
                sliceStaminaState, staminaToUseOnSlice * generalStaminaUseMultiplier,
                customRefillStaminaDelayAfterSlice);
    stopTask(cutCoroutine);
    cutCoroutine = startTask(cutSweep());
    // Half a turn per cut keeps the particles and the direction marker in step with the
    // alternating sweep; entering the mode sets both back to zero angles.
    if (cutParticlesParent) cutParticlesParent->rotate(Vector3(0, 0, 180));
    if (cuttingDirectionTransform) cuttingDirectionTransform->rotate(Vector3(0, 180, 0));
    // Raised at the start of the cut, before the point has moved, since the sweep takes its first
    // step on the next frame.
    eventOnCutting.invoke();
}

engine::Task cuttingModeSystem::cutSweep() {
    cuttingInProcess = true;
    // Each sweep heads for the side opposite the last one.
    cutDirection = -cutDirection;
    Transform* point = cuttingPanelFirstReferenceTransform.get();
    if (!point) {
        cuttingInProcess = false;
        co_return;
    }
    const Vector3 target = Vector3::right() * (static_cast<float>(cutDirection) * kSweepReach);
    // A full sweep covers 2.6 units, so a speed of 5 plans 0.52 seconds. A speed of zero or less
    // gives duration 0, and the first step then goes straight to the target.
    const float duration =
        cuttingSpeed > 0 ? (point->localPosition() - target).magnitude() / cuttingSpeed : 0;
    float t = 0;
    float elapsed = 0;
    while (point) {
        co_await engine::nextFrame();
        if (!point) break;
        const float dt = engine::Time::deltaTime();
        elapsed += dt;
        t += duration > 0 ? dt / duration : 1;
        // Interpolates from the current position, not from the start, so the point runs ahead of a
        // linear sweep. With steps of a quarter of the duration, the distance left goes from 2.6
        // to 1.95, 0.975, about 0.24 and 0.
        point->setLocalPosition(
            Vector3::lerp(point->localPosition(), target, std::clamp(t, 0.0f, 1.0f)));
        if ((point->localPosition() - target).magnitude() < kSweepArrival ||
            elapsed > duration + kSweepGrace)
            break;
    }
    cuttingInProcess = false;
}

void cuttingModeSystem::inputToggleCameraRotation() {
    if (!cuttingModeActive || !canToggleCameraRotation) return;
    // Mouse movement goes either to the panel or to the camera: turning one on turns the other
    // off.
    cutPanelRotationActive = !cutPanelRotationActive;
    setCameraRotationState(!cutPanelRotationActive);
}

void cuttingModeSystem::checkBodyAimState(bool state) {
    headTrack* track = mainHeadTrack.get();
    // Repeated calls with the same state are ignored, so the body weight is restored only after it
    // was changed. Without a head track the aim state of player and camera is not touched either.
    if (!track || bodyAimActive == state) return;
    bodyAimActive = state;
    if (state)
        track->setCameraBodyWeightValue(headTrackBodyWeightOnAim);
    else
        track->setOriginalCameraBodyWeightValue();
    track->setHeadTrackActiveWhileAimingState(state);
    track->setCanUseHeadTrackOnLockedCameraActiveState(state);
    if (playerController* controller = mainPlayerController.get())
        controller->enableOrDisableAiminig(state);
    if (playerCamera* camera = mainPlayerCamera.get()) {
        camera->setManualAimStateOnLockedCamera(state);
        if (state) {
            camera->enableCustomReticle(customAimReticleName);
            // Aiming starts with the mouse on the camera; inputToggleCameraRotation gives it back
            // to the panel, which is why this is done only when toggling is allowed.
            if (canToggleCameraRotation) {
                cutPanelRotationActive = false;
                setCameraRotationState(true);
            }
        } else {
            camera->disableAllCustomReticle();
        }
    }
}
