// The pacing shared by the combat brains of computer-run characters: random walks near the
// target, rolls aside inside the attack distance, jumps towards a target within a distance
// band, forcing an attack after a long idle spell, waiting for the attack turn, timed attack
// pauses, attack-mode changes handed to the scene, and activation callbacks. Brains reach the
// world only through the decision core (walk points, jumps) and the dash component (rolls).
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class findObjectivesSystem;
class dashSystem;

class AICombatBrain : public engine::Behaviour {
  public:
    // ---- settings ----
    bool randomWalkEnabled = false;
    Vector2 randomWalkWaitTime, randomWalkDuration, randomWalkRadius;
    bool ignoreRandomWalkInFrontDirectionEnabled = true;
    bool rollEnabled = false;
    Vector2 randomRollWaitTime;
    std::vector<Vector2> rollMovementDirectionList;
    float minWaitTimeAfterRollActive = 1.3f;
    bool jumpToTargetOnRangeDistance = false;
    Vector2 rangeDistanceToJumpToTarget;
    bool avoidAttackOnAir = true;
    float minTimeToJumpAgain = 4;
    bool useJumpProbability = false;
    float jumpProbability = 0;
    bool setNewJumpForce = false;
    float newJumpForce = 0;
    bool setNewJumpForceMinDistance = false;
    float newJumpForceMinDistance = 0;
    bool checkToForceAttackIfNotUsedLongTimeAgo = false;
    float maxWaitTimeToForceAttackIfNotUsedLongTimeAgo = 10;
    bool changeWaitToActivateAttackEnabled = true;
    bool activateRandomWalkIfWaitToActivateAttackActive = false;
    bool useWaitToActivateAttackActiveCounter = false;
    bool useEventsOnCombatActive = false;
    Event<> eventOnCombatActive, eventOnCombatDeactivate;
    Event<std::string> eventToChangeAttackMode;
    bool showDebugPrint = false;

    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    Ref<dashSystem> mainDashSystem;
    // The roll: the dash with a custom direction (movement-input terms, x sideways, y forward),
    // bound in scene data to the character's dash component.
    Event<Vector3> eventToDashWithDirection;

    // ---- run-time state ----
    bool walkActive = false, waitingWalkActive = false;
    float currentWalkTime = 0, currentWalkDuration = 0, currentWalkRadius = 0;
    float lastTimeWaitWalkActive = 0, lastTimeWalkActive = 0;
    bool waitingRollActive = false, rollCoolDownActive = false;
    float currentRollWaitTime = 0, lastTimeWaitRollActive = 0, lastTimeRollActive = 0;
    float randomWaitTime = 0;
    float lastTimeJump = 0;
    float lastTimeAttack = 0;
    bool ignoreOtherActionsToForceAttackActive = false;
    bool waitToActivateAttackActive = false;
    int waitToActivateAttackActiveCounter = 0;
    float currentPauseAttackStateDuration = 0, lastTimeAttackPauseWithDuration = 0;
    bool attackStatePaused = false;
    bool insideMinDistanceToAttack = false;
    bool originalRandomWalkEnabled = false;

    // ---- routines ----
    virtual void resetRandomWalkState();
    void checkWalkState();
    void checkRollState();
    void checkJumpState();
    void resetRollState();
    void resetStates();
    void checkIfResetStatsOnRandomWalk();
    virtual void setWaitToActivateAttackActiveState(bool state);
    void pauseAttackDuringXTime(float duration);
    void setUseRandomWalkEnabledState(bool state) { randomWalkEnabled = state; }
    void setOriginalUseRandomWalkEnabledState() { randomWalkEnabled = originalRandomWalkEnabled; }
    void changeAttackMode(const std::string& newModeName);
    void checkEventsOnCombatStateChange(bool state);
    void setMaxWaitTimeToForceAttackIfNotUsedLongTimeAgoValue(float value) {
        maxWaitTimeToForceAttackIfNotUsedLongTimeAgo = value;
    }
    void setCheckToForceAttackIfNotUsedLongTimeAgoState(bool state) {
        checkToForceAttackIfNotUsedLongTimeAgo = state;
    }

    // The brain's own answers the routines need.
    virtual bool isSystemActive() const = 0;
    virtual void stopAttackState() = 0;
    virtual bool isSearchingWeapon() const { return false; }

  protected:
    // Walk start at once (used while waiting for the attack turn).
    void beginWalkNow();
    // The end-of-walk check of the per-frame step.
    void checkWalkEnd();
    // The forcing check at the start of each behaviour update.
    void checkForceAttack();
    // The wandering at the end of each behaviour update while waiting for the attack turn.
    void checkWanderWhileWaiting();
    // The attack-pause check: true while attacks are paused.
    bool attackPausedNow();
    // Called as each random walk starts (the melee brain keeps facing its target meanwhile).
    virtual void onWalkStarted() {}
    // Whether this brain applies the roll cool-down in its walk check.
    virtual bool rollCoolDownApplies() const { return true; }
    // Called as each walk is prepared (before its wait).
    virtual void onWalkPrepared() {}
    // Whether a new roll waits a short random spell after the last one.
    virtual bool rollWaitsAfterLastRoll() const { return true; }
    // The roll itself: the dash component when set, else the scene-bound callback.
    void dashWithDirection(Vector3 direction);
};
