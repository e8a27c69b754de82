// A character's or damageable object's health: the damage pipeline every hit ends in (block,
// one hit per projectile, shield, damage type, weak spot, multiplier), healing and regeneration,
// threshold events, death and resurrection, and the aim point attackers aim at.
// The operations are split by concern: healthDamage.cpp (the pipeline), healthState.cpp
// (healing, kills, resurrection, shield switch), healthWeakSpots.cpp (weak spots and damage
// types), health.cpp (lifecycle and aim point).
#pragma once

#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "engine/math/color.h"
#include "engine/physics/layerMask.h"
#include "src/combat/health/healthManagement.h"
#include "src/combat/health/healthWeakSpot.h"

class shieldSystem;
class characterDamageReceiver;
class inventoryCharacterCustomizationSystem;
class damageHitReactionSystem;
class ragdollActivator;
class playerStatsSystem;
class damageInScreen;
class healthBarManagementSystem;
class decalManager;
namespace engine {
class Slider;
class Text;
class Image;
class ParticleSystem;
}  // namespace engine

class health : public healthManagement {
  public:
    health() = default;
    // Defined in the source file: cloning copies the whole component, and an inline copy would
    // be generated again in every file that adds one.
    health(const health&);
    using weakSpot = healthWeakSpot;

    struct damageFunctionInfo {
        std::string Name;
        Event<> damageFunctionCall;
        // The entry fires for hits whose final damage is at most this.
        float damageRecived = 0;
    };

    struct eventOnHealthValue {
        std::string Name;
        bool eventEnabled = true;
        Event<> eventToCall;
        // true: fires on damage below the threshold; false: on healing up to it.
        bool useEventOnDamageReceived = true;
        float minDamageToReceive = 0;
        bool callEventOnce = false;
        bool eventActivated = false;
        bool useDamagePercentage = false;
    };

    struct damageTypeInfo {
        std::string Name;
        int damageTypeID = 0;
        bool damageTypeEnabled = true;
        // 0: unchanged; 0..1: reduced by that fraction; below 0: increased by |r| x damage.
        float damageTypeResistance = 1;
        bool avoidDamageTypeIfBlockDamageActive = false;
        bool obtainHealthOnDamageType = false;
        float healthMultiplierOnDamageType = 0;
        bool disableDamageReactionOnDamageType = false;
        bool stopDamageCheckIfHealthObtained = false;
        bool useEventOnObtainHealthOnDamageType = false;
        Event<> eventOnObtainHealthOnDamageType;
        bool useEventOnDamageType = false;
        Event<> eventOnDamageType;
    };

    struct advancedSettingsClass {
        bool notHuman = false;
        bool useWeakSpots = false;
        std::vector<weakSpot> weakSpots;
        bool useHealthAmountOnSpotEnabled = true;
        bool haveRagdoll = false;
        bool allowPushCharacterOnExplosions = true;
        bool activateRagdollOnDamageReceived = true;
        float minDamageToEnableRagdoll = 0;
        bool ragdollCanReceiveDamageOnImpact = false;
        Event<> ragdollEvent;
    };

    // ---- amounts and multiplier ----
    float healthAmount = 100;
    // 0 in scene data means: take `healthAmount` on the first frame.
    float maxHealthAmount = 100;
    bool generalDamageMultiplerEnabled = true;
    bool generalDamageMultiplerActive = false;
    float generalDamageMultiplier = 1;
    float originalGeneralDamageMultiplier = 1;
    // Health including amounts promised to pickups; equal to `healthAmount` after each change.
    float auxHealthAmount = 0;
    float lastDamageTime = 0;

    // ---- announcements ----
    // A particle effect made under the object at the first frame, played at each hit's point.
    Ref<SceneObject> damagePrefab;
    Ref<engine::ParticleSystem> damageEffect;
    bool damageEffectLocated = false;
    bool useEventOnDamageEnabled = true;
    Event<> eventOnDamage;
    bool useEventOnDamageWithAmount = false;
    Event<float> eventOnDamageWithAmount;
    bool useEventOnDamageWithAttacker = false;
    Event<SceneObject*> eventOnDamageWithAttacker;
    bool useExtraDamageFunctions = false;
    float delayInDamageFunctions = 0;
    std::vector<damageFunctionInfo> extraDamageFunctionList;
    bool useEventOnDamageShield = false;
    Event<> eventOnDamageShield;
    bool useEventOnDamageShieldWithAttacker = false;
    Event<SceneObject*> eventOnDamageShieldWithAttacker;
    bool useEventWithAttackerOnDeath = false;
    Event<SceneObject*> eventWithAttackerOnDeath;
    Event<> deadFuncionCall;
    bool useExtraDeadFunctions = false;
    float delayInExtraDeadFunctions = 0;
    Event<> extraDeadFunctionCall;
    // A mark kept hidden under the object and laid on the ground below it at death.
    Ref<SceneObject> scorchMarkPrefab;

