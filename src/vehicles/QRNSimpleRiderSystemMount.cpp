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
#include "src/character/gravitySystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/playerController.h"
#include "src/character/playerStatesManager.h"
#include "src/combat/health.h"
#include "src/combat/meleeWeaponsGrabbedManager.h"
#include "src/combat/playerWeaponsManager.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/inputActionManager.h"
#include "src/items/inventoryManager.h"
#include "src/items/inventoryQuickAccessSlotsSystem.h"
#include "src/powers/objectToOverrideSystem.h"
#include "src/vehicles/QRNSimpleRiderSystem.h"
#include "src/vehicles/playerHUDManager.h"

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
    // The lookup runs from components to inventory to slots system and stops at a missing link, so
    // callers may pass null components.
    inventoryManager* inventory = components ? components->getInventoryManager() : nullptr;
    if (inventoryQuickAccessSlotsSystem* slots =
            inventory ? inventory->mainInventoryQuickAccessSlotsSystem.get() : nullptr)
        slots->enableOrDisableQuickAccessSlotsParentOutOfInventory(shown);
}

// Getting on puts the rider's weapons away and ends its aim, grab and scanner modes, its
// gravity power and powers, as using any device does.
void recheckRiderStates(playerComponentsManager* components) {
    if (playerStatesManager* states = components ? components->getPlayerStatesManager() : nullptr)
        states->checkPlayerStates();
}
}  // namespace

// Finds the rider's entry, or null when it has none. The pointer leads into
// weaponsCarriedOnGetOn_, so it holds only until that vector next grows or loses an entry. A null
// rider matches nothing, not even an entry whose own reference is null.
QRNSimpleRiderSystem::weaponsCarriedOnGetOn* QRNSimpleRiderSystem::weaponsCarriedBy(
    SceneObject* rider) {
    for (weaponsCarriedOnGetOn& carried : weaponsCarriedOnGetOn_)
        if (rider && carried.rider.get() == rider) return &carried;
    return nullptr;
}

// Records which weapons the rider has in use, for handleMeleeWeaponsOnGetOn and
// drawWeaponsCarriedBefore to read later. It has to run before the weapons are put away, or the
// flags would come out false. A repeated call overwrites the rider's entry.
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
    carried->meleeWeapons = controller && controller->isPlayerUsingMeleeWeapons();
}

// Relies on the entry made by keepWeaponsCarried; with no entry, or with its melee flag off,
// nothing is touched.
void QRNSimpleRiderSystem::handleMeleeWeaponsOnGetOn(SceneObject* rider) {
    weaponsCarriedOnGetOn* carried = weaponsCarriedBy(rider);
    if (!carried || !carried->meleeWeapons) return;
    // The drop check comes first because it can change the answer of isPlayerUsingMeleeWeapons,
    // which is asked again just below.
    QRN_Utils::checkIfDropThrownWeaponWhenUsingDevice(rider);
    const playerController* controller = rider->getComponent<playerController>();
    auto* components = rider->getComponent<playerComponentsManager>();
    playerStatesManager* states = components ? components->getPlayerStatesManager() : nullptr;
    if (controller && controller->isPlayerUsingMeleeWeapons()) {
        if (states) states->disableGrabMode();
    } else {
        // No melee weapon is in use any more, so drawWeaponsCarriedBefore must not draw one on
        // getting off.
        carried->meleeWeapons = false;
    }
}

