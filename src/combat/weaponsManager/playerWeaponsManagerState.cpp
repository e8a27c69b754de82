// The weapons manager's state queries that reach the character's other parts: the motor, the
// camera, the IK hub, the close-combat system and the grab and device systems.
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/IKSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/heldWeapon/weaponTransformInfoSystem.h"
#include "src/combat/melee/closeCombat/closeCombatSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

namespace {

// The manager's own camera reference wins and the character's registry is the fallback. Null means
// neither has one, and the methods below each choose their own answer for that case.
playerCamera* cameraOf(const playerWeaponsManager& manager) {
    if (playerCamera* camera = manager.playerCameraManager.get()) return camera;
    playerComponentsManager* registry = manager.characterRegistry();
    return registry ? registry->getPlayerCamera() : nullptr;
}

}  // namespace

// Asks the camera afresh and stores the result in isThirdPersonView. Mind the opposite senses: a
// return of true means first person, and the stored flag is then false. firstPersonActive is read
// only when there is no camera, and it is not updated here.
bool playerWeaponsManager::checkTypeView() {
    const playerCamera* camera = cameraOf(*this);
    const bool firstPerson = camera ? camera->isFirstPersonActive() : firstPersonActive;
    isThirdPersonView = !firstPerson;
    return firstPerson;
}

// Using a device, editing attachments or carrying a physical object makes the character busy in
// every case. Menus are looked at last, because turn-based combat makes an exception for them.
bool playerWeaponsManager::playerIsBusy() const {
    const playerController* motor = playerControllerManager.get();
    if (motor && motor->isUsingDevice()) return true;
    // The grab component reports a carried physical object here as it takes and drops one.
    if (editingWeaponAttachments || carryingPhysicalObject) return true;
    // Asks the grab component directly as well, so a carried object counts even when
    // carryingPhysicalObject here is not set.
    if (playerComponentsManager* registry = characterRegistry())
        if (const grabObjects* grab = registry->getGrabObjects();
            grab && grab->carryingPhysicalObject)
            return true;
    // During a turn-based action an open menu does not count as busy, but the checks above have
    // already had their say: using a device still returns true.
    if (turnBasedCombatActionActive) return false;
    return motor && (motor->isUsingSubMenu() || motor->isPlayerMenuActive());
}

// Only a close-combat attack in progress blocks input. A character without a registry or without a
// close-combat system is free to use its weapons.
bool playerWeaponsManager::canUseInput() const {
    playerComponentsManager* registry = characterRegistry();
    const closeCombatSystem* combat = registry ? registry->getCloseCombatSystem() : nullptr;
    return !(combat && combat->isAttackInProcess());
}

// A dead character cannot move, whatever the controller's own movement state says. Without a
// controller the last known value is kept.
void playerWeaponsManager::updateCanMoveValue() {
    const playerController* motor = playerControllerManager.get();
    canMove = motor ? !motor->isPlayerDead() && motor->canPlayerMove() : canMove;
}

// Ladders and wall running count as ground here, so a weapon rule that asks for ground also holds
// on them while playerOnGround is false.
bool playerWeaponsManager::isPlayerOnGroundForWeapons() const {
    if (playerOnGround) return true;
    const playerController* motor = playerControllerManager.get();
    return motor && (motor->isLadderFound() || motor->isWallRunningActive());
}

bool playerWeaponsManager::isPlayerMoving() const {
    const playerController* motor = playerControllerManager.get();
    return motor && motor->isPlayerMoving(0);
}

bool playerWeaponsManager::isPlayerCrouching() const {
    const playerController* motor = playerControllerManager.get();
    return motor && motor->isCrouching();
}

bool playerWeaponsManager::isActionActiveInPlayer() const {
    const playerController* motor = playerControllerManager.get();
    return motor && motor->isActionActive();
}

bool playerWeaponsManager::isObstacleToAvoidMovementFound() const {
    const playerController* motor = playerControllerManager.get();
    return motor && motor->isObstacleToAvoidMovementFound();
}

// Passes one crouch request to the controller. quickDrawWeaponThirdPersonAction() uses it to stand
// a crouching character up and then asks the controller again, since the request may not succeed.
void playerWeaponsManager::activateCrouch() {
    if (playerController* motor = playerControllerManager.get()) motor->crouch();
}

// Without a controller the normal is straight up, as on level ground, so callers get a usable
// direction and not a zero vector.
Vector3 playerWeaponsManager::getCurrentNormal() const {
    const playerController* motor = playerControllerManager.get();
    return motor ? motor->getCurrentNormal() : Vector3::up();
}

void playerWeaponsManager::externalForce(Vector3 force) {
    if (playerController* motor = playerControllerManager.get()) motor->externalForce(force);
}

// The controller gets the new ID before updateWeaponID() is called, so that the update does not
// work from the previous weapon's ID. The manager's copy is set even without a controller.
void playerWeaponsManager::setCurrentWeaponID(int value) {
    currentWeaponID = value;
    if (playerController* motor = playerControllerManager.get()) {
        motor->setCurrentWeaponID(value);
        motor->updateWeaponID();
    }
}

void playerWeaponsManager::setUsingNewWeaponID(bool state) {
    usingNewWeaponID = state;
    if (playerController* motor = playerControllerManager.get()) motor->setUsingNewWeaponID(state);
}

void playerWeaponsManager::setCurrentCrouchID(int value) {
    currentCrouchID = value;
    if (playerController* motor = playerControllerManager.get())
        motor->setCurrentCrouchIDValue(value);
}

