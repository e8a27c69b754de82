/*
 * Runs the melee attacks of a character with the weapon it holds. Arming copies the weapon's
 * settings and its trigger's resting values into this component, and disarming undoes that and
 * clears the references. An attack request passes a series of refusals, selects an entry of the
 * weapon's attack list, sets up the damage triggers and starts separate tasks for the attack and
 * for each trigger. These tasks share the selected index and `damageTriggerInProcess`, which keeps
 * the attack task waiting. A finished attack and a cancelled one both end in resumeState, which
 * puts triggers, flags and input back.
 */
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/slicing/sliceSystem.h"
#include "src/combat/projectiles/armorSurfaceSystem.h"

#include "src/combat/melee/closeCombat/matchPlayerToTargetSystem.h"

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/hitCombat.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/closeCombat/matchPlayerToTargetSystem.h"
#include "src/combat/melee/weapons/dualWieldMeleeWeaponObjectSystem.h"
#include "src/combat/melee/weapons/meleeCombatThrowReturnWeaponSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/powers/meters/staminaSystem.h"

using engine::Debug;
using engine::Time;

namespace {
// How long the animator's block-reaction cancel stays on before an attack goes on.
constexpr float kCancelBlockReactionPulse = 0.3f;
}  // namespace

// The table is a function-local static: it is built on the first call, starting from the base
// class's entries, and the returned pointer stays good for the rest of the program. The strings
// are the names that senders use, so renaming a method here does not rename its message.
const engine::MessageTable* grabbedObjectMeleeAttackSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputActivateAttack", &grabbedObjectMeleeAttackSystem::inputActivateAttack)
            .add("activateGrabbedObjectMeleeAttack",
                 &grabbedObjectMeleeAttackSystem::activateGrabbedObjectMeleeAttack)
            .add("disableCurrentAttackInProcess",
                 &grabbedObjectMeleeAttackSystem::disableCurrentAttackInProcess)
            .add("resetActivateDamageTriggerCoroutine",
                 &grabbedObjectMeleeAttackSystem::resetActivateDamageTriggerCoroutine)
            .add("setDamageDetectedOnTriggerById",
                 &grabbedObjectMeleeAttackSystem::setDamageDetectedOnTriggerById)
            .add("setNoDamageDetectedOnTriggerById",
                 &grabbedObjectMeleeAttackSystem::setNoDamageDetectedOnTriggerById)
            .add("setDamageDetectedOnDualWieldTriggerById",
                 &grabbedObjectMeleeAttackSystem::setDamageDetectedOnDualWieldTriggerById)
            .add("setNoDamageDetectedOnDualWieldTriggerById",
                 &grabbedObjectMeleeAttackSystem::setNoDamageDetectedOnDualWieldTriggerById)
            .add("drawOrKeepMeleeWeapon", &grabbedObjectMeleeAttackSystem::drawOrKeepMeleeWeapon)
            .add("inputActivateBlock", &grabbedObjectMeleeAttackSystem::inputActivateBlock)
            .add("inputDeactivateBlock", &grabbedObjectMeleeAttackSystem::inputDeactivateBlock)
            .add("inputThrowOrReturnObject",
                 &grabbedObjectMeleeAttackSystem::inputThrowOrReturnObject)
            .add("inputPressDownThrowObject",
                 &grabbedObjectMeleeAttackSystem::inputPressDownThrowObject)
            .add("inputPressUpThrowObject",
                 &grabbedObjectMeleeAttackSystem::inputPressUpThrowObject)
            .add("inputActivateTeleport", &grabbedObjectMeleeAttackSystem::inputActivateTeleport)
            .add("inputSetPressDownState", &grabbedObjectMeleeAttackSystem::inputSetPressDownState)
            .add("inputSetPressUpState", &grabbedObjectMeleeAttackSystem::inputSetPressUpState)
            .add("inputSetNextMeleeWeaponAttackInfoTemplate",
                 &grabbedObjectMeleeAttackSystem::inputSetNextMeleeWeaponAttackInfoTemplate)
            .add("inputEnableOrDisableCuttingMode",
                 &grabbedObjectMeleeAttackSystem::inputEnableOrDisableCuttingMode)
            .add("inputSetNextExtraActionOnMeleeWeapon",
                 &grabbedObjectMeleeAttackSystem::inputSetNextExtraActionOnMeleeWeapon)
            .add("inputActivateCurrentExtraActionOnMeleeWeapon",
                 &grabbedObjectMeleeAttackSystem::inputActivateCurrentExtraActionOnMeleeWeapon);
    return &table;
}

// Only empty references are looked up, so components assigned beforehand are kept.
// `playerControllerGameObject` has to be settled first, because the remote event system is
// searched on that object and not on this one.
void grabbedObjectMeleeAttackSystem::start() {
    if (!playerControllerGameObject) playerControllerGameObject = &sceneObject();
    if (!playerControllerManager)
        playerControllerManager = sceneObject().getComponent<playerController>();
    if (!mainGrabObjects) mainGrabObjects = sceneObject().getComponent<grabObjects>();
    if (!mainAnimator) mainAnimator = sceneObject().getComponent<engine::Animator>();
    if (!mainHealth) mainHealth = sceneObject().getComponent<health>();
    if (!mainStaminaSystem) mainStaminaSystem = sceneObject().getComponent<staminaSystem>();
    if (!mainSliceSystem) mainSliceSystem = sceneObject().getComponent<::sliceSystem>();
    if (!mainRemoteEventSystem)
        mainRemoteEventSystem = playerControllerGameObject->getComponent<remoteEventSystem>();
    // Remembers the configured value before play can change it.
    originalUseMatchTargetSystemOnAttack = useMatchTargetSystemOnAttack;
    InitializeAudioElements();
}

// ---- arming ----