    // ---- the current hit and its context ----
    bool dead = false;
    bool receiveDamageEvenDead = false;
    bool receivingDamageAfterDeath = false;
    std::vector<Ref<SceneObject>> damageFromAttackersReceivedList;
    // The shot each entry above was fired in: a pooled bullet comes back as the same object
    // for every shot, and each of its shots is a projectile of its own to the memory.
    std::vector<int> damageFromAttackersReceivedShotList;
    bool damageFromAttackersReceived = false;
    bool driving = false;
    bool drivingRemotely = false;
    bool ignoreIfCharacterDrivingOnDamageReceiver = false;
    bool useShield = false;
    Ref<shieldSystem> mainShieldSystem;
    bool shieldSystemLocated = false;
    bool useDamageHitReaction = false;
    Ref<damageHitReactionSystem> mainDamageHitReactionSystem;
    // The last critical roll (0..100) of a weak-spot hit; 0 for other hits.
    float currentCriticalDamageProbability = 0;
    // Whether the current hit is critical. Kept apart from the roll, so that a roll of exactly 1
    // outside the critical window is not taken for a critical hit.
    bool currentDamageIsCritical = false;
    int lastWeakSpotIndex = -1;
    bool ignoreWeakSpotsActive = false;
    // Weak-spot hits wear the armor piece of the spot's category.
    bool sendInfoToCharacterCustomizationOnDamageEnabled = false;
    Ref<inventoryCharacterCustomizationSystem> mainInventoryCharacterCustomizationSystem;
    Ref<ragdollActivator> ragdollManager;
    bool showDamageReceivedDebugInfo = false;
    advancedSettingsClass advancedSettings;

    // ---- death hand-over until the ragdoll exists ----
    // Without a ragdoll the character's animator (on the object or below it) plays the death:
    // its `deadAnimatorParameterName` bool is set while dead, and without that parameter the
    // death state is cross-faded to; resurrection returns to `resurrectAnimatorStateName`.
    // Parameters and states the animator lacks are skipped.
    Ref<Animator> mainAnimator;
    std::string deadAnimatorParameterName = "Dead";
    std::string deathAnimatorStateName = "Death";
    std::string resurrectAnimatorStateName = "Grounded";
    float deathAnimatorCrossFadeDuration = 0.2f;

    // ---- block, invincibility, sedation (what the pipeline reads) ----
    bool invincible = false;
    bool originalInvincibleValue = false;
    bool receivingDamageOverTimeActive = false;
    bool temporalInvincibilityActive = false;
    bool checkEventsOnTemporalInvincibilityActive = false;
    float lastTimeCheckEventsOnTemporalInvincibilityActive = 0;
    bool useEventOnDamageReceivedWithTemporalInvincibility = false;
    float maxDelayBetweenDamageReceivedAndInvincibilityStateActive = 0;
    Event<> eventOnDamageReceivedWithTemporalInvincibility;
    bool sendAttackerOnEventDamageReceivedWithTemporalInvincibility = false;
    Event<SceneObject*> eventToSendAttackerOnDamageReceivedWithTemporalInvincibility;
    bool overrideInvincibleStateActive = false;
    bool blockDamageActive = false;
    float blockDamageProtectionAmount = 1;
    bool useMaxBlockRangeAngle = false;
    float maxBlockRangeAngle = 180;
    bool damageBlocked = false;
    bool damageCompletelyBlocked = false;
    bool useEventsOnDamageBlocked = false;
    Event<float> eventOnDamageBlocked;
    bool sedateActive = false;
    bool awakeOnDamageIfSedated = false;
    bool sedateUntilReceiveDamageState = false;
    bool useEventsOnInvincibleStateChange = false;
    Event<> eventOnInvicibleOn;
    Event<> eventOnInvicibleOff;
    // How many callers hold invincibility on at once.
    int overrideInvincibleCounter = 0;
    bool canBeSedated = true;
    bool useEventOnSedate = false;
    Event<> sedateStartEvent;
    Event<> sedateEndEvent;
    float currentSedateDuration = 0;

    // ---- damage from hard impacts ----
    bool receiveDamageFromCollisionsEnabled = false;
    float minTimeToReceiveDamageOnImpact = 0;
    float minVelocityToReceiveDamageOnImpact = 0;
    float receiveDamageOnImpactMultiplier = 1;
    float lastTimeDamageOnImpact = 0;

