// closeCombatSystem: entering and leaving the close-combat mode, the temporary mode used from
// other player modes, full-body awareness, lock-on strafing, and the limb hit triggers.
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "src/character/body/headTrack.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/hitCombat.h"
#include "src/combat/health/healthManagement.h"
#include "src/combat/melee/closeCombat/closeCombatSystem.h"
#include "src/core/utils/QRN_Utils.h"

#include <memory>

using engine::Debug;
using engine::Time;

// Does nothing unless useEventsOnStateChange is set. setCurrentPlayerMode calls it; the temporary
// mode does not.
void closeCombatSystem::checkEventsOnStateChange(bool state) {
    if (!useEventsOnStateChange) return;
    if (state)
        evenOnStateEnabled.invoke();
    else
        eventOnStateDisabled.invoke();
}

void closeCombatSystem::checkEventsOnFBAStateChange(bool state) {
    if (!useEventOnFBAViewChange) return;
    if (state)
        eventOnEnableFBA.invoke();
    else
        eventOnDisableFBA.invoke();
}

void closeCombatSystem::setCurrentPlayerMode(bool state) {
    // A repeated call with the current state stops here. Without this, a second enable would
    // overwrite previousStrafeMode with the strafe mode that the first enable had just forced on.
    if (currentPlayerMode == state) return;
    playerController* c = controller();
    currentPlayerMode = state;
    if (c) c->setUsingCloseCombatActiveState(state);
    if (ignoreParryOnPerfectBlock)
        if (healthManagement* h = mainHealth.get()) h->setIgnoreParryActiveState(state);
    checkEventsOnStateChange(state);

    if (state) {
        enableOrDisableCloseCombatTriggers(true);
        // With setCombatIdleAfterFirstAttack set, entry leaves the idle as it is.
        if (setCombatIdleID && !setCombatIdleAfterFirstAttack) {
            if (c) c->setCurrentIdleIDValue(combatIdleID);
            lastTimeClombatPlaying = Time::time();
        }
    } else {
        // A combat still running keeps its limbs until it ends.
        if (timerCombat <= 0) enableOrDisableCloseCombatTriggers(false);
        // Leaving writes idle ID 0 rather than an ID remembered from before entry, in contrast to
        // the strafe ID below.
        if (setCombatIdleID && c) c->setCurrentIdleIDValue(0);
    }
    if (toggleStrafeModeIfRunningActive && c)
        c->setDisableStrafeModeExternallyIfIncreaseWalkSpeedActiveState(state);

    if (state) {
        if (c) {
            // Must be read before strafe mode is switched on below, or the value restored on
            // leaving would be the forced one.
            previousStrafeMode = c->strafeModeActive;
            // -1 means no strafe ID is stored. With a current ID of 2 and strafeIDUsed 5, entry
            // stores 2 and sets 5; leaving sets 2 again and puts the marker back to -1.
            if (previousStrafeID == -1) previousStrafeID = c->currentStrafeID;
            if (useStrafeMode) {
                c->activateOrDeactivateStrafeMode(true);
                c->setCurrentStrafeIDValue(strafeIDUsed);
            }
        }
    } else {
        if (c) {
            if (useStrafeMode) {
                if (setPreviousStrafeModeOnDisableMode)
                    c->activateOrDeactivateStrafeMode(previousStrafeMode);
                else
                    c->setOriginalLookAlwaysInCameraDirectionState();
            }
            // Entry stores the ID whether or not useStrafeMode is on, so the restore does not
            // depend on that switch either.
            if (previousStrafeID != -1) c->setCurrentStrafeIDValue(previousStrafeID);
        }
        // Cleared after the restore above, which still reads both values. The next entry then
        // stores fresh ones.
        previousStrafeMode = false;
        previousStrafeID = -1;
        // A raised block goes down and none is remembered; paused attack input is freed.
        blockActivePreviously = false;
        if (blockActive) disableBlockState();
        blockActive = false;
        stopDisableMeleeAttackInputPausedStateWithDurationCoroutine();
        attackInputPaused = false;
    }
    // Runs on entry and on leaving, after currentPlayerMode has changed, because the callee reads
    // that flag to choose between the combat head weight and the original one. A missing
    // controller counts as awareness off.
    setFullBodyAwarenessActiveState(c && c->fullBodyAwarenessActive);
    lastTimeCheckResetAttackIndex = 0;
    if (useAttackInputStack && attackInputStackActive) resetAttackInputStack();
}

// A call from off to off is ignored, but on to on runs again. That lets setCurrentPlayerMode apply
// or undo the head weight when the mode changes while the awareness view stays on.
void closeCombatSystem::setFullBodyAwarenessActiveState(bool state) {
    if (!state && !fullBodyAwarenessActive) return;
    fullBodyAwarenessActive = state;
    playerController* c = controller();
    if (state && currentPlayerMode) {
        if (headTrack* head = mainHeadTrack.get()) head->cameraBodyWeightTarget = 1;
        if (setCombatIdleID && keepCombatIdleOnFBAActiveEnabled) {
            if (c) c->setCurrentIdleIDValue(combatIdleID);
            lastTimeClombatPlaying = Time::time();
        }
    } else {
        if (headTrack* head = mainHeadTrack.get()) head->setOriginalCameraBodyWeightValue();
        // Covers the view going off while the mode stays on. When the mode itself ends,
        // setCurrentPlayerMode has already reset the idle.
        if (currentPlayerMode && !state && setCombatIdleID && c) c->setCurrentIdleIDValue(0);
    }
    checkEventsOnFBAStateChange(state);
}

