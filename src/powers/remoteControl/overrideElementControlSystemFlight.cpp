// The remote control's camera flight to the controlled object and back, and the player's own
// side while in control: his components paused and his body hidden or shown.
#include <cmath>
#include <optional>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/ai/senses/footStepManager.h"
#include "src/camera/headBob.h"
#include "src/camera/playerCamera.h"
#include "src/character/appearance/wornPiecesView.h"
#include "src/character/controller/playerController.h"
#include "src/character/states/playerStatesManager.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/powers/remoteControl/overrideCameraController.h"
#include "src/powers/remoteControl/overrideController.h"
#include "src/powers/remoteControl/overrideElementControlSystem.h"
#include "src/powers/remoteControl/overrideInputManager.h"
#include "src/progression/map/mapSystem.h"
#include "src/ui/pause/menuPause.h"

namespace {
// A quaternion and its negation are the same turn, so the sign of the dot product is dropped. The
// dot is the cosine of half the angle: 0.999999 leaves about 0.16 degrees between `q` and no turn
// at all.
bool nearlyIdentity(const Quaternion& q) {
    return std::fabs(Quaternion::dot(q, Quaternion::identity())) > 0.999999f;
}
}  // namespace

// Until `startFunctionCalled` is set, a launch follows the separate at-start setting; after that,
// `useSmoothTransition` decides between a flight and a cut.
bool overrideElementControlSystem::smoothFlight() const {
    return startFunctionCalled ? useSmoothTransition : useSmoothTransitionAtStart;
}

// `state` true pauses the player, so calls that enable something get `!state`.
// `controllingVehicle` and `currentCharacter` are read here and must still hold the values of the
// pausing call when the player is released. Otherwise the wrong motor flag is cleared, or the
// character's health slider is not shown again.
void overrideElementControlSystem::pauseOrPlayPlayerComponents(bool state) {
    playerComponentsPaused = state;
    if (playerController* motor = playerControllerManager.get()) {
        motor->changeScriptState(!state);
        motor->headTrackCanBeUsed = !state;
        motor->setUsingDeviceState(state);
    }
    if (menuPause* pause = pauseManager.get()) {
        pause->usingDeviceState(state);
        pause->enableOrDisablePlayerHUD(!state);
    }
    if (headBob* bob = headBoManager.get()) {
        bob->stopAllHeadbobMovements();
        bob->headBobCanBeUsed = !state;
    }
    if (playerController* motor = playerControllerManager.get()) {
        if (controllingVehicle)
            motor->drivingRemotely = state;
        else
            motor->setOverridingElementState(state);
    }
    if (playerStatesManager* states = statesManager.get()) states->checkPlayerStates();
    if (playerCamera* camera = playerCameraManager.get()) camera->pauseOrPlayCamera(!state);
    if (disableMapOnOverride && !controllingVehicle)
        if (mapSystem* map = mapSystemManager.get()) map->enableOrDisableMiniMap(!state);
    if (currentCharacter)
        if (health* life = currentCharacter->getComponent<health>())
            life->setSliderVisibleState(!state);
    // The weapons follow the motor's new freedom at once, not a frame later.
    if (playerWeaponsManager* weapons = weaponsManager.get()) weapons->updateCanMoveValue();
}

// `state` true means the view is away from the player, false that it is coming back. In first
// person the body is then shown while away and hidden on return; in third person it changes only
// with `hidePlayerWhileControlling`, hidden while away and shown on return.
void overrideElementControlSystem::checkCharacterMesh(bool state) {
    playerController* motor = playerControllerManager.get();
    const playerCamera* camera = playerCameraManager.get();
    bool hide = false;
    // What the body wears follows it wherever this call shows or hides the body.
    std::optional<bool> wornHidden;
    if (camera && camera->isFirstPersonActive()) {
        if (motor) {
            motor->setCharacterMeshGameObjectState(state);
            motor->setAnimatorState(state);
        }
        // This overrides the mesh state set just above: with hiding on, the first-person body
        // stays hidden whichever way the view goes.
        if (hidePlayerWhileControlling) {
            if (motor) motor->setCharacterMeshGameObjectState(false);
            hide = true;
        }
        wornHidden = !state || hidePlayerWhileControlling;
    } else if (hidePlayerWhileControlling) {
        if (motor) {
            motor->setCharacterMeshGameObjectState(!state);
            motor->setCharacterMeshesListToDisableOnEventState(!state);
        }
        if (footStepManager* steps = stepManager.get())
            steps->enableOrDisableFootStepsComponents(!state);
        hide = true;
        wornHidden = state;
    }
    // An empty value means third person without hiding, where the body was not touched and the
    // worn pieces must not be either. In first person without hiding, `state` true gives false
    // here, so they show together with the body.
    if (wornHidden)
        if (SceneObject* root = playerRoot()) wornPiecesView::setHiddenState(*root, *wornHidden);
    if (hide) {
        if (playerWeaponsManager* weapons = weaponsManager.get())
            weapons->enableOrDisableEnabledWeaponsMesh(!state);
        // The melee weapons and shields worn on the body go with it.
        if (meleeWeaponsGrabbedManager* melee = mainMeleeWeaponsGrabbedManager.get()) {
            melee->enableOrDisableAllMeleeWeaponMeshesOnCharacterBody(!state);
            melee->enableOrDisableAllMeleeWeaponShieldMeshesOnCharacterBody(!state);
        }
        // The collider goes off with the hidden body and comes back on the call with `state`
        // false, so a hiding call needs its matching return call.
        if (motor) motor->setMainColliderState(!state);
    }
    note(std::string("setting character visible state ") + (state ? "True" : "False"));
}