    // The floating damage numbers of this object (found on it at the first frame when unset).
    Ref<damageInScreen> damageInScreenManager;
    bool damageInScreeLocated = false;

    // ---- damage types ----
    bool useDamageTypeCheck = false;
    std::vector<damageTypeInfo> damageTypeInfoList;
    bool checkOnlyDamageTypesOnDamageReceived = false;

    // ---- state, healing, regeneration, resurrection ----
    bool regenerateHealth = false;
    bool constantRegenerate = false;
    float regenerateSpeed = 0;
    float regenerateTime = 0;
    float regenerateAmount = 0;
    Event<> resurrectFunctionCall;
    bool resurrectAfterDelayEnabled = false;
    float resurrectDelay = 0;
    Event<> eventToResurrectAfterDelay;
    bool pauseResurrectAfterDelay = false;
    float lastTimeDead = 0;
    // Set once `eventToResurrectAfterDelay` fired for the current death, so the scene's
    // resurrection sequence starts once instead of every frame.
    bool resurrectAfterDelayEventSent = false;
    bool originalUseShieldState = false;
    float maxShieldAmount = 0;
    float lastShieldAmountForSlider = -1;
    bool ignoreSetShieldStateActive = false;
    Ref<playerStatsSystem> playerStatsManager;
    std::string healthStatName = "Current Health";
    std::string maxHealthStatName = "Max Health";
    bool hasPlayerStatsManager = false;
    bool useEventOnHealthValueList = false;
    std::vector<eventOnHealthValue> eventOnHealthValueList;
    bool originalUseEventOnHealthValueList = false;
    bool initialized = false;
    bool objectIsCharacter = true;
    Event<float> eventToSendCurrentHealthAmount;
    Ref<Transform> debugDamageSourceTransform;
    float lastIncreaseMaxHealthAmount = 0;
    bool originalActivateRagdollOnDamageReceivedState = true;
    bool originalUseWeakSpots = false;
    std::string originalTag;
    bool playerMenuActive = false;
    std::string currentWeakSpotNameToAdjust;

    // ---- aim point ----
    Ref<Transform> placeToShoot;
    bool placeToShootActive = true;

    // ---- body parts and the impact entry of hits on this object ----
    // A coloured marker on every body-part collider, seen through the scanner.
    bool showWeakSpotsInScannerMode = false;
    Ref<SceneObject> weakSpotMesh;
    float weakSpotMeshAlphaValue = 0;
    std::vector<Ref<characterDamageReceiver>> customDamageReceiverList;
    // Binds every body part under the object at the first frame, instead of only the receiver
    // on the object itself.
    bool checkDamageReceiverOnChildrenTransform = false;
    Ref<characterDamageReceiver> mainDamageReceiver;
    std::string mainDecalManagerName = "Decal Manager";
    Ref<decalManager> impactDecalManager;
    std::vector<std::string> impactDecalList;
    // The decal manager's entry that hits on this object use (-1: none).
    int impactDecalIndex = 0;
    std::string impactDecalName;
    bool useImpactSurface = false;
    bool addDamageReceiversToCustomTransformList = false;
    std::vector<Ref<Transform>> customTransformListDamageReceiver;

    // ---- the floating bar and the own slider ----
    struct enemySettings {
        bool useHealthSlider = true;
        Ref<SceneObject> enemyHealthSlider;
        Vector3 sliderOffset = Vector3(0, 1, 0);
        bool useRaycastToCheckVisible = false;
        LayerMask layer;
        std::string enemyName;
        std::string allyName;
        Color enemySliderColor = Color(1, 0, 0, 1);
        Color allySliderColor = Color(0, 1, 0, 1);
        Color nameTextColor = Color(0, 0, 0, 1);
        bool removeHealthBarSliderOnDeath = true;
        bool healthBarSliderActiveOnStart = false;
    };
    bool setHealthBarAsNotVisibleAtStart = false;
    enemySettings settings;
    Ref<engine::Slider> healthSlider;
    Ref<engine::Text> healthSliderText;
    bool healthSliderTextLocated = false;
    bool useCircleHealthSlider = false;
    Ref<engine::Image> circleHealthSlider;
    bool hideHealthSliderWhenNotDamageReceived = false;
    float timeToHideHealthSliderAfterDamage = 0;
    Ref<Transform> mainHealthSliderParent;
    Ref<Transform> hiddenHealthSliderParent;
    Ref<Transform> mainHealthSliderTransform;
    float lastTimeHideHealthSliderChecked = 0;
    bool useHealthSlideInfoOnScreen = false;
    std::string enemyTag = "enemy";
    std::string friendTag = "friend";
    std::string characterName;
    bool characterNameAssigned = false;
    std::string mainManagerName = "Health Bar Manager";
    Ref<healthBarManagementSystem> healthBarManager;
    bool hasHealthSlider = false;
    bool healthSliderRemoved = false;
    bool useMainHealthSlider = false;
    bool useHealthbarManager = false;
    int currentID = 0;
    Vector3 originalPlaceToShootPosition;
    bool showDebugPrint = false;

