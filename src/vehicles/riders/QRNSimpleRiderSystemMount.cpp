// What mounting and dismounting does to one rider: its controller, body, HUD, devices user and
// visibility while mounted, where it stands afterwards, its gravity on leaving a mount that walks
// on walls, and the object-override variant in which the rider stays where it is and takes
// control of the object.
#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "src/actions/playerActionSystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/IKSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/states/playerStatesManager.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/inputActionManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"
#include "src/powers/remoteControl/objectToOverrideSystem.h"
#include "src/ui/pause/menuPause.h"
#include "src/vehicles/hud/playerHUDManager.h"
#include "src/vehicles/riders/QRNSimpleRiderSystem.h"

namespace {
// The seated body shows or hides with the rider's setting.
void setBodyVisible(SceneObject* passenger, bool visible) {
    playerController* controller = passenger->getComponent<playerController>();
    if (SceneObject* mesh = controller ? controller->characterMeshGameObject.get() : nullptr)
        mesh->setActive(visible);
}

void callRemoteEvents(SceneObject* passenger, const std::vector<std::string>& names) {
    auto* events = passenger ? passenger->getComponent<remoteEventSystem>() : nullptr;
    if (!events) return;
    for (const std::string& name : names) events->callRemoteEvent(name);
}

// A mounted player's quick-access bar, kept on screen outside the inventory, hides while it
// rides and comes back when it gets off.
void showQuickAccessSlots(playerComponentsManager* components, bool shown) {
    inventoryManager* inventory = components ? components->getInventoryManager() : nullptr;
    if (inventoryQuickAccessSlotsSystem* slots =
            inventory ? inventory->mainInventoryQuickAccessSlotsSystem.get() : nullptr)
        slots->enableOrDisableQuickAccessSlotsParentOutOfInventory(shown);
}

// Off the mount a player's full-body pivot leaves the camera pivot (back inside the head when the
// camera keeps it there).
void releaseFullBodyPivot(playerCamera& camera) {
    camera.setFBAPivotCameraTransformParent(nullptr);
    if (camera.isUpdateFBAPivotCameraTransformInsideHeadPositionActive())
        camera.setUpdateFBAPivotCameraTransformInsideHeadPositionActiveState(true);
}

// Getting on puts the rider's weapons away and ends its aim, grab and scanner modes, its
// gravity power and powers, as using any device does.
void recheckRiderStates(playerComponentsManager* components) {
    if (playerStatesManager* states = components ? components->getPlayerStatesManager() : nullptr)
        states->checkPlayerStates();
}
}  // namespace

QRNSimpleRiderSystem::weaponsCarriedOnGetOn* QRNSimpleRiderSystem::weaponsCarriedBy(
    SceneObject* rider) {
    for (weaponsCarriedOnGetOn& carried : weaponsCarriedOnGetOn_)
        if (rider && carried.rider.get() == rider) return &carried;
    return nullptr;
}

void QRNSimpleRiderSystem::keepWeaponsCarried(SceneObject* rider) {
    if (!rider) return;
    weaponsCarriedOnGetOn* carried = weaponsCarriedBy(rider);
    if (!carried) {
        weaponsCarriedOnGetOn_.push_back({rider});
        carried = &weaponsCarriedOnGetOn_.back();
    }
    auto* components = rider->getComponent<playerComponentsManager>();
    playerWeaponsManager* weapons = components ? components->getPlayerWeaponsManager() : nullptr;
    const playerController* controller = rider->getComponent<playerController>();
    carried->fireWeapons = weapons && weapons->isUsingWeapons();
    // A blade he had sheathed is not drawn again as he gets off.
    carried->meleeWeapons = controller && controller->isPlayerUsingMeleeWeapons() &&
                            QRN_Utils::isMeleeWeaponInHand(rider);
}

void QRNSimpleRiderSystem::handleMeleeWeaponsOnGetOn(SceneObject* rider) {
    weaponsCarriedOnGetOn* carried = weaponsCarriedBy(rider);
    if (!carried || !carried->meleeWeapons) return;
    QRN_Utils::checkIfDropThrownWeaponWhenUsingDevice(rider);
    const playerController* controller = rider->getComponent<playerController>();
    auto* components = rider->getComponent<playerComponentsManager>();
    playerStatesManager* states = components ? components->getPlayerStatesManager() : nullptr;
    if (controller && controller->isPlayerUsingMeleeWeapons()) {
        if (states) states->disableGrabMode();
    } else {
        carried->meleeWeapons = false;
    }
}

