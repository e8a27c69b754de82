// The simple questions and switches other subsystems put to the weapons manager: weapon meshes
// hidden by vehicles and powers, the jump poses the controller asks for, the firing and reload
// flags the firearms set, and the movement overrides a carried weapon asks of the controller.
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

// With a pair in use either hand's name matches and currentWeaponName is not consulted; with a
// single weapon only currentWeaponName counts. The comparison is exact, so an empty argument
// matches a carried weapon whose name is empty.
bool playerWeaponsManager::isPlayerUsingWeapon(const std::string& weaponNameToCheck) const {
    if (usingDualWeapon)
        return weaponNameToCheck == currentRighWeaponName ||
               weaponNameToCheck == currentLeftWeaponName;
    return weaponNameToCheck == currentWeaponName;
}

bool playerWeaponsManager::isPlayerOnZeroGravityMode() const {
    const playerController* controller = playerControllerManager.get();
    return controller && controller->isPlayerOnZeroGravityMode();
}

// Reads the single-weapon reference even while a pair is in use, so the hands' own firearms play
// no part here. The result is null when no firearm is selected, and callers have to test for that.
Transform* playerWeaponsManager::getCurrentWeaponTransform() const {
    playerWeaponSystem* firearm = currentWeaponSystem.get();
    return firearm ? &firearm->transform() : nullptr;
}

// The character object is found through its controller, so without a controller there is no answer
// even though the manager itself sits on an object.
SceneObject* playerWeaponsManager::getPlayerGameObject() const {
    playerController* controller = playerControllerManager.get();
    return controller ? &controller->sceneObject() : nullptr;
}

playerComponentsManager* playerWeaponsManager::registryOn(const SceneObject& object) const {
    return registryCache.first(object);
}

// The registry on the controller's object comes first. The manager's own object is the fallback,
// both when there is no controller and when the controller's object carries no registry. The
// result can still be null.
playerComponentsManager* playerWeaponsManager::characterRegistry() const {
    if (SceneObject* player = getPlayerGameObject())
        if (playerComponentsManager* registry = registryOn(*player)) return registry;
    return registryOn(sceneObject());
}

SceneObject* playerWeaponsManager::getPlayerManagersParentGameObject() const {
    const playerController* controller = playerControllerManager.get();
    return controller ? controller->getPlayerManagersParentGameObject() : nullptr;
}

// With a pair the count is the right firearm's alone: right 3 and left 5 gives 3. No firearm gives
// 0. resetLastAmountOfFiredProjectiles() clears both hands, so the left count does not pile up
// unseen.
int playerWeaponsManager::getLastAmountOfFiredProjectiles() const {
    if (usingDualWeapon) {
        const playerWeaponSystem* right = currentRightWeaponSystem.get();
        return right ? right->getLastAmountOfFiredProjectiles() : 0;
    }
    const playerWeaponSystem* firearm = currentWeaponSystem.get();
    return firearm ? firearm->getLastAmountOfFiredProjectiles() : 0;
}

// Switches the weapons' whole scene objects, not just their meshes, and does so for weapons the
// character does not have enabled as well. Objects already in the wanted state are skipped, so
// they get no needless activation call.
void playerWeaponsManager::enableOrDisableWeaponsMesh(bool state) {
    for (const Ref<IKWeaponSystem>& w : weaponsList)
        if (w && w->sceneObject().activeSelf() != state) w->sceneObject().setActive(state);
}

// The same switch limited to weapons with weaponEnabled set. A weapon that is not enabled keeps
// whatever active state it had, whether state is true or false.
void playerWeaponsManager::enableOrDisableEnabledWeaponsMesh(bool state) {
    for (const Ref<IKWeaponSystem>& w : weaponsList)
        if (w && w->weaponEnabled && w->sceneObject().activeSelf() != state)
            w->sceneObject().setActive(state);
}

// Leaves the scene objects active and asks each weapon to show or hide its own mesh, so components
// on the weapon are not switched off with it.
void playerWeaponsManager::enableOrDisableAllWeaponsMeshes(bool state) {
    for (const Ref<IKWeaponSystem>& w : weaponsList)
        if (w) w->enableOrDisableWeaponMesh(state);
}

// weaponsInUse() supplies the weapons, so one loop serves a single weapon and a pair. Weapons that
// do not use jump positions are passed over and keep their current pose.
void playerWeaponsManager::setWeaponsJumpStartPositionState(bool state) {
    for (IKWeaponSystem* w : weaponsInUse())
        if (w->weaponUseJumpPositions()) w->setPlayerOnJumpStartState(state);
}

void playerWeaponsManager::setWeaponsJumpEndPositionState(bool state) {
    for (IKWeaponSystem* w : weaponsInUse())
        if (w->weaponUseJumpPositions()) w->setPlayerOnJumpEndState(state);
}

// Unlike the two setters above, this does not ask weaponUseJumpPositions(). Both jump states are
// cleared on each weapon in use, so none is left behind if that setting changed in mid-jump.
void playerWeaponsManager::disableWeaponJumpState() {
    for (IKWeaponSystem* w : weaponsInUse()) {
        w->setPlayerOnJumpStartState(false);
        w->setPlayerOnJumpEndState(false);
    }
}

// The argument makes no difference: pausing and resuming both stamp the two times with the current
// time, so any wait measured from them starts again at the switch.
void playerWeaponsManager::setGamePausedState(bool state) {
    (void)state;
    lastTimeFired = engine::Time::time();
    lastTimeMoved = engine::Time::time();
}

// Works like the pause switch: starting and ending the use of a device both restart the waits
// measured from the last shot and the last movement.
void playerWeaponsManager::setUsingDeviceState(bool state) {
    (void)state;
    lastTimeFired = engine::Time::time();
    lastTimeMoved = engine::Time::time();
}

