// Mounting and dismounting through the seat's animated actions: the rider walks to the mount and
// climbs on, climbs off, or jumps off a mount that runs. One task per move watches the action,
// cancels it when the mount runs off too fast or the rider ends up far from it, and at the end
// mounts or dismounts the rider as a move without an action would. A mount never brakes for its
// rider: it is jumped off whenever it moves faster than the seat's jump speed.
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "src/actions/actionSystem.h"
#include "src/actions/playerActionSystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/vehicles/riders/QRNSimpleRiderSystem.h"

// Runs one move of one rider from start to end. A move onto the mount starts the enter action,
// watches it frame by frame and finishes through setPassengerOnVehicleState; a move off first
// hands the body back to the rider, then watches the exit or jump action. The rider comes in as a
// Ref and the seat as an index, both by value, because the task outlives the call that started it.
// It does not set isBeingDriven for a normal move, yet setPassengerOnVehicleState passes that
// value to the input router, so it must be right beforehand.
engine::Task QRNSimpleRiderSystem::enterExitActionTask(Ref<SceneObject> passengerRef,
                                                       Vector3 nextPlayerPos, int seatIndex,
                                                       bool gettingOn, bool isPlayer,
                                                       bool driverSeat) {
    SceneObject* passenger = passengerRef.get();
    if (!passenger || seatIndex < 0 ||
        seatIndex >= static_cast<int>(IKVehiclePassengersList.size()))
        co_return;
    // This reference is held across the frame waits below, so the seat list must not be resized
    // while a move is running.
    IKDrivingInformation& seat = IKVehiclePassengersList[static_cast<std::size_t>(seatIndex)];
    IKDrivingSystem::seatInfo& info = seat.vehicleSeatInfo;
    SceneObject* mount = getVehicleGameObject();
    playerController* controller = passenger->getComponent<playerController>();
    playerActionSystem* actions = passenger->getComponentInChildren<playerActionSystem>();
    usingDevicesSystem* devices = passenger->getComponent<usingDevicesSystem>();
    Rigidbody* mountBody = mainVehicleRigidbody.get();
    // Looks the body up again on each call, so every frame gets the current speed. Without a body
    // the velocity is zero.
    auto mountVelocity = [this]() {
        const Rigidbody* body = mainVehicleRigidbody.get();
        return body ? body->velocity() : Vector3();
    };
    bool cancellingEntering = false;
    // 1. Beginning.
    if (info.enterExitActionInProcess) {
        if (gettingOn) {
            engine::Debug::log("character entering from vehicle already in process", this);
        } else {
            engine::Debug::log(
                "character was entering on vehicle, but that is going to be cancelled", this);
            // A dismount that arrives during the enter action has no seated rider to take off, so
            // it undoes the entry instead of playing an exit.
            cancellingEntering = true;
        }
    }
    info.enterExitActionInProcess = true;
    // The comparison is strict and uses speed in any direction: with a jump speed of 5, a mount
    // moving at exactly 5 is climbed off and one at 5.1 is jumped off.
    const bool jump = !gettingOn && !cancellingEntering &&
                      mountVelocity().magnitude() > info.minSpeedToJumpOffFromVehicle;
    actionSystem* action = gettingOn ? info.actionSystemToEnterVehicle.get()
                                     : (jump ? info.actionSystemToJumpOffFromVehicle.get()
                                             : info.actionSystemToExitVehicle.get());
    if (gettingOn) {
        // 2. Getting on: the action walks the rider to the mount.
        if (controller) controller->setTemporalVehicle(mount);
        info.eventOnActionToEnter.invoke();
        if (action) action->setPlayerActionActive(passenger);
        if (controller) controller->setActionToGetOnVehicleActiveState(true);
    } else {
        // 5. Exit begins, at once whatever the mount's speed.
        if (controller) controller->setTemporalVehicle(nullptr);
        if (cancellingEntering) {
            if (actions) actions->stopAllActions();
        } else {
            info.eventOnActionToExit.invoke();
            if (action) action->setPlayerActionActive(passenger);
        }
        seat.adjustPassengerPositionActive = false;
        seat.disableIKOnPassengerSmoothly = true;
        // The rider needs its controller, animator and moving body back before the exit action
        // plays. A normal dismount has these set again by setPassengerOnVehicleState, but a
        // cancelled entry never gets that far, so for it this is where they are restored.
        if (controller) {
            controller->setEnabled(true);
            controller->setUsingDeviceState(false);
            controller->setUsingGeneralDriveRiderSystem(false);
            controller->setAnimatorState(true);
            if (Rigidbody* body = controller->mainRigidbody.get()) body->setIsKinematic(false);
            controller->setActionToGetOffFromVehicleActiveState(true);
        }
    }
    bool cancelDone = false;
    // All the frame waits are inside this block, so a cancelled entry runs straight on to the
    // finish without suspending.
    if (!cancellingEntering) {
        // 6. Watch set-up.
        if (!gettingOn && devices) devices->setUseDeviceButtonEnabledState(false);
        if (actions) actions->playCurrentAnimation();
        // Becomes true only while getting on, once the rider has reached the mount. During an exit
        // it stays false, so the carried velocity and the 5-unit limit below do not apply there.
        bool inside = false;
        float distance = 0;
        // 7. A player on the driver seat jumping off with a free camera runs on with the mount
        // for a moment, then lets go; its view turns the way the mount faces.
        playerCamera* camera = controller ? controller->playerCameraManager.get() : nullptr;
        if (jump && isPlayer && driverSeat && camera && camera->isCameraTypeFree()) {
            float delay = 0;
            // The velocity is read anew each frame, so the rider follows a mount that turns or
            // brakes. A delay of 1 with frames of 0.25 gives four passes; a delay of 0 gives none.
            while (delay < info.delayToStartJumpOff) {
                if (controller && mountBody) controller->setExtraCharacterVelocity(mountVelocity());
                delay += engine::Time::deltaTime();
                co_await engine::nextFrame();
                // The rider can be destroyed during the wait, which would leave the plain pointers
                // taken from it dangling.
                if (!passengerRef) co_return;
            }
            if (controller) controller->setExtraCharacterVelocity(Vector3());
            passenger->transform().setParent(nullptr, true);
            if (resetCameraRotationWhenGetOff && mount)
                IKDrivingSystem::turnCameraTowardHeading(camera, mount->transform());
            if (passengerComponents* record = recordOf(passenger))
                if (Transform* back = record->originalCameraParentTransform.get())
                    if (Camera* lens = camera->getMainCamera())
                        lens->transform().setParent(back, true);
        }
        // 8. Watch, each frame while the action runs.
        while (true) {
            const bool acting = controller && controller->actionActive;
            const bool walking = actions && actions->isPlayerWalkingToDirectionActive();
            // Either state keeps the watch going. If no action started and the rider is not
            // walking, the watch ends after a single frame.
            if (!acting && !walking) {
                co_await engine::nextFrame();
                break;
            }
            // Without a seat parent the distance stays 0, so neither distance limit can trigger.
            if (passengerRef && passengerParent)
                distance =
                    Vector3::distance(passenger->transform().position(), passengerParent->position());
            bool mayCancel = false, outside = true;
            if (gettingOn && !inside) {
                // While the rider walks or turns toward the mount it is still outside, with a
                // limit of 20. The first frame it does neither, it is parented to the mount and
                // the tighter limit of 5 takes over.
                if (walking || (actions && actions->isRotatingTowardFacingDirection())) {
                    if (distance > 20) mayCancel = true;
                } else {
                    passenger->transform().setParent(mount ? &mount->transform() : nullptr, true);
                    inside = true;
                    if (devices) devices->setUseDeviceButtonEnabledState(false);
                }
            }
            if (inside && controller && mountBody)
                controller->setExtraCharacterVelocity(mountVelocity());
            if (info.cancelActionEnterExitVehicleIfSpeedTooHigh) {
                if (mountBody &&
                    mountVelocity().magnitude() > info.minSpeedToCancelActionEnterExitVehicle) {
                    mayCancel = true;
                    engine::Debug::log("Vehicle too fast, stopping the action", this);
                }
                outside = !inside;
                if (inside && distance > 5) {
                    mayCancel = true;
                    engine::Debug::log("Too far from vehicle, cancelling", this);
                }
            } else {
                // This also drops the walking limit set above: a rider 21 away is cancelled only
                // when the seat allows cancelling.
                mayCancel = false;
            }
            if (mayCancel) {
                // 11. Cancel: the rider is let go where it is and the seat is free again.
                if (inside) passenger->transform().setParent(nullptr, true);
                engine::Debug::log("CANCELLING", this);
                cancelDone = true;
                // The record is changed before removePassengerInfo takes the rider off the seat at
                // the end of the cancel.
                if (passengerComponents* record = recordOf(passenger))
                    record->passengerOnDriverSeat = false;
                info.enterExitActionInProcess = false;
                info.seatIsFree = true;
                // A mount whose rider never got on is not driven.
                if (driverSeat && gettingOn) {
                    isBeingDriven = false;
                    riderActive = false;
                    currentPassengerDriverComponents = nullptr;
                }
                if (controller) {
                    controller->setActionToGetOnVehicleActiveState(false);
                    controller->setActionToGetOffFromVehicleActiveState(false);
                    controller->setExtraCharacterVelocity(Vector3());
                }
                if (actionSystem* enter = info.actionSystemToEnterVehicle.get())
                    enter->setPlayerActionDeactivate(passenger);
                if (actions) actions->stopAllActions();
                engine::Debug::log(std::string("Cancelling action outside of vehicle ") +
                                       (outside ? "True" : "False"),
                                   this);
                // A rider stopped on its way to the mount, or during an exit, gets the outside
                // event; one already parented to the mount gets the inside event.
                if (auto* remote = passenger->getComponentInChildren<remoteEventSystem>())
                    remote->callRemoteEvent(
                        outside ? info.remoteEventToCancelActionEnterExitOutsideVehicle
                                : info.remoteEventToCancelActionEnterExitInsideVehicle);
                info.eventToCancelActionEnterAndExit.invoke();
                removePassengerInfo(seat);
                co_return;
            }
            co_await engine::nextFrame();
            if (!passengerRef) co_return;
        }
        // Otherwise the rider would keep the mount's last speed after the action.
        if (controller) controller->setExtraCharacterVelocity(Vector3());
    }
    if (cancelDone) co_return;
    // 10. Finish.
    if (action) action->setPlayerActionDeactivate(passenger);
    if (controller) {
        controller->setActionToGetOnVehicleActiveState(false);
        controller->setActionToGetOffFromVehicleActiveState(false);
    }
    info.enterExitActionInProcess = false;
    if (cancellingEntering) {
        // The rider was never mounted, so setPassengerOnVehicleState is skipped and only the
        // parenting, record and seat are undone.
        passenger->transform().setParent(nullptr, true);
        if (passengerComponents* record = recordOf(passenger)) record->passengerOnDriverSeat = false;
        info.seatIsFree = true;
        info.eventToCancelActionEnterAndExit.invoke();
        removePassengerInfo(seat);
        co_return;
    }
    passengerComponents* record = recordOf(passenger);
    // The rider may have lost its record during the waits; then there is no state to apply.
    if (!record) co_return;
    // A dismount works on a copy because setPassengerOnVehicleState calls removePassengerInfo
    // before it returns. A mount gets the real record, so that its changes last.
    passengerComponents copy = *record;
    // The final true says an action moved the rider, so nextPlayerPos is not applied and the rider
    // stays where the exit action left it.
    setPassengerOnVehicleState(passenger, nextPlayerPos, gettingOn ? *record : copy, seat,
                               gettingOn, isPlayer, driverSeat, true);
    if (!gettingOn && driverSeat) currentPassengerDriverComponents = nullptr;
}
