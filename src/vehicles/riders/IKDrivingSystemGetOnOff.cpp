// Getting on and off: the seat flips at once, then the character is seated (motor paused, body
// parented to the seat, its own collider off and its body kinematic) or stood at its get-off
// place with everything switched back on.
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "src/actions/playerActionSystem.h"
#include "src/ai/senses/footStepManager.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/IKSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/states/playerStatesManager.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/physics/vehiclePassengerUnderwater.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/inputActionManager.h"
#include "src/input/playerInputManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"
#include "src/progression/map/mapSystem.h"
#include "src/ui/pause/menuPause.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/regularVehicleOnWater.h"
#include "src/vehicles/controllers/vehicleController.h"
#include "src/vehicles/hud/playerHUDManager.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "src/vehicles/riders/IKDrivingSystemCameras.h"

namespace {
using ikDrivingCameras::cameraOf;
using ikDrivingCameras::mainCameraOf;
// May return null. A registry that has no action system does not end the search: the character's
// children are searched next, so callers need just one null check.
playerActionSystem* actionsOf(SceneObject* character) {
    if (auto* registry = character->getComponent<playerComponentsManager>())
        if (playerActionSystem* actions = registry->getPlayerActionSystem()) return actions;
    return character->getComponentInChildren<playerActionSystem>();
}
// The seated pose: the animator's "Driving" state, where its controller declares one.
void setDrivingPose(SceneObject* passenger, playerController* controller, bool seated) {
    // The controller's own animator is preferred; the one on the character's object serves when
    // there is no controller or it has no animator set.
    engine::Animator* animator = controller ? controller->animator.get() : nullptr;
    if (!animator) animator = passenger->getComponent<engine::Animator>();
    if (!animator) return;
    static const int drivingHash = engine::Animator::stringToHash("Driving");
    // The flag is set only where the animator declares it, so a character whose animator has no
    // such state goes through unchanged.
    if (animator->parameters().find(drivingHash)) animator->setBool(drivingHash, seated);
}
// Used once the animator has been reset at the end of a get-on. The pose flag comes first, then
// the seat's riding action if it has one; a character without an action system keeps just the
// pose.
void setSeatedAnimation(SceneObject* passenger, playerController* controller,
                        const IKDrivingSystem::IKDrivingInformation& seat) {
    setDrivingPose(passenger, controller, true);
    if (seat.useAnimationActionIDOnDriveIdle)
        if (playerActionSystem* actions = actionsOf(passenger))
            actions->setNewActionIDExternally(seat.animationActionID);
}
// A seated player's quick-access bar, kept on screen outside the inventory, hides while it
// drives and comes back when it gets off.
void showQuickAccessSlots(playerComponentsManager* registry, bool shown) {
    // Registry, inventory and slots system may each be missing; the call then does nothing.
    inventoryManager* inventory = registry ? registry->getInventoryManager() : nullptr;
    if (inventoryQuickAccessSlotsSystem* slots =
            inventory ? inventory->mainInventoryQuickAccessSlotsSystem.get() : nullptr)
        slots->enableOrDisableQuickAccessSlotsParentOutOfInventory(shown);
}
}  // namespace