void grabbedObjectMeleeAttackSystem::setNewGrabPhysicalObjectMeleeAttackSystem(
    grabPhysicalObjectMeleeAttackSystem* weapon) {
    // While the feature is disabled even a null weapon is ignored, so a disarm request made
    // through this method does nothing then.
    if (!grabbedObjectMeleeAttackEnabled) return;
    // Null means "nothing in the hand" and takes the full disarming path.
    if (!weapon) {
        removeGrabPhysicalObjectMeleeAttackSystem();
        return;
    }
    // Arming the same weapon again changes nothing, so its attack sequence and timers go on. A
    // different weapon is armed only after the old one has been removed completely, because the
    // removal clears fields that the lines below fill in.
    if (currentMeleeWeapon.get() == weapon) return;
    if (currentMeleeWeapon) removeGrabPhysicalObjectMeleeAttackSystem();
    currentMeleeWeapon = weapon;
    // After a swap this is empty and gets looked up on the new weapon. When no weapon was held, a
    // value assigned beforehand is kept.
    if (!currentGrabPhysicalObjectSystem)
        currentGrabPhysicalObjectSystem =
            weapon->sceneObject().getComponent<grabPhysicalObjectSystem>();
    SceneObject* character =
        playerControllerGameObject ? playerControllerGameObject.get() : &sceneObject();
    grabObjects* grab = mainGrabObjects.get();
    playerController* controller = playerControllerManager.get();

    if (controller) controller->playerUsingMeleeWeapons = true;
    currentGrabbedObjectTransform = &weapon->transform();
    currentObjectRigidbody = weapon->sceneObject().getComponent<engine::Rigidbody>();
    objectRotationPoint = weapon->objectRotationPoint;
    // Three separate indices: `currentAttackByIndex` is the position of
    // activateGrabbedObjectMeleeAttackByIndex, `currentAttackIndex` is the next candidate in the
    // sequence, and `currentAttackInfoIndex` is the selected attack, with -1 for none. The wait of
    // 0 makes canActivateAttack agree at once.
    currentAttackByIndex = 0;
    currentAttackIndex = 0;
    currentAttackInfoIndex = -1;
    currentWaitTimeToNextAttack = 0;
    grabbedObjectMeleeAttackActive = true;
    mainDualWieldMeleeWeaponObjectSystem = weapon->mainDualWieldMeleeWeaponObjectSystem;
    isDualWieldWeapon = static_cast<bool>(mainDualWieldMeleeWeaponObjectSystem);
    dualWieldHitCombat =
        isDualWieldWeapon ? mainDualWieldMeleeWeaponObjectSystem->mainHitCombat.get() : nullptr;
    dualWieldHitCombatMoved = false;

    // The weapon's trigger: what it hits, its box as made, and this character as its owner.
    currentHitCombat = weapon->getMainHitCombat();
    if (hitCombat* trigger = currentHitCombat.get()) {
        applyTriggerFilter(*trigger);
        trigger->setCurrentState(false);
        // Parent, local position and box are recorded while the trigger is at rest, before an
        // attack of this weapon can move or resize it. Recording them later could store an
        // attack's temporary values as the originals.
        hitCombatParentChanged = false;
        originalHitCombatParent = trigger->sceneObject().transform().parent();
        originalHitCombatColliderPosition = trigger->sceneObject().transform().localPosition();
        currentHitCombatBoxCollider = trigger->sceneObject().getComponent<engine::BoxCollider>();
        if (engine::BoxCollider* box = currentHitCombatBoxCollider.get()) {
            originalHitCombatColliderSize = box->size();
            originalHitCombatColliderCenter = box->center();
        }
        trigger->getOwner(character);
        trigger->setMainColliderEnabledState(true);
    }

    attackListCount = weapon->getAttackListCount();
    capsuleCastRadius = weapon->capsuleCastRadius;
    capsuleCastDistance = weapon->capsuleCastDistance;
    carryingObject = true;
    if (meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get())
        manager->setIsCarryingObjectState(true);
    // A weapon needs no stand-in box against walls.
    if (weapon->disableMeleeObjectCollider && grab)
        grab->setGrabbedObjectClonnedColliderEnabledState(false);

    // The profile has to be selected before it is read. It may be null for a weapon without one,
    // so each later use in this method tests it first.
    selectWeaponProfile();
    const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
    // Hits are reported back here only when the profile reacts to them.
    if (hitCombat* trigger = currentHitCombat.get()) {
        // The state is set for false as well as for true, so a trigger that reported its hits
        // under an earlier profile stops doing so under one that does not react.
        const bool reports = profile && profile->useEventsOnDamageDetected;
        trigger->setSendMessageOnDamageDetectedState(reports);
        if (reports) trigger->setCustomObjectToSendMessage(&sceneObject());
    }
    // The sheathed copy's place on the body, as the profile gives it.
    if (profile) {
        // The keep place comes in two forms: a stored position with Euler angles, or a live
        // reference transform.
        if (profile->useReferenceToKeepObjectMeshValues)
            weapon->setUseCustomReferencePositionToKeepObjectMesh(
                profile->useCustomReferencePositionToKeepObjectMesh,
                profile->referenceToKeepObjectMeshValuesPosition,
                profile->referenceToKeepObjectMeshValuesEuler);
        else
            weapon->setUseCustomReferencePositionToKeepObjectMesh(
                profile->useCustomReferencePositionToKeepObjectMesh,
                profile->customReferencePositionToKeepObjectMesh.get());
    }
    // The profile's grab events were fired when it was selected; the quick-access slots hide.
    checKEventsHideShowInventoryQuickAccessSlots(true);
    raycastCheckTransfrom = weapon->raycastCheckTransfrom;
    if (meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get())
        manager->checkWeaponToStore(weapon->getWeaponName(), &weapon->sceneObject());
    // The invisible weapon that only holds a shield leaves the grab input paused.
    if (grab) grab->setGrabObjectsInputPausedState(profile && profile->isEmptyWeaponToUseOnlyShield);

    // With a throw system present, a weapon still marked as thrown is not placed in the hand here.
    // Without one, the local placement is done in either case.
    if (meleeCombatThrowReturnWeaponSystem* thrower = throwSystem()) {
        // A weapon left stuck somewhere and taken again flies back from where it was grabbed.
        if (weapon->isObjectThrown()) {
            if (showDebugPrint) Debug::log("return weapon thrown", this);
            if (controller) controller->setPlayerMeleeWeaponThrownState(true);
            if (grabPhysicalObjectSystem* physical = currentGrabPhysicalObjectSystem.get())
                weapon->transform().setRotation(physical->getLastRotationBeforeGrabbed());
        }
        // The thrower gets the profile index chosen by selectWeaponProfile, so this block cannot
        // move above that call.
        thrower->setNewGrabPhysicalObjectSystem(currentGrabPhysicalObjectSystem.get());
        thrower->setCurrentGrabbedWeaponInfo(currentGrabbedWeaponInfoIndex);
        thrower->setNewGrabPhysicalObjectMeleeAttackSystem(weapon);
        if (!weapon->isObjectThrown() && !objectThrown)
            checkGrabbedMeleeWeaponLocalPositionRotationValues();
    } else {
        checkGrabbedMeleeWeaponLocalPositionRotationValues();
    }
    if (grabPhysicalObjectSystem* physical = currentGrabPhysicalObjectSystem.get())
        physical->setLastParentAssigned(nullptr);
    countAttackTypes();
    setShieldActiveState(carryingShield);
    if (weapon->useAbilitiesListToEnableOnWeapon)
        QRN_Utils::enableOrDisableAbilityGroupByName(&character->transform(), true,
                                                     weapon->abilitiesListToEnableOnWeapon);
    if (disableGrabObjectsInputWhenCarryingMeleeWeapon && grab)
        grab->setGrabObjectsInputDisabledState(true);
    // The second blade goes into the left hand with its trigger owned by the character.
    if (dualWieldMeleeWeaponObjectSystem* second = mainDualWieldMeleeWeaponObjectSystem.get())
        second->enableDualWieldMeleeweapobObject(this, profile && profile->useEventsOnDamageDetected);
    // These are copies of the weapon's flags. The removal decides by the copies whether to switch
    // the surface off again, so it undoes what was done here even if the weapon's own flags have
    // changed since.
    deflectProjectilesEnabled = weapon->deflectProjectilesEnabled;
    deflectProjectilesOnBlockEnabled = weapon->deflectProjectilesOnBlockEnabled;
    if (deflectProjectilesEnabled || deflectProjectilesOnBlockEnabled)
        if (armorSurfaceSystem* surface = weapon->mainArmoreSurfaceSystem.get())
            surface->sceneObject().setActive(true);
    lastTimeDrawMeleeWeapon = Time::time();
    if (weapon->useExtraActions && showExtraActionIconTexture)
        setCurrentExtraActionTexture(weapon->getActionIconTexture());
    // The profile's first attack set (or the one it names) gives a weapon that was not thrown
    // its attacks.
    currentAttackInfoTemplateIndex = 0;
    if (profile && !objectThrown && profile->useMeleeWeaponAttackInfoList &&
        profile->setInitialWeaponAttackInfoList) {
        // An index outside the list falls back to the first set: with 3 sets, 3 and -1 both become
        // 0, while 2 stays 2.
        int first = profile->initialWeaponAttackInfoListIndex;
        if (first < 0 || first >= static_cast<int>(profile->meleeWeaponAttackInfoList.size()))
            first = 0;
        setAttackInfoTemplateByIndex(first);
    }
    weapon->setCurrentCharacter(character);
    weapon->addObjectStatsToMainManager();
    // Kept as a copy so that the removal knows whether it has a health setting to undo, without
    // having to read the profile again.
    ignoreParryOnPerfectBlock = profile && profile->ignoreParryOnPerfectBlock;
    useCustomSurfaceInfoOnMeleeAttackNameForSwingOnAir =
        weapon->useCustomSurfaceInfoOnMeleeAttackNameForSwingOnAir;
    customSurfaceInfoOnMeleeAttackNameForSwingOnAir =
        weapon->customSurfaceInfoOnMeleeAttackNameForSwingOnAir;
    if (ignoreParryOnPerfectBlock)
        if (health* h = mainHealth.get()) h->setIgnoreParryActiveState(true);
    if (showDebugPrint) Debug::log("armed with " + weapon->getWeaponName(), this);
}