// Compares the controller's flag with the copy kept here and acts on a difference, so repeated
// calls with an unchanged view raise no events.
void closeCombatSystem::checkIfFullBodyAwarenessActive() {
    const playerController* c = controller();
    if (!c || !currentPlayerMode) return;
    if (c->fullBodyAwarenessActive != fullBodyAwarenessActive)
        setFullBodyAwarenessActiveState(c->fullBodyAwarenessActive);
}

// Strafe mode follows the lock-on: looking at a target turns it on, and a call without one turns
// it off.
void closeCombatSystem::checkLookAtTargetActiveState() {
    if (!currentPlayerMode || !activateStrafeModeOnLockOnTargetActive) return;
    if (playerController* c = controller())
        c->activateOrDeactivateStrafeMode(c->isPlayerLookingAtTarget());
}

// Turns strafe mode off without asking the controller whether a target is still being looked at.
void closeCombatSystem::checkLookAtTargetDeactivateState() {
    if (!currentPlayerMode || !activateStrafeModeOnLockOnTargetActive) return;
    if (playerController* c = controller()) c->activateOrDeactivateStrafeMode(false);
}

// ---- the temporary mode ----

void closeCombatSystem::activateAttackWithoutCombatActive(const std::string& attackName) {
    if (!canUseAttacksWithoutCombatActiveEnabled) return;
    // A mode entered through setCurrentPlayerMode blocks this path, while a temporary mode already
    // running lets a further attack through.
    if (currentPlayerMode && !combatModeActivatedTemporally) return;
    if (!canUseInput()) return;
    playerController* c = controller();
    if (c && (c->actionActive || !c->checkPlayerIsNotCarringWeapons() ||
              c->ignoreExternalActionsActiveState))
        return;
    // The flags are set directly instead of through setCurrentPlayerMode, so a single attack
    // changes no strafe state or combat idle here and raises no mode events.
    combatModeActivatedTemporally = true;
    currentPlayerMode = true;
    enableOrDisableCloseCombatTriggers(true);
    if (c) c->setUsingCloseCombatActiveState(true);
    if (ignoreParryOnPerfectBlock)
        if (healthManagement* h = mainHealth.get()) h->setIgnoreParryActiveState(true);

    inputAttack(attackName);
    // combatPlaying tells whether inputAttack started something. If not, the temporary mode is
    // undone at once, before weapon IK or meshes are switched off below.
    if (!combatPlaying) {
        Debug::log("attack wasn't able to be activated, cancelling temporal state", this);
        disableCombatModeActivatedTemporallyValues();
        return;
    }
    SceneObject* self = &sceneObject();
    // The result is kept so that IK is turned back on at the end only if this call returned true.
    carryingWeaponsPreviously = QRN_Utils::enableOrDisableIKOnWeaponsDuringAction(self, false);
    if (hideFireWeaponsOnExternalCombat)
        QRN_Utils::enableOrDisableFireWeaponMeshActiveState(self, false);
    if (hideMeleeWeaponsOnExternalCombat)
        QRN_Utils::enableOrDisableMeleeWeaponMeshActiveState(self, false);
}

void closeCombatSystem::disableCombatModeActivatedTemporallyValues() {
    // This guard keeps a mode entered through setCurrentPlayerMode from being ended by the cleanup
    // of a temporary one.
    if (!combatModeActivatedTemporally) return;
    currentPlayerMode = false;
    enableOrDisableCloseCombatTriggers(false);
    playerController* c = controller();
    if (c) c->setUsingCloseCombatActiveState(false);
    if (ignoreParryOnPerfectBlock)
        if (healthManagement* h = mainHealth.get()) h->setIgnoreParryActiveState(false);
    combatModeActivatedTemporally = false;
    SceneObject* self = &sceneObject();
    if (carryingWeaponsPreviously) {
        QRN_Utils::enableOrDisableIKOnWeaponsDuringAction(self, true);
        carryingWeaponsPreviously = false;
    }
    // Both hide switches are read again here, so they must keep the value they had when the attack
    // began for the meshes to return.
    if (hideFireWeaponsOnExternalCombat)
        QRN_Utils::enableOrDisableFireWeaponMeshActiveState(self, true);
    if (hideMeleeWeaponsOnExternalCombat)
        QRN_Utils::enableOrDisableMeleeWeaponMeshActiveState(self, true);
}

// ---- limb triggers ----

void closeCombatSystem::enableOrDisableCloseCombatTriggers(bool state) {
    // Switches the main collider through the limb's hitCombat; enableOrDisableTriggers sets the
    // limb's stored collider directly. Limbs without a hitCombat are skipped.
    for (combatLimbInfo& limb : combatLimbList)
        if (hitCombat* trigger = limb.hitCombatManager.get())
            trigger->setMainColliderEnabledState(state);
}

