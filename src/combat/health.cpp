/*
 * Keeps a character's hit points between zero and a maximum and turns reaching zero through damage
 * into death. Hits arrive through setDamageWithHealthManagement, which passes everything on to
 * setDamage, where invincible or dead characters drop out. Healing goes through addHealth, which
 * does not touch the dead; resurrect is what clears the dead flag. The aim point is prepared in
 * start, and the two methods that shift it work from the rest position stored there, so start has
 * to run first.
 */
#include "src/combat/health.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

void health::start() {
    // A maximum of 0 is replaced before anything heals, because addHealth caps at the maximum:
    // with health 250 and maximum 0, healing by 10 would give min(260, 0) = 0. After this line the
    // maximum is 250.
    if (maxHealthAmount == 0) maxHealthAmount = healthAmount;
    auxHealthAmount = healthAmount;
    // Attackers aim at this point; a character without one gets it at its origin.
    if (placeToShootActive) {
        if (!placeToShoot) {
            SceneObject& point = SceneObject::create("Place To Shoot", &transform());
            point.transform().setLocalPosition(Vector3::zero());
            placeToShoot = &point.transform();
        }
        // Read after the point is known to exist, whether it was set or just created, since later
        // shifts are measured from this place.
        originalPlaceToShootPosition = placeToShoot->localPosition();
    }
}

void health::setDamageWithHealthManagement(float damageAmount, Vector3 fromDirection,
                                           Vector3 damagePos, SceneObject* attacker,
                                           SceneObject* projectile, bool damageConstant,
                                           bool searchClosestWeakSpot, bool ignoreShield,
                                           bool ignoreDamageInScreen, bool damageCanBeBlocked,
                                           bool canActivateReactionSystemTemporally,
                                           int damageReactionID, int damageTypeID) {
    setDamage(damageAmount, fromDirection, damagePos, attacker, projectile, damageConstant,
              searchClosestWeakSpot, ignoreShield, ignoreDamageInScreen, damageCanBeBlocked,
              canActivateReactionSystemTemporally, damageReactionID, damageTypeID);
}

// The core of the damage pipeline: the gate, the amount limited to what is left, and death at
// zero. Weak spots, damage types, shields and reactions are not attached to a health yet.
void health::setDamage(float damageAmount, Vector3 fromDirection, Vector3 damagePos,
                       SceneObject* attacker, SceneObject* projectile, bool damageConstant,
                       bool searchClosestWeakSpot, bool ignoreShield, bool ignoreDamageInScreen,
                       bool damageCanBeBlocked, bool canActivateReactionSystemTemporally,
                       int damageReactionID, int damageTypeID) {
    if (invincible || dead) return;
    // A hit without damage passes only when it carries a damage type other than -1; it then takes
    // nothing, as the amount is raised to at least 0 below.
    if (damageAmount <= 0 && damageTypeID == -1) return;
    // The loss is limited to what is left, so health cannot go below zero: with 30 left, a hit of
    // 50 takes 30. A negative amount counts as 0 and cannot heal.
    const float d = std::min(std::max(damageAmount, 0.0f), healthAmount);
    healthAmount -= d;
    auxHealthAmount = healthAmount;
    if (healthAmount <= 0) {
        healthAmount = 0;
        auxHealthAmount = 0;
        // From here on the gate above turns away further hits, so lastTimeDead keeps the time of
        // the killing hit until a resurrection.
        dead = true;
        lastTimeDead = engine::Time::time();
    }
}

void health::changePlaceToShootPosition(bool state) {
    Transform* point = placeToShoot.get();
    if (!point) return;
    // Both positions come from the stored rest position and not from the current one, so repeated
    // calls with the same state do not add up.
    point->setLocalPosition(state ? originalPlaceToShootPosition - point->up()
                                  : originalPlaceToShootPosition);
}

void health::setPlaceToShootPositionOffset(float newValue) {
    // The offset replaces an earlier one and is not added to it; 0 puts the point back at rest.
    if (Transform* point = placeToShoot.get())
        point->setLocalPosition(originalPlaceToShootPosition - point->up() * newValue);
}

void health::addHealth(float amount) {
    // A dead character gains nothing here. For a living one the sum stops at the maximum: 90 + 25
    // with a maximum of 100 gives 100.
    if (!dead) healthAmount = std::min(healthAmount + amount, maxHealthAmount);
    auxHealthAmount = healthAmount;
}

void health::setHealthAmountOnMaxValue() {
    // Because this goes through addHealth, it fills up the living but leaves a dead character dead
    // with its health unchanged.
    addHealth(maxHealthAmount - healthAmount);
}

void health::resurrect() {
    // The flag is cleared and the amount refilled together; health alone would leave isDead true
    // and damage still ignored.
    dead = false;
    healthAmount = maxHealthAmount;
    auxHealthAmount = healthAmount;
    lastTimeDead = engine::Time::time();
}

void health::resurrectFromExternalCall() {
    resurrect();
}

// The name shown over a character belongs to the health subsystem; until it is built these
// services are neutral.
void health::setAllyNewNameIngame(const std::string& newName) {}
void health::setEnemyNewNameIngame(const std::string& newName) {}
void health::updateNameWithAlly() {}
void health::updateNameWithEnemy() {}