// Undoes the arming. Steps that need the weapon, its trigger or its profile come first; then the
// references are cleared, and the parts that work from copied fields follow. Moving a clearing
// line upwards makes the tests before it fail quietly and skips their clean-up.
void grabbedObjectMeleeAttackSystem::removeGrabPhysicalObjectMeleeAttackSystem() {
    // A second call returns here. When the weapon reference is already empty but `carryingObject`
    // is still set, the clean-up continues, which is why `weapon` is tested before each use below.
    if (!currentMeleeWeapon && !carryingObject) return;
    // The controller's melee flag stays as it is: the quick-access bar and the mode switch read
    // it as the melee mode, which a sheathed weapon does not leave.
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    grabObjects* grab = mainGrabObjects.get();
    SceneObject* character =
        playerControllerGameObject ? playerControllerGameObject.get() : &sceneObject();
    // A weapon that leaves the hand by another cause than the manager leaves its list.
    if (weapon) {
        if (removeWeaponsFromManager)
            if (meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get())
                manager->checkToDropWeaponFromList(weapon->getWeaponName());
        // The weapon's own thrown mark is cleared only when the removal did not come from the
        // manager; `removeWeaponsFromManager` makes that distinction.
        if (objectThrown) {
            weapon->checkDisableTrail();
            if (removeWeaponsFromManager) weapon->setObjectThrownState(false);
        }
    }
    // Has to run while the weapon, the trigger and the selected index are still set: cancelling
    // looks up the running attack to fire its cancel event and puts the trigger back through these
    // references.
    disableCurrentAttackInProcess();
    // The dropped weapon's trigger stays inert until a character arms it again.
    if (hitCombat* trigger = currentHitCombat.get()) {
        trigger->setCurrentState(false);
        trigger->setMainColliderEnabledState(false);
    }
    drawOrSheatheShield(false);
    shieldActive = false;
    // A block waiting to come back after an attack is stopped, so it cannot be raised once the
    // weapon is gone. The remembered block is dropped for the same reason.
    stopTask(raiseBlockCoroutine);
    blockActivePreviously = false;
    if (blockActive) disableBlockState();
    if (cuttingModeActive) enableOrDisableCuttingMode(false);
    // A pause of the attack input ends with the weapon.
    if (meleeAttackInputPaused) {
        // The timed task is stopped first, then its flag and the grab-input pause are lifted here
        // at once, without waiting for the rest of the duration.
        stopDisableMeleeAttackInputPausedStateWithDurationCoroutine();
        meleeAttackInputPaused = false;
        if (grab) grab->setGrabObjectsInputPausedState(false);
    }
    // So does the grab-input pause of the invisible weapon that only held a shield.
    if (const grabbedWeaponInfo* profile = getCurrentGrabbedWeaponInfo();
        profile && profile->isEmptyWeaponToUseOnlyShield && grab)
        grab->setGrabObjectsInputPausedState(false);
    // The strafe mode from before the weapon, then the weapon's own settings undone.
    if (weapon) {
        previousStrafeMode = weapon->previousStrafeMode;
        weapon->previousStrafeMode = false;
        if (weapon->useAbilitiesListToDisableOnWeapon)
            QRN_Utils::enableOrDisableAbilityGroupByName(&character->transform(), false,
                                                         weapon->abilitiesListToDisableOnWeapon);
        // Reads the copied flags, which therefore may be cleared only after this block.
        if (deflectProjectilesEnabled || deflectProjectilesOnBlockEnabled)
            if (armorSurfaceSystem* surface = weapon->mainArmoreSurfaceSystem.get()) {
                surface->sceneObject().setActive(false);
                surface->setArmorActiveState(false);
            }
        // Extra actions go back to the first one and their icon hides.
        if (weapon->useExtraActions) {
            weapon->setNewExtraActionByIndex(0, mainRemoteEventSystem.get());
            disableExtraActionIconGameObject();
        }
        weapon->setCurrentCharacter(nullptr);
        weapon->setLastTimeWeaponDropped();
    }
    deflectProjectilesEnabled = deflectProjectilesOnBlockEnabled = false;
    if (ignoreParryOnPerfectBlock)
        if (health* h = mainHealth.get()) h->setIgnoreParryActiveState(false);
    ignoreParryOnPerfectBlock = false;

    // From here on the weapon is reached only through the local pointer, and getCurrentAttackInfo
    // returns null.
    currentMeleeWeapon = nullptr;
    currentGrabPhysicalObjectSystem = nullptr;
    grabbedObjectMeleeAttackActive = false;
    currentHitCombat = nullptr;
    currentHitCombatBoxCollider = nullptr;
    objectRotationPoint = nullptr;
    carryingObject = false;
    if (meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get())
        manager->setIsCarryingObjectState(false);
    blockActive = false;
    if (meleeCombatThrowReturnWeaponSystem* thrower = throwSystem())
        thrower->stopThrowStateOnRemoveMeleeWeapon();
    objectThrown = false;
    cuttingModeActive = false;
    currentAttackInfoIndex = -1;

    // The profile index is still valid for these two calls, although the weapon reference is
    // already empty. It becomes -1 only after them.
    checkGrabbedWeaponInfoStateAtEnd();
    checKEventsHideShowInventoryQuickAccessSlots(false);
    currentGrabbedWeaponInfoIndex = -1;
    updateShieldStateOnAnimator();
    if (disableGrabObjectsInputWhenCarryingMeleeWeapon && grab)
        grab->setGrabObjectsInputDisabledState(false);

    currentAttackInfoTemplateIndex = 0;
    // The second blade's damage task stops before its trigger is put back, so the task cannot move
    // the trigger again. The references to this blade are cleared last, because these steps work
    // through them.
    if (dualWieldMeleeWeaponObjectSystem* second = mainDualWieldMeleeWeaponObjectSystem.get()) {
        stopActivateDamageDualWieldTriggerCoroutine();
        putHitCombatBack(false);
        second->disableDualWieldMeleeweapobObject();
    }
    isDualWieldWeapon = false;
    mainDualWieldMeleeWeaponObjectSystem = nullptr;
    dualWieldHitCombat = nullptr;

    throwWeaponActionPaused = false;
    // A negative time marks that no weapon is drawn, since arming stores the current time here.
    lastTimeDrawMeleeWeapon = -1;
    if (meleeCombatThrowReturnWeaponSystem* thrower = throwSystem()) {
        thrower->setThrowWeaponActionPausedState(false);
        thrower->removeGrabPhysicalObjectMeleeAttackSystem();
    }
    // While this flag is set each attack request is refused, so it must not carry over to the next
    // weapon.
    cancellingBlockStateToAttackInProcess = false;
    currentGrabbedObjectTransform = nullptr;
    currentObjectRigidbody = nullptr;
    raycastCheckTransfrom = nullptr;
}

