// The melee attack runner's draw and keep steps (the character's draw and keep actions, the
// weapon put back in the hand for the keep action and parked at its end), the theft of the
// weapon in hand, and the forwards to the melee weapons manager.
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"

namespace {
// The step is skipped once after `setCheckDrawKeepWeaponAnimationPauseState`.
bool consumePause(bool& pause) {
    if (!pause) return false;
    // The flag is cleared as it is read, so one set skips exactly one step. The draw and keep
    // steps share it: if it is set before a draw starts, activateStartDrawAnimation returns at
    // once and activateEndDrawAnimation then runs normally.
    pause = false;
    return true;
}
}  // namespace

// Plays the character's draw action with the weapon in hand hidden and its body mesh shown.
// activateEndDrawAnimation later swaps the two, so the weapon seems to move from body to hand.
void grabbedObjectMeleeAttackSystem::activateStartDrawAnimation() {
    // The skip is used up before the weapon is checked, so even a call with no weapon in hand
    // consumes it.
    if (consumePause(checkDrawKeepWeaponAnimationPauseState)) return;
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    if (!weapon || !getCurrentGrabbedWeaponInfo() || !weapon->useDrawKeepWeaponAnimation ||
        ignoreUseDrawKeepWeaponAnimation)
        return;
    // Without a controller or an action name only the action is left out; the meshes below are
    // still switched, and the end step is still needed to show the weapon again.
    if (playerController* controller = playerControllerManager.get())
        if (!weapon->drawWeaponActionName.empty())
            controller->activateCustomAction(weapon->drawWeaponActionName);
    // The weapon comes out of its sheath: the hand shows it only at the end of the action.
    weapon->enableOrDisableWeaponMeshActiveState(false);
    // A weapon whose mesh the manager hides while unused has nothing to show on the body, so its
    // mesh is left alone.
    meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get();
    if (manager && !manager->checkIfHideWeaponMeshWhenNotUsedByName(weapon->getWeaponName()))
        manager->enableOrDisableMeleeWeaponMeshOnCharacterBodyByName(true, weapon->getWeaponName());
}

// Finishes the draw and records what the keep steps will need. Those steps read only this record,
// not currentMeleeWeapon, so they can still run once the current weapon has changed.
void grabbedObjectMeleeAttackSystem::activateEndDrawAnimation() {
    if (consumePause(checkDrawKeepWeaponAnimationPauseState)) return;
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    if (!weapon || !getCurrentGrabbedWeaponInfo() || !weapon->useDrawKeepWeaponAnimation ||
        ignoreUseDrawKeepWeaponAnimation)
        return;
    weapon->enableOrDisableWeaponMeshActiveState(true);
    if (meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get())
        manager->enableOrDisableMeleeWeaponMeshOnCharacterBodyByName(false,
                                                                     weapon->getWeaponName());
    // The position and angles are local to the parent stored with them, so the three values belong
    // together and are read while the weapon sits in its drawn place.
    Transform& t = weapon->transform();
    lastMeleeWeaponSystemUsed = weapon;
    lastWeaponParent = t.parent();
    lastWeaponLocalPosition = t.localPosition();
    lastWeaponLocalEuler = t.localEulerAngles();
    lastKeepWeaponActionName = weapon->keepWeaponActionName;
}

// Begins putting away the weapon recorded by activateEndDrawAnimation; with no record, nothing
// happens. The action is played only if the weapon is animated and the manager lists it by name.
void grabbedObjectMeleeAttackSystem::activateStartKeepAnimation() {
    if (consumePause(checkDrawKeepWeaponAnimationPauseState)) return;
    grabPhysicalObjectMeleeAttackSystem* weapon = lastMeleeWeaponSystemUsed.get();
    if (!weapon) return;
    const meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get();
    const bool animated = weapon->useDrawKeepWeaponAnimation && !ignoreUseDrawKeepWeaponAnimation;
    if (animated && manager && manager->isWeaponInGrabbedInfoList(weapon->getWeaponName())) {
        if (playerController* controller = playerControllerManager.get())
            if (!lastKeepWeaponActionName.empty())
                controller->activateCustomAction(lastKeepWeaponActionName);
        // The record is kept here because placeLastWeaponOnCharacterHand and
        // activateEndKeepAnimation still have to work on the weapon.
        return;
    }
    // No keep action will play, so the weapon is forgotten, and the two later keep steps then
    // return at their null check.
    removeDrawKeepWeaponAnimationInfo();
}