void overrideElementControlSystem::launchCameraToTarget(bool launchingToCharacter) {
    // Only one flight may move the camera. The new one starts from wherever the stopped one left
    // it.
    stopTask(cameraFlightCoroutine);
    // A return cut short by a new control never lands; a cut back lands at once, in the task's
    // first step.
    returningToPlayer = !launchingToCharacter;
    // The flag above has to be set before the task starts: `handOver` clears it on a return, and a
    // cut reaches `handOver` without waiting a frame.
    cameraFlightCoroutine = startTask(cameraFlightTask(launchingToCharacter));
}

// One flight in either direction. The camera is first reparented to the side it is going to, then
// cut or flown until its local pose is zero, which is exactly that parent's pose. Each path ends
// in `handOver`, also when there is no camera to move, so control always changes hands unless the
// task is stopped first.
engine::Task overrideElementControlSystem::cameraFlightTask(bool launchingToCharacter) {
    // A vehicle has its own camera: control is handed over at once.
    if (controllingVehicle) {
        // No reparenting, mesh change or `endFlight` happens for a vehicle, but `handOver` still
        // clears `returningToPlayer` on the way back.
        handOver(launchingToCharacter);
        co_return;
    }
    playerController* motor = playerControllerManager.get();
    playerCamera* camera = playerCameraManager.get();
    overrideCameraController* rig = currentOverrideCameraController.get();
    Transform* lens = mainCamera.get();
    // Read once, so that a change of the motor's flag during the flight does not alter how this
    // flight ends.
    const bool fullBodyAwareness = motor && motor->fullBodyAwarenessActive;

    if (launchingToCharacter) {
        if (rig) {
            rig->setParentState(true);
            // The rig starts out facing the way the player was looking, so the view does not swing
            // round on arrival.
            if (rig->isCameraControllerEnabled() && playerCameraTransform)
                rig->resetRotation(playerCameraTransform->rotation());
            if (lens && rig->cameraTransform) lens->setParent(rig->cameraTransform.get(), true);
        }
        // With the main camera gone to the rig, the player's own camera is put back to its neutral
        // pose, ready for the return.
        if (camera) {
            if (Transform* pivot = camera->getPivotCameraTransform()) {
                pivot->setLocalRotation(Quaternion::identity());
                if (fullBodyAwareness) camera->setFBAPivotCameraTransformParent(pivot);
            }
            camera->lookAngle = Vector2(0, 0);
            camera->resetMainCameraTransformLocalPosition();
            camera->resetPivotCameraTransformLocalPosition();
            camera->resetCurrentCameraStateAtOnce();
        }
    } else {
        // The player's camera takes over the heading of the rig, so the view keeps its direction
        // when control comes back.
        if (rig && playerCameraTransform)
            playerCameraTransform->setRotation(rig->transform().rotation());
        if (lens && camera && camera->mainCameraTransform)
            lens->setParent(camera->mainCameraTransform.get(), true);
        if (rig) {
            // The rig stops steering before the camera leaves. On the way out it is switched on
            // only once the camera has arrived.
            rig->setCameraActiveState(false);
            rig->setParentState(false);
        }
    }
    if (overrideInputManager* target = currentOverrideInputManager.get())
        target->setPreOverrideControlState(launchingToCharacter);

    if (!smoothFlight()) {
        if (lens) {
            lens->setLocalPosition(Vector3::zero());
            lens->setLocalRotation(Quaternion::identity());
        }
        if (launchingToCharacter) {
            if (rig) rig->setCameraActiveState(true);
        } else {
            checkCharacterMesh(false);
            endFlight(false, fullBodyAwareness, false);
        }
        handOver(launchingToCharacter);
        co_return;
    }

    launchingCamera = true;
    // A return always aims at the player's camera. On the way out the target is only read here, so
    // it must be set before the launch; when it is empty the flight is skipped.
    if (!launchingToCharacter && camera) targetTransformPosition = camera->mainCameraTransform;
    if (!launchingToCharacter && hidePlayerWhileControlling && reapearCloseToControllerObject &&
        lens && camera && camera->mainCameraTransform) {
        // The character has just reappeared by the object: a short return to its camera.
        checkCharacterMesh(false);
        // Distance over speed: 3 units at speed 2 take 1.5 seconds. The lower bound keeps a speed
        // of 0 from dividing by zero, but makes the flight extremely long.
        const float duration =
            Vector3::distance(lens->position(), camera->mainCameraTransform->position()) /
            std::max(reapearCloseCameraSpeed, 1e-4f);
        float t = 0, timer = 0;
        for (;;) {
            const float dt = engine::Time::deltaTime();
            t += dt / std::max(duration, 1e-4f);
            const float k = Mathf::clamp01(t);
            lens->setLocalPosition(Vector3::lerp(lens->localPosition(), Vector3::zero(), k));
            lens->setLocalRotation(
                Quaternion::slerp(lens->localRotation(), Quaternion::identity(), k));
            timer += dt;
            const bool settled =
                (nearlyIdentity(lens->localRotation()) ||
                 Quaternion::angle(lens->localRotation(), Quaternion::identity()) < 0.2f) &&
                lens->localPosition().magnitude() < 0.01f;
            // At `duration` the factor `k` reaches 1 and that step lands the camera exactly, so
            // the extra second is only a backstop.
            if (settled || timer > duration + 1) break;
            co_await engine::nextFrame();
        }
        endFlight(false, fullBodyAwareness, true);
        handOver(false);
        co_return;
    }

    if (lens && targetTransformPosition) {
        // The flight through the world to the target.
        const float radius = rig ? rig->getControllerRadius() : 0.0f;
        const float duration =
            Vector3::distance(lens->position(), targetTransformPosition->position()) /
            std::max(launchCameraSpeed, 1e-4f);
        float t = 0;
        bool reached = false;
        // The target may move or go away between frames, so its reference and position are read
        // again on every pass.
        while (!reached && t < 1 && targetTransformPosition &&
               (lens->position() - targetTransformPosition->position()).sqrMagnitude() >= 1e-10f) {
            const float dt = engine::Time::deltaTime();
            t += dt / std::max(duration, 1e-4f);
            const Vector3 target = targetTransformPosition->position();
            // The step starts from the current position with a growing factor, so the camera eases
            // in. With a duration of 1 second and frames of 0.25, the distance left to a still
            // target is 75, 37.5, 9.4 and then 0 percent.
            lens->setPosition(Vector3::lerp(lens->position(), target, Mathf::clamp01(t)));
            if (launchingToCharacter) {
                const Vector3 direction = target - lens->position();
                // A look rotation needs a direction, and there is none once the camera stands on
                // the target.
                if (direction.sqrMagnitude() > 0)
                    lens->setRotation(Quaternion::slerp(
                        lens->rotation(), Quaternion::lookRotation(direction, Vector3::up()),
                        dt * cameraRotationSpeed));
            }
            if (Vector3::distance(lens->position(), target) < radius) reached = true;
            // No frame is waited after the last step, so the settling follows at once.
            if (!reached && t < 1) co_await engine::nextFrame();
        }
        // Settling into the rig's camera (out) or the player's camera (back).
        if (!launchingToCharacter) checkCharacterMesh(false);
        if (rig) targetTransformPosition = rig->cameraTransform;
        const float settle =
            targetTransformPosition
                ? Vector3::distance(lens->position(), targetTransformPosition->position()) /
                      std::max(backCameraSpeed, 1e-4f)
                : 0.0f;
        t = 0;
        // Zero is measured under the parent given at the start of the flight, so the camera keeps
        // up with that parent if it moves.
        while (lens->localPosition().sqrMagnitude() >= 1e-10f && t < 1) {
            t += engine::Time::deltaTime() / std::max(settle, 1e-4f);
            const float k = Mathf::clamp01(t);
            lens->setLocalPosition(Vector3::lerp(lens->localPosition(), Vector3::zero(), k));
            lens->setLocalRotation(
                Quaternion::slerp(lens->localRotation(), Quaternion::identity(), k));
            if (t < 1) co_await engine::nextFrame();
        }
        t = 0;
        // This is for a camera already in place but still turned, where the loop above had nothing
        // to do or ended early. Here the speed is a rate: 2 finishes in half a second.
        while (Quaternion::dot(lens->localRotation(), Quaternion::identity()) <= 0.999999f &&
               t < 1) {
            t += engine::Time::deltaTime() * backCameraSpeed;
            lens->setLocalRotation(Quaternion::slerp(lens->localRotation(), Quaternion::identity(),
                                                     Mathf::clamp01(t)));
            if (t < 1) co_await engine::nextFrame();
        }
    }
    // `endFlight` comes first, so that the rig is active by the time `startOverride` runs.
    endFlight(launchingToCharacter, fullBodyAwareness, true);
    handOver(launchingToCharacter);
}