// ---- choosing and starting attacks ----

bool grabbedObjectMeleeAttackSystem::onGround() const {
    // A character without a controller counts as standing on the ground, so attacks limited to the
    // ground stay available to it.
    const playerController* controller = playerControllerManager.get();
    return !controller || controller->isPlayerOnGround();
}

// The order matters. Using a device makes the character busy even during a turn-based action;
// after that, such an action hides open menus from the test. With `playerMenuActive` set, the
// answer is false during a turn-based action and true otherwise. Without a controller the
// character is never busy.
bool grabbedObjectMeleeAttackSystem::playerIsBusy() const {
    const playerController* controller = playerControllerManager.get();
    if (!controller) return false;
    if (controller->usingDevice) return true;
    // A turn-based combat action opens its own menus; they do not make the character busy.
    if (controller->isTurnBasedCombatActionActive()) return false;
    return controller->usingSubMenu || controller->playerMenuActive;
}

Transform* grabbedObjectMeleeAttackSystem::getCharacterHumanBone(int boneToFind) const {
    const playerController* controller = playerControllerManager.get();
    return controller ? controller->getCharacterHumanBone(boneToFind) : nullptr;
}

// Adds a running close-combat attack to the reasons for refusing input, so the two kinds of attack
// do not overlap. A missing controller refuses nothing.
bool grabbedObjectMeleeAttackSystem::canUseWeaponsInput() const {
    const playerController* controller = playerControllerManager.get();
    if (!controller) return true;
    return !playerIsBusy() && !controller->closeCombatAttackInProcess;
}

// A wait of exactly 0 means none is pending; resumeState assigns it. Otherwise time counts from
// the start of the last attack: started at 10.0 with a wait of 0.5, the answer is still false at
// 10.5 and true just after.
bool grabbedObjectMeleeAttackSystem::canActivateAttack() const {
    return currentWaitTimeToNextAttack == 0 ||
           Time::time() > lastTimeAttackActive + currentWaitTimeToNextAttack;
}