// Puts the recorded weapon back where it was drawn, so that it is visible in the hand during the
// keep action. activateEndKeepAnimation parks it afterwards.
void grabbedObjectMeleeAttackSystem::placeLastWeaponOnCharacterHand() {
    if (consumePause(checkDrawKeepWeaponAnimationPauseState)) return;
    grabPhysicalObjectMeleeAttackSystem* weapon = lastMeleeWeaponSystemUsed.get();
    if (!weapon) return;
    SceneObject& object = weapon->sceneObject();
    // The parent goes first, since the stored position and angles only make sense relative to it.
    object.transform().setParent(lastWeaponParent.get());
    object.transform().setLocalPosition(lastWeaponLocalPosition);
    object.transform().setLocalEulerAngles(lastWeaponLocalEuler);
    // While it serves the animation, the weapon must neither collide nor offer itself for
    // grabbing. Both are switched back on in activateEndKeepAnimation.
    if (auto* collider = object.getComponent<engine::Collider>()) collider->setEnabled(false);
    if (auto* physical = object.getComponent<grabPhysicalObjectSystem>())
        physical->setGrabObjectTriggerState(false);
    object.setActive(true);
    if (meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get())
        manager->enableOrDisableMeleeWeaponMeshOnCharacterBodyByName(false,
                                                                     weapon->getWeaponName());
    // A kinematic body is not moved by forces or gravity, so the weapon follows the hand it is
    // parented to.
    if (auto* body = object.getComponent<engine::Rigidbody>()) body->setIsKinematic(true);
}

// Parks the recorded weapon outside the character's hierarchy, inactive, and shows its body mesh
// unless the manager hides that mesh while the weapon is unused.
void grabbedObjectMeleeAttackSystem::activateEndKeepAnimation() {
    if (consumePause(checkDrawKeepWeaponAnimationPauseState)) return;
    grabPhysicalObjectMeleeAttackSystem* weapon = lastMeleeWeaponSystemUsed.get();
    if (!weapon) return;
    SceneObject& object = weapon->sceneObject();
    object.transform().setParent(nullptr);
    object.setActive(false);
    // Collider and grab trigger are restored while the object is inactive, so they take effect
    // when it is next activated.
    if (auto* collider = object.getComponent<engine::Collider>()) collider->setEnabled(true);
    if (auto* physical = object.getComponent<grabPhysicalObjectSystem>())
        physical->setGrabObjectTriggerState(true);
    meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get();
    if (manager && !manager->checkIfHideWeaponMeshWhenNotUsedByName(weapon->getWeaponName()))
        manager->enableOrDisableMeleeWeaponMeshOnCharacterBodyByName(true, weapon->getWeaponName());
    // With the record gone, a repeated call does nothing until another draw has ended.
    removeDrawKeepWeaponAnimationInfo();
}

// The stored position, angles and action name are left as they are: the keep steps test the weapon
// first, and activateEndDrawAnimation overwrites all of them together.
void grabbedObjectMeleeAttackSystem::removeDrawKeepWeaponAnimationInfo() {
    lastMeleeWeaponSystemUsed = nullptr;
    lastWeaponParent = nullptr;
}