    void awake() override;
    void start() override;
    void update() override;
    // Destroyed while the game runs: the floating bar goes with the object.
    void onDestroy() override;

    // ---- the damage pipeline ----
    void setDamage(float damageAmount, Vector3 fromDirection, Vector3 damagePos,
                   SceneObject* attacker, SceneObject* projectile, bool damageConstant,
                   bool searchClosestWeakSpot, bool ignoreShield, bool ignoreDamageInScreen,
                   bool damageCanBeBlocked, bool canActivateReactionSystemTemporally,
                   int damageReactionID, int damageTypeID);

    // ---- healing and amounts ----
    // Heals (a getter by name only: it changes health).
    void getHealth(float amount);
    void addHealth(float amount);
    void addHealthWithoutUpdatingStatManager(int statId, float amount);
    void updateHealthAmountWithoutUpdatingStatManager(int statId, float amount);
    void updateMaxHealthAmountWithoutUpdatingStatManager(int statId, float newAmount);
    void updateRegenerateAmountWithoutUpdatingStatManager(int statId, float newAmount);
    void setHealthAmountOnMaxValue();
    void clampHealthAmountToMaxHealth();
    void checkLastIncreaseMaxHealthAmount();
    void increaseMaxHealthAmount(float newAmount);
    void increaseMaxHealthAmountByMultiplier(float amountMultiplier);
    void initializeHealthAmount(float newValue) { healthAmount = newValue; }
    void initializeMaxHealthAmount(float newValue) { maxHealthAmount = newValue; }
    void initializeRegenerateAmount(float newValue) { regenerateAmount = newValue; }
    void increaseRegenerateAmount(float newValue) { regenerateAmount += newValue; }
    void increaseRegenerateAmountByMultiplier(float m) { regenerateAmount *= m; }
    void setRegenerateHealthState(bool state) { regenerateHealth = state; }
    void setConstantRegenerateState(bool state) { constantRegenerate = state; }
    float getMaxHealthAmount() const { return maxHealthAmount; }
    float getAuxHealthAmount() const { return auxHealthAmount; }
    float getLastDamageTime() const { return lastDamageTime; }
    ragdollActivator* getMainRagdollActivator() const { return ragdollManager.get(); }
    shieldSystem* getShieldSystem() const { return mainShieldSystem.get(); }
    float getHealthAmountToLimit() const { return maxHealthAmount - auxHealthAmount; }
    void addAuxHealthAmount(float amount) { auxHealthAmount += amount; }
    void activateEventToSendCurrentHealthAmount() {
        eventToSendCurrentHealthAmount.invoke(healthAmount);
    }
    // The bar and the "Current Health" stat.
    void updateSlider(float value);
    void updatePlayerStatsManagerValue();
    void updatePlayerStatesManagerMaxHealthValue();

    // ---- threshold events ----
    void checkEventOnHealthValueList(bool receivingDamage);
    void resetEventOnHealthValueList();
    void setEventOnHealthValueEnabledState(bool state, const std::string& stateName);
    void setEventOnHealthValueEnabledState(const std::string& stateName);
    void setEventOnHealthValueDisabledState(const std::string& stateName);
    void setUseEventOnHealthValueListState(bool state) { useEventOnHealthValueList = state; }
    void setOriginalUseEventOnHealthValueListState() {
        useEventOnHealthValueList = originalUseEventOnHealthValueList;
    }

    // ---- killing and hurting without an attacker ----
    void killCharacter();
    void killCharacter(Vector3 fromDirection, Vector3 damagePos, SceneObject* attacker,
                       SceneObject* projectile, bool damageConstant);
    void killByButton();
    void killByButtonWithoutRagdollForce();
    // Into ragdoll through the character's ragdoll component (nothing without one): limp, limp
    // for `newValue` seconds, or for `newValue` seconds with `direction` as the push.
    // Lying in ragdoll: the hips are thrown up (80 times their mass); standing: the whole body
    // is pushed forward and up.
    void pushFullCharacter();
    void pushCharacterWithoutForce();
    void pushCharacterWithoutForceXAmountOfTime(float newValue);
    void pushFullCharacterXAmountOfTime(float newValue, Vector3 direction);
    void takeHealth(float damageAmount);
    void TakeDamage(float damage);
    void takeConstantDamage(float damageAmount);
    void takeConstantDamageWithoutShield(float damageAmount);
    void takeHealthWithoutDamageReaction(float damageAmount);
    void damageSpot(int elementIndex, float damageAmount);
    void takeDamageFromDebugDamageSourceTransform(float damageAmount);