// Gives the selected attack, or null without a weapon or with an index outside its list, including
// -1. The index survives the end of an attack, so this can also be the last finished one. The
// pointer leads into the weapon's own vector and holds only while that list is not rebuilt.
grabbedObjectMeleeAttackSystem::attackInfo* grabbedObjectMeleeAttackSystem::getCurrentAttackInfo()
    const {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    if (!weapon || currentAttackInfoIndex < 0 ||
        currentAttackInfoIndex >= weapon->getAttackListCount())
        return nullptr;
    return &weapon->attackInfoList[static_cast<std::size_t>(currentAttackInfoIndex)];
}

// In sequence order the index wraps round: with 3 attacks it goes 0, 1, 2, 0. An empty list gives
// 0, which also avoids taking a remainder by zero.
void grabbedObjectMeleeAttackSystem::setNextAttackIndex() {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    const int n = weapon ? weapon->getAttackListCount() : 0;
    if (n == 0) {
        currentAttackIndex = 0;
        return;
    }
    if (weapon->useRandomAttackIndex)
        currentAttackIndex = engine::Random::range(0, n);
    else
        currentAttackIndex = (currentAttackIndex + 1) % n;
}

// Goes from general refusals to those of the weapon, then timing, then the choice of an attack.
// `attackType` matters only when `useAttackTypes` is set; otherwise the next attack of the
// sequence is taken whatever was asked for. A refusal is silent for the caller, because nothing is
// returned.
void grabbedObjectMeleeAttackSystem::activateGrabbedObjectMeleeAttack(
    const std::string& attackType) {
    if (showDebugPrint) Debug::log("input activated", this);
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    if (!weapon || !carryingObject || meleeAttackInputPaused || !canUseWeaponsInput()) return;
    if (showDebugPrint) Debug::log("1", this);
    // A thrown weapon is not in the hand; cutting mode holds it to cut.
    if (objectThrown || cuttingModeActive) return;
    // The block reaction being cancelled for the last attack must end first.
    if (cancellingBlockStateToAttackInProcess) {
        if (showDebugPrint) Debug::log("cancelling block to start attack in process", this);
        return;
    }
    // Decided anew for each request that gets this far. Later durationFactor uses it to choose the
    // air duration and speed, and matchTargetOnAttack uses it to leave the character where it is.
    attackActivatedOnAir = false;
    if (!onGround()) {
        // This setting bars air attacks altogether. A single attack can also demand the ground,
        // but that is known only after the choice and is tested further down.
        if (playerOnGroundToActivateAttack) return;
        attackActivatedOnAir = true;
    }
    if (showDebugPrint) Debug::log("2", this);
    // The stamina pause counts only while attacks cost stamina: with a multiplier of 0 it is
    // ignored.
    if (attackInputPausedForStamina && generalStaminaUseMultiplier > 0) {
        if (showDebugPrint) Debug::log("Not enough stamina, cancelling attack", this);
        return;
    }
    if (!weapon->attacksEnabled) {
        if (showDebugPrint) Debug::log("Attacks not enabled, cancelling attack", this);
        return;
    }
    if (mainGrabObjects && mainGrabObjects->keepGrabbedObjectState) {
        if (showDebugPrint) Debug::log("Melee weapon is in keep state, cancelling attack", this);
        return;
    }
    // Weapons follow one of two policies. With this setting a running attack refuses the next one
    // outright; without it the next may cut in once the wait of the previous attack has passed.
    if (weapon->onlyAttackIfNoPreviousAttackInProcess && attackInProcess) {
        if (showDebugPrint) Debug::log("attack already in process, cancelling attack", this);
        return;
    }
    const float now = Time::time();
    // Measured from the start of the last attack, not from its end: with a delay of 0.2 and a
    // start at 5.0, requests are refused until 5.2. This holds for both policies, also when
    // waiting times are being ignored.
    if (now < lastTimeAttackActive + weapon->minDelayBetweenAttacks) {
        if (showDebugPrint)
            Debug::log("Min delay between attacks in process, cancelling attack", this);
        return;
    }
    // The chaining policy. An attack lasting 1.0 with a `minDelayBeforeNextAttack` of 0.6 can be
    // followed from 0.6 on, and startChosenAttack then stops the task of the first. Without a
    // selected attack there is nothing to wait for.
    if (!weapon->onlyAttackIfNoPreviousAttackInProcess) {
        if (attackInfo* previous = getCurrentAttackInfo()) {
            if (now < lastTimeAttackActive + previous->minDelayBeforeNextAttack &&
                !ignoreTimeToPlayNextAttackActive) {
                // The wait stays in force so that canActivateAttack agrees with this refusal.
                currentWaitTimeToNextAttack = previous->minDelayBeforeNextAttack;
                if (showDebugPrint)
                    Debug::log("Min wait before next attack in process, cancelling attack", this);
                return;
            }
            currentWaitTimeToNextAttack = previous->minDelayBeforeNextAttack;
        }
    }
    // A pause long enough starts the sequence over. With an attack complete at 8.0 and a delay of
    // 1.0, a request at 9.2 begins at index 0 again, while one at 8.7 goes on where the sequence
    // stood. A running attack prevents the reset.
    if (weapon->resetIndexIfNotAttackAfterDelay && !attackInProcess &&
        now > lastTimeAttackComplete + weapon->delayToResetIndexAfterAttack) {
        currentAttackIndex = 0;
        currentWaitTimeToNextAttack = 0;
        if (showDebugPrint)
            Debug::log("Reseting attack index as min time to reset has been reached", this);
    }

    if (showDebugPrint) Debug::log("3", this);
    const int n = weapon->getAttackListCount();
    if (n == 0) return;
    if (!useAttackTypes) {
        // The candidate is taken and the index moves on at once, so the next request finds its
        // successor. The remainder covers an index left from a longer list: 4 in a list of 3 gives
        // 1.
        currentAttackInfoIndex = currentAttackIndex % n;
        setNextAttackIndex();
    } else {
        int ofType = 0;
        for (const attackInfo& a : weapon->attackInfoList)
            if (a.attackType == attackType) ++ofType;
        // With a single attack of the type there is nothing to alternate with, so it has to end
        // first and then rest 0.4 seconds: complete at 3.0, it is refused until 3.4. Two or more
        // attacks of the type skip this test.
        if (ofType == 1 && (attackInProcess || now < lastTimeAttackComplete + 0.4f)) {
            if (showDebugPrint)
                Debug::log(
                    "just one attack type available and it is in process, avoiding to play it "
                    "again",
                    this);
            return;
        }
        bool found = false;
        // In sequence order one full turn reaches each entry. For light, heavy, light with the
        // index at 1 and "light" wanted, the first look finds heavy, the second finds entry 2, and
        // the index ends at 0. The bound keeps an absent type from looping forever.
        for (int look = 0; look <= n && !found; ++look) {
            currentAttackInfoIndex = currentAttackIndex % n;
            found = weapon->attackInfoList[static_cast<std::size_t>(currentAttackInfoIndex)]
                        .attackType == attackType;
            setNextAttackIndex();
        }
        if (!found) return;
    }
    attackInfo* chosen = getCurrentAttackInfo();
    if (!onGround() && chosen->playerOnGroundToActivateAttack) {
        // The choice has already moved the index on, so in sequence order stepping back offers the
        // refused attack again next time: chosen 1, moved to 2, back to 1. An index that has
        // wrapped to 0 stays there and cannot become negative.
        if (currentAttackIndex > 0) --currentAttackIndex;
        if (showDebugPrint) Debug::log("cancel attack on air", this);
        return;
    }
    startChosenAttack();
}

