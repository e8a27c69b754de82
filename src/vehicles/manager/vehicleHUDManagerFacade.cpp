// The facade of the hub: HUD texts, world services and the vehicle's input handlers, which the
// vehicle's router binds by name.
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "src/ai/friendListManager.h"
#include "src/character/playerComponentsManager.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/vehicleController.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "src/vehicles/manager/vehicleDamageReceiver.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "src/vehicles/routes/vehicleAINavMesh.h"
#include "src/vehicles/weapons/vehicleWeaponSystem.h"

namespace {
// The shortest text that reads back as the same float (120 -> "120", 82.5 -> "82.5").
std::string shortFloat(float value) {
    // to_chars writes no terminating zero, so the string is cut at the returned end. The shortest
    // form of a float fits easily into 32 characters, which is why the error code is not looked
    // at.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
}  // namespace

// The two numbers are formatted differently: a speed of 82.5 with a maximum of 120 shows as "83 /
// 120", while a maximum of 82.5 would keep its decimal. A speed of -2.5 shows as -3.
void vehicleHUDManager::getSpeed(float speed, float maxSpeed) {
    engine::Text* text = currentSpeed.get();
    if (!text) return;
    // No decimals, halves away from zero.
    text->text =
        std::to_string(static_cast<long>(std::lround(speed))) + " / " + shortFloat(maxSpeed);
}

// The event and the call to friends have separate switches, so the horn can call friends even with
// its event turned off.
void vehicleHUDManager::activateHorn() {
    if (useHornEvent) hornEvent.invoke();
    callToFriends();
}

void vehicleHUDManager::callToFriends() {
    if (!useHornToCallFriends) return;
    // Each link from the driver to the friend list may be missing. An undriven vehicle, or a
    // driver without the components manager, ends the call quietly.
    SceneObject* driver = getCurrentDriver();
    auto* registry = driver ? driver->getComponent<playerComponentsManager>() : nullptr;
    friendListManager* friends = registry ? registry->getFriendListManager() : nullptr;
    if (!friends) return;
    if (callOnlyFoundFriends)
        friends->callToFriends();
    else
        friends->findFriendsInRadius(radiusToCallFriends);
}

void vehicleHUDManager::useJumpPlatform(Vector3 direction) {
    if (useJumpPlatformEvents) jumpPlatformEvent.invoke(direction);
}

void vehicleHUDManager::useJumpPlatformParable(Vector3 direction) {
    if (useJumpPlatformEvents) jumpPlatformParableEvent.invoke(direction);
}

// On release newJumpPower is ignored, as the listeners of the second event are expected to restore
// the power without being given a number.
void vehicleHUDManager::useJumpPlatformWithKeyButton(bool state, float newJumpPower) {
    if (!useJumpPlatformEvents) return;
    if (state)
        setNewJumpPowerEvent.invoke(newJumpPower);
    else
        setOriginalJumpPowerEvent.invoke();
}

// Like the other methods that pass a call on to the controller, this does nothing when the vehicle
// has none.
void vehicleHUDManager::startBrakeVehicleToStopCompletely() {
    if (vehicleController* c = mainVehicleController.get()) c->startBrakeVehicleToStopCompletely();
}
void vehicleHUDManager::endBrakeVehicleToStopCompletely() {
    if (vehicleController* c = mainVehicleController.get()) c->endBrakeVehicleToStopCompletely();
}
// Without a controller the answer is 0, which a caller cannot tell from a vehicle standing still.
float vehicleHUDManager::getCurrentSpeed() {
    vehicleController* c = mainVehicleController.get();
    return c ? c->getCurrentSpeed() : 0;
}
void vehicleHUDManager::passengerGettingOnOff() {
    if (vehicleController* c = mainVehicleController.get()) c->passengerGettingOnOff();
}
void vehicleHUDManager::changeVehicleState() {
    if (vehicleController* c = mainVehicleController.get()) c->changeVehicleState();
}
void vehicleHUDManager::setNewMainCameraTransform(Transform* newTransform) {
    if (vehicleController* c = mainVehicleController.get()) c->setNewMainCameraTransform(newTransform);
}
void vehicleHUDManager::setNewPlayerCameraTransform(Transform* newTransform) {
    if (vehicleController* c = mainVehicleController.get())
        c->setNewPlayerCameraTransform(newTransform);
}
void vehicleHUDManager::setUseForwardDirectionForCameraDirectionState(bool state) {
    if (vehicleController* c = mainVehicleController.get())
        c->setUseForwardDirectionForCameraDirectionState(state);
}
void vehicleHUDManager::setUseRightDirectionForCameraDirectionState(bool state) {
    if (vehicleController* c = mainVehicleController.get())
        c->setUseRightDirectionForCameraDirectionState(state);
}
void vehicleHUDManager::setAddExtraRotationPausedState(bool state) {
    if (vehicleController* c = mainVehicleController.get()) c->setAddExtraRotationPausedState(state);
}

// The flag follows the argument alone: it is set even when no camera controller was found to do
// the parenting, and a null parent clears it.
void vehicleHUDManager::setVehicleAndCameraParent(Transform* newParent) {
    if (vehicleCameraController* camera = getVehicleCameraController())
        camera->setVehicleAndCameraParent(newParent);
    vehicleSetAsChildOfParent = newParent != nullptr;
}

// The camera is reached through the rider system, so a vehicle without one has no camera here
// either. Callers must be ready for null.
vehicleCameraController* vehicleHUDManager::getVehicleCameraController() const {
    const IKDrivingSystem* rider = IKDrivingManager.get();
    return rider ? rider->vehicleCameraManager.get() : nullptr;
}

// Searches the vehicle and its children anew on each call, so a caller that needs it every frame
// does better to keep the result.
vehicleAINavMesh* vehicleHUDManager::getAIVehicleNavmesh() const {
    return sceneObject().getComponentInChildren<vehicleAINavMesh>();
}

void vehicleHUDManager::inputEjectWithFreeFloatingMode() {
    if (isBeingDriven && canEjectFromVehicle) ejectFromVehicleWithFreeFloatingMode();
}

// Matters only while the cursor is free: holding the button lets the camera turn again, and
// releasing it pauses the camera once more.
void vehicleHUDManager::inputHoldOrReleaseSecondaryButton(bool holdingButton) {
    if (!isBeingDriven || !canUnlockCursor || !cursorUnlocked) return;
    if (vehicleCameraController* camera = getVehicleCameraController())
        camera->cameraPaused = !holdingButton;
}

bool vehicleHUDManager::checkIfDetectSurfaceBelongToVehicle(Collider* surfaceFound) const {
    // Needed before the loop, because a null argument would compare equal to an empty ref in the
    // list.
    if (!surfaceFound) return false;
    for (const Ref<Collider>& part : colliderParts)
        if (part.get() == surfaceFound) return true;
    return false;
}

// The argument is a factor and not a speed: 0.5 takes a velocity of 20 down to 10, 1 changes
// nothing and 0 stops the body.
void vehicleHUDManager::setReducedVehicleSpeed(float newValue) {
    if (Rigidbody* body = mainRigidbody.get()) body->setVelocity(body->velocity() * newValue);
}

// The flag holds the opposite of the argument and is written even when there is no rider system or
// trigger to switch.
void vehicleHUDManager::setVehicleInteractionTriggerState(bool state) {
    if (IKDrivingSystem* rider = IKDrivingManager.get())
        if (Collider* trigger = rider->getMainCollider()) trigger->setEnabled(state);
    interactionDisabledOnVehicle = !state;
}

// The first entry with the name wins. Null means either that the name is unknown or that its entry
// has no source assigned.
AudioSource* vehicleHUDManager::getAudioSourceElement(const std::string& name) const {
    for (const audioSourceInfo& entry : audioSourceList)
        if (entry.audioSourceName == name) return entry.audioSource.get();
    return nullptr;
}

void vehicleHUDManager::setNewVehicleGravityForce(float newValue) {
    if (vehicleGravityControl* gravity = vehicleGravitymanager.get())
        gravity->setNewGravityForce(newValue);
}

void vehicleHUDManager::setOriginalGravityForce() {
    if (vehicleGravityControl* gravity = vehicleGravitymanager.get())
        gravity->setOriginalGravityForce();
}

// Rebuilds two lists that belong together by index. The layers are read as they are now, so
// running this after the parts were moved to another layer would record that layer as the original
// one.
void vehicleHUDManager::setColliderList() {
    colliderParts.clear();
    colliderLayerIndexParts.clear();
    for (Collider* collider : sceneObject().getComponentsInChildren<Collider>(true))
        if (!collider->isTrigger()) {
            // Both pushes must stay paired: setVehicleOriginalListLayer gives collider i the layer
            // stored at i.
            colliderParts.push_back(collider);
            colliderLayerIndexParts.push_back(collider->sceneObject().layer());
        }
}

// The list is built from empty, so it can be run again after parts were added or removed. The
// search starts at the rider system's object when there is one, and otherwise at the hub's own
// object.
void vehicleHUDManager::setVehicleDamageReceivers() {
    vehicleDamageReceiverList.clear();
    const IKDrivingSystem* rider = IKDrivingManager.get();
    const SceneObject& root = rider ? rider->sceneObject() : sceneObject();
    for (vehicleDamageReceiver* receiver :
         root.getComponentsInChildren<vehicleDamageReceiver>(true)) {
        // Gives the receiver its way back to this hub along with the vehicle object.
        receiver->setVehicle(&sceneObject(), this);
        // Handed over at this moment, so a later change of the hub's setting reaches the receivers
        // through this method when it is run again.
        receiver->ignoreUseHealthAmountOnSpot = ignoreUseHealthAmountOnSpot;
        vehicleDamageReceiverList.push_back(receiver);
    }
}

void vehicleHUDManager::inputGetOffFromVehicle() {
    if (!isBeingDriven) return;
    if (IKDrivingSystem* rider = IKDrivingManager.get()) rider->getOffFromVehicle();
}

// Asks for a driver and for the ejection permission, while getting off above needs only the
// driver.
void vehicleHUDManager::inputEject() {
    if (isBeingDriven && canEjectFromVehicle) ejectFromVehicle();
}

// No test of isBeingDriven is made here, unlike in the get-off and eject handlers. The same holds
// for turbo, ignition, horn and brake below, which leave that decision to the controller.
void vehicleHUDManager::inputJump() {
    if (vehicleController* c = mainVehicleController.get()) c->inputJump();
}
void vehicleHUDManager::inputHoldOrReleaseJump(bool holdingButton) {
    if (vehicleController* c = mainVehicleController.get())
        c->inputHoldOrReleaseJump(holdingButton);
}
void vehicleHUDManager::inputHoldOrReleaseTurbo(bool holdingButton) {
    if (vehicleController* c = mainVehicleController.get())
        c->inputHoldOrReleaseTurbo(holdingButton);
}
void vehicleHUDManager::inputSetTurnOnState() {
    if (vehicleController* c = mainVehicleController.get()) c->inputSetTurnOnState();
}
void vehicleHUDManager::inputHorn() {
    if (vehicleController* c = mainVehicleController.get()) c->inputHorn();
}
void vehicleHUDManager::inputHoldOrReleaseBrake(bool holdingButton) {
    if (vehicleController* c = mainVehicleController.get())
        c->inputHoldOrReleaseBrake(holdingButton);
}

// Reads the controller's present input value; with no controller it reports 0, the same as no
// input.
float vehicleHUDManager::getHorizontalAxis() const {
    const vehicleController* c = mainVehicleController.get();
    return c ? c->horizontalAxis : 0;
}
float vehicleHUDManager::getVerticalAxis() const {
    const vehicleController* c = mainVehicleController.get();
    return c ? c->verticalAxis : 0;
}

void vehicleHUDManager::setPlayerCameraParentAndPosition(Transform* mainCamera,
                                                         playerCamera* camera) {
    IKDrivingSystem* rider = IKDrivingManager.get();
    if (!rider) return;
    // Comes before the weapons are updated, since they are given the camera transform that is
    // current after this call.
    rider->setPlayerCameraParentAndPosition(mainCamera, camera);
    // The weapons aim with the vehicle camera's state again.
    vehicleWeaponSystem* weapons = weaponsManager.get();
    if (vehicleCameraController* view = rider->vehicleCameraManager.get();
        view && weapons && weapons->weaponsEnabled)
        weapons->getCameraInfo(view->getCurrentCameraTransform(),
                               view->currentState.useRotationInput);
}

// The current camera state has to permit a free cursor, otherwise nothing changes, not even when
// the cursor is to be locked. disableUnlockedCursor does not ask the camera state.
void vehicleHUDManager::setUnlockCursorState(bool state) {
    IKDrivingSystem* rider = IKDrivingManager.get();
    vehicleCameraController* camera = rider ? rider->vehicleCameraManager.get() : nullptr;
    if (!camera || !camera->currentState.canUnlockCursor) return;
    // Set ahead of the rider system's call and taken back if that call returns false, so the flag
    // does not claim a free cursor that was refused.
    cursorUnlocked = state;
    if (!rider->setUnlockCursorState(state)) cursorUnlocked = false;
}

// Locks the cursor again when somebody gets on or off or is ejected. It also tells the rider
// system when the cursor was locked already.
void vehicleHUDManager::disableUnlockedCursor() {
    if (!canUnlockCursor) return;
    cursorUnlocked = false;
    if (IKDrivingSystem* rider = IKDrivingManager.get()) rider->setUnlockCursorState(false);
}

void vehicleHUDManager::inputShowControlsMenu() {
    if (!isBeingDriven) return;
    // The wanted state is the opposite of the rider system's own flag, so the hub keeps no second
    // copy that could drift from it.
    if (IKDrivingSystem* rider = IKDrivingManager.get())
        rider->inputOpenOrCloseControlsMenu(!rider->controlsMenuOpened);
}

// Two permissions are involved: the hub's own is tested here, and that of the camera state inside
// setUnlockCursorState.
void vehicleHUDManager::inputUnLockCursor() {
    if (isBeingDriven && canUnlockCursor) setUnlockCursorState(!cursorUnlocked);
}

SceneObject* vehicleHUDManager::getPlaceToShootGameObjectWithHealthManagement() {
    Transform* place = placeToShoot.get();
    return place ? &place->sceneObject() : nullptr;
}
