// A melee damage trigger on a fist, a foot or a weapon. Inert until its owner opens the damage
// window; while open, each object entering the trigger is filtered, damaged through the damage
// entry point, optionally knocked down and pushed, and reported to the owner by engine message.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/physicsTypes.h"
#include "src/prelude.h"

namespace engine {
class SphereCollider;
}

class hitCombat : public engine::Behaviour {
  public:
    // ---- damage ----
    float hitDamage = 5;
    float damageMultiplier = 1;
    bool configureDamageAsConstant = false;
    bool ignoreShield = false;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;

    // ---- filter ----
    LayerMask layerMask = ~0;
    bool checkTriggerSurfaces = false;
    bool useIgnoreTags = false;
    // The list in use: the trigger's own, or one handed over by `setCustomTagsToIgnore`.
    std::shared_ptr<std::vector<std::string>> tagsToIgnoreList =
        std::make_shared<std::vector<std::string>>(std::vector<std::string>{"enemy"});

    // ---- reports ----
    bool sendMessageOnDamageDetected = true;
    std::string messageOnDamageDetectedName = "setDamageDetectedOnTriggerById";
    bool useCustomObjectToSendMessage = false;
    Ref<SceneObject> customObjectToSendMessage;
    bool sendMessageOnSurfaceWithNoDamageDetected = false;
    std::string messageOnSurfaceWithNoDamageDetectedName = "setNoDamageDetectedOnTriggerById";
    // Multi-hit mode: remember what was hit this window instead of closing after one hit.
    bool storeDetectedObjectOnList = false;

    // ---- push ----
    float addForceMultiplier = 0;
    engine::ForceMode forceMode = engine::ForceMode::Impulse;
    bool applyImpactForceToVehicles = true;
    float impactForceToVehiclesMultiplier = 0.2f;
    bool usePushCharacter = false;
    std::string pushCharacterFunctionName = "pushCharacter";
    bool showDebugPrint = false;

    // ---- run-time state ----
    bool currentlyEnabled = false;
    int currentCombatTypeIndex = 0;
    int currentAttackIndex = 0;
    bool damageAppliedInLastAttack = false;
    int triggerId = 0;
    bool detectSurfaceStateActive = false;
    bool useCastAllDamageDetection = false;
    std::vector<Ref<SceneObject>> detectedObjectList;
    bool ignoreDetectedObjectsOnList = false;
    float customForceAmount = 0;
    float customForceToVehiclesMultiplier = 0;
    engine::ForceMode customForceMode = engine::ForceMode::Impulse;
    bool customForceModeActive = false;
    Event<> eventOnDetectSurfaceStateActive;
    Ref<SceneObject> currentPlayer;
    Ref<engine::Collider> mainCollider;
    Ref<engine::BoxCollider> mainBoxCollider;
    Ref<engine::SphereCollider> mainSphereCollider;
    Ref<engine::Rigidbody> objectToDamageRigidbody;
    bool pushCharacterOnce = false;
    Ref<SceneObject> lastSurfaceDetected;
    Ref<SceneObject> currentObjectToSendMessage;
    Vector3 customForceDirection;
    bool ignoreForcesToApplyOnAttackActive = false;
    bool mainColliderLocated = false;

    void onTriggerEnter(engine::Collider& other) override { checkTriggerInfo(&other, true); }

    // ---- contacts ----
    void checkTriggerInfo(engine::Collider* col, bool isEnter);
    // The filter alone: tags, layer, not the owner, triggers only with `checkTriggerSurfaces`.
    bool checkObjectDetection(SceneObject* objectDetected, bool isTrigger);
    // Filter, multi-hit list, damage, knock-down and push of one contact.
    void checkObjectDetected(SceneObject* objectDetected, bool isTrigger);
    // The damage call alone; true when the object has a damage receiver.
    bool activateDamage(SceneObject* objectToDamage);

    // ---- window and ownership ----
    void getOwner(SceneObject* ownerObject);
    // Opens or closes the window; either way the trigger forgets what it hit.
    void setCurrentState(bool value);
    engine::Collider* getMainCollider();
    void assignMainCollider();
    void setMainColliderEnabledState(bool state);
    // Switches the collider off and on so that objects already inside are reported again.
    void reloadMainColliderEnabled();
    // Hits what already overlaps the trigger's own shape (only while the window is open).
    void setUseCastAllDamageDetectionState(bool state);

    // ---- setters and getters ----
    void setNewHitDamage(float value) { hitDamage = value; }
    void setCurrentExtraDamageValue(float extraDamageValue) {
        damageMultiplier = extraDamageValue > 0 ? extraDamageValue : 1;
    }
    float getLastDamageApplied() const { return hitDamage * damageMultiplier; }
    void setConfigureDamageAsConstant(bool state) { configureDamageAsConstant = state; }
    void setCanActivateReactionSystemTemporallyState(bool state) {
        canActivateReactionSystemTemporally = state;
    }
    void setNewDamageReactionID(int id) { damageReactionID = id; }
    void setNewDamageTypeID(int id) { damageTypeID = id; }
    void setCustomDamageCanBeBlockedState(bool state);
    void setCustomLayerMask(LayerMask mask) { layerMask = mask; }
    // A list switches tag filtering on with that list (shared with the caller); none switches it
    // off and lets go of the list without emptying it, as the caller may still use it.
    void setCustomTagsToIgnore(std::shared_ptr<std::vector<std::string>> list);
    void setSendMessageOnDamageDetectedState(bool state) { sendMessageOnDamageDetected = state; }
    void setCustomObjectToSendMessage(SceneObject* object);
    void setIgnoreDetectedObjectsOnListState(bool state) { ignoreDetectedObjectsOnList = state; }
    void setCurrentAttackInfoIndex(int combatTypeIndex, int attackIndex) {
        currentCombatTypeIndex = combatTypeIndex;
        currentAttackIndex = attackIndex;
    }
    bool getDamageAppliedInLastAttackState() const { return damageAppliedInLastAttack; }
    void setDetectSurfaceStateActive(bool state) { detectSurfaceStateActive = state; }
    bool isDetectSurfaceStateActive() const { return detectSurfaceStateActive; }
    SceneObject* getLastSurfaceDetected() const;
    void setLastSurfaceDetected(SceneObject* object);
    void setTriggerId(int id) { triggerId = id; }
    void setUsePushCharacterState(bool state) { usePushCharacter = state; }
    void activePushCharacterOnce() { pushCharacterOnce = true; }
    void deactivatePushCHaracterOnce() { pushCharacterOnce = false; }
    void setAddForceMultiplierValue(float value) { addForceMultiplier = value; }
    void setCustomForceAmount(float value) { customForceAmount = value; }
    void setCustomForceToVehiclesMultiplier(float value) {
        customForceToVehiclesMultiplier = value;
    }
    void setCustomForceDirection(Vector3 direction) { customForceDirection = direction; }
    void setCustomForceMode(engine::ForceMode mode) {
        customForceMode = mode;
        customForceModeActive = true;
    }
    void removeCustomForceMode() { customForceModeActive = false; }
    void setIgnoreForcesToApplyOnAttackActiveState(bool state) {
        ignoreForcesToApplyOnAttackActive = state;
    }
    void setNewSphereColliderTriggerRadius(float radius);
    void setNewBoxColliderTriggerSize(Vector3 size);
    // Decals are not made by melee hits.
    void checkDecalsToApplyOnObject(SceneObject*) {}

  private:
    void sendReport(const std::string& message, const engine::MessageArgument& argument);
    void pushCharacterStep(SceneObject* object);
    void pushStep(SceneObject* object);
};