// Walks the list with its own counter and asks for the type of the entry it stands on. The
// ordinary selection then decides which attack of that type is played. The counter moves on even
// when the request is refused.
void grabbedObjectMeleeAttackSystem::activateGrabbedObjectMeleeAttackByIndex() {
    grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    // The empty list must be excluded before the remainder below, which would otherwise divide by
    // zero.
    if (!weapon || meleeAttackInputPaused || weapon->getAttackListCount() == 0) return;
    const int n = weapon->getAttackListCount();
    currentAttackByIndex %= n;
    const std::string type =
        weapon->attackInfoList[static_cast<std::size_t>(currentAttackByIndex)].attackType;
    activateGrabbedObjectMeleeAttack(type);
    currentAttackByIndex = (currentAttackByIndex + 1) % n;
}

// Chains another attack of the running type. The flag is raised only around the call, so later
// requests wait as usual. It lifts just the previous attack's own wait; the weapon's minimum delay
// and its one-at-a-time setting still apply.
void grabbedObjectMeleeAttackSystem::activateNextAttackIgnoringWaitingTimes() {
    attackInfo* running = getCurrentAttackInfo();
    if (!carryingObject || !attackInProcess || !running || running->attackType.empty()) return;
    ignoreTimeToPlayNextAttackActive = true;
    activateGrabbedObjectMeleeAttack(running->attackType);
    ignoreTimeToPlayNextAttackActive = false;
}

// Requires `currentAttackInfoIndex` to be valid, since the lookup is dereferenced without a test.
// The triggers are fully configured before the tasks start, so no hit of this attack is counted
// with the previous one's damage or force.
void grabbedObjectMeleeAttackSystem::startChosenAttack() {
    attackInfo& attack = *getCurrentAttackInfo();
    chargeStaminaForAttack(attack);
    currentAttackCanBeBlocked = !isAttackUnblockable(currentAttackInfoIndex);
    if (!currentAttackCanBeBlocked && useEventsOnAttackCantBeBlocked)
        eventOnAttackCantBeBlocked.invoke();
    // Both blades get the same values. The second pointer is null for a single weapon and is
    // skipped.
    for (hitCombat* trigger : {currentHitCombat.get(), dualWieldHitCombat.get()}) {
        if (!trigger) continue;
        trigger->setNewHitDamage(attack.attackDamage * generalAttackDamageMultiplier);
        if (attack.useForceToApplyOnImpact) {
            trigger->setCustomForceAmount(attack.forceToApplyOnImpact);
            trigger->setCustomForceMode(attack.forceModeToApplyOnImpact);
        } else {
            // The triggers are reused from attack to attack, so a force set for the previous one
            // has to be removed explicitly.
            trigger->setCustomForceAmount(0);
            trigger->removeCustomForceMode();
        }
        // The id is the attack's position in the weapon's list, so it changes meaning when the
        // list is reordered.
        trigger->setTriggerId(currentAttackInfoIndex);
        trigger->setCustomDamageCanBeBlockedState(currentAttackCanBeBlocked);
    }
    // Old tasks stop before new ones start, so a chained attack never has two of a kind running.
    // The replaced attack does not pass through resumeState: `attackInProcess` stays true across
    // the change, and its end event is not fired.
    stopActivateGrabbedObjectMeleeAttackCoroutine();
    attackCoroutine = startTask(attackTask());
    stopActivateDamageTriggerCoroutine();
    damageTriggerCoroutine = startTask(activateDamageTriggerCoroutine(true));
    if (isDualWieldWeapon) {
        stopActivateDamageDualWieldTriggerCoroutine();
        dualWieldDamageTriggerCoroutine = startTask(activateDamageTriggerCoroutine(false));
    }
}