// Asks the camera each time and changes no state, whereas checkTypeView() also refreshes
// isThirdPersonView. The stored firstPersonActive answers only when no camera is found.
bool playerWeaponsManager::isFirstPersonActive() const {
    const playerCamera* camera = cameraOf(*this);
    return camera ? camera->isFirstPersonActive() : firstPersonActive;
}

// Goes through weaponsInUse(), so a pair has both weapons stamped and holstered spares are left
// alone.
void playerWeaponsManager::setLastTimeMoved() {
    for (IKWeaponSystem* weapon : weaponsInUse()) weapon->setLastTimeMoved();
}

void playerWeaponsManager::enableOrDisableIKOnHands(bool state) {
    for (IKWeaponSystem* weapon : weaponsInUse()) weapon->enableOrDisableIKOnHands(state);
}

bool playerWeaponsManager::isCameraPlacedInFirstPerson() const {
    const playerCamera* camera = cameraOf(*this);
    return camera ? camera->isFirstPersonActive() : firstPersonActive;
}

engine::Camera* playerWeaponsManager::getMainCamera() {
    playerCamera* camera = cameraOf(*this);
    return camera ? camera->getMainCamera() : nullptr;
}

// Without a camera the size is zero, so a caller that divides by it must check first.
Vector2 playerWeaponsManager::getMainCanvasSizeDelta() const {
    const playerCamera* camera = cameraOf(*this);
    return camera ? camera->getMainCanvasSizeDelta() : Vector2::zero();
}

bool playerWeaponsManager::isUsingScreenSpaceCamera() const {
    const playerCamera* camera = cameraOf(*this);
    return camera && camera->isUsingScreenSpaceCamera();
}

void playerWeaponsManager::setShotCameraNoise(Vector2 noiseAmount) {
    if (playerCamera* camera = cameraOf(*this)) camera->setShotCameraNoise(noiseAmount);
}

void playerWeaponsManager::setShotCameraNoiseWithDuration(Vector2 noiseAmount, float duration) {
    if (playerCamera* camera = cameraOf(*this))
        camera->setShotCameraNoiseWithDuration(noiseAmount, duration);
}

// Reads the single-weapon flag. A pair keeps separate flags for each hand, which
// currentDualWeaponWithHandsInPosition() reads.
bool playerWeaponsManager::currentWeaponWithHandsInPosition() const {
    const IKWeaponSystem* weapon = currentIKWeapon.get();
    return weapon && weapon->thirdPersonWeaponInfo.handsInPosition;
}

// Both the weapon and the record inside it depend on the hand: the right weapon is asked about its
// right-hand record and the left weapon about its left-hand one. An empty hand counts as not in
// position.
bool playerWeaponsManager::currentDualWeaponWithHandsInPosition(bool isRightWeapon) const {
    const IKWeaponSystem* weapon =
        isRightWeapon ? currentRightIKWeapon.get() : currentLeftIkWeapon.get();
    if (!weapon) return false;
    const IKWeaponSystem::IKWeaponInfo& third = weapon->thirdPersonWeaponInfo;
    return isRightWeapon ? third.rightHandDualWeaopnInfo.handsInPosition
                         : third.leftHandDualWeaponInfo.handsInPosition;
}

void playerWeaponsManager::setLastTimeUsed() {
    lastTimeWeaponUsed = engine::Time::time();
}

// Looks on the manager's own object first and falls back to the character's registry, so it also
// works when the IK component sits on another object. The mount point getters below pass a null on
// to their callers.
IKSystem* playerWeaponsManager::getIKSystem() const {
    if (IKSystem* ik = sceneObject().getComponent<IKSystem>()) return ik;
    playerComponentsManager* registry = characterRegistry();
    return registry ? registry->getIKSystem() : nullptr;
}

Transform* playerWeaponsManager::getRightHandMountPoint() const {
    const IKSystem* ik = getIKSystem();
    return ik ? ik->getRightHandMountPoint() : nullptr;
}

Transform* playerWeaponsManager::getLeftHandMountPoint() const {
    const IKSystem* ik = getIKSystem();
    return ik ? ik->getLeftHandMountPoint() : nullptr;
}

// Reaches only the single current weapon; the separate references for the two hands of a pair are
// not touched.
void playerWeaponsManager::setPivotPointRotationActiveOnCurrentWeaponState(bool state) {
    if (IKWeaponSystem* weapon = currentIKWeapon.get()) weapon->pivotPointRotationActive = state;
}

void playerWeaponsManager::resetWeaponHandIKWeight() {
    if (IKSystem* ik = getIKSystem()) ik->resetWeaponHandIKWeight();
}

// Covers the whole weapon list, not only the weapons in use, so holstered ones are updated too.
// Weapons without the component that stores their transforms are skipped. Each gets the same
// currentOffsetParentThirdPerson, which must be set beforehand.
void playerWeaponsManager::setCurrentOffsetParentOnThirdPersonOnAllWeapons() {
    for (const Ref<IKWeaponSystem>& weapon : weaponsList)
        if (weapon)
            if (auto* stored = weapon->sceneObject().getComponent<weaponTransformInfoSystem>())
                stored->setCurrentOffsetParentOnThirdPersonWithOffsetValue(
                    currentOffsetParentThirdPerson);
}

// Also runs over the whole list and skips weapons without stored transforms. Each weapon adjusts
// its own draw and holster position, so no shared value is passed.
void playerWeaponsManager::adjustDrawKeepPositionToWeaponPositionOnAllWeapons() {
    for (const Ref<IKWeaponSystem>& weapon : weaponsList)
        if (weapon)
            if (auto* stored = weapon->sceneObject().getComponent<weaponTransformInfoSystem>())
                stored->adjustDrawKeepPositionToWeaponPosition();
}