    // ---- resurrection ----
    void resurrect();
    void resurrectFromExternalCall();
    void setResurrectAfterDelayEnabledState(bool state) { resurrectAfterDelayEnabled = state; }
    void setPauseResurrectCheckState(bool state);

    // ---- shield switch ----
    void setShieldState(bool state);
    void setUseShieldState(bool state);
    void setOriginalUseShieldState() { setShieldState(originalUseShieldState); }
    void setShieldStateAndCheckEventsForShieldState(bool state);
    void checkEventsForShieldState();
    void setIgnoreSetShieldStateActive(bool state) { ignoreSetShieldStateActive = state; }
    float getShieldAmountToLimit();
    void addAuxShieldAmount(float amount);
    void setShield(float shieldAmount);

    // ---- plain switches ----
    void setUseEventOnDamageEnabledState(bool state) { useEventOnDamageEnabled = state; }
    void setGeneralDamageMultiplerActiveState(bool state) {
        if (generalDamageMultiplerEnabled) generalDamageMultiplerActive = state;
    }
    void setGeneralDamageMultiplierValue(float newValue);
    void setOriginalDamageMultiplierValue() {
        generalDamageMultiplier = originalGeneralDamageMultiplier;
    }
    void setDrivingState(bool state) { driving = state; }
    void setDrivingRemotelyState(bool state) { drivingRemotely = state; }
    void setIgnoreIfCharacterDrivingOnDamageReceiverState(bool state) {
        ignoreIfCharacterDrivingOnDamageReceiver = state;
    }
    bool isPlayerMenuActive() const { return playerMenuActive; }
    void setUseWeakSpotsActiveState(bool state) { advancedSettings.useWeakSpots = state; }
    void setOriginalUseWeakSpotsActiveState() {
        advancedSettings.useWeakSpots = originalUseWeakSpots;
    }
    void setActivateRagdollOnDamageReceivedState(bool state) {
        advancedSettings.activateRagdollOnDamageReceived = state;
    }
    void setOriginalActivateRagdollOnDamageReceivedState() {
        advancedSettings.activateRagdollOnDamageReceived =
            originalActivateRagdollOnDamageReceivedState;
    }
    void checkIfEnabledStateCanChange(bool state);
    bool isDamageReactionPaused();
    void setBlockDamageProtectionAmount(float newValue) override;