// Covers one attack from lowering the block to giving the state back. The damage windows run in
// their own tasks, and this one waits for them at the end. If it is stopped halfway, nothing after
// the current wait runs, so whoever stops it has to do the clean-up or start a new attack.
engine::Task grabbedObjectMeleeAttackSystem::attackTask() {
    attackInfo* attack = getCurrentAttackInfo();
    // A raised block drops for the swing and comes back after it.
    stopTask(raiseBlockCoroutine);
    // The memory of a raised block is only set here and never cleared. In a chain the second
    // attack finds the block already down, and the block still returns after the last attack.
    if (blockActive) {
        blockActivePreviously = true;
        disableBlockState();
    }
    // A block reaction that may be cut short for an attack is: the animator gets a short pulse
    // and no other attack starts meanwhile.
    if (canCancelBlockToStartAttackActive) {
        // During this pulse a fresh attack has not set `attackInProcess` yet, so this flag is what
        // refuses further requests in the meantime.
        cancellingBlockStateToAttackInProcess = true;
        if (showDebugPrint) Debug::log("cancel block", this);
        if (engine::Animator* animator = mainAnimator.get())
            animator->setBool(cancelBlockReactionStateName, true);
        co_await engine::waitForSeconds(kCancelBlockReactionPulse);
        if (engine::Animator* animator = mainAnimator.get())
            animator->setBool(cancelBlockReactionStateName, false);
        canCancelBlockToStartAttackActive = false;
        cancellingBlockStateToAttackInProcess = false;
    }
    matchTargetOnAttack(attack);
    // The first surface sound of each attack always plays.
    lastTimeSurfaceAudioPlayed = 0;
    // No surface carries the index -1, so the first one met in this attack counts as new even if
    // the last attack ended on it.
    lastSurfaceDetecetedIndex = -1;
    checkEventsOnAttack(true);
    // The start time is taken after the block-cancel pulse, so the delays between attacks count
    // from the swing itself and not from the input.
    lastTimeAttackActive = Time::time();
    attackInProcess = true;
    if (playerController* controller = playerControllerManager.get())
        controller->setMeleeAttackInProcessState(true);
    if (mainGrabObjects) mainGrabObjects->grabObjectsInputPaused = true;
    // The call with a string is made only within the remote events of an attack;
    // `useRemoteEventWithString` alone does nothing while `useRemoteEvent` is off.
    if (attack && attack->useRemoteEvent)
        if (remoteEventSystem* events = mainRemoteEventSystem.get()) {
            for (const std::string& name : attack->remoteEventNameList)
                events->callRemoteEvent(name);
            if (attack->useRemoteEventWithString)
                events->callRemoteEventWithString(attack->remoteEventWithStringName,
                                                  attack->remoteEventString);
        }
    // An attack without its own animation still runs through the rest of the task, including the
    // wait for its duration and the clean-up.
    if (attack && attack->useCustomAction && !attack->ignoreAttackAnimationAndDamageTrigger) {
        if (engine::Animator* animator = mainAnimator.get()) {
            const int layer = animator->getLayerIndex(attackAnimatorLayerName);
            animator->crossFadeInFixedTime(attack->customActionName, attackCrossFadeDuration,
                                           layer);
        }
        if (showDebugPrint) Debug::log("attack activated :" + attack->customActionName, this);
    }
    co_await engine::waitForSeconds(durationFactor());
    // A damage window longer than the attack keeps it open, so the trigger is not put back while
    // still in use. Code that sets this flag must clear it again, or the attack ends only by being
    // cancelled or replaced.
    while (damageTriggerInProcess) {
        if (showDebugPrint) Debug::log("damage in process, waiting to finish", this);
        co_await engine::nextFrame();
    }
    // Recorded before the state is released; the sequence reset and the 0.4 second rest of a lone
    // attack type are measured from this moment.
    lastTimeAttackComplete = Time::time();
    resumeState();
    // The memory is cleared before the raise starts, so one lowered block comes back once.
    if (blockActivePreviously && !blockInputPaused) {
        blockActivePreviously = false;
        raiseBlockCoroutine = startTask(raiseBlockAfterAttack());
    }
    if (showDebugPrint) Debug::log("end of attack", this);
}

void grabbedObjectMeleeAttackSystem::applyTriggerFilter(hitCombat& trigger) const {
    if (useCustomLayerToDetectSurfaces) trigger.setCustomLayerMask(customLayerToDetectSurfaces);
    trigger.setCustomTagsToIgnore(
        useCustomIgnoreTags ? std::make_shared<std::vector<std::string>>(customTagsToIgnoreList)
                            : nullptr);
    // Blockable is only the resting value; startChosenAttack sets it anew for each attack.
    trigger.setCustomDamageCanBeBlockedState(true);
}

// Moves the character towards its target as the weapon and the attack ask; never for attacks
// started in the air.
void grabbedObjectMeleeAttackSystem::matchTargetOnAttack(const attackInfo* attack) {
    matchPlayerToTargetSystem* match = mainMatchPlayerToTargetSystem.get();
    const grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    if (!useMatchTargetSystemOnAttack || attackActivatedOnAir || !match || !attack || !weapon)
        return;
    // The weapon-wide setting, or the override on this component, moves the character on each
    // attack started from the ground. The attack's own offset is preferred when it asks for
    // matching, otherwise the weapon's is used. Without either setting only attacks that ask for
    // matching move the character.
    if (weapon->useMatchPositionSystemOnAllAttacks || ignoreAttackSettingToMatchTarget)
        match->activateMatchPosition(attack->useMatchPositionSystem
                                         ? attack->matchPositionOffset
                                         : weapon->matchPositionOffsetOnAllAttacks);
    else if (attack->useMatchPositionSystem)
        match->activateMatchPosition(attack->matchPositionOffset);
}

// The real length in seconds: a duration of 1.2 at speed 1.5 gives 0.8. A speed of 0 or below
// leaves the duration unscaled, which avoids dividing by zero, and without a selected attack the
// result is 0.
float grabbedObjectMeleeAttackSystem::durationFactor() const {
    const attackInfo* attack = getCurrentAttackInfo();
    if (!attack) return 0;
    const float duration =
        attackActivatedOnAir ? attack->attackDurationOnAir : attack->attackDuration;
    const float speed =
        attackActivatedOnAir ? attack->attackAnimationSpeedOnAir : attack->attackAnimationSpeed;
    return speed > 0 ? duration / speed : duration;
}

void grabbedObjectMeleeAttackSystem::stopActivateGrabbedObjectMeleeAttackCoroutine() {
    if (!attackCoroutine.empty()) stopTask(attackCoroutine);
}