// One entry point for both directions: the seat's free flag decides which. The result is true only
// when a driver seat is involved and the change is not left to a running action. A refused call, a
// get-on through an action, and a get-off while an enter or exit action is in process all return
// false.
bool IKDrivingSystem::startOrStopVehicle(SceneObject* passenger, Transform* passengerParent,
                                         Vector3 normal, Vector3 nextPlayerPos) {
    if (passengerGameObjectList.empty()) {
        // Nobody aboard: the vehicle camera leaves its driving state as it is seen.
        if (vehicleCameraController* vehicleCamera = vehicleCameraManager.get()) {
            vehicleCamera->setCameraPosition(false);
            vehicleCamera->changeCameraDrivingState(false, false);
        }
        return false;
    }
    // All the refusals come before the seat is flipped, so a call for a null or unknown passenger
    // leaves the seat and its events untouched.
    if (!passenger) return false;
    IKDrivingInformation* seat = getIKVehiclePassengerInfo(passenger);
    if (!seat) return false;
    passengerComponents* record = nullptr;
    // The two lists run in parallel: entry i of one describes entry i of the other. The record is
    // a pointer into the list and holds only until the list changes.
    for (std::size_t i = 0; i < passengerGameObjectList.size(); ++i)
        if (passengerGameObjectList[i].get() == passenger) record = &passengerComponentsList[i];
    if (!record) return false;

    // The direction must be read before the flip. A free seat (true) gives gettingOn true and
    // becomes taken (false); the next call for the same passenger reads false, gets it off and
    // frees the seat again.
    const bool gettingOn = seat->vehicleSeatInfo.seatIsFree;
    seat->vehicleSeatInfo.seatIsFree = !seat->vehicleSeatInfo.seatIsFree;
    seat->adjustPassengerPositionActive = true;
    seat->disableIKOnPassengerSmoothly = false;
    seat->currentDriveIkWeightValue = 1;
    playerController* controller = record->playerControllerManager.get();
    // Both pending marks are cleared whichever way the character goes, so that neither outlasts
    // the change it announced.
    if (controller) {
        controller->setActionToGetOnVehicleActiveState(false);
        controller->setActionToGetOffFromVehicleActiveState(false);
    }
    const bool driverSeat = seat->vehicleSeatInfo.isDriverSeat;
    if (showDebugPrint) {
        engine::Debug::log(std::string("passenger is getting on ") + (gettingOn ? "True" : "False"),
                           this);
        engine::Debug::log(std::string("is driver seat ") + (driverSeat ? "True" : "False"), this);
    }
    record->passengerOnDriverSeat = driverSeat;
    // A character without a controller counts as a player; only a controller marked as used by AI
    // makes an AI passenger.
    const bool isPlayer = !controller || !controller->usedByAI;
    // A player who takes a passenger seat closes the driver's controls menu.
    if (isPlayer && !driverSeat) checkDisableShowControlsMenu();
    seat->vehicleSeatInfo.isPassengerAI = !isPlayer;
    // The general event fires first, then the one for AI or for players. At this point the seat is
    // already flipped but the character has not been moved, so handlers see the new occupancy with
    // the old position. The seat and record pointers are still used afterwards, so the lists must
    // stay as they are during these calls.
    if (seat->useEventOnGetOnOff) (gettingOn ? seat->eventOnGetOn : seat->eventOnGetOff).invoke();
    if (!isPlayer) {
        if (seat->useEventOnGetOnOffAI)
            (gettingOn ? seat->eventOnGetOnAI : seat->eventOnGetOffAI).invoke();
    } else if (seat->useEventOnGetOnOffPlayer) {
        (gettingOn ? seat->eventOnGetOnPlayer : seat->eventOnGetOffPlayer).invoke();
    }
    vehicleHUDManager* hub = HUDManager.get();
    // An enter or exit task still running for this character is stopped before either path goes
    // on, otherwise two of them would move the same body.
    stopTask(record->actionSystemCoroutine);
    if (!actionAllowed(*seat, *record, gettingOn)) {
        // Getting off removes the record from the list: it works on a copy then.
        passengerComponents copy = *record;
        // A get-on must hand over the list's own record, because the camera parent stored in it is
        // read again when the character gets off. Changes made to the copy during a get-off are
        // dropped with it.
        setPassengerOnVehicleState(passenger, passengerParent, normal, nextPlayerPos,
                                   gettingOn ? *record : copy, *seat, gettingOn, isPlayer,
                                   driverSeat);
        return driverSeat;
    }
    // Through the enter or exit action: a get-on leaves the driven state to the action's end.
    if (gettingOn && hub) hub->setIgnoreSettingPassengerStateActiveState(true);
    // Read before the task starts, since its first run can already change the seat.
    const bool inProcess = seat->vehicleSeatInfo.enterExitActionInProcess;
    // The task gets the seat's index and not its address: it can outlive this call, and an address
    // would go stale if the list's storage moved.
    const int seatIndex = static_cast<int>(seat - IKVehiclePassengersList.data());
    engine::TaskHandle task =
        startTask(enterExitActionTask(passenger, passengerParent, normal, nextPlayerPos, seatIndex,
                                      gettingOn, isPlayer, driverSeat));
    // The task's first run may already have taken the character out of the lists (an entering
    // given up at once), which moves or drops its record.
    for (std::size_t i = 0; i < passengerGameObjectList.size(); ++i)
        if (passengerGameObjectList[i].get() == passenger)
            passengerComponentsList[i].actionSystemCoroutine = task;
    // The condition groups as (gettingOn or inProcess). Getting off a driver seat with no action
    // in process gives true; the same get-off with one in process gives false, and so does any
    // get-on.
    return gettingOn || inProcess ? false : driverSeat;
}