    // ---- weak spots and damage types ----
    int getClosesWeakSpotIndex(Vector3 collisionPosition);
    bool checkIfWeakSpotIsUsed(const weakSpot& currentSpot) const;
    bool characterHasWeakSpotList() const { return advancedSettings.useWeakSpots; }
    bool checkIfDamagePositionIsCloseEnoughToWeakSpotByName(
        Vector3 collisionPosition, const std::vector<std::string>& weakSpotNameList,
        float maxDistanceToWeakSpot);
    Vector3 getClosestWeakSpotPositionToPosition(
        Vector3 positionToCheck, const std::vector<std::string>& weakListNameToCheck,
        bool checkWeakListName, float maxDistanceToBodyPart);
    Transform* getTransformToAttachWeaponsByClosestPosition(Vector3 positionToCheck);
    using healthManagement::setUseHealthAmountOnSpotState;
    void setUseHealthAmountOnSpotState(bool state, const std::string& weakSpotName);
    void enableUseHealthAmountOnSpotState(const std::string& weakSpotName);
    void disableUseHealthAmountOnSpotState(const std::string& weakSpotName);
    void setUseCustomStateHealthAmountOnSpotEnabledState(bool state,
                                                         const std::string& weakSpotName);
    void enableUseCustomStateHealthAmountOnSpotEnabledState(const std::string& weakSpotName);
    void disableUseCustomStateHealthAmountOnSpotEnabledState(const std::string& weakSpotName);
    void setCurrentCustomStateHealthAmountOnSpotID(int newID, const std::string& weakSpotName);
    void setCurrentWeakSpotNameToAdjust(const std::string& weakSpotName) {
        currentWeakSpotNameToAdjust = weakSpotName;
    }
    void setCurrentCustomStateHealthAmountOnSpotID(int newID);
    void setSendFunctionWhenDamageStateOnWeakSpot(const std::string& weakSpotName, bool state);
    void activateAllEventsOnEmptyHealthAmountOnWeakSpotsList();
    void activateAllEventsOnDamageWeakSpotsList();
    void restoreOriginalWeakSpotHealthAmountValues();
    void enableOrDisableDamageTypeInfo(const std::string& damageTypeName, bool state);
    void increaseDamageTypeInfo(const std::string& damageTypeName, float extraValue);
    void setObtainHealthOnDamageTypeState(const std::string& damageTypeName, bool state);
    // Binds every weak spot's body part (a `characterDamageReceiver` on its transform) to this
    // health and gives it the spot's multiplier.
    void updateDamageReceivers();
    // The body parts' colliders (the parts found under the object once and bound to this
    // health), rebuilt by each call; null without parts. Explosions use it to spare the
    // owner's own body.
    std::vector<engine::Collider*>* getDamageReceiverColliderList() override;
    // A body part on the object itself, bound to this health.
    void addDamageReceiverToObject();
    // Binds every body part under the object and passes on the pool switch.
    void updateCharacterDamageReceiverOnObject();
    // Turns every object of `customTransformListDamageReceiver` into a body part, then empties it.
    void setCustomTransformListDamageReceiver();
    // With a ragdoll: a body part on every solid collider under the object that has none, and
    // the list of all of them; the second removes those parts again.
    void addDamageReceiversToRagdoll();
    void removeDamageReceiversFromRagdoll();
    int getDecalImpactIndex() const { return impactDecalIndex; }
    int getDecalImpactIndexWithHealthManagement() override { return impactDecalIndex; }
    std::vector<Ref<characterDamageReceiver>> damageReceiverList;
    std::vector<engine::Collider*> damageReceiverColliderList;
    void resetWeakSpotDamageMultipliers();
    void addWeakSpot(Transform* spotTransform, const std::string& spotName, float damageMultiplier,
                     bool killedInOneShot, int newHumanBodyBone);
    // Builds the weak spots from the humanoid bones of the animator on the object's first child
    // (a fresh list when clearing), or moves the existing ones onto that model's bones.
    void setHumanoidWeaKSpots(bool clearPreviousWeakSpotList);

    // ---- aim point ----
    void changePlaceToShootPosition(bool state) override;
    void setPlaceToShootPositionOffset(float newValue) override;
    void setPlaceToShootLocalPosition(Vector3 newValue) override;
    Transform* getPlaceToShoot() const { return placeToShoot.get(); }

