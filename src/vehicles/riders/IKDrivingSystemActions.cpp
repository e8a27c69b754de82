// Getting on and off through animated actions: the character walks to the door and climbs in,
// climbs out, or jumps out of a moving vehicle. One task per move watches the action, cancels it
// when the vehicle drives off too fast or the character ends up far from it, and at the end seats
// or unseats the character as a get-on or get-off without an action would.
#include <cmath>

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
#include "src/character/body/IKSystem.h"
#include "src/character/controller/playerController.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/vehicleController.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

namespace {
// Answers none both for a null character and for one without an action system, so the task tests
// the pointer before each use.
playerActionSystem* actionsOf(SceneObject* character) {
    return character ? character->getComponentInChildren<playerActionSystem>() : nullptr;
}
// The record of `passenger` in the lists, or none once it has left them.
IKDrivingSystem::passengerComponents* recordOf(IKDrivingSystem& rider, SceneObject* passenger) {
    // The two lists run in parallel: the object at index i belongs to the record at index i. The
    // result points into the vector and goes stale as soon as the list changes, so the task looks
    // the record up again after its waits instead of keeping the pointer.
    for (std::size_t i = 0; i < rider.passengerGameObjectList.size(); ++i)
        if (rider.passengerGameObjectList[i].get() == passenger)
            return &rider.passengerComponentsList[i];
    return nullptr;
}
}  // namespace

// Decides between the animated move and the plain one. The seat's setting and a destroyed vehicle
// rule the action out first, then the character's camera decides. The two directions differ:
// getting on looks at the character's own view, getting off mainly at the vehicle camera's.
bool IKDrivingSystem::actionAllowed(const IKDrivingInformation& seat,
                                    const passengerComponents& record, bool gettingOn) const {
    if (!seat.vehicleSeatInfo.useActionSystemToEnterExitSeat || vehicleDestroyed) return false;
    playerCamera* camera = record.playerCameraManager.get();
    if (!camera && record.playerControllerManager)
        camera = record.playerControllerManager->playerCameraManager.get();
    // A character seen in a 2.5D view never uses the action.
    if (camera && camera->is2_5ViewActive()) return false;
    // A character without any camera passes this test, as the refusal needs a camera that is in
    // first person.
    if (gettingOn) return !(camera && camera->isFirstPersonActive());
    // Full-body awareness is tested before the vehicle camera, so such a character climbs out with
    // the action even while the vehicle camera is in first person.
    if (camera && camera->fullBodyAwarenessActive) return true;
    vehicleCameraController* vehicleCamera = vehicleCameraManager.get();
    return !(vehicleCamera && vehicleCamera->isFirstPersonActive());
}