// Takes the rider's entry out and draws again what it says was carried, each kind only if its own
// setting allows. The entry goes even when both settings are off, so a second call finds none and
// does nothing.
void QRNSimpleRiderSystem::drawWeaponsCarriedBefore(SceneObject* rider) {
    weaponsCarriedOnGetOn* carried = weaponsCarriedBy(rider);
    if (!carried) return;
    // The copy has to precede the erase, which moves later elements down and leaves the pointer on
    // another rider's entry or past the end.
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

// Carries one rider over to mounted (G true) or back on foot (G false); many settings take G or
// its negation, so getting off reverses getting on. The rider's parts are tested for null before
// use, but passenger itself must not be null. The seat's free flag is not flipped here.
void QRNSimpleRiderSystem::setPassengerOnVehicleState(SceneObject* passenger, Vector3 nextPlayerPos,
                                                      passengerComponents& record,
                                                      IKDrivingInformation& seat, bool G,
                                                      bool isPlayer, bool onDriverSeat,
                                                      bool useActionSystemToEnterExitSeat) {
    playerController* controller = record.playerControllerManager.get();
    SceneObject* mount = vehicleGameObject ? vehicleGameObject.get() : &sceneObject();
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
    // 2. A player's quick-access bar.
    if (isPlayer) showQuickAccessSlots(components, !G);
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
    // 4. Melee weapons, HUD, driver callbacks and health.
    if (G) handleMeleeWeaponsOnGetOn(passenger);
    // This block is for players: an AI rider on the driver seat changes no HUD and raises no
    // driver event.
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
    if (health* h = components ? components->getHealth() : nullptr) h->setDrivingState(G);
    if (controller) controller->setFootStepManagerState(G);
    // 5. The head bob rests while mounted, and starts again half a second after getting off.
    if (playerCamera* camera = record.playerCameraManager.get()) {
        if (G) {
            camera->playOrPauseHeadBob(false);
            camera->stopAllHeadbobMovements();
        } else {
            camera->pauseHeadBodWithDelay(0.5f);
            camera->playOrPauseHeadBob(true);
        }
    }
    if (usingDevicesSystem* devices = record.usingDevicesManager.get())
        devices->setUseDeviceButtonEnabledState(true);

    Transform& body = passenger->transform();
    if (G) {
        // This follows handleMeleeWeaponsOnGetOn on purpose: with the weapons put away first, the
        // rider would seem to hold no melee weapon and its flag would be cleared.
        recheckRiderStates(components);
        // 6. On the seat, under the seat parent; the devices user lists only the mount, so the
        // same use that got the rider on gets it off again.
        Transform* parent =
            passengerParent ? passengerParent.get() : seat.vehicleSeatInfo.seatTransform.get();
        // The zero local pose is the fallback for a seat without a transform. With one, its world
        // pose is applied last, so a shared passengerParent still leaves the rider on its own
        // seat.
        body.setParent(parent, false);
        body.setLocalPosition(Vector3());
        body.setLocalRotation(Quaternion::identity());
        if (const Transform* at = seat.vehicleSeatInfo.seatTransform.get())
            body.setPositionAndRotation(at->position(), at->rotation());
        // A driver looks ahead along the mount; a player driver's view starts level behind it.
        if (playerCamera* camera = record.playerCameraManager.get(); camera && onDriverSeat) {
            camera->lookAngle = Vector2();
            camera->transform().setRotation(transform().rotation());
            // An AI driver's camera gets the look angle and rotation alone; the pivot and the
            // at-once updates are for a player's view.
            if (isPlayer) {
                if (Transform* pivot = camera->pivotCameraTransform.get())
                    pivot->setLocalRotation(Quaternion::identity());
                camera->resetCurrentCameraStateAtOnce();
                camera->configureCameraAndPivotPositionAtOnce();
            }
        }
        if (usingDevicesSystem* devices = record.usingDevicesManager.get()) {
            devices->setCurrentVehicle(mount);
            devices->setDrivingState(true);
            devices->clearDeviceListButOne(mount);
        }
    } else {
        // 7. Off, beside the mount, upright along its heading.
        if (controller) controller->setTemporalVehicle(nullptr);
        if (components && isPlayer && onDriverSeat)
            if (playerHUDManager* HUD = components->getPlayerHUDManager())
                HUD->setCurrentVehicleHUD(nullptr);
        body.setParent(nullptr, true);
        // Off the seat the animator leaves any riding action (no seat here holds a riding idle).
        if (playerActionSystem* actions = components ? components->getPlayerActionSystem() : nullptr)
            actions->setNewActionIDExternally(0);
        // The exit action has put the rider down already.
        if (!useActionSystemToEnterExitSeat) {
            // The transform and the physics body are given the same place, so the two agree.
            body.setPosition(nextPlayerPos);
            if (Rigidbody* rb = record.mainRigidbody.get()) rb->setPosition(nextPlayerPos);
            const gravitySystem* gravity = components ? components->getGravitySystem() : nullptr;
            const Vector3 normal = gravity ? gravity->getCurrentNormal() : Vector3::up();
            Vector3 heading = mount->transform().forward();
            // Takes the part along the normal out of the mount's forward, so the rider does not
            // lean. With normal (0, 1, 0) and forward (0, 0.6, 0.8) the dot is 0.6 and the heading
            // becomes (0, 0, 0.8).
            heading = heading - normal * Vector3::dot(heading, normal);
            // A mount facing straight along the normal leaves almost no heading to build a
            // rotation from; the rider then keeps the rotation it has.
            if (heading.sqrMagnitude() > 1e-6f)
                body.setRotation(Quaternion::lookRotation(heading, normal));
            // The view stands where the rider does, turned the way the mount faces when so set.
            if (playerCamera* camera = record.playerCameraManager.get()) {
                // The camera takes the body's rotation, so this has to follow the heading step.
                camera->transform().setPositionAndRotation(nextPlayerPos, body.rotation());
                if (resetCameraRotationWhenGetOff)
                    IKDrivingSystem::turnCameraTowardHeading(camera, mount->transform());
            }
        }
        // Gravity may change only after the rider has been stood up by its old normal. This and
        // the drawing of weapons also run when an exit action placed the rider.
        checkRiderGravityOnGetOff(passenger);
        drawWeaponsCarriedBefore(passenger);
        if (usingDevicesSystem* devices = record.usingDevicesManager.get())
            devices->setDrivingState(false);
    }
    // 8. Visibility.
    if (!playerVisibleInVehicle) setBodyVisible(passenger, !G);
    // The meshes come back through the same setting that hid them, so it has to hold the same
    // value on getting on and off.
    if (hidePlayerWeaponsWhileDriving && components) {
        if (playerWeaponsManager* weapons = components->getPlayerWeaponsManager())
            weapons->enableOrDisableAllWeaponsMeshes(!G);
        if (meleeWeaponsGrabbedManager* melee = components->getMeleeWeaponsGrabbedManager()) {
            melee->enableOrDisableAllMeleeWeaponMeshesOnCharacterBody(!G);
            melee->enableOrDisableAllMeleeWeaponShieldMeshesOnCharacterBody(!G);
        }
    }
    // 9. The seat leaves the lists on getting off.
    if (!G) removePassengerInfo(seat);
    // 10. Remote events and the input router.
    if (useRemoteEventsOnPassengers)
        callRemoteEvents(passenger, G ? remoteEventNameListGetOn : remoteEventNameListGetOff);
    // After step 9 neither record nor seat is used, as removePassengerInfo may have dropped them.
    // The router follows isBeingDriven rather than G, and this method only reads that flag, so it
    // has to be up to date before the call.
    if (isPlayer && onDriverSeat)
        if (inputActionManager* router = mainInputActionManager.get())
            router->enableOrDisableInput(isBeingDriven, passenger);
}

// Gives a rider leaving a mount the mount's normal when that differs enough from its own. The
// gravity system is looked for through the components manager first, then on the rider itself;
// without one nothing happens.
void QRNSimpleRiderSystem::checkRiderGravityOnGetOff(SceneObject* rider) {
    if (!changeDriverGravityWhenGetsOff || !rider) return;
    auto* components = rider->getComponent<playerComponentsManager>();
    gravitySystem* gravity = components ? components->getGravitySystem() : nullptr;
    if (!gravity) gravity = rider->getComponent<gravitySystem>();
    if (!gravity) return;
    // This target stands unless the setting asks for a mount object's up axis and such an object
    // is set.
    Vector3 target = currentNormal;
    if (checkVehicleUpDirectionForGravityOnGetOff) {
        SceneObject* mount =
            customVehicleGameObject ? customVehicleGameObject.get() : vehicleGameObject.get();
        if (mount) target = mount->transform().up();
    }
    const Vector3 riderNormal = gravity->getCurrentNormal();
    // The limit applies to a squared length, so 1e-10 means a difference shorter than 1e-5. A
    // target that matches regularGravity or the rider's present normal leaves the rider as it is.
    if ((target - regularGravity).sqrMagnitude() < 1e-10f ||
        (target - riderNormal).sqrMagnitude() < 1e-10f)
        return;
    // With regularGravity and the rider's normal at (0, 1, 0), a mount on a wall with up (1, 0, 0)
    // is 90 degrees off: a minimum of 45 lets the normal change, one of 120 does not.
    if (Vector3::angle(target, riderNormal) > minAngleDifferenceToRegularGravityToChangeWhenGetOff)
        gravity->setNormal(target);
}

// Toggles the rider's control of the object. The unnamed argument has no effect: the direction is
// read from the seat's free flag, so a call on a free seat takes control and one on a taken seat
// gives it back.
void QRNSimpleRiderSystem::startOrStopObjectToOverride(bool) {
    SceneObject* rider = currentRiderGameObject.get();
    if (!rider) return;
    // The rider takes the override seat, added to the lists when absent.
    if (IKVehiclePassengersList.empty()) IKVehiclePassengersList.push_back(IKRiderInfo);
    IKDrivingInformation& seat = IKVehiclePassengersList.front();
    // The rider has to be in the lists before recordOf looks for it. A missing record returns
    // before the seat flag flips, so that flag and isBeingDriven stay as they were.
    if (!isPassengerAboard(rider)) setPassengerInfo(seat, rider);
    passengerComponents* record = recordOf(rider);
    if (!record) return;
    const bool G = seat.vehicleSeatInfo.seatIsFree;
    passengerIsGettingOn = G;
    seat.vehicleSeatInfo.seatIsFree = !G;
    const bool driverSeat = seat.vehicleSeatInfo.isDriverSeat;
    // For a seat other than the driver's, isBeingDriven is left alone, and the override call at
    // the end passes on whatever it held.
    if (driverSeat) {
        currentPassengerDriverComponents = rider;
        isBeingDriven = G;
    }
    record->passengerOnDriverSeat = driverSeat;
    playerController* controller = record->playerControllerManager.get();
    const bool isPlayer = !controller || !controller->usedByAI;
    SceneObject* object = vehicleGameObject ? vehicleGameObject.get() : &sceneObject();
    if (controller) {
        // The controller learns what it drives as in setPassengerOnVehicleState, but it is not
        // disabled, and the collider and body are left alone, because the rider stays where it
        // stands.
        controller->setDrivingState(G, object, vehicleName, &object->transform());
        controller->setUsingDeviceState(G);
        controller->setUsingGeneralDriveRiderSystem(G);
        if (!G) controller->setTemporalVehicle(nullptr);
    }
    record->passengerPhysicallyOnVehicle = true;
    if (G) handleMeleeWeaponsOnGetOn(rider);
    auto* components = rider->getComponent<playerComponentsManager>();
    if (isPlayer) showQuickAccessSlots(components, !G);
    if (isPlayer && components)
        if (playerHUDManager* HUD = components->getPlayerHUDManager()) {
            if (disablePlayerHUDEnabled) HUD->enableOrDisableHUD(!G);
            if (!G && driverSeat) HUD->setCurrentVehicleHUD(nullptr);
        }
    if (isPlayer && driverSeat) {
        if (G && useEventOnDriverGetOn) eventOnDriverGetOn.invoke(rider);
        if (!G && useEventOnDriverGetOff) eventOnDriverGetOff.invoke(rider);
    }
    if (health* h = components ? components->getHealth() : nullptr) h->setDrivingState(G);
    if (controller) controller->setFootStepManagerState(G);
    if (G) recheckRiderStates(components);
    // This is the last use of the record, so it comes ahead of removePassengerInfo, which may drop
    // it.
    if (usingDevicesSystem* devices = record->usingDevicesManager.get()) {
        devices->setUseDeviceButtonEnabledState(true);
        if (G) devices->clearDeviceListButOne(object);
        devices->setDrivingState(G);
    }
    if (!G) {
        removePassengerInfo(seat);
        if (driverSeat) currentPassengerDriverComponents = nullptr;
    }
    if (useRemoteEventsOnPassengers)
        callRemoteEvents(rider, G ? remoteEventNameListGetOn : remoteEventNameListGetOff);
    if (isPlayer && driverSeat)
        if (inputActionManager* router = mainInputActionManager.get())
            router->enableOrDisableInput(isBeingDriven, rider);
    // The rider is not parented or placed: it controls the object from where it stands.
    if (objectToOverrideSystem* override = mainObjectToOverrideSystem.get()) {
        // The override system is told who the rider is before it is told whether control is on.
        // Both calls also run on release, when isBeingDriven is false for the driver seat.
        override->setCurrentPlayer(rider);
        override->setOverrideControlExternally(isBeingDriven);
    }
}