// Does the actual change in both directions, with G true for getting on. The shared switches come
// first, then the part for one direction, then the camera hand-over, and last the removal from the
// lists and the notifications. The order matters: the view is sampled before it is changed, and
// the record is needed until the camera is handed back. Returns whether the seat is the driver's.
bool IKDrivingSystem::setPassengerOnVehicleState(
    SceneObject* passenger, Transform* passengerParent, Vector3 normal, Vector3 nextPlayerPos,
    passengerComponents& record, IKDrivingInformation& seat, bool passengerIsGettingOn,
    bool isPlayer, bool passengerOnDriverSeat, bool useActionSystemToEnterExitSeat) {
    const bool G = passengerIsGettingOn;
    const bool driverSeat = passengerOnDriverSeat;
    const bool withAction = useActionSystemToEnterExitSeat;
    // A remote driver drives without sitting in the vehicle: it is never parented, made
    // kinematic or hidden.
    const bool R = isPlayer && canBeDrivenRemotely;
    isBeingDrivenRemotely = R;
    vehicleHUDManager* hub = HUDManager.get();
    vehicleController* vehicleKind = hub ? hub->mainVehicleController.get() : nullptr;
    vehicleCameraController* vehicleCamera = vehicleCameraManager.get();
    playerController* controller = record.playerControllerManager.get();
    playerCamera* camera = cameraOf(record);
    Transform* lens = mainCameraOf(camera);
    auto* registry = passenger->getComponent<playerComponentsManager>();
    usingDevicesSystem* devices = record.usingDevicesManager.get();
    Transform& body = passenger->transform();
    // A driver leaving with the controls menu open closes it first (it needs the driver seated).
    if (!G && driverSeat) checkDisableShowControlsMenu();

    if (controller)
        controller->setDrivingState(G, vehicle.get(), hub ? hub->vehicleName : std::string(),
                                    vehicleCamera ? &vehicleCamera->transform() : nullptr);
    if (!R) {
        // The motor is paused while seated: the seat carries the body.
        if (controller) {
            controller->setEnabled(!G);
            controller->changeScriptState(!G);
            controller->setPlayerSetAsChildOfParentState(G);
        }
        record.passengerPhysicallyOnVehicle = true;
    } else {
        // A remote driver's controller component stays enabled; just its script state is switched.
        if (controller) controller->changeScriptState(!G);
        // The map shows the vehicle where the remote driver's own position would be.
        if (mapSystem* map = registry ? registry->getMapSystem() : nullptr)
            map->player = G ? vehicle.get() : passenger;
    }
    if (controller) controller->setUsingDeviceState(G);
    if (isPlayer && registry) {
        if (menuPause* pause = registry->getPauseManager()) pause->usingDeviceState(G);
        showQuickAccessSlots(registry, !G);
    }
    if (!R) {
        // The character's own collider component is looked up only when there is no controller. A
        // controller without a main collider leads to no collider being switched.
        if (Collider* own = controller ? controller->mainCollider.get()
                                       : passenger->getComponent<Collider>())
            own->setEnabled(!G);
        if (Rigidbody* rb = record.mainRigidbody.get()) {
            // The body is made dynamic again before its velocity is cleared, so the character
            // steps off at rest instead of carrying on with an old speed.
            rb->setIsKinematic(G);
            if (!G) rb->setVelocity(Vector3());
        }
        // The seated body's hands and feet follow the seat's IK goals.
        if (IKSystem* ik = passenger->getComponent<IKSystem>()) ik->setDrivingState(G, &seat, this);
        setDrivingPose(passenger, controller, G);
    }
    if (isPlayer && driverSeat && vehicleCamera) vehicleCamera->getPlayer(passenger);
    // Sampled before the steps below can switch the view. Getting off may move the camera from
    // first to third person, and the later checks must still know how the ride was seen.
    const bool firstPerson = camera && camera->isFirstPersonActive();
    if (G && isPlayer && driverSeat && vehicleCamera) {
        if (camera && camera->fullBodyAwarenessActive)
            vehicleCamera->setFirstPersonCameraState();
        else
            vehicleCamera->setCameraPosition(firstPerson);
    }
    // A camera move left from an earlier change is stopped before the camera is given a new
    // parent, so that the two do not compete.
    stopCameraTranslationByPlayerCamera(camera);
    if (G && record.carryingMeleeWeaponsPreviously) {
        // A thrown melee weapon may drop; grab mode ends while melee weapons are still in use.
        QRN_Utils::checkIfDropThrownWeaponWhenUsingDevice(passenger);
        // The flag survives only if melee weapons are still in use after the possible drop. If the
        // thrown weapon was the only one, the flag is cleared here, and getting off will not try
        // to draw a weapon that is gone.
        if (controller && controller->isPlayerUsingMeleeWeapons()) {
            if (playerStatesManager* states = registry ? registry->getPlayerStatesManager() : nullptr)
                states->disableGrabMode();
        } else {
            record.carryingMeleeWeaponsPreviously = false;
        }
    }
    // Null for an AI passenger, which keeps every HUD step below to players.
    playerHUDManager* HUD = isPlayer && registry ? registry->getPlayerHUDManager() : nullptr;
    if (HUD && hub && hub->disablePlayerHUDEnabled) HUD->enableOrDisableHUD(!G);
    if (isPlayer && driverSeat) {
        if (HUD && hub && hub->showVehicleHUD) {
            HUD->enableOrDisableVehicleHUD(G);
            hub->getHUDBars(HUD, HUD->getHudElements(), G);
        }
        checkActivateActionScreen(G, controller);
        if (G && useEventOnDriverGetOn) eventOnDriverGetOn.invoke(passenger);
        if (!G && useEventOnDriverGetOff) eventOnDriverGetOff.invoke(passenger);
    }
    // No footsteps, no health bar; the health component knows it drives (remotely or not).
    if (footStepManager* steps = registry ? registry->getFootStepManager() : nullptr)
        steps->enableOrDisableFootStepsComponents(!G);
    if (health* life = registry ? registry->getHealth() : nullptr) {
        life->setSliderVisibleState(!G);
        life->driving = G;
        life->drivingRemotely = R;
    }
    // Only a player on the driver seat drives the vehicle's router.
    if (isPlayer && driverSeat)
        if (inputActionManager* router = actionManager.get()) router->enableOrDisableInput(G, passenger);
    if (camera) {
        if (G) {
            camera->playOrPauseHeadBob(false);
            camera->stopAllHeadbobMovements();
        } else {
            camera->pauseHeadBodWithDelay(0.5f);
            camera->playOrPauseHeadBob(true);
        }
    }
    // Getting off sets the scale to 1 on each axis and not to a remembered value, so this setting
    // expects characters whose normal scale is 1.
    if (seat.setNewScaleOnPassenger)
        body.setLocalScale(G ? seat.newScaleOnPassenger : Vector3(1, 1, 1));
    const bool freeCamera = camera && camera->isCameraTypeFree();
    // Seen from the vehicle camera, a first-person body is shown and animated while seated.
    if (firstPerson && controller) {
        // This has to come before the visibility step further down, which may hide the body again.
        // With playerVisibleInVehicle off, a first-person body is shown here on getting on and
        // then hidden by setVisibilityInVehicle.
        controller->setCharacterMeshGameObjectState(G);
        controller->setAnimatorState(G);
    }
    if (R && controller) controller->setDrivingRemotelyState(G);
    if (devices) devices->setUseDeviceButtonEnabledState(true);

    if (G) {
        if (playerStatesManager* states = registry ? registry->getPlayerStatesManager() : nullptr)
            states->checkPlayerStates();
        if (isPlayer && driverSeat) {
            if (HUD) {
                if (inputActionManager* router = actionManager.get()) HUD->setControlList(*router);
                HUD->setCurrentVehicleHUD(vehicle.get());
            }
            if (vehicleCamera)
                vehicleCamera->changeCameraDrivingState(true, resetCameraRotationWhenGetOn);
        }
        // The player's camera is paused before the vehicle's camera takes over the lens, so only
        // one of them drives it.
        if (freeCamera) camera->pauseOrPlayCamera(false);
        // Remembered for the get-off, where the driver's lens is parented to it again. It is
        // written to the list's record, which lasts as long as the ride.
        if (isPlayer && camera) record.originalCameraParentTransform = camera->mainCameraTransform;
        if (isPlayer && freeCamera) {
            if (vehicleCamera) {
                // The vehicle camera is fitted to its collision distance before its transform is
                // taken as the lens's parent, so the lens gets a place that is already corrected.
                vehicleCamera->adjustCameraToCurrentCollisionDistance();
                if (Transform* into = vehicleCamera->getCurrentCameraTransform(); into && lens)
                    lens->setParent(into, true);
            }
            // Undone on getting off under the same condition, no action and not remote; the two
            // conditions must stay alike.
            if (!withAction && !R)
                camera->setFBAPivotCameraTransformParent(camera->pivotCameraTransform.get());
        }
        if (!R) {
            // The caller's parent wins and the seat's transform is the fallback. The local reset
            // puts the body at the parent's origin, then the seat's world pose overrides it. If
            // the parent is a vehicle body and the seat lies 1 unit to its left, the character
            // ends at the seat, not at the middle of the vehicle.
            Transform* parent = passengerParent;
            if (!parent && seat.vehicleSeatInfo.seatTransform)
                parent = seat.vehicleSeatInfo.seatTransform.get();
            body.setParent(parent, false);
            body.setLocalPosition(Vector3());
            body.setLocalRotation(Quaternion::identity());
            if (const Transform* at = seat.vehicleSeatInfo.seatTransform.get())
                body.setPositionAndRotation(at->position(), at->rotation());
        }
        mainCameraTargetRotation = Quaternion::identity();
        if (driverSeat && camera) {
            camera->setLookAngleValue(Vector2());
            if (vehicelCameraGameObject)
                camera->transform().setRotation(vehicelCameraGameObject->transform().rotation());
        }
        // The devices user lists only the vehicle, so the same use key gets the character off.
        if (devices) {
            devices->setCurrentVehicle(vehicle.get());
            devices->setDrivingState(true);
            devices->clearDeviceListButOne(vehicle.get());
            devices->checkIfSetOriginalShaderToPreviousDeviceFound(vehicle.get());
        }
        if (isPlayer && driverSeat && camera && vehicleCamera) {
            // The player's pivot copies the vehicle camera's pitch pivot rotation while its
            // positions are reset, so the view starts from the vehicle's angle and not from the
            // one the character had on foot.
            if (const Transform* from = vehicleCamera->getCurrentCameraPivot())
                if (Transform* pivot = camera->pivotCameraTransform.get())
                    pivot->setLocalRotation(from->localRotation());
            camera->resetMainCameraTransformLocalPosition();
            camera->resetPivotCameraTransformLocalPosition();
            camera->resetCurrentCameraStateAtOnce();
        } else if (isPlayer && !driverSeat && resetCameraRotationWhenGetOn) {
            turnCameraTowardVehicleHeading(record);
        }
        // This is the driving system's own collider member, not the one of the character's
        // controller. It goes off for a remote ride and comes back on in the get-off branch.
        if (R) {
            if (Collider* own = mainCollider.get()) own->setEnabled(false);
        } else if (seat.useAnimationActionIDOnDriveIdle) {
            if (playerActionSystem* actions = actionsOf(passenger))
                actions->setNewActionIDExternally(seat.animationActionID);
        }
        if (!R) setVisibilityInVehicle(G, passenger, record);
    } else {
        if (controller) controller->setTemporalVehicle(nullptr);
        if (isPlayer && driverSeat && HUD) HUD->setCurrentVehicleHUD(nullptr);
        if (!R) {
            // The body leaves its parent before it is placed, so the get-off position does not
            // depend on the vehicle's movement. A passenger's lens is released here too, while a
            // driver's goes back to its stored parent further down.
            body.setParent(nullptr, true);
            if (isPlayer && !driverSeat && freeCamera && lens) lens->setParent(nullptr, true);
            // The exit action has put the character down already.
            if (!withAction) {
                body.setPosition(nextPlayerPos);
                if (playerActionSystem* actions = actionsOf(passenger))
                    actions->setNewActionIDExternally(resetAnimatorDrivingStateID);
            }
            // The gravity is settled after the body is put down, because it turns the body. The
            // call may also replace the normal. Its result is kept until the camera has been
            // turned, as the last placement depends on it.
            const getOffGravityCase gravityCase =
                setPassengerGravityOnGetOff(passenger, normal, vehicleKind);
            if (camera) {
                if (!withAction) camera->transform().setPosition(nextPlayerPos);
                // The two ways of turning the view exclude each other. With
                // resetCameraRotationWhenGetOff off, a driver with full body awareness who leaves
                // through an action gets neither, while the same driver without an action takes
                // the vehicle camera's direction.
                if (resetCameraRotationWhenGetOff)
                    turnCameraTowardVehicleHeading(record);
                else if (driverSeat && (!camera->fullBodyAwarenessActive || !withAction))
                    setPlayerCameraDirectionWithVehicleCameraDirection(record);
            }
            // Must follow the camera turns above, since it has the last word on the view. For
            // keepGravityVehicleOnSurface and a character in regular gravity it levels the camera,
            // which a later turn would undo.
            placePassengerAfterGravityOnGetOff(gravityCase, passenger, seat, camera);
            if (isPlayer) mainCameraTargetRotation = Quaternion::identity();
            drawWeaponsCarriedBefore(passenger, record);
        }
        if (vehicleDestroyed && firstPerson) {
            // Out of a destroyed vehicle in first person: the view comes back where it is. The
            // character still leaves the lists, so a repaired vehicle takes it in again.
            if (freeCamera) camera->pauseOrPlayCamera(true);
            // This branch returns early, so it ends the camera's and the devices' driving states
            // and removes the passenger itself.
            if (isPlayer && driverSeat && vehicleCamera)
                vehicleCamera->changeCameraDrivingState(false, false);
            if (devices) devices->setDrivingState(false);
            removePassengerInfo(seat);
            return driverSeat;
        }
        // A remote driver was never moved, so only the view's direction needs handing over.
        if (R) setPlayerCameraDirectionWithVehicleCameraDirection(record);
        if (isPlayer && freeCamera) {
            if (driverSeat && setPlayerCameraStateOnGetOff && !vehicleDestroyed)
                setPlayerCameraStateForGetOff(*camera);
            if (!withAction && !R) {
                camera->setFBAPivotCameraTransformParent(nullptr);
                if (camera->isUpdateFBAPivotCameraTransformInsideHeadPositionActive())
                    camera->setUpdateFBAPivotCameraTransformInsideHeadPositionActiveState(true);
            }
            // Without a stored parent the lens stays where it is.
            if (driverSeat && lens)
                if (Transform* back = record.originalCameraParentTransform.get())
                    lens->setParent(back, true);
        }
        if (isPlayer && driverSeat && vehicleCamera)
            vehicleCamera->changeCameraDrivingState(false, resetCameraRotationWhenGetOn);
        if (devices) devices->setDrivingState(false);
        if (R) {
            // Getting on cut the device list down to the vehicle. The remote driver has to have
            // that entry taken out by hand, along with the current vehicle and its icon.
            if (devices) {
                devices->removeDeviceFromList(vehicle.get());
                devices->removeCurrentVehicle(vehicle.get());
                devices->setIconButtonCanBeShownState(false);
            }
            if (Collider* own = mainCollider.get()) own->setEnabled(true);
        } else {
            setVisibilityInVehicle(G, passenger, record);
        }
    }

    if (driverSeat && vehicleCamera) vehicleCamera->setCheckCameraShakeActiveState(G);
    if (!isPlayer) {
        if (camera) camera->pauseOrPlayCamera(!G);
    } else if (freeCamera) {
        // When a destroyed vehicle forces everybody off, the camera is adjusted directly; in the
        // other cases the change goes through the camera translation.
        if (forcingPassengersToGetOffOnVehicleDestroyedActive)
            adjustCameraDirectly(G, lens, camera, driverSeat);
        else
            checkCameraTranslation(G, record);
    } else if (camera && camera->is2_5ViewActive()) {
        // In this view the lens is not given a new parent. The camera is told to follow the
        // vehicle's camera instead, and its original target when the ride ends.
        if (G && vehicleCamera)
            camera->setTargetToFollow(&vehicleCamera->transform());
        else
            camera->setOriginalTargetToFollow();
    }
    if (!G) {
        // The passenger leaves the lists only now, after the camera steps that need its seat and
        // record.
        removePassengerInfo(seat);
        canBeDrivenRemotely = originalCanBeDrivenRemotelyValue;
        if (driverSeat && vehicleKind && vehicleKind->set3dWolrdStateOnGettingOff && camera &&
            camera->is2_5ViewActive() && vehicleCamera)
            vehicleCamera->updateTo2_5dor3dWorld(false);
    } else if (!withAction && !R && controller) {
        controller->updateAnimatorExternally();
        controller->resetAnimatorEvenIfFullBodyAwarenessActive();
        // The reset gives the animator its default parameters: the seated pose and the riding
        // idle are set again.
        setSeatedAnimation(passenger, controller, seat);
    }
    // The component lookup applies only to a character without a registry; a registry with no
    // remote event system means no remote events.
    if (useRemoteEventsOnPassengers)
        if (remoteEventSystem* events = registry ? registry->getRemoteEventSystem()
                                                 : passenger->getComponent<remoteEventSystem>())
            for (const std::string& name : G ? remoteEventNameListGetOn : remoteEventNameListGetOff)
                events->callRemoteEvent(name);
    // Onto a vehicle that is sinking: the character goes under with it.
    if (G && vehicle)
        if (auto* water = vehicle->getComponent<regularVehicleOnWater>())
            water->checkVehiclePassengersState();
    // Out of a vehicle under water: the character's underwater state ends, without its events.
    if (!G)
        if (vehiclePassengerUnderwater* underwater =
                registry ? registry->getVehiclePassengerUnderwater() : nullptr)
            underwater->disableVehiclePassengerUnderwaterStateWithoutCallingEvents();
    // Told last, so on a get-off the vehicle checks its state with the passenger already out of
    // the lists.
    if (vehicleKind) vehicleKind->checkVehicleStateOnPassengerGettingOnOrOff(G);
    return driverSeat;
}