// Runs one whole move over many frames. The character and its parent come as Refs because either
// may be destroyed during a wait; the passenger is therefore tested again after the waits inside
// the loops. The vehicle's state is changed in stages: the seat is marked busy, the action is
// started and watched, and only at the end does setPassengerOnVehicleState seat or unseat the
// character.
engine::Task IKDrivingSystem::enterExitActionTask(Ref<SceneObject> passengerRef,
                                                  Ref<Transform> parentRef, Vector3 normal,
                                                  Vector3 nextPlayerPos, int seatIndex,
                                                  bool gettingOn, bool isPlayer, bool driverSeat) {
    // An index outside the list gives no seat, and the task then ends before any flag has been
    // raised.
    auto seatAt = [this, seatIndex]() -> IKDrivingInformation* {
        if (seatIndex < 0 || seatIndex >= static_cast<int>(IKVehiclePassengersList.size()))
            return nullptr;
        return &IKVehiclePassengersList[static_cast<std::size_t>(seatIndex)];
    };
    SceneObject* passenger = passengerRef.get();
    IKDrivingInformation* seat = seatAt();
    if (!passenger || !seat) co_return;
    // This reference into IKVehiclePassengersList is used across all the waits below, so the list
    // of seats must keep its size while a move runs.
    seatInfo& info = seat->vehicleSeatInfo;
    vehicleHUDManager* hub = HUDManager.get();
    playerController* controller = passenger->getComponent<playerController>();
    playerActionSystem* actions = actionsOf(passenger);
    usingDevicesSystem* devices = passenger->getComponent<usingDevicesSystem>();
    // Set when a get-off finds the seat's move still in process. The call then takes back the
    // entering: no braking, no exit action and no watch, just a stop of the running actions and
    // the clean-up near the end.
    bool cancellingEntering = false;
    // 1. Beginning.
    if (info.enterExitActionInProcess) {
        if (gettingOn) {
            engine::Debug::log("character entering from vehicle already in process");
        } else {
            engine::Debug::log(
                "character was entering on vehicle, but that is going to be cancelled");
            cancellingEntering = true;
        }
    }
    // Stays raised until the finish or the cancel below, which is how a second call for the same
    // seat notices the first.
    info.enterExitActionInProcess = true;
    bool actionActive = true;
    // Decided once, before any braking, since the speed read later would be that of a slowed
    // vehicle. The absolute value makes reversing count: with a limit of 10, a speed of -12 means
    // a jump, while 8, or exactly 10, means stopping first.
    const bool jump = [&] {
        if (gettingOn || cancellingEntering) return false;
        vehicleController* c = hub ? hub->mainVehicleController.get() : nullptr;
        return c && std::abs(c->getCurrentSpeed()) > info.minSpeedToJumpOffFromVehicle;
    }();
    // A seat may have no action set for this move, so the pointer can be null; the move then runs
    // on without starting one.
    actionSystem* action = gettingOn ? info.actionSystemToEnterVehicle.get()
                                     : (jump ? info.actionSystemToJumpOffFromVehicle.get()
                                             : info.actionSystemToExitVehicle.get());
    if (gettingOn) {
        // 2. Getting on: the action walks the character to the door.
        if (controller) controller->setTemporalVehicle(vehicle.get());
        info.eventOnActionToEnter.invoke();
        if (action) action->setPlayerActionActive(passenger);
        if (controller) controller->setActionToGetOnVehicleActiveState(true);
    } else {
        if (!cancellingEntering) {
            // 4. A slow vehicle stops first (at most 20 s); a fast one is jumped out of.
            vehicleController* c = hub ? hub->mainVehicleController.get() : nullptr;
            if (c && !jump) {
                c->startBrakeVehicleToStopCompletely();
                float waited = 0;
                // The wait ends below a speed of 0.1 in either direction, or once more than 20
                // seconds have added up. A vehicle that cannot come to rest, on a slope for
                // instance, therefore does not hold its passenger for good.
                while (waited <= 20 && std::abs(c->getCurrentSpeed()) >= 0.1f) {
                    co_await engine::nextFrame();
                    waited += engine::Time::deltaTime();
                    if (!passengerRef) co_return;
                }
                // Reached after the time limit as well as after a full stop, so the exit goes on
                // even if the vehicle still rolls.
                c->endBrakeVehicleToStopCompletely();
            } else if (c) {
                c->endBrakeVehicleToStopCompletely();
            }
        }
        // 5. Exit begins.
        if (controller) controller->setTemporalVehicle(nullptr);
        // A character that was still entering gets its running actions stopped. The exit event is
        // not raised for it; the cancel event follows in the finish.
        if (cancellingEntering) {
            if (actions) actions->stopAllActions();
        } else {
            info.eventOnActionToExit.invoke();
            if (action) action->setPlayerActionActive(passenger);
        }
        seat->adjustPassengerPositionActive = false;
        seat->disableIKOnPassengerSmoothly = true;
        // Control and a non-kinematic body come back before the exit is watched, not when it ends:
        // the watch reads the controller's actionActive, and a jump feeds it the vehicle's
        // velocity.
        if (controller) {
            controller->setEnabled(true);
            controller->setUsingDeviceState(false);
            controller->setAnimatorState(true);
            if (Rigidbody* body = controller->mainRigidbody.get()) body->setIsKinematic(false);
            controller->setActionToGetOffFromVehicleActiveState(true);
        }
    }
    // 6. Watch set-up.
    bool cancelDone = false;
    if (!cancellingEntering) {
        if (!gettingOn && devices) devices->setUseDeviceButtonEnabledState(false);
        if (actions) actions->playCurrentAnimation();
        Rigidbody* vehicleBody = vehicle ? vehicle->getComponent<Rigidbody>() : nullptr;
        // Becomes true only while getting on, once the walk to the door is over and the character
        // hangs on the vehicle. For a get-off it stays false, so the 5 unit limit below does not
        // apply to it.
        bool inside = false;
        // Holds a distance, not a time: how far the passenger is from its parent transform. If
        // that transform has gone, the last measured value stays.
        float timer = 0;
        // 7. A player driver jumping off with a free camera rides on for a moment.
        playerCamera* camera = controller ? controller->playerCameraManager.get() : nullptr;
        if (jump && isPlayer && driverSeat && camera && camera->isCameraTypeFree()) {
            float delay = 0;
            while (delay < info.delayToStartJumpOff) {
                // Fed anew each frame because the vehicle keeps changing speed during the delay;
                // the character would otherwise fall behind it.
                if (controller && vehicleBody)
                    controller->setExtraCharacterVelocity(vehicleBody->velocity());
                delay += engine::Time::deltaTime();
                co_await engine::nextFrame();
                if (!passengerRef) co_return;
            }
            // Let go: the character leaves the vehicle, and its view leaves with it now
            // rather than when the jump animation ends.
            if (controller) controller->setExtraCharacterVelocity(Vector3());
            passenger->transform().setParent(nullptr, true);
            if (passengerComponents* record = recordOf(*this, passenger)) {
                if (resetCameraRotationWhenGetOff)
                    turnCameraTowardVehicleHeading(*record);
                else if (driverSeat)
                    setPlayerCameraDirectionWithVehicleCameraDirection(*record);
                // The lens must hang on its original parent before checkCameraTranslation starts,
                // because that move glides toward a pose local to whatever parent the lens has at
                // that time.
                if (Camera* lens = camera->getMainCamera())
                    if (Transform* back = record->originalCameraParentTransform.get())
                        lens->transform().setParent(back, true);
                checkCameraTranslation(false, *record);
            }
        }
        // 8. Watch, each frame while the action runs.
        while (actionActive) {
            // Two signs of life are needed. The walk to the door shows in the action system, the
            // animation itself in the controller. When neither shows, the action is over, which is
            // also the case on the first pass for a character that has neither component.
            const bool acting = controller && controller->actionActive;
            const bool walking = actions && actions->isPlayerWalkingToDirectionActive();
            if (!acting && !walking) {
                actionActive = false;
                co_await engine::nextFrame();
                break;
            }
            if (passengerRef && parentRef)
                timer = Vector3::distance(passenger->transform().position(), parentRef->position());
            bool mayCancel = false, outside = true;
            // While the character still walks or turns toward the door, only a distance above 20
            // units counts against it. The first frame in which it does neither is taken as the
            // start of the climb: it becomes a child of the vehicle and from then on moves with
            // it.
            if (gettingOn && !inside) {
                if (walking || (actions && actions->isRotatingTowardFacingDirection())) {
                    if (timer > 20) mayCancel = true;
                } else {
                    passenger->transform().setParent(vehicle ? &vehicle->transform() : nullptr,
                                                     true);
                    inside = true;
                    if (devices) devices->setUseDeviceButtonEnabledState(false);
                }
            }
            if (inside && controller && vehicleBody)
                controller->setExtraCharacterVelocity(vehicleBody->velocity());
            if (info.cancelActionEnterExitVehicleIfSpeedTooHigh) {
                // The length of the velocity covers every direction, sliding and falling included.
                // The limit itself is still allowed: with a limit of 5, a vehicle at exactly 5
                // goes on and one at 5.1 cancels.
                if (vehicleBody && vehicleBody->velocity().magnitude() >
                                       info.minSpeedToCancelActionEnterExitVehicle) {
                    mayCancel = true;
                    engine::Debug::log("Vehicle too fast, stopping the action");
                }
                // Selects which remote event a cancel sends. A get-off reports outside, since
                // inside was not set for it.
                outside = !inside;
                // Once aboard, the limit tightens from 20 to 5 units: at a distance of 8 a walking
                // character carries on, while one already climbing in is cancelled.
                if (inside && timer > 5) {
                    mayCancel = true;
                    engine::Debug::log("Too far from vehicle, cancelling");
                }
            } else {
                // Clears the distance cancel from the walk too. With the setting off, a character
                // 25 units away has just set mayCancel, and it is dropped here, so no cancel
                // happens at all.
                mayCancel = false;
            }
            if (mayCancel) {
                // 11. Cancel.
                if (inside) passenger->transform().setParent(nullptr, true);
                engine::Debug::log("CANCELLING");
                actionActive = false;
                cancelDone = true;
                if (passengerComponents* record = recordOf(*this, passenger))
                    record->passengerOnDriverSeat = false;
                // The seat is released before the events are raised, so listeners already find it
                // free and no longer busy.
                info.enterExitActionInProcess = false;
                info.seatIsFree = true;
                if (controller) {
                    controller->setActionToGetOnVehicleActiveState(false);
                    controller->setActionToGetOffFromVehicleActiveState(false);
                    controller->setExtraCharacterVelocity(Vector3());
                }
                if (actionSystem* enter = info.actionSystemToEnterVehicle.get())
                    enter->setPlayerActionDeactivate(passenger);
                if (actions) actions->stopAllActions();
                engine::Debug::log(std::string("Cancelling action outside of vehicle ") +
                                   (outside ? "True" : "False"));
                if (auto* remote = passenger->getComponentInChildren<remoteEventSystem>())
                    remote->callRemoteEvent(
                        outside ? info.remoteEventToCancelActionEnterExitOutsideVehicle
                                : info.remoteEventToCancelActionEnterExitInsideVehicle);
                info.eventToCancelActionEnterAndExit.invoke();
                // Comes last, after the record's flag has been cleared through the lists, and the
                // task ends at once without touching the passenger's record again.
                removePassengerInfo(*seat);
                co_return;
            }
            co_await engine::nextFrame();
            if (!passengerRef) co_return;
        }
        // Withdraws the last velocity fed in above; the character would otherwise go on being
        // pushed at the vehicle's speed.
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
    // The taken-back entering never reaches setPassengerOnVehicleState, because the character was
    // not seated yet. It is only detached, and its seat and record are released.
    if (cancellingEntering) {
        passenger->transform().setParent(nullptr, true);
        if (passengerComponents* record = recordOf(*this, passenger))
            record->passengerOnDriverSeat = false;
        info.seatIsFree = true;
        info.eventToCancelActionEnterAndExit.invoke();
        removePassengerInfo(*seat);
        co_return;
    }
    // Something else may have taken the character off during the watch; without a record there is
    // nobody left to seat or unseat.
    passengerComponents* record = recordOf(*this, passenger);
    if (!record) co_return;
    // Getting off removes the record from the list while the call is still using it, so it works
    // on this copy. Getting on passes the list's own record, so that what is written to it stays.
    passengerComponents copy = *record;
    setPassengerOnVehicleState(passenger, parentRef.get(), normal, nextPlayerPos,
                               gettingOn ? *record : copy, *seat, gettingOn, isPlayer, driverSeat,
                               true);
    if (hub) {
        if (gettingOn)
            hub->setPassengerState(driverSeat);
        else
            hub->updatePassengersInVehicleCheckState();
    }
}