void closeCombatSystem::enableOrDisableTriggers(bool value) {
    for (combatLimbInfo& limb : combatLimbList)
        if (engine::Collider* trigger = limb.trigger.get()) trigger->setEnabled(value);
}

void closeCombatSystem::enableTriggersIfCombatModeActive() {
    if (currentPlayerMode) enableOrDisableTriggers(true);
}

void closeCombatSystem::setNewParentForDamageTriggers(Transform* newParent) {
    // Also serves as the marker that the triggers have been moved:
    // setOriginalParentForDamageTriggers does nothing while it is null.
    newDamageTriggerParent = newParent;
    if (!newParent) return;
    for (combatLimbInfo& limb : combatLimbList) {
        hitCombat* trigger = limb.hitCombatManager.get();
        if (!trigger) continue;
        SceneObject& object = trigger->sceneObject();
        object.transform().setParent(newParent, false);
        // All triggers end up at the new parent's origin, whatever their offsets on the limbs
        // were.
        object.transform().setLocalPosition(Vector3::zero());
        engine::Rigidbody* body = object.getComponent<engine::Rigidbody>();
        if (!body) body = &object.addComponent<engine::Rigidbody>();
        // Kinematic, so the triggers follow their parent instead of being moved by gravity or
        // forces.
        body->setIsKinematic(true);
    }
}

// Relies on the parent and local position recorded by udpateHitCombatInfo; a limb without a
// recorded parent is left where it is.
void closeCombatSystem::setOriginalParentForDamageTriggers() {
    if (!newDamageTriggerParent) return;
    for (combatLimbInfo& limb : combatLimbList) {
        hitCombat* trigger = limb.hitCombatManager.get();
        Transform* parent = limb.originalParent.get();
        if (!trigger || !parent) continue;
        SceneObject& object = trigger->sceneObject();
        object.transform().setParent(parent, false);
        object.transform().setLocalPosition(limb.originalLocalPosition);
        trigger->setNewSphereColliderTriggerRadius(limb.originalTriggerRadius);
        if (engine::Rigidbody* body = object.getComponent<engine::Rigidbody>())
            engine::Object::destroyImmediate(body);
    }
    newDamageTriggerParent = nullptr;
}

void closeCombatSystem::udpateHitCombatInfo() {
    // The limbs share one ignore list, handed to every trigger.
    std::shared_ptr<std::vector<std::string>> tags;
    // Without custom tags the pointer stays null, and null is what the triggers receive.
    if (useCustomIgnoreTags)
        tags = std::make_shared<std::vector<std::string>>(customTagsToIgnoreList);
    for (std::size_t i = 0; i < combatLimbList.size(); ++i) {
        combatLimbInfo& limb = combatLimbList[i];
        hitCombat* trigger = limb.hitCombatManager.get();
        if (!trigger) continue;
        trigger->getOwner(&sceneObject());
        trigger->layerMask = layerMaskToDamage;
        trigger->addForceMultiplier = addForceMultiplier;
        // The product goes to the trigger and limb.hitDamage stays unscaled, so repeated calls do
        // not compound the multiplier. A limb damage of 10 with a multiplier of 1.5 gives 15 every
        // time.
        trigger->hitDamage = limb.hitDamage * generalAttackDamageMultiplier;
        // The ID is the index in combatLimbList, so skipped limbs leave gaps: with three limbs and
        // no hitCombat on the second, the IDs are 0 and 2. Reordering the list changes them at the
        // next call.
        trigger->setTriggerId(static_cast<int>(i));
        if (!trigger->mainSphereCollider)
            trigger->mainSphereCollider =
                trigger->sceneObject().getComponent<engine::SphereCollider>();
        trigger->setNewSphereColliderTriggerRadius(limb.originalTriggerRadius);
        trigger->setCustomTagsToIgnore(tags);
        if (!limb.trigger) limb.trigger = trigger->getMainCollider();
        Transform& t = trigger->sceneObject().transform();
        // Records where the trigger sits now, so call this while the triggers are on their limbs.
        // After setNewParentForDamageTriggers it would record the new parent as the original one.
        limb.originalParent = t.parent();
        limb.originalLocalPosition = t.localPosition();
    }
    if (showDebugPrint) Debug::log("Info in hit triggers for combat updated", this);
}

// Appends an entry without checking for duplicates. The hitCombat gets its owner, damage and ID at
// the next udpateHitCombatInfo; if the limb has no such component, the entry is stored but that
// method passes over it.
void closeCombatSystem::addCombatPlace(const std::string& name, float hitDamage, SceneObject* limb,
                                       colliderPlace limbType) {
    if (!limb) return;
    combatLimbInfo info;
    info.name = name;
    info.hitDamage = hitDamage;
    info.limb = limb;
    info.limbType = limbType;
    info.hitCombatManager = limb->getComponent<hitCombat>();
    info.trigger = limb->getComponent<engine::Collider>();
    combatLimbList.push_back(std::move(info));
}
