// Collision damage in both directions: what this object hits may be killed, pushed or damaged
// by impact speed, and this object itself may take damage on its own receiver (a crate that
// breaks when it lands hard). Remote events and a callback list mark each counted collision.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/collision.h"
#include "src/prelude.h"

class healthManagement;

class checkCollisionToApplyDamage : public engine::Behaviour {
  public:
    // ---- settings ----
    bool damageEnabled = true;
    bool useMinimumCollisionSpeed = false;
    float minimumCollisionSpeed = 0;
    bool showDebugPrint = false;
    bool damageCanBeBlocked = true;

    // The object hit.
    bool killDetectedObject = false;
    bool applyDamageOnDetectedObject = false;
    bool pushCharacterDetected = false;
    float extraForceOnObjectDetected = 0;
    bool ignoreShieldOnObjectDetected = false;
    int damageTypeIDOnObjectDetected = -1;
    bool canActivateReactionSystemTemporallyOnObjectDetected = false;
    int damageReactionIDOnObjectDetected = -1;
    float damageMultiplierOnObjectDetected = 1;
    bool applyFixedDamageValueOnObjectDetected = false;
    float fixedDamageValueOnObjectDetected = 0;

    // This object (the push still acts on the object hit).
    bool killObjectOnCollision = false;
    bool applyDamageOnObject = false;
    bool pushCharacterOnCollision = false;
    float extraForceOnCollision = 0;
    bool ignoreShield = false;
    int damageTypeID = -1;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    float damageMultiplier = 1;
    bool applyFixedDamageValue = false;
    float fixedDamageValue = 0;

    bool useRemoteEventOnCollision = false;
    std::vector<std::string> remoteEventNameList;
    bool useEventOnCollision = false;
    Event<> eventOnCollision;
    Ref<healthManagement> mainHealthManagement;

    // ---- run-time state ----
    engine::ContactPoint currentContact;
    Ref<SceneObject> collisionObject;

    void onCollisionEnter(const engine::Collision& collision) override;

    void setDamageEnabledState(bool state) { damageEnabled = state; }
    void enableDamage() { damageEnabled = true; }
    void disableDamage() { damageEnabled = false; }

    const engine::MessageTable* messageTable() const override;

  private:
    void damageDetectedObject(SceneObject* hit, float speed);
    void damageThisObject(SceneObject* hit, float speed);
};