    // ---- receiver slots ----
    void setDamageWithHealthManagement(float damageAmount, Vector3 fromDirection, Vector3 damagePos,
                                       SceneObject* attacker, SceneObject* projectile,
                                       bool damageConstant, bool searchClosestWeakSpot,
                                       bool ignoreShield, bool ignoreDamageInScreen,
                                       bool damageCanBeBlocked,
                                       bool canActivateReactionSystemTemporally,
                                       int damageReactionID, int damageTypeID) override;
    float getCurrentHealthAmount() override { return healthAmount; }
    bool isUseShieldActive() override { return useShield; }
    float getCurrentShieldAmount() override;
    bool checkIfDeadWithHealthManagement() override { return dead; }
    bool checkIfMaxHealthWithHealthManagement() override { return healthAmount >= maxHealthAmount; }
    void setHealWithHealthManagement(float healAmount) override { getHealth(healAmount); }
    void setShieldWithHealthManagement(float shieldAmount) override { setShield(shieldAmount); }
    float getCurrentHealthAmountWithHealthManagement() override { return healthAmount; }
    float getMaxHealthAmountWithHealthManagement() override { return maxHealthAmount; }
    float getAuxHealthAmountWithHealthManagement() override { return auxHealthAmount; }
    void addAuxHealthAmountWithHealthManagement(float amount) override {
        addAuxHealthAmount(amount);
    }
    void killCharacterWithHealthManagement(SceneObject* projectile, Vector3 direction,
                                           Vector3 position, SceneObject* attacker,
                                           bool damageConstant) override {
        killCharacter(direction, position, attacker, projectile, damageConstant);
    }
    void killCharacterWithHealthManagement() override { killCharacter(); }
    // The room left under the maximum (beyond what pickups already promised), reserved at once;
    // the two lines are printed with the damage diagnostics on.
    float getHealthAmountToPickWithHealthManagement(float amount) override;
    Transform* getPlaceToShootWithHealthManagement() override { return placeToShoot.get(); }
    SceneObject* getPlaceToShootGameObjectWithHealthManagement() override;
    bool isCharacter() override { return objectIsCharacter; }
    bool isCharacterWithHealthManagement() override { return objectIsCharacter; }
    std::vector<weakSpot>* getCharacterWeakSpotListWithHealthManagement() override {
        return &advancedSettings.weakSpots;
    }
    bool isCharacterInRagdollState() override;
    Transform* getCharacterRootMotionTransform() override;
    SceneObject* getCharacterOrVehicleWithHealthManagement() override { return &sceneObject(); }
    SceneObject* getCharacterWithHealthManagement() override { return &sceneObject(); }
    SceneObject* getCharacter() override { return &sceneObject(); }
    bool checkIfWeakSpotListContainsTransform(Transform* transformToCheck) override;
    bool checkIfWeakSpotListContainsTransformWithHealthManagement(Transform* t) override {
        return checkIfWeakSpotListContainsTransform(t);
    }
    bool isDead() override { return dead; }
    void setBlockDamageActiveState(bool state) override { blockDamageActive = state; }
    bool isBlockDamageActiveState() override { return blockDamageActive; }
    void setBlockDamageRangleAngleState(bool useValue, float angleValue) override {
        useMaxBlockRangeAngle = useValue;
        maxBlockRangeAngle = angleValue;
    }
    void setHitReactionBlockIDValue(int newBlockID) override;
    void setIgnoreParryActiveState(bool state) override;
    bool characterHasWeakSpotListWithHealthManagement() override {
        return advancedSettings.useWeakSpots;
    }
    bool checkIfDamagePositionIsCloseEnoughToWeakSpotByNameWithHealthManagement(
        Vector3 p, const std::vector<std::string>& names, float maxDistance) override {
        return checkIfDamagePositionIsCloseEnoughToWeakSpotByName(p, names, maxDistance);
    }
    Vector3 getClosestWeakSpotPositionToPositionWithHealthManagement(
        Vector3 p, const std::vector<std::string>& names, bool checkNames,
        float maxDistance) override {
        return getClosestWeakSpotPositionToPosition(p, names, checkNames, maxDistance);
    }
    void killCharacterIfCurrentlyDrivingVehicle() override;
    void explodeVehicleIfCharacterCurrentlyDriving() override;
    void setPlayerMenuActiveState(bool state) override { playerMenuActive = state; }
    void setDamageReactionPausedState(bool state) override;
    void setIgnoreWeakSpotsActiveState(bool state) override { ignoreWeakSpotsActive = state; }

    // ---- damage over time, sedation, invincibility, impacts (healthTimedStates.cpp) ----
    // One task per receiver: a new start replaces the running one. The first tick comes one
    // rate after the delay; a to-death task ticks on past its duration until the receiver dies.
    void setDamageTargetOverTimeState(float damageOverTimeDelay, float damageOverTimeDuration,
                                      float damageOverTimeAmount, float damageOverTimeRate,
                                      bool damageOverTimeToDeath, int damageTypeID);
    void setDamageTargetOverTimeStateWithHealthManagement(
        float damageOverTimeDelay, float damageOverTimeDuration, float damageOverTimeAmount,
        float damageOverTimeRate, bool damageOverTimeToDeath, int damageTypeID) override {
        setDamageTargetOverTimeState(damageOverTimeDelay, damageOverTimeDuration,
                                     damageOverTimeAmount, damageOverTimeRate,
                                     damageOverTimeToDeath, damageTypeID);
    }
    void stopDamageOverTime();
    void removeDamagetTargetOverTimeStateWithHealthManagement() override { stopDamageOverTime(); }
    void setDamageTargetOverTimeToDeath(float damageOverTimeAmount);
    bool isReceivingDamageOverTimeActive() const { return receivingDamageOverTimeActive; }
    void sedateCharacter(Vector3 position, float sedateDelay, bool useWeakSpotToReduceDelay,
                         bool sedateUntilReceiveDamage, float sedateDuration);
    void sedateCharacter(float sedateDuration);
    void sedateCharacterUntilReceiveDamage(float sedateDuration);
    void sedateCharacterithHealthManagement(Vector3 position, float sedateDelay,
                                            bool useWeakSpotToReduceDelay,
                                            bool sedateUntilReceiveDamage,
                                            float sedateDuration) override {
        sedateCharacter(position, sedateDelay, useWeakSpotToReduceDelay, sedateUntilReceiveDamage,
                        sedateDuration);
    }
    float getCurrentSedateDuration() const { return currentSedateDuration; }
    // Called by the ragdoll controller when the sleep starts and ends.
    void setSedateState(bool state);
    // While an override is held only true is accepted.
    void setInvincibleValueState(bool state);
    void setInvincibleState(bool state);
    void enableOverrideAndActivateInvincibleState();
    void disableOverrideAndActivateInvincibleState();
    void checkEventsOnInvicibleStateChange(bool state);
    // Invincible for a while; the first form also ends damage over time, the second leaves it
    // hurting through the invincibility.
    void setInvincibleStateDuration(float invincibleDuration);
    void setInvincibleStateDurationWithoutDisableDamageOverTime(float invincibleDuration);
    void stopSetInvincibleStateDurationCoroutine();
    void setCheckEventsOnTemporalInvincibilityActiveState(bool state);
    // A hard contact: constant damage from its speed above the minimum, at most once per
    // minimum time.
    void setImpactReceivedInfo(Vector3 impactVelocity);
    void setRagdollImpactReceivedInfo(Vector3 impactVelocity, Collider* impactCollider);
    bool canRagdollReceiveDamageOnImpact() const {
        return advancedSettings.ragdollCanReceiveDamageOnImpact;
    }
    bool isReceiveDamageFromCollisionsEnabled() const { return receiveDamageFromCollisionsEnabled; }

