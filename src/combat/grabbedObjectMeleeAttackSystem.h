// The character's melee attack runner. Armed with a held melee weapon, it chooses attacks by
// type in combo order, plays each attack's animator state, runs one timed task for the attack's
// length and one damage-window task that opens and closes the weapon's damage trigger at the
// attack's step times, and cancels and resumes them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "src/combat/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/prelude.h"

class meleeWeaponsGrabbedManager;
class grabObjects;
class grabPhysicalObjectSystem;
class hitCombat;
class matchPlayerToTargetSystem;
class playerController;

class grabbedObjectMeleeAttackSystem : public engine::Behaviour {
  public:
    using attackInfo = grabPhysicalObjectMeleeAttackSystem::attackInfo;
    using damageTriggerActiveInfo = grabPhysicalObjectMeleeAttackSystem::damageTriggerActiveInfo;

    // ---- settings ----
    bool grabbedObjectMeleeAttackEnabled = true;
    bool useAttackTypes = true;
    // The type the attack input asks for.
    std::string attackTypeOnInput = "Regular";
    bool playerOnGroundToActivateAttack = true;
    float generalAttackDamageMultiplier = 1;
    // Animator layer on which attack states play.
    std::string attackAnimatorLayerName = "Upper Body";
    float attackCrossFadeDuration = 0.1f;
    bool useEventsOnAttack = false;
    Event<> eventOnAttackStart;
    Event<> eventOnAttackEnd;
    // Reports of the damage trigger: the attack id that hit.
    Event<int> eventOnDamageDetected;
    bool showDebugPrint = false;

    Ref<SceneObject> playerControllerGameObject;
    Ref<playerController> playerControllerManager;
    Ref<grabObjects> mainGrabObjects;
    Ref<engine::Animator> mainAnimator;
    Ref<meleeWeaponsGrabbedManager> mainMeleeWeaponsGrabbedManager;
    // Attacks move the character to its target through `mainMatchPlayerToTargetSystem`:
    // those whose attack says so, or every one with `ignoreAttackSettingToMatchTarget`.
    // What the held weapon's trigger hits: these layers instead of its own, and never objects
    // with these tags (usually the character's own); without custom tags it ignores none.
    bool useCustomLayerToDetectSurfaces = false;
    LayerMask customLayerToDetectSurfaces;
    bool useCustomIgnoreTags = false;
    std::vector<std::string> customTagsToIgnoreList;
    Ref<Transform> rightHandMountPoint;
    Ref<Transform> leftHandMountPoint;
    bool useMatchTargetSystemOnAttack = false;
    bool ignoreAttackSettingToMatchTarget = false;
    Ref<matchPlayerToTargetSystem> mainMatchPlayerToTargetSystem;

    // ---- run-time state ----
    // An object or melee weapon is held.
    bool carryingObject = false;
    Ref<grabPhysicalObjectMeleeAttackSystem> currentMeleeWeapon;
    Ref<grabPhysicalObjectSystem> currentGrabPhysicalObjectSystem;
    Ref<hitCombat> currentHitCombat;
    Ref<engine::BoxCollider> currentHitCombatBoxCollider;
    Vector3 originalHitCombatColliderSize;
    Vector3 originalHitCombatColliderCenter;
    bool attackInProcess = false;
    bool attackActivatedOnAir = false;
    bool damageTriggerInProcess = false;
    bool meleeAttackInputPaused = false;
    bool attackInputPausedForStamina = false;
    bool ignoreTimeToPlayNextAttackActive = false;
    float lastTimeAttackActive = -1000;
    float lastTimeAttackComplete = -1000;
    float lastTimeDamageTriggerActivated = 0;
    float currentWaitTimeToNextAttack = 0;
    int currentAttackIndex = 0;
    int currentAttackByIndex = 0;
    // Index of the attack chosen last in the weapon's list, -1 for none.
    int currentAttackInfoIndex = -1;
    bool removeWeaponsFromManager = true;

    void start() override;

    // ---- arming ----
    // Arms the character with the weapon; none disarms.
    void setNewGrabPhysicalObjectMeleeAttackSystem(grabPhysicalObjectMeleeAttackSystem* weapon);
    void removeGrabPhysicalObjectMeleeAttackSystem();
    bool isCarryingObject() const { return carryingObject; }
    grabPhysicalObjectMeleeAttackSystem* getCurrentGrabPhysicalObjectMeleeAttackSystem() const {
        return currentMeleeWeapon.get();
    }

    // ---- attacks ----
    void inputActivateAttack() { activateGrabbedObjectMeleeAttack(attackTypeOnInput); }
    void activateGrabbedObjectMeleeAttack(const std::string& attackType);
    void activateGrabbedObjectMeleeAttackByIndex();
    void activateNextAttackIgnoringWaitingTimes();
    bool canActivateAttack() const;
    bool canUseWeaponsInput() const;
    bool isAttackInProcess() const { return attackInProcess; }
    void setNextAttackIndex();
    attackInfo* getCurrentAttackInfo() const;
    void stopActivateGrabbedObjectMeleeAttackCoroutine();
    void resumeState();
    void checkEventsOnAttack(bool state);
    void setMeleeAttackInputPausedState(bool state) { meleeAttackInputPaused = state; }
    void setGeneralAttackDamageMultiplierValue(float value) {
        generalAttackDamageMultiplier = value;
    }

    // ---- damage windows ----
    engine::Task activateDamageTriggerCoroutine(bool enableMainHitCombat);
    void stopActivateDamageTriggerCoroutine();
    void resetActivateDamageTriggerCoroutine();
    void setHitCombatScale(Vector3 size);
    void setHitCombatOffset(Vector3 centre);
    void setOriginalHitCombatScale() { setHitCombatScale(originalHitCombatColliderSize); }
    void setOriginalHitCombatOffset() { setHitCombatOffset(originalHitCombatColliderCenter); }
    // Reports of the damage trigger.
    void setDamageDetectedOnTriggerById(int attackId);
    void setNoDamageDetectedOnTriggerById(SceneObject* objectDetected);

    // ---- framework operations ----
    virtual void drawOrKeepMeleeWeapon();
    virtual void drawOrKeepMeleeWeaponWithoutCheckingInputActive();
    virtual void drawMeleeWeaponGrabbedCheckingAnimationDelay();
    virtual void checkIfDropThrownWeaponWhenUsingDevice();
    virtual void enableOrDisableWeaponMeshActiveState(bool state);
    // Cancels the running attack: tasks stopped, trigger closed, the no-attack state restored.
    virtual void disableCurrentAttackInProcess();
    virtual std::string getCurrentMeleeWeaponName();
    virtual bool isSecondaryAbilityActiveOnCurrentWeapon();

    Transform* getRightHandMountPoint() const { return rightHandMountPoint.get(); }
    Transform* getLeftHandMountPoint() const { return leftHandMountPoint.get(); }
    // Gives a weapon's trigger the layers and ignored tags this character's weapons use.
    void applyTriggerFilter(hitCombat& trigger) const;

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task attackTask();
    void startChosenAttack();
    void openOrCloseTrigger(hitCombat& trigger, bool open);
    float durationFactor() const;
    void matchTargetOnAttack(const attackInfo* attack);
    bool onGround() const;

    engine::TaskHandle attackCoroutine;
    engine::TaskHandle damageTriggerCoroutine;
};