void playerWeaponsManager::setReloadingWithAnimationActiveState(bool state) {
    reloadingWithAnimationActive = state;
    // Drops and quick-access changes wait a while after the reload ends.
    if (!state) lastTimeReload = engine::Time::time();
}

// Only the flags of the mode in use are written. The call that clears them has to come while
// usingDualWeapon has the same value as when they were set, or the other mode's flag stays up and
// keeps holding back melee attacks.
void playerWeaponsManager::setShootingState(bool state) {
    if (usingDualWeapon)
        shootingRightWeapon = shootingLeftWeapon = state;
    else
        shootingSingleWeapon = state;
}

void playerWeaponsManager::resetLastAmountOfFiredProjectiles() {
    if (usingDualWeapon) {
        for (playerWeaponSystem* f :
             {currentRightWeaponSystem.get(), currentLeftWeaponSystem.get()})
            if (f) f->resetLastAmountOfFiredProjectiles();
    } else if (playerWeaponSystem* firearm = currentWeaponSystem.get()) {
        firearm->resetLastAmountOfFiredProjectiles();
    }
}

// The player's input path: the general input switch, the shooting switch and
// canUseCarriedWeaponsInput() all have to allow it. useMeleeAttack() itself checks none of these,
// so code calling it directly skips them.
void playerWeaponsManager::inputWeaponMeleeAttack() {
    if (!generalWeaponsInputActive || !shootWeaponEnabled || !canUseCarriedWeaponsInput()) return;
    useMeleeAttack();
}

// With a pair each hand is judged alone: if the right weapon is firing and the left is not, only
// the left attacks. A single weapon must not be firing, and in third person its hands must also
// have reached the position to aim from; first person needs no such wait.
void playerWeaponsManager::useMeleeAttack() {
    if (usingDualWeapon) {
        if (IKWeaponSystem* right = currentRightIKWeapon.get(); right && !shootingRightWeapon)
            right->walkOrMeleeAttackWeaponPosition();
        if (IKWeaponSystem* left = currentLeftIkWeapon.get(); left && !shootingLeftWeapon)
            left->walkOrMeleeAttackWeaponPosition();
        return;
    }
    IKWeaponSystem* weapon = currentIKWeapon.get();
    if (weapon && !shootingSingleWeapon &&
        (carryingWeaponInFirstPerson || weapon->isWeaponHandsOnPositionToAim()))
        weapon->walkOrMeleeAttackWeaponPosition();
}

// Applies the same conditions as useMeleeAttack(), but has the weapon run its melee check instead
// of moving it through the attack pose. Keep the two sets of conditions alike when changing
// either.
void playerWeaponsManager::checkMeleeAttackExternally() {
    if (usingDualWeapon) {
        if (IKWeaponSystem* right = currentRightIKWeapon.get(); right && !shootingRightWeapon)
            right->checkMeleeAttackExternally();
        if (IKWeaponSystem* left = currentLeftIkWeapon.get(); left && !shootingLeftWeapon)
            left->checkMeleeAttackExternally();
        return;
    }
    IKWeaponSystem* weapon = currentIKWeapon.get();
    if (weapon && !shootingSingleWeapon &&
        (carryingWeaponInFirstPerson || weapon->isWeaponHandsOnPositionToAim()))
        weapon->checkMeleeAttackExternally();
}

void playerWeaponsManager::checkEventsOnStateChange(bool state) {
    if (!useEventsOnStateChange) return;
    (state ? evenOnStateEnabled : eventOnStateDisabled).invoke();
}

// The manager keeps its own copy of the value even when there is no controller to pass it to.
void playerWeaponsManager::setVisibleToAIState(bool state) {
    visibleToAI = state;
    if (playerController* controller = playerControllerManager.get())
        controller->setVisibleToAIState(state);
}

void playerWeaponsManager::setPlayerControllerCurrentIdleIDValue(int newValue) {
    if (playerController* controller = playerControllerManager.get())
        controller->setCurrentIdleIDValue(newValue);
}

// The controller keeps separate values for movement without the animator, which first person
// uses, and for animator-driven movement.
void playerWeaponsManager::setPlayerControllerMovementValues(bool useNewCarrySpeed,
                                                             float newCarrySpeed) {
    // When useNewCarrySpeed is false the speed argument is ignored and the controller keeps what
    // it has. Otherwise only the value for the view active at this moment is written; the other
    // view's speed is untouched.
    playerController* controller = playerControllerManager.get();
    if (!useNewCarrySpeed || !controller) return;
    if (firstPersonActive)
        controller->setNoAnimatorGeneralMovementSpeed(newCarrySpeed, false);
    else
        controller->setAnimatorGeneralMovementSpeed(newCarrySpeed, false);
}

void playerWeaponsManager::setPlayerControllerCanRunValue(bool canRun) {
    playerController* controller = playerControllerManager.get();
    if (!controller) return;
    if (firstPersonActive)
        controller->setNoAnimatorCanRunState(canRun, false);
    else
        controller->setAnimatorCanRunState(canRun, false);
}

// Restores speed and running for the current view only. It has to run before firstPersonActive
// changes, otherwise the values a weapon set for the view being left remain in the controller. The
// setters above pass false as the last argument, while the restore passes true.
void playerWeaponsManager::setPlayerControllerMovementOriginalValues() {
    playerController* controller = playerControllerManager.get();
    if (!controller) return;
    if (firstPersonActive) {
        controller->setNoAnimatorGeneralMovementSpeed(0, true);
        controller->setNoAnimatorCanRunState(false, true);
    } else {
        controller->setAnimatorGeneralMovementSpeed(0, true);
        controller->setAnimatorCanRunState(false, true);
    }
}
