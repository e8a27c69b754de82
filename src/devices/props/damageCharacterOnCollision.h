// A hazard that hurts what it hits: a falling or swinging object that kills, pushes or damages
// by impact speed. It reacts to the collision contacts of its own object, calls named remote
// events on the object hit, throws loose bodies aside and hands the damage to the damage entry.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/collision.h"
#include "src/prelude.h"

class damageCharacterOnCollision : public engine::Behaviour {
  public:
    // ---- settings ----
    bool damageEnabled = true;
    bool addForceToRigidbodies = true;
    float forceAmountToRigidbodies = 1000;
    bool applyDamageWhenPushCharacter = false;
    float extraForceOnCollision = 0;
    bool useMinimumCollisionSpeed = false;
    float minimumCollisionSpeed = 0;
    bool checkMinimumSpeedOnMainRigidbody = false;
    float minimumSpeedOnMainRigidbody = 0;
    bool killCharacterOnCollision = true;
    bool pushCharacterOnCollision = false;
    bool ignoreShield = false;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    float damageMultiplier = 1;
    bool applyFixedDamageValue = false;
    float fixedDamageValue = 0;
    bool useRemoteEventOnObjectsFound = false;
    std::vector<std::string> remoteEventNameList;
    bool showDebugPrint = false;

    // ---- run-time state ----
    Ref<Rigidbody> mainRigidbody;
    engine::ContactPoint currentContact;
    Ref<SceneObject> collisionObject;

    void onCollisionEnter(const engine::Collision& collision) override;

    void setDamageEnabledState(bool state) { damageEnabled = state; }
    void enableDamage() { damageEnabled = true; }
    void disableDamage() { damageEnabled = false; }

    const engine::MessageTable* messageTable() const override;
};