void grabbedObjectMeleeAttackSystem::setIgnoreUseDrawKeepWeaponAnimationState(bool state) {
    // Only the first call saves the original. If the flag starts false and this is called with
    // true, then false, then true, the saved value is still false.
    if (!originalIgnoreUseDrawKeepWeaponAnimationStored) {
        originalIgnoreUseDrawKeepWeaponAnimation = ignoreUseDrawKeepWeaponAnimation;
        originalIgnoreUseDrawKeepWeaponAnimationStored = true;
    }
    ignoreUseDrawKeepWeaponAnimation = state;
}

// Does nothing if no override was ever made. The saved value is not discarded, so later overrides
// return to the same original.
void grabbedObjectMeleeAttackSystem::setOriginalIgnoreUseDrawKeepWeaponAnimationState() {
    if (originalIgnoreUseDrawKeepWeaponAnimationStored)
        ignoreUseDrawKeepWeaponAnimation = originalIgnoreUseDrawKeepWeaponAnimation;
}

void grabbedObjectMeleeAttackSystem::checkEventWhenKeepingOrDrawingMeleeWeapon(bool state) {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    // True means keeping and false means drawing. A draw is reported only while an object is
    // carried; keeping needs just the weapon, so it can be reported after the carrying state has
    // ended.
    if (!weapon || (!state && !carryingObject)) return;
    weapon->checkEventWhenKeepingOrDrawingMeleeWeapon(state);
    if (grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
        profile && profile->useEventsOnKeepOrDrawMeleeWeapon) {
        if (state)
            profile->eventsOnKeepMeleeWeapon.invoke();
        else
            profile->eventsOnDrawMeleeWeapon.invoke();
    }
}

void grabbedObjectMeleeAttackSystem::dropMeleeWeaponsExternallyWithoutResultAndDestroyIt() {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    grabObjects* grab = mainGrabObjects.get();
    if (!weapon || !carryingObject || !grab) return;
    // The object is taken before the drop, so destroying it does not depend on currentMeleeWeapon
    // still pointing to it afterwards.
    SceneObject& object = weapon->sceneObject();
    // The running attack and the character's actions are stopped first, while the weapon they use
    // still exists; then it is released from the grab and destroyed.
    disableCurrentAttackInProcess();
    if (playerController* controller = playerControllerManager.get())
        controller->stopAllActionsOnActionSystem();
    grab->dropObject();
    engine::Object::destroy(object);
}

void grabbedObjectMeleeAttackSystem::checkToKeepWeapon() {
    if (meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get())
        manager->checkToKeepWeapon();
}

void grabbedObjectMeleeAttackSystem::checkToKeepWeaponWithoutCheckingInputActive() {
    if (meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get())
        manager->checkToKeepWeaponWithoutCheckingInputActive();
}

// Without a manager the answer is false, the same as for a weapon it refuses.
bool grabbedObjectMeleeAttackSystem::checkIfCanUseMeleeWeaponPrefabByName(
    const std::string& weaponName) const {
    const meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get();
    return manager && manager->checkIfCanUseMeleeWeaponPrefabByName(weaponName);
}

// A missing manager counts as no weapons, so callers need no check of their own.
int grabbedObjectMeleeAttackSystem::getCurrentNumberOfWeaponsAvailable() const {
    const meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get();
    return manager ? manager->getCurrentNumberOfWeaponsAvailable() : 0;
}

void grabbedObjectMeleeAttackSystem::drawNextWeaponAvailable() {
    if (meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get())
        manager->drawNextWeaponAvailable();
}

void grabbedObjectMeleeAttackSystem::drawRandomWeaponFromPrefabList(
    const std::string& previousWeaponName) {
    if (meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get())
        manager->drawRandomWeaponFromPrefabList(previousWeaponName);
}

void grabbedObjectMeleeAttackSystem::resetStartWithWeaponCheckedOnCharacterSpawn() {
    if (meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get())
        manager->resetStartWithWeaponCheckedOnCharacterSpawn();
}
