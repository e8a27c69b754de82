// A character's hit reactions: when hit, the side the hit came from and its amount (or a reaction
// id the attacker asks for) choose the reaction whose action plays; while blocking, a blocked-hit
// reaction or, inside the short window after the block started, a perfect block. Damage states
// (light, heavy) fire by amount alongside.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class playerActionSystem;

class damageHitReactionSystem : public engine::Behaviour {
  public:
    enum class hitDamageDirection : int {
        front = 0,
        backward = 1,
        right = 2,
        left = 3,
        anyDirection = 4
    };

    struct hitReactionInfo {
        std::string Name;
        bool reactionEnabled = true;
        int damageReactionID = -1;
        std::string reactionCategory;
        // Damage needed; also the priority among candidates.
        float minAmountToReceiveDamage = 0;
        hitDamageDirection damageDirection = hitDamageDirection::front;
        bool useProbabilityToActivateReaction = true;
        float probabilityToActivateReaction = 100;
        float minWaitTimeToPlayHitReactionAgain = 0;
        bool setReactionDelayUntilNextReaction = false;
        float reactionDelayUntilNextReaction = 0;
        bool ignoreReactionDelayFromPreviousReaction = false;
        bool playHitAction = false;
        std::string hitActionName;
        std::string hitActionNameOnPerfectBlock;
        bool stopPreviousActionIfActive = false;
        bool reactionOnBlock = false;
        int blockID = 0;
        bool useStaminaOnBlock = false;
        float staminaToUseMultiplier = 1;
        Event<float> eventToUseStamina;
        bool canUsePerfectBlock = false;
        bool activateHitReactionOnPerfectBlock = false;
        float probabilityForPerfectBlock = 100;
        float maxTimeToPerfectBlock = 0.5f;
        Event<> eventOnEnablePerfectBlock;
        Event<> eventOnDisablePerfectBlock;
        Event<> eventOnHit;
        float lastTimeHitReaction = 0;
        Event<> eventOnHitReactionOnPerfectBlock;
        bool checkObjectsToUseRemoteEventsOnDamage = false;
        LayerMask layerToUseRemoteEventsOnDamage;
        bool useRemoteEvent = false;
        std::vector<std::string> remoteEventNameList;
        bool useRemoteEventToEnableParryInteraction = false;
        std::vector<std::string> remoteEventToEnableParryInteractionNameList;
    };

    struct damageStateInfo {
        std::string Name;
        bool damageStateEnabled = true;
        // Minimum and maximum, both inclusive.
        Vector2 damageStateRange;
        bool useAsDefaultState = false;
        Event<> eventOnDamageState;
    };

    bool hitReactionsEnabled = true;
    std::string defaultCategoryReaction = "Melee";
    float probabilityToActivateReactionMultiplier = 1;
    bool canChangeProbabilityMultiplierExternally = true;
    bool ignoreMinWaitTimeToPlayHitReactionAgain = false;
    bool ignoreMinAmountToReceiveDamage = false;
    std::vector<hitReactionInfo> hitReactionInfoList;
    std::vector<damageStateInfo> damageStateInfoList;
    bool showDebugPrint = false;
    // Ordinary hits react only while this is set.
    bool hitReactionActive = false;
    int currentBlockID = 0;
    std::string currentReactionCategory;
    bool damageReactionPaused = false;
    bool ignoreParryActive = false;
    bool useMainEventOnHitReactionFound = false;
    Event<> mainEventOnHitReactionFound;
    Ref<Transform> playerControllerTransform;
    Ref<playerActionSystem> mainPlayerActionSystem;

    // Run-time state.
    float lastTimeBlockActive = 0;
    int currentBlockIDToCheck = -1;
    hitDamageDirection currenthitDamageDirection = hitDamageDirection::front;
    float lastTimeHitReaction = 0;
    float currentReactionDelayUntilNextReaction = 0;

    // ---- entry points ----
    void checkDamageReceived(float damageReceived, Vector3 damagePosition,
                             SceneObject* objectBlocked);
    void checkDamageReceivedTemporally(float damageReceived, Vector3 damagePosition,
                                       SceneObject* objectBlocked);
    void checkDamageBlocked(float damageReceived, float originalDamageAmountReceived,
                            Vector3 damagePosition, bool damageBlocked, SceneObject* objectBlocked);
    void checkDamageReceivedUnblockable(float damageReceived, Vector3 damagePosition,
                                        SceneObject* objectBlocked);
    void checkReactionToTriggerExternally(float damageReceived, Vector3 damagePosition,
                                          SceneObject* objectBlocked);
    void activateDamageReactionByID(float damageReceived, Vector3 damagePosition,
                                    SceneObject* objectBlocked, int damageReactionID);
    void checkDamageStateTemporally(float damageReceived, bool damageBlockedByShieldSystem);

    // ---- switches ----
    // Starts holding block `newBlockID` (opening a perfect-block window by chance), or stops
    // blocking with -1.
    void setHitReactionBlockIDValue(int newBlockID);
    void setHitReactionActiveState(bool state) { hitReactionActive = state; }
    bool getHitReactionActiveState() const { return hitReactionActive; }
    void setHitReactionsEnabledState(bool state) { hitReactionsEnabled = state; }
    // The editor's switch: the same (the editor's change mark has no run-time part).
    void setHitReactionsEnabledStateFromEditor(bool state) { setHitReactionsEnabledState(state); }
    void setDamageReactionPausedState(bool state) { damageReactionPaused = state; }
    bool isDamageReactionPaused() const { return damageReactionPaused; }
    void setIgnoreParryActiveState(bool state) { ignoreParryActive = state; }
    void setCurrentReactionCategory(const std::string& newCategory) {
        currentReactionCategory = newCategory;
    }
    void setNewProbabilityToActivateReactionMultiplierValue(float newValue) {
        if (canChangeProbabilityMultiplierExternally)
            probabilityToActivateReactionMultiplier = newValue;
    }
    // Stops the perfect-block window's events without firing the closing one.
    void stopPerfectBlockCoroutine();

    // The side of a hit at `damagePosition` for a character at its root (3D movement), by the
    // signed angle from its forward to the hit around its up; the hit's height does not count.
    static hitDamageDirection getHitDirection(Vector3 position, Vector3 forward, Vector3 up,
                                              Vector3 damagePosition);

  private:
    engine::TaskHandle perfectBlockTask;
    engine::Task perfectBlock(int reactionIndex);
    void checkDamageStates(float damage);
    void checkReaction(float damage, float damageBeforeBlock, Vector3 damagePosition,
                       bool damageBlocked, bool blockActive, bool unblockable,
                       SceneObject* attacker, int reactionID);
    void activateReaction(hitReactionInfo& reaction, float damage, float damageBeforeBlock,
                          bool unblockable, SceneObject* attacker);
    bool movingOn3dWorld() const;
};
