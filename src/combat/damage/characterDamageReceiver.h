// A body-part collider (or any child object) of a character: it forwards every damage, kill and
// query to its owner's health, scaling damage by its own multiplier, and may run a damage pool
// of its own.
#pragma once

#include "src/combat/health/healthManagement.h"

namespace engine {
// A forward declaration is enough here, since the header takes the collision only by reference;
// code that reads its fields needs the full definition.
struct Collision;
}

class health;

// The methods come in two sets: short-named ones for callers that hold this exact type, and
// overrides for callers that hold only a healthManagement. The override keyword ties the second
// set to the base, so changing a parameter list on one side alone stops the build.
class characterDamageReceiver : public healthManagement {
  public:
    // Factor on every damage amount that passes through this part (normally its weak spot's).
    float damageMultiplier = 1;
    // Handed out unchanged by the three inline character getters below. It starts unassigned, so a
    // caller that can run before setCharacter must be ready for an empty result.
    Ref<SceneObject> character;
    Ref<health> healthManager;
    bool characterAssigned = false;

    // Takes the owner object and its health together, because the part refers to both: one for
    // identity queries, the other for health queries.
    void setCharacter(SceneObject* characterGameObject, health* currentHealth);
    // Stores the factor as given, with no clamping: 0 or a negative value is kept, and a later
    // call replaces the earlier factor rather than multiplying with it.
    void setDamageMultiplierValue(float newValue) { damageMultiplier = newValue; }

    // Neighbouring flags share the type bool, so two swapped arguments still compile. Check the
    // order at each call, above all ignoreShield, which sits between searchClosestWeakSpot and
    // ignoreDamageInScreen here and is absent from setDamage.
    void setDamageWithHealthManagement(float damageAmount, Vector3 fromDirection, Vector3 damagePos,
                                       SceneObject* attacker, SceneObject* projectile,
                                       bool damageConstant, bool searchClosestWeakSpot,
                                       bool ignoreShield, bool ignoreDamageInScreen,
                                       bool damageCanBeBlocked,
                                       bool canActivateReactionSystemTemporally,
                                       int damageReactionID, int damageTypeID) override;
    // Like the receiver entry, with the shield never bypassed.
    void setDamage(float amount, Vector3 fromDirection, Vector3 damagePos, SceneObject* bulletOwner,
                   SceneObject* projectile, bool damageConstant, bool searchClosestWeakSpot,
                   bool ignoreDamageInScreen, bool damageCanBeBlocked,
                   bool canActivateReactionSystemTemporally, int damageReactionID,
                   int damageTypeID);
    // The owner loses its whole health, whatever this part's multiplier.
    void killCharacter(SceneObject* projectile, Vector3 direction, Vector3 position,
                       SceneObject* attacker, bool damageConstant);
    bool isCharacterDead();
    bool characterIsOnRagdollState();
    Transform* getTransformToAttachWeaponsByClosestPosition(Vector3 positionToCheck);
    float getShieldAmountToLimit();
    void addAuxShieldAmount(float amount);
    void setShield(float amount);
    float getHealthAmountToLimit();
    float getMaxHealthAmount();
    float getAuxHealthAmount();
    void addAuxHealthAmount(float amount);
    void setHeal(float amount);
    int getDecalImpactIndex();
    // Gives direct access to the owner's health; work done through this pointer does not pass
    // through this part's damageMultiplier.
    health* getHealthManager() const { return healthManager.get(); }
    // Four floats follow one another as delay, duration, amount and rate, so a wrong order
    // compiles without complaint.
    void setDamageTargetOverTimeState(float damageOverTimeDelay, float damageOverTimeDuration,
                                      float damageOverTimeAmount, float damageOverTimeRate,
                                      bool damageOverTimeToDeath, int damageTypeID);
    void removeDamagetTargetOverTimeState();
    void sedateCharacter(Vector3 position, float sedateDelay, bool useWeakSpotToReduceDelay,
                         bool sedateUntilReceiveDamage, float sedateDuration);

    // A contact on the part tells the living owner of the impact: the ragdoll's impact damage
    // and the collision damage, each when the owner takes it.
    void onCollisionEnter(const engine::Collision& collision) override;

    // ---- forwarded receiver slots ----
    float getCurrentHealthAmount() override;
    bool checkIfDeadWithHealthManagement() override;
    bool checkIfMaxHealthWithHealthManagement() override;
    void setDamageTargetOverTimeStateWithHealthManagement(
        float damageOverTimeDelay, float damageOverTimeDuration, float damageOverTimeAmount,
        float damageOverTimeRate, bool damageOverTimeToDeath, int damageTypeID) override;
    void removeDamagetTargetOverTimeStateWithHealthManagement() override;
    // The spelling of this name has to match the base declaration. Correcting it here alone would
    // leave nothing to override and fail to compile.
    void sedateCharacterithHealthManagement(Vector3 position, float sedateDelay,
                                            bool useWeakSpotToReduceDelay,
                                            bool sedateUntilReceiveDamage,
                                            float sedateDuration) override;
    float getHealthAmountToPickWithHealthManagement(float amount) override;
    void setHealWithHealthManagement(float healAmount) override;
    void setShieldWithHealthManagement(float shieldAmount) override;
    float getCurrentHealthAmountWithHealthManagement() override;
    float getMaxHealthAmountWithHealthManagement() override;
    float getAuxHealthAmountWithHealthManagement() override;
    void addAuxHealthAmountWithHealthManagement(float amount) override;
    void killCharacterWithHealthManagement(SceneObject* projectile, Vector3 direction,
                                           Vector3 position, SceneObject* attacker,
                                           bool damageConstant) override;
    // An overload for callers with no projectile, direction, position or attacker to give. Both
    // overloads must stay declared here, since declaring just one would hide the other for callers
    // using this type.
    void killCharacterWithHealthManagement() override;
    Transform* getPlaceToShootWithHealthManagement() override;
    SceneObject* getPlaceToShootGameObjectWithHealthManagement() override;
    // A constant answer that does not look at the character reference, so true does not promise
    // that getCharacter returns an object.
    bool isCharacterWithHealthManagement() override { return true; }
    bool isCharacter() override { return true; }
    std::vector<healthWeakSpot>* getCharacterWeakSpotListWithHealthManagement() override;
    bool isCharacterInRagdollState() override;
    Transform* getCharacterRootMotionTransform() override;
    // The part has no separate vehicle reference, so this gives the same object as the two getters
    // below.
    SceneObject* getCharacterOrVehicleWithHealthManagement() override { return character.get(); }
    SceneObject* getCharacterWithHealthManagement() override { return character.get(); }
    SceneObject* getCharacter() override { return character.get(); }
    bool checkIfWeakSpotListContainsTransformWithHealthManagement(
        Transform* transformToCheck) override;
    bool checkIfWeakSpotListContainsTransform(Transform* transformToCheck) override;
    int getDecalImpactIndexWithHealthManagement() override;
    bool characterHasWeakSpotListWithHealthManagement() override;
    bool checkIfDamagePositionIsCloseEnoughToWeakSpotByNameWithHealthManagement(
        Vector3 collisionPosition, const std::vector<std::string>& weakSpotNameList,
        float maxDistanceToWeakSpot) override;
    Vector3 getClosestWeakSpotPositionToPositionWithHealthManagement(
        Vector3 positionToCheck, const std::vector<std::string>& weakListNameToCheck,
        bool checkWeakListName, float maxDistanceToBodyPart) override;
    void killCharacterIfCurrentlyDrivingVehicle() override;
    void explodeVehicleIfCharacterCurrentlyDriving() override;
};
