// A character's or object's health: its amount, death, the aim point attackers aim at, and the
// damage entry that the character's own systems (falls) use.
#pragma once

#include <string>

#include "src/combat/healthManagement.h"

// The concrete health behind the healthManagement interface: callers that hold only the base type
// reach it through the overrides, while healing, resurrection and the aim-point offset need this
// type. The fields are public and can be written directly, but only setDamage turns an amount of
// zero into death.
class health : public healthManagement {
  public:
    // Current hit points. Also the source of the maximum when that is 0 at start.
    float healthAmount = 100;
    // 0 in scene data means: take `healthAmount` on the first frame.
    float maxHealthAmount = 100;
    // A copy of healthAmount, renewed by start and by each method here that changes the amount.
    // Code that writes healthAmount directly must renew it too.
    float auxHealthAmount = 0;
    // While set, setDamage returns before changing anything, so neither damage nor death happens.
    bool invincible = false;
    bool useShield = false;
    // The aim point. When empty and placeToShootActive is set, start fills it with a new child
    // object at the origin.
    Ref<Transform> placeToShoot;
    bool placeToShootActive = true;
    bool showDebugPrint = false;

    // Set by setDamage at zero health and cleared by resurrect. It is a state of its own: raising
    // healthAmount does not bring a character back.
    bool dead = false;
    float lastTimeDead = 0;
    bool playerMenuActive = false;
    // Local rest position of the aim point, taken once in start; shifts are computed from it.
    Vector3 originalPlaceToShootPosition;

    void start() override;

    bool isDead() override { return dead; }
    bool isCharacter() override { return true; }
    float getCurrentHealthAmount() override { return healthAmount; }
    // No shield component is attached yet: a shield holds nothing.
    float getCurrentShieldAmount() override { return 0; }
    bool isUseShieldActive() override { return useShield; }
    void setDamageWithHealthManagement(float damageAmount, Vector3 fromDirection, Vector3 damagePos,
                                       SceneObject* attacker, SceneObject* projectile,
                                       bool damageConstant, bool searchClosestWeakSpot,
                                       bool ignoreShield, bool ignoreDamageInScreen,
                                       bool damageCanBeBlocked,
                                       bool canActivateReactionSystemTemporally,
                                       int damageReactionID, int damageTypeID) override;
    void setDamage(float damageAmount, Vector3 fromDirection, Vector3 damagePos,
                   SceneObject* attacker, SceneObject* projectile, bool damageConstant,
                   bool searchClosestWeakSpot, bool ignoreShield, bool ignoreDamageInScreen,
                   bool damageCanBeBlocked, bool canActivateReactionSystemTemporally,
                   int damageReactionID, int damageTypeID);
    void changePlaceToShootPosition(bool state) override;
    void setPlaceToShootPositionOffset(float newValue);
    // May be null, for instance before start or when placeToShootActive is off and no point was
    // set.
    Transform* getPlaceToShoot() const { return placeToShoot.get(); }
    void setPlayerMenuActiveState(bool state) override { playerMenuActive = state; }

    void addHealth(float amount);
    void setHealthAmountOnMaxValue();
    void resurrect();
    void resurrectFromExternalCall();

    // These four name hooks are virtual, so a derived class can supply the behaviour; the bodies
    // in this class do nothing.
    virtual void setAllyNewNameIngame(const std::string& newName);
    virtual void setEnemyNewNameIngame(const std::string& newName);
    virtual void updateNameWithAlly();
    virtual void updateNameWithEnemy();
};