    // ---- the floating bar, the own slider and the name (healthBar.cpp) ----
    // Registers the floating bar with the scene's manager (again after a resurrection).
    void initializeHealthBar();
    void updateSliderInternally(float value);
    void updateSliderWithoutUpdatingStatManager(int statId, float value) {
        updateSliderInternally(value);
    }
    void updateSliderMaxValue(float newMaxValue);
    void removeHealthSlider();
    void setSliderVisibleState(bool state);
    void setSliderVisibleStateForPlayer(SceneObject* player, bool state);
    void setSliderLocatedState(bool state);
    void setSliderLocatedState(SceneObject* player, bool state);
    void updateSliderOffset(float value) override;
    void updateOriginalSliderOffset() override { updateSliderOffset(settings.sliderOffset.y); }
    void setSliderInfo(const std::string& name, Color color);
    void hacked() { updateNameWithAlly(); }
    const std::string& getCharacterName();
    void setAllyNewName(const std::string& newName) { settings.allyName = newName; }
    void setEnemyNewName(const std::string& newName) { settings.enemyName = newName; }
    int getHealthID() const { return currentID; }
    void checkSetHealthSliderParent(bool setOnMainParent);
    void stopCheckHideHealthSliderCoroutine();
    virtual void setAllyNewNameIngame(const std::string& newName);
    virtual void setEnemyNewNameIngame(const std::string& newName);
    virtual void updateNameWithAlly();
    virtual void updateNameWithEnemy();

  private:
    engine::TaskHandle hideHealthSliderCoroutine;
    engine::Task hideHealthSliderAfterDelay();
    // Shows the own slider and restarts its hide timer (with the hide option).
    void restartHideHealthSlider();
    void initializeOwnSlider();
    engine::TaskHandle damageOverTimeCoroutine;
    engine::TaskHandle invincibleDurationCoroutine;
    engine::Task damageOverTime(float delay, float duration, float amount, float rate, bool toDeath,
                                int damageTypeID);
    engine::Task invincibleFor(float duration);
    engine::TaskHandle extraDeadFunctionsTask;
    engine::Task extraDeadFunctions();
    // Steps 11 to 14 of a hit that got through the gate, the block and the shield.
    void finishDamage(float d, float damageAmount, Vector3 fromDirection, Vector3 damagePos,
                      SceneObject* attacker, bool searchClosestWeakSpot, bool ignoreDamageInScreen,
                      bool canActivateReactionSystemTemporally, int damageReactionID,
                      bool absorbedByShield, bool reactionDisabledByType);
    void die(float d, Vector3 fromDirection, Vector3 damagePos, SceneObject* attacker);
    // The ragdoll controller that plays death and getting up, when the character uses one.
    ragdollActivator* ragdollInUse() const {
        return advancedSettings.haveRagdoll ? ragdollManager.get() : nullptr;
    }
    // Plays the death or resurrection on the character's animator and tells its controller.
    void handOverDeathState(bool deadState);
    // The first-frame binding of the body parts, with their scanner markers.
    void bindBodyPartsAtStart();
    // Lays the death mark on the ground below the object.
    void placeScorchMark();
    // Applies one weak spot's rules to the working damage of the current hit.
    float applyWeakSpot(weakSpot& spot, float d);
    weakSpot* findWeakSpot(const std::string& weakSpotName);
};