// Two independent settings work here: one hides the character, the other its weapons. Either can
// be on alone, and G true hides while G false shows again.
void IKDrivingSystem::setVisibilityInVehicle(bool G, SceneObject* passenger,
                                             passengerComponents& record) {
    if (!playerVisibleInVehicle) {
        // In first person the order matters on getting off: this line shows the mesh, and the call
        // after it hides it again if the view is still first person. If the get-off has switched
        // to third person, the mesh stays shown.
        if (playerController* controller = record.playerControllerManager.get())
            controller->setCharacterMeshGameObjectState(!G);
        enableOrDisablePlayerVisibleInVehicle(G, record);
    }
    if (!hidePlayerWeaponsWhileDriving) return;
    auto* registry = passenger->getComponent<playerComponentsManager>();
    if (!registry) return;
    if (playerWeaponsManager* weapons = registry->getPlayerWeaponsManager())
        weapons->enableOrDisableWeaponsMesh(!G);
    if (meleeWeaponsGrabbedManager* melee = registry->getMeleeWeaponsGrabbedManager()) {
        melee->enableOrDisableAllMeleeWeaponMeshesOnCharacterBody(!G);
        melee->enableOrDisableAllMeleeWeaponShieldMeshesOnCharacterBody(!G);
    }
}

// Draws only what the record says was carried before the ride. Each kind needs its own setting,
// and the melee flag may have been cleared on getting on.
void IKDrivingSystem::drawWeaponsCarriedBefore(SceneObject* passenger,
                                               const passengerComponents& record) {
    if (drawFireWeaponIfCarryingPreviously && record.carryingFireWeaponsPrevioulsy)
        if (auto* registry = passenger->getComponent<playerComponentsManager>())
            if (playerWeaponsManager* weapons = registry->getPlayerWeaponsManager())
                weapons->checkIfDrawSingleOrDualWeapon();
    if (drawMeleeWeaponIfCarryingPreviously && record.carryingMeleeWeaponsPreviously)
        QRN_Utils::drawMeleeWeaponGrabbed(passenger);
}

