/*
 * Spawns and shows one turret for the player and passes his commands on to its AITurret.
 * Activation fills flyingTurretObject and currentAITurret, on which the manual methods then
 * depend; without an AITurret they do nothing. The turret's weapon switch is a toggle, so its
 * weaponsActive flag is checked before each use. The entry points can also be called by name
 * through the message table.
 */
#include "src/ai/turrets/flyingTurretSystem.h"

#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/ai/turrets/AITurret.h"
#include "src/core/behaviours/motion/followObjectPositionUpdateSystem.h"

const engine::MessageTable* flyingTurretSystem::messageTable() const {
    using T = flyingTurretSystem;
    // Built on the first call and then shared by all instances, starting from the base class's
    // entries.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setFlyingTurretActiveState", &T::setFlyingTurretActiveState)
            .add("enableOrDisableFlyingTurret", &T::enableOrDisableFlyingTurret)
            .add("enableOrDisableManualStateOnTurret", &T::enableOrDisableManualStateOnTurret)
            .add("enableOrDisableManualFireOnTurret", &T::enableOrDisableManualFireOnTurret)
            .add("inputToggleManualFire", &T::inputToggleManualFire);
    return &table;
}

void flyingTurretSystem::setFlyingTurretActiveState(bool state) {
    flyingTurretActive = state;
    // The condition does not look at state, so a first call with false also spawns the turret,
    // which the last line then hides.
    if (!flyingTurretObject && flyingTurretObjectPrefab) {
        // Spawned once, at the followed object; later activations show it again.
        const Transform* follow = objectToFollow.get();
        SceneObject& turret = engine::instantiate(
            *flyingTurretObjectPrefab, follow ? follow->position() : Vector3::zero(),
            follow ? follow->rotation() : Quaternion::identity());
        flyingTurretObject = &turret;
        if (auto* follower = turret.getComponentInChildren<followObjectPositionUpdateSystem>(true))
            follower->setObjectToFollow(objectToFollow.get());
        currentAITurret = turret.getComponentInChildren<AITurret>(true);
    }
    SceneObject* turret = flyingTurretObject.get();
    if (!turret) return;
    if (state && !turret->activeSelf()) turret->setActive(true);
    if (AITurret* ai = currentAITurret.get()) {
        ai->setNewTurretAttacker(objectToFollow ? &objectToFollow->sceneObject() : nullptr);
        ai->overrideTurretControlState(setManualFireOnTurretEnabled);
        if (state) {
            if (setManualFireOnTurretEnabled)
                ai->setNewCurrentCameraTransformDirection(currentCameraTransformDirection.get());
            manualControlActive = manualFireInputEnabled;
            // A second activation with the weapons already out would otherwise switch them off.
            if (manualFireInputEnabled && !ai->weaponsActive) ai->inputSetWeaponsState();
            return;
        }
        manualControlActive = manualFireInputEnabled;
        // Ends the shooting before the turret is hidden, so a held fire input does not carry over.
        if (manualFireInputEnabled) ai->inputSetShootState(false);
    } else if (state) {
        return;
    }
    if (!state && turret->activeSelf()) turret->setActive(false);
}

// manualControlActive records the state set here, because inputToggleManualFire reads it to decide
// which way to switch.
void flyingTurretSystem::enableOrDisableManualStateOnTurret(bool state) {
    AITurret* ai = currentAITurret.get();
    if (!ai) return;
    ai->overrideTurretControlState(state);
    manualControlActive = state;
}

void flyingTurretSystem::enableOrDisableManualFireOnTurret(bool state) {
    AITurret* ai = currentAITurret.get();
    if (!flyingTurretActive || !manualFireInputEnabled || !ai) return;
    if (state) {
        // Control and weapons are settled before the shooting starts, so the shots follow the
        // player's aim and there is a weapon out to fire them.
        if (!ai->controlOverriden) ai->overrideTurretControlState(true);
        if (!ai->weaponsActive) ai->inputSetWeaponsState();
        ai->inputSetShootState(true);
        return;
    }
    ai->inputSetShootState(false);
    // Without this flag the turret stays under the player's control after the release, until
    // another call ends the override.
    if (reactivateAutoShootAfterDelay) ai->disableOverrideAfterDelay(delayToReactivateAutoShoot);
}

void flyingTurretSystem::inputToggleManualFire() {
    if (flyingTurretActive) enableOrDisableManualStateOnTurret(!manualControlActive);
}