void QRNSimpleRiderSystem::drawWeaponsCarriedBefore(SceneObject* rider) {
    weaponsCarriedOnGetOn* carried = weaponsCarriedBy(rider);
    if (!carried) return;
    const weaponsCarriedOnGetOn was = *carried;
    weaponsCarriedOnGetOn_.erase(weaponsCarriedOnGetOn_.begin() +
                                 (carried - weaponsCarriedOnGetOn_.data()));
    auto* components = rider->getComponent<playerComponentsManager>();
    if (drawFireWeaponIfCarryingPreviously && was.fireWeapons)
        if (playerWeaponsManager* weapons =
                components ? components->getPlayerWeaponsManager() : nullptr)
            weapons->checkIfDrawSingleOrDualWeapon();
    if (drawMeleeWeaponIfCarryingPreviously && was.meleeWeapons)
        QRN_Utils::drawMeleeWeaponGrabbed(rider);
}

void QRNSimpleRiderSystem::setPassengerOnVehicleState(SceneObject* passenger, Vector3 nextPlayerPos,
                                                      passengerComponents& record,
                                                      IKDrivingInformation& seat, bool G,
                                                      bool isPlayer, bool onDriverSeat,
                                                      bool useActionSystemToEnterExitSeat) {
    const bool withAction = useActionSystemToEnterExitSeat;
    playerController* controller = record.playerControllerManager.get();
    SceneObject* mount = vehicleGameObject ? vehicleGameObject.get() : &sceneObject();
    playerCamera* camera = record.playerCameraManager.get();
    // 1. The controller: driving this mount, its motor paused while mounted.
    if (controller) {
        controller->setDrivingState(G, mount, vehicleName, &mount->transform());
        controller->setEnabled(!G);
        controller->changeScriptState(!G);
        controller->setPlayerSetAsChildOfParentState(G);
        controller->setUsingDeviceState(G);
        controller->setUsingGeneralDriveRiderSystem(G);
    }
    record.passengerPhysicallyOnVehicle = true;
    auto* components = passenger->getComponent<playerComponentsManager>();
    // 2. A player's pause menu knows it uses a device; its quick-access bar hides.
    if (isPlayer) {
        if (menuPause* pause = components ? components->getPauseManager() : nullptr)
            pause->usingDeviceState(G);
        showQuickAccessSlots(components, !G);
    }
    // 3. Collider, body and IK.
    if (Collider* body = controller ? controller->mainCollider.get() : nullptr)
        body->setEnabled(!G);
    else if (Collider* own = passenger->getComponent<Collider>())
        own->setEnabled(!G);
    if (Rigidbody* rb = record.mainRigidbody.get()) {
        rb->setIsKinematic(G);
        if (!G) rb->setVelocity(Vector3());
    }
    if (IKSystem* ik = passenger->getComponent<IKSystem>()) ik->setDrivingState(G, &seat, nullptr);
    // 4. Melee weapons, HUD, driver callbacks, footsteps and health.
    if (G) handleMeleeWeaponsOnGetOn(passenger);
    if (isPlayer && components) {
        if (playerHUDManager* HUD = components->getPlayerHUDManager()) {
            if (disablePlayerHUDEnabled) HUD->enableOrDisableHUD(!G);
            HUD->setCurrentVehicleHUD(G ? mount : nullptr);
        }
        if (onDriverSeat) {
            if (G && useEventOnDriverGetOn) eventOnDriverGetOn.invoke(passenger);
            if (!G && useEventOnDriverGetOff) eventOnDriverGetOff.invoke(passenger);
        }
    }
    if (controller) controller->setFootStepManagerState(G);
    if (health* h = components ? components->getHealth() : nullptr) {
        // The health bar above a rider hides while it rides.
        h->setSliderVisibleState(!G);
        h->setDrivingState(G);
    }
    // 5. The head bob rests while mounted, and starts again half a second after getting off;
    // the seat's scale; a first-person rider's body is shown and animated while it rides.
    if (camera) {
        if (G) {
            camera->playOrPauseHeadBob(false);
            camera->stopAllHeadbobMovements();
        } else {
            camera->pauseHeadBodWithDelay(0.5f);
            camera->playOrPauseHeadBob(true);
        }
    }
    if (seat.setNewScaleOnPassenger)
        passenger->transform().setLocalScale(G ? seat.newScaleOnPassenger : Vector3(1, 1, 1));
    if (controller && camera && camera->isFirstPersonActive()) {
        controller->setCharacterMeshGameObjectState(G);
        controller->setAnimatorState(G);
    }
    usingDevicesSystem* devices = record.usingDevicesManager.get();
    if (devices) devices->setUseDeviceButtonEnabledState(true);
    playerActionSystem* actions = components ? components->getPlayerActionSystem() : nullptr;
    if (!actions) actions = passenger->getComponentInChildren<playerActionSystem>();

    Transform& body = passenger->transform();
    if (G) {
        recheckRiderStates(components);
        // 6. On the seat, under the seat parent; the devices user lists only the mount, so the
        // same use that got the rider on gets it off again.
        Transform* parent =
            passengerParent ? passengerParent.get() : seat.vehicleSeatInfo.seatTransform.get();
        body.setParent(parent, false);
        body.setLocalPosition(Vector3());
        body.setLocalRotation(Quaternion::identity());
        if (const Transform* at = seat.vehicleSeatInfo.seatTransform.get())
            body.setPositionAndRotation(at->position(), at->rotation());
        // A driver looks ahead along the mount; a player driver's view starts level behind it.
        // Without the action a player's full-body pivot rides with the camera pivot.
        if (camera && onDriverSeat) {
            camera->lookAngle = Vector2();
            camera->transform().setRotation(transform().rotation());
            if (isPlayer) {
                if (Transform* pivot = camera->pivotCameraTransform.get())
                    pivot->setLocalRotation(Quaternion::identity());
                camera->resetMainCameraTransformLocalPosition();
                camera->resetPivotCameraTransformLocalPosition();
                camera->resetCurrentCameraStateAtOnce();
            }
        }
        if (camera && isPlayer && !withAction)
            camera->setFBAPivotCameraTransformParent(camera->pivotCameraTransform.get());
        if (devices) {
            devices->setCurrentVehicle(mount);
            devices->setDrivingState(true);
            devices->clearDeviceListButOne(mount);
            devices->checkIfSetOriginalShaderToPreviousDeviceFound(mount);
        }
        if (!withAction && seat.useAnimationActionIDOnDriveIdle && actions)
            actions->setNewActionIDExternally(seat.animationActionID);
    } else {
        // 7. Off, beside the mount.
        if (controller) controller->setTemporalVehicle(nullptr);
        if (components && isPlayer && onDriverSeat)
            if (playerHUDManager* HUD = components->getPlayerHUDManager())
                HUD->setCurrentVehicleHUD(nullptr);
        body.setParent(nullptr, true);
        // The exit action has put the rider down already.
        if (!withAction) {
            body.setPosition(nextPlayerPos);
            if (Rigidbody* rb = record.mainRigidbody.get()) rb->setPosition(nextPlayerPos);
        }
        // Off the seat the animator leaves the riding idle.
        if (actions)
            actions->setNewActionIDExternally(
                seat.useAnimationActionIDOnDriveIdle ? resetAnimatorDrivingStateID : 0);
        if (!withAction) {
            // Upright on the rider's own gravity, facing the way the mount faces.
            const gravitySystem* gravity = components ? components->getGravitySystem() : nullptr;
            const Vector3 normal = gravity ? gravity->getCurrentNormal() : Vector3::up();
            body.setRotation(Quaternion::euler(mount->transform().eulerAngles()));
            const Vector3 ahead = Vector3::cross(body.right(), normal);
            if (ahead.sqrMagnitude() > 1e-10f)
                body.setRotation(Quaternion::lookRotation(ahead, normal));
            // The view stands where the rider does, turned the way the mount faces when so set.
            if (camera) {
                camera->transform().setPositionAndRotation(nextPlayerPos, body.rotation());
                if (resetCameraRotationWhenGetOff)
                    IKDrivingSystem::turnCameraTowardHeading(camera, mount->transform());
                if (isPlayer) releaseFullBodyPivot(*camera);
            }
        }
        checkRiderGravityOnGetOff(passenger);
        drawWeaponsCarriedBefore(passenger);
        if (devices) devices->setDrivingState(false);
    }
    // 8. Visibility.
    if (!playerVisibleInVehicle) {
        setBodyVisible(passenger, !G);
        IKDrivingSystem::enableOrDisablePlayerVisibleInVehicle(G, record);
    }
    if (hidePlayerWeaponsWhileDriving && components) {
        if (playerWeaponsManager* weapons = components->getPlayerWeaponsManager())
            weapons->enableOrDisableAllWeaponsMeshes(!G);
        if (meleeWeaponsGrabbedManager* melee = components->getMeleeWeaponsGrabbedManager()) {
            melee->enableOrDisableAllMeleeWeaponMeshesOnCharacterBody(!G);
            melee->enableOrDisableAllMeleeWeaponShieldMeshesOnCharacterBody(!G);
        }
    }
    // 9. Getting off, the seat leaves the lists and, without the action, the camera's full-body
    // pivot comes back to the pivot; getting on without it, the animator is updated and reset.
    if (!G) {
        removePassengerInfo(seat);
        if (!withAction && camera) camera->updateFBAPivotCameraTransformToPivotCameraTransform();
    } else if (!withAction && controller) {
        controller->updateAnimatorExternally();
        controller->resetAnimatorEvenIfFullBodyAwarenessActive();
        // The reset gives the animator its default parameters: the riding idle is set again.
        if (seat.useAnimationActionIDOnDriveIdle && actions)
            actions->setNewActionIDExternally(seat.animationActionID);
    }
    // 10. Remote events and the input router.
    if (useRemoteEventsOnPassengers)
        callRemoteEvents(passenger, G ? remoteEventNameListGetOn : remoteEventNameListGetOff);
    if (isPlayer && onDriverSeat)
        if (inputActionManager* router = mainInputActionManager.get())
            router->enableOrDisableInput(isBeingDriven, passenger);
}