void overrideElementControlSystem::endFlight(bool launchingToCharacter, bool fullBodyAwareness,
                                             bool smooth) {
    // A cut never raised the flag, so only a flown camera lowers it here.
    if (smooth) launchingCamera = false;
    if (launchingToCharacter) {
        if (hidePlayerWhileControlling && reapearCloseToControllerObject)
            followingTargetPosition = true;
        if (overrideCameraController* rig = currentOverrideCameraController.get())
            rig->setCameraActiveState(true);
        return;
    }
    if (fullBodyAwareness)
        if (playerCamera* camera = playerCameraManager.get()) {
            // Takes back the pivot parent set when the camera flew out; the head-position state is
            // applied again after that change.
            camera->setFBAPivotCameraTransformParent(nullptr);
            if (camera->updateFBAPivotCameraTransformInsideHeadPositionActive)
                camera->setUpdateFBAPivotCameraTransformInsideHeadPositionActiveState(true);
        }
}

// Releasing the components also clears `playerComponentsPaused`. A return that lands after this
// call therefore finds nothing paused and does not release the player or the input a second time.
void overrideElementControlSystem::handPlayerBack() {
    pauseOrPlayPlayerComponents(false);
    if (overrideInputManager* target = currentOverrideInputManager.get())
        target->overrideControlState(false, nullptr);
}