// The common end of finished and cancelled attacks. It does not start the block again and does not
// record the completion time; callers do that themselves. The selected index is left alone, so the
// next request can still read the last attack's wait.
void grabbedObjectMeleeAttackSystem::resumeState() {
    attackInProcess = false;
    if (playerController* controller = playerControllerManager.get())
        controller->setMeleeAttackInProcessState(false);
    cutActivatedOnAttackChecked = false;
    lastTimeCutActiveOnAttack = 0;
    damageTriggerInProcess = false;
    // The second blade is put back inside this branch, so it depends on the main trigger still
    // being set. This is why removal cancels the attack before clearing `currentHitCombat`.
    if (hitCombat* trigger = currentHitCombat.get()) {
        trigger->setCurrentState(false);
        setOriginalHitCombatScale();
        setOriginalHitCombatOffset();
        // The main trigger changes parent only if a step of the attack moved it, which the flag
        // records.
        if (hitCombatParentChanged) {
            putHitCombatBack();
            hitCombatParentChanged = false;
        }
        if (isDualWieldWeapon) {
            if (hitCombat* second = dualWieldHitCombat.get()) second->setCurrentState(false);
            restoreServedTriggerBox(false);
            // A step may have moved the second blade's trigger too; it goes back with the first.
            putHitCombatBack(false);
        }
        checkSetArmorActiveState(false);
    }
    // Fired after the flags and triggers are back at rest, so a listener to the end event already
    // sees `attackInProcess` as false.
    checkEventsOnAttack(false);
    currentWaitTimeToNextAttack = 0;
    if (mainGrabObjects) mainGrabObjects->grabObjectsInputPaused = false;
}

void grabbedObjectMeleeAttackSystem::checkEventsOnAttack(bool state) {
    if (!useEventsOnAttack) return;
    if (state)
        eventOnAttackStart.invoke();
    else
        eventOnAttackEnd.invoke();
}

// Cancels the attack and, separately, a throw that is still being prepared. Without a running
// attack only the throw part has an effect, so neither the cancel event nor the end event fires.
void grabbedObjectMeleeAttackSystem::disableCurrentAttackInProcess() {
    if (attackInProcess) {
        // The tasks stop before the triggers are switched off, so neither can turn its trigger on
        // again afterwards.
        stopActivateGrabbedObjectMeleeAttackCoroutine();
        stopActivateDamageTriggerCoroutine();
        if (hitCombat* trigger = currentHitCombat.get()) {
            trigger->setCurrentState(false);
            trigger->setIgnoreDetectedObjectsOnListState(false);
        }
        // The attack's cancel event comes before resumeState, so listeners to both hear of the
        // cancellation first and of the end second.
        if (attackInfo* attack = getCurrentAttackInfo(); attack && attack->useEventOnCancelAttack)
            attack->eventOnCancelAtatck.invoke();
        if (isDualWieldWeapon) {
            stopActivateDamageDualWieldTriggerCoroutine();
            if (hitCombat* second = dualWieldHitCombat.get()) {
                second->setCurrentState(false);
                second->setIgnoreDetectedObjectsOnListState(false);
            }
        }
        checkSetArmorActiveState(false);
        // The stopped task no longer reaches its own line for this, so the completion time is
        // recorded here; without it the sequence reset would count from an older attack.
        lastTimeAttackComplete = Time::time();
        resumeState();
        // A cancelled attack does not bring the lowered block back.
        blockActivePreviously = false;
    }
    // A throw still being prepared goes back to the hand; one in flight flies on.
    if (meleeCombatThrowReturnWeaponSystem* thrower = throwSystem())
        if (objectThrown && !thrower->isContinueObjecThrowActivated() &&
            !thrower->isObjectThrownTravellingToTarget())
            thrower->cancelThrowObject();
}

// Called by message, so a report may arrive after the weapon has left the hand; it is then
// dropped. The id goes first to the general event and then to checkEventsOnDamageDetected, before
// the surface is looked at.
void grabbedObjectMeleeAttackSystem::setDamageDetectedOnTriggerById(int attackId) {
    if (!currentMeleeWeapon) return;
    eventOnDamageDetected.invoke(attackId);
    checkEventsOnDamageDetected(attackId);
    checkSurfaceFoundOnAttack(true);
    checkingDamageDetectionOnDualWieldTriggerActive = false;
}

// The argument is not used: the trigger's last detected object is.
void grabbedObjectMeleeAttackSystem::setNoDamageDetectedOnTriggerById(SceneObject*) {
    // A swing that damaged nothing may still have struck a surface, so the same surface check runs
    // without the damage events.
    if (!currentMeleeWeapon) return;
    checkSurfaceFoundOnAttack(true);
}

// ---- framework operations ----

void grabbedObjectMeleeAttackSystem::drawOrKeepMeleeWeapon() {
    // The forwarding methods here share one condition: the manager must exist and its
    // `meleeWeaponsGrabbedManagerActive` must be set. Otherwise the call ends without effect and
    // without a message.
    meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get();
    if (manager && manager->meleeWeaponsGrabbedManagerActive) manager->inputDrawOrKeepMeleeWeapon();
}

void grabbedObjectMeleeAttackSystem::drawOrKeepMeleeWeaponWithoutCheckingInputActive() {
    meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get();
    if (manager && manager->meleeWeaponsGrabbedManagerActive)
        manager->drawOrKeepMeleeWeaponWithoutCheckingInputActive();
}

void grabbedObjectMeleeAttackSystem::drawMeleeWeaponGrabbedCheckingAnimationDelay() {
    meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get();
    if (manager && manager->meleeWeaponsGrabbedManagerActive)
        manager->drawMeleeWeaponGrabbedCheckingAnimationDelay();
}

void grabbedObjectMeleeAttackSystem::checkIfDropThrownWeaponWhenUsingDevice() {
    meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get();
    if (manager && manager->meleeWeaponsGrabbedManagerActive)
        manager->checkIfDropThrownWeaponWhenUsingDevice();
}

void grabbedObjectMeleeAttackSystem::enableOrDisableWeaponMeshActiveState(bool state) {
    // Needs a selected profile as well as a weapon, so a weapon held without a profile keeps its
    // mesh state.
    if (!getCurrentGrabbedWeaponInfo()) return;
    if (grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get())
        weapon->enableOrDisableWeaponMeshActiveState(state);
}

std::string grabbedObjectMeleeAttackSystem::getCurrentMeleeWeaponName() {
    return currentMeleeWeapon ? currentMeleeWeapon->getWeaponName() : "";
}

bool grabbedObjectMeleeAttackSystem::isSecondaryAbilityActiveOnCurrentWeapon() {
    // Without a weapon in the hand the answer is false, so callers need no test of their own.
    const grabPhysicalObjectMeleeAttackSystem* weapon = currentMeleeWeapon.get();
    return weapon && weapon->isSecondaryAbilityActive();
}