void QRNSimpleRiderSystem::checkRiderGravityOnGetOff(SceneObject* rider) {
    if (!changeDriverGravityWhenGetsOff || !rider) return;
    auto* components = rider->getComponent<playerComponentsManager>();
    gravitySystem* gravity = components ? components->getGravitySystem() : nullptr;
    if (!gravity) gravity = rider->getComponent<gravitySystem>();
    if (!gravity) return;
    Vector3 target = currentNormal;
    if (checkVehicleUpDirectionForGravityOnGetOff) {
        SceneObject* mount =
            customVehicleGameObject ? customVehicleGameObject.get() : vehicleGameObject.get();
        if (mount) target = mount->transform().up();
    }
    const Vector3 riderNormal = gravity->getCurrentNormal();
    if ((target - regularGravity).sqrMagnitude() < 1e-10f ||
        (target - riderNormal).sqrMagnitude() < 1e-10f)
        return;
    if (Vector3::angle(target, riderNormal) > minAngleDifferenceToRegularGravityToChangeWhenGetOff)
        gravity->setNormal(target);
}

void QRNSimpleRiderSystem::startOrStopObjectToOverride(bool) {
    SceneObject* rider = currentRiderGameObject.get();
    if (!rider) return;
    // The rider takes the override seat, added to the lists when absent.
    if (IKVehiclePassengersList.empty()) IKVehiclePassengersList.push_back(IKRiderInfo);
    IKDrivingInformation& seat = IKVehiclePassengersList.front();
    if (!isPassengerAboard(rider)) setPassengerInfo(seat, rider);
    passengerComponents* record = recordOf(rider);
    if (!record) return;
    const bool G = seat.vehicleSeatInfo.seatIsFree;
    passengerIsGettingOn = G;
    seat.vehicleSeatInfo.seatIsFree = !G;
    const bool driverSeat = seat.vehicleSeatInfo.isDriverSeat;
    if (driverSeat) {
        currentPassengerDriverComponents = rider;
        isBeingDriven = G;
    }
    record->passengerOnDriverSeat = driverSeat;
    playerController* controller = record->playerControllerManager.get();
    const bool isPlayer = !controller || !controller->usedByAI;
    SceneObject* object = vehicleGameObject ? vehicleGameObject.get() : &sceneObject();
    if (controller) {
        controller->setDrivingState(G, object, vehicleName, &object->transform());
        controller->setUsingDeviceState(G);
        controller->setUsingGeneralDriveRiderSystem(G);
    }
    record->passengerPhysicallyOnVehicle = true;
    if (G) handleMeleeWeaponsOnGetOn(rider);
    auto* components = rider->getComponent<playerComponentsManager>();
    if (isPlayer) {
        if (menuPause* pause = components ? components->getPauseManager() : nullptr)
            pause->usingDeviceState(G);
        showQuickAccessSlots(components, !G);
    }
    if (isPlayer && components)
        if (playerHUDManager* HUD = components->getPlayerHUDManager())
            if (disablePlayerHUDEnabled) HUD->enableOrDisableHUD(!G);
    if (isPlayer && driverSeat) {
        if (G && useEventOnDriverGetOn) eventOnDriverGetOn.invoke(rider);
        if (!G && useEventOnDriverGetOff) eventOnDriverGetOff.invoke(rider);
    }
    if (controller) controller->setFootStepManagerState(G);
    if (health* h = components ? components->getHealth() : nullptr) {
        h->setSliderVisibleState(!G);
        h->setDrivingState(G);
    }
    usingDevicesSystem* devices = record->usingDevicesManager.get();
    if (devices) devices->setUseDeviceButtonEnabledState(true);
    playerActionSystem* actions = components ? components->getPlayerActionSystem() : nullptr;
    if (!actions) actions = rider->getComponentInChildren<playerActionSystem>();
    playerCamera* camera = record->playerCameraManager.get();
    if (G) {
        recheckRiderStates(components);
        if (devices) {
            devices->setDrivingState(true);
            devices->clearDeviceListButOne(object);
            devices->checkIfSetOriginalShaderToPreviousDeviceFound(object);
        }
        if (seat.useAnimationActionIDOnDriveIdle && actions)
            actions->setNewActionIDExternally(seat.animationActionID);
    } else {
        if (controller) controller->setTemporalVehicle(nullptr);
        if (isPlayer && driverSeat && components)
            if (playerHUDManager* HUD = components->getPlayerHUDManager())
                HUD->setCurrentVehicleHUD(nullptr);
        if (actions)
            actions->setNewActionIDExternally(
                seat.useAnimationActionIDOnDriveIdle ? resetAnimatorDrivingStateID : 0);
        if (isPlayer && camera) releaseFullBodyPivot(*camera);
        if (devices) devices->setDrivingState(false);
    }
    if (hidePlayerWeaponsWhileDriving && components) {
        if (playerWeaponsManager* weapons = components->getPlayerWeaponsManager())
            weapons->enableOrDisableAllWeaponsMeshes(!G);
        if (meleeWeaponsGrabbedManager* melee = components->getMeleeWeaponsGrabbedManager()) {
            melee->enableOrDisableAllMeleeWeaponMeshesOnCharacterBody(!G);
            melee->enableOrDisableAllMeleeWeaponShieldMeshesOnCharacterBody(!G);
        }
    }
    if (!G) {
        removePassengerInfo(seat);
        if (driverSeat) currentPassengerDriverComponents = nullptr;
        if (camera) camera->updateFBAPivotCameraTransformToPivotCameraTransform();
    }
    if (useRemoteEventsOnPassengers)
        callRemoteEvents(rider, G ? remoteEventNameListGetOn : remoteEventNameListGetOff);
    if (isPlayer && driverSeat)
        if (inputActionManager* router = mainInputActionManager.get())
            router->enableOrDisableInput(isBeingDriven, rider);
    // The rider is not parented or placed: it controls the object from where it stands.
    if (objectToOverrideSystem* override = mainObjectToOverrideSystem.get()) {
        override->setCurrentPlayer(rider);
        override->setOverrideControlExternally(isBeingDriven);
    }
}