// Either leaves first person for the camera state set for getting off, or goes into first person
// unless that view or full body awareness is already active.
void IKDrivingSystem::setPlayerCameraStateForGetOff(playerCamera& camera) {
    if (!setPlayerCameraStateOnFirstPersonOnGetOff) {
        // Full body awareness is tested first because it has its own switch back to third person.
        // The named state is set after the view has changed, so that the switch does not replace
        // it.
        if (camera.fullBodyAwarenessActive)
            camera.setCameraOnThirdPersonOrFBAView(true);
        else if (camera.isFirstPersonActive())
            camera.changeCameraToThirdOrFirstView(false);
        camera.setCameraState(playerCameraStateOnGetOff);
    } else if (!camera.isFirstPersonActive() && !camera.fullBodyAwarenessActive) {
        camera.changeCameraToThirdOrFirstView(true);
    }
    // State and pivot are applied at once, so the view on foot starts in its final place instead
    // of blending from the old one.
    camera.resetCurrentCameraStateAtOnce();
    camera.configureCameraAndPivotPositionAtOnce();
}

// Here state true means hidden: it is negated for both the listed meshes and the weapons.
void IKDrivingSystem::enableOrDisablePlayerVisibleInVehicle(bool state, passengerComponents& record) {
    playerController* controller = record.playerControllerManager.get();
    if (!controller) return;
    const playerCamera* camera = record.playerCameraManager.get();
    // In first person only the body is hidden, whichever way the passenger goes.
    if (camera && camera->isFirstPersonActive()) {
        controller->setCharacterMeshGameObjectState(false);
        return;
    }
    // Reached outside first person only, so in first person the weapons are left to the
    // hidePlayerWeaponsWhileDriving setting.
    controller->setCharacterMeshesListToDisableOnEventState(!state);
    if (SceneObject* passenger = record.currentPassenger.get())
        if (auto* registry = passenger->getComponent<playerComponentsManager>())
            if (playerWeaponsManager* weapons = registry->getPlayerWeaponsManager())
                weapons->enableOrDisableWeaponsMesh(!state);
}

// The input manager is found through the controller's object, so a character without a controller
// or a registry gets no action screen.
void IKDrivingSystem::checkActivateActionScreen(bool state, playerController* controller) {
    if (!activateActionScreen || !controller) return;
    if (auto* registry = controller->sceneObject().getComponent<playerComponentsManager>())
        if (playerInputManager* input = registry->getPlayerInputManager())
            input->enableOrDisableActionScreen(actionScreenName, state);
}