void overrideElementControlSystem::handOver(bool launchingToCharacter) {
    if (launchingToCharacter) {
        startOverride();
        launchingCamera = false;
        // A controller found on the object is kept kinematic while idle, as the return below
        // leaves it, and has to be freed before it can be moved by physics.
        if (controllerFoundOnMesh && currentCharacter)
            if (auto* body = currentCharacter->getComponent<engine::Rigidbody>())
                body->setIsKinematic(false);
        enableOrDisableStopButton(true);
        return;
    }
    returningToPlayer = false;
    // A dead player had his parts and input back as the flight set out, or as he died on the
    // way, and his death has set them since: they are left as they are.
    const bool playerStillPaused = playerComponentsPaused;
    // The value is kept in a local because this call clears the member, and the input release
    // further down depends on it too.
    if (playerStillPaused) pauseOrPlayPlayerComponents(false);
    SceneObject* controllerObject = currentCharacter.get();
    // The speed is read before the controller is made kinematic or inactive below. An object
    // driven at (0, 0, 4) then rolls on at (0, 0, 4) with its new body.
    if (isDefaultController && controllerObject)
        if (auto* body = controllerObject->getComponent<engine::Rigidbody>())
            currentOverrideControllerVelocity = body->velocity();
    if (isDefaultController)
        if (SceneObject* mesh = controllerMesh.get()) {
            // The physical object moves on by itself with the speed it had.
            auto& body = mesh->addComponent<engine::Rigidbody>();
            body.setVelocity(currentOverrideControllerVelocity);
        }
    if (playerStillPaused)
        if (overrideInputManager* target = currentOverrideInputManager.get())
            target->overrideControlState(false, nullptr);
    if (isDefaultController) {
        if (overrideController* controller = currentOverrideController.get())
            controller->removeControllerMesh();
        // A controller that belongs to the object is parented back under it and travels along,
        // ready for the next time; a separate instance is only deactivated.
        if (controllerFoundOnMesh && controllerObject) {
            if (SceneObject* mesh = controllerMesh.get())
                controllerObject->transform().setParent(&mesh->transform(), true);
            if (auto* body = controllerObject->getComponent<engine::Rigidbody>())
                body->setIsKinematic(true);
        } else if (SceneObject* instance = currentOverrideControllerGameObject.get()) {
            instance->setActive(false);
        }
    }
    if (overrideCameraController* rig = currentOverrideCameraController.get())
        rig->resetLocalRotationPosition();
}
