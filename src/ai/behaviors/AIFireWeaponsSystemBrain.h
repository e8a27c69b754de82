// Fights with fire weapons for a computer-run character: it works the character's weapons
// manager as the player's input does (draw, aim, press and release fire, change weapon by
// name), by the distances the decision core hands it, at most one shooting decision per rate
// interval and, when configured, in bursts.
#pragma once

#include <string>
#include <vector>

#include "src/ai/behaviors/AICombatBrain.h"

class playerWeaponsManager;
class AINavMesh;

class AIFireWeaponsSystemBrain : public AICombatBrain {
  public:
    struct AIWeaponInfo {
        std::string Name;
        bool weaponEnabled = false;
        bool isCurrentWeapon = false;
        float minTimeToUseNewWeaponAfterChange = 1.8f;
    };

    // ---- settings ----
    bool weaponsSystemEnabled = true;
    bool drawWeaponsWhenResumingAI = false;
    bool drawWeaponWhenAttackModeSelected = false;
    bool keepWeaponsIfNotTargetsToAttack = false;
    bool canDropWeaponExternallyEnabled = true;
    bool attackEnabled = false;
    float fireWeaponAttackRate = 0.17f;
    bool setWaitTimeOnFireWeaponBlast = false;
    Vector2 waitTimeRangeOnFireWeaponBlast;
    Vector2 fireTimeRangeBeforeWaitForNextWeaponBlast;
    bool changeWeaponAfterTimeEnabled = false;
    bool changeWeaponRandomly = false;
    Vector2 randomChangeWeaponRate;
    int currentWeaponIndex = 0;
    std::vector<AIWeaponInfo> AIWeaponInfoList;
    bool pauseFireWeaponDuringWalkEnabled = true;
    bool checkInitialWeaponsOnCharacterSpawnEnabled = true;
    bool useEventsOnNoWeaponsAvailable = false;
    Event<> eventOnNoWeaponsAvailable;
    // When unarmed: look for weapon pickups in the level, or take the target's weapon.
    bool searchWeaponsPickupsOnLevelIfNoWeaponsAvailable = false;
    bool useMaxDistanceToGetPickupWeapon = false;
    float maxDistanceToGetPickupWeapon = 0;
    bool ignoreCheckIfUsableWeaponsPrefabListActive = false;
    bool useEventOnNoWeaponToPickFromScene = false;
    Event<> eventOnNoWeaponToPickFromScene;
    bool useEventsOnNoWeaponsAvailableAfterCheckWeaponsOnScene = false;
    bool stealWeaponFromCurrentTarget = false;
    float probabilityToStealWeapon = 0;
    bool stealWeaponOnlyIfNotPickupsLocated = false;
    bool useMaxDistanceToStealWeapon = false;
    float maxDistanceToGetStealWeapon = 0;
    bool useEventOnSteal = false;
    Event<> eventOnStealWeapon;

    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<AINavMesh> mainAINavmeshManager;

    // ---- run-time state ----
    bool weaponsSystemActive = false;
    bool weaponEquiped = false, aimingWeapon = false, shootingWeapon = false;
    bool canUseAttackActive = false;
    bool characterHasWeapons = true;
    bool behaviorStatesPaused = false;
    bool AIPaused = false;
    bool turnBasedCombatActionActive = false;
    bool onSpotted = false;
    bool cancelCheckAttackState = false;
    bool checkIfDrawWeaponActive = false;
    bool checkIfAICarryingWeapon = false;
    // The pickup search: one per unarmed spell, the pickup walked to and its weapon's name.
    bool searchingWeapon = false;
    bool checkIfSearchWeapon = false;
    Ref<SceneObject> currentWeaponToGet;
    std::string currentWeaponNameToPick;
    float lastTimeWeaponPicked = 0;
    float lastTimeFireWeaponAttackAtDistance = 0;
    float currentPathDistanceToTarget = 0, minDistanceToDraw = 0, minDistanceToAim = 0,
          minDistanceToShoot = 0;
    bool checkingToChangeWeaponActive = false, changeWeaponCheckActive = false;
    float lastTimeChangeWeapon = 0, timeToChangeWeapon = 0;
    int currentAIWeaponInfo = -1;
    float currentMinTimeToUseNewWeaponAfterChange = 0;
    bool waitingForNextFireWeaponBlastActive = false;
    float lastTimeWaitingForNextFireWeaponBlastActive = 0;
    float currentWaitTimeRangeOnFireWeaponBlast = 0;
    float currentFireTimeRangeBeforeWaitForNextWeaponBlast = 0;
    float lastTimeSettingFireWeaponBlast = 0;
    float lastTimeWeaponEquippedChecked = 0;

    void start() override;

    // ---- through the adapter ----
    void updateAI();
    void updateMainFireWeaponsBehavior();
    void updateMainFireWeaponsAttack(bool state) { canUseAttackActive = state; }
    void updateInsideMinDistance(bool state);
    void resetBehaviorStates();
    void dropWeapon();
    void resetAttackState();
    void stopAim();
    void checkIfDrawWeaponsWhenResumingAI();
    void disableOnSpottedState() {}
    void updateWeaponsAvailableState();
    void setBehaviorStatesPausedState(bool state);
    void setWeaponsSystemActiveState(bool state);
    void updateIfCarryingWeapon();
    void checkNoFireWeaponsAvailableState();
    void setDrawOrHolsterWeaponState(bool state);
    void stopCurrentAttackInProcess();
    void checkAIBehaviorStateOnCharacterSpawn();
    void checkAIBehaviorStateOnCharacterDespawn() {}
    void checkIfDisableCurrentWeaponToChangeAttackMode(const std::string& name) {
        changeAttackMode(name);
    }
    void changeCurrentAttackMode(const std::string& name) { changeAttackMode(name); }
    void stopAttackState() override;
    void setTurnBasedCombatActionActiveState(bool state) { turnBasedCombatActionActive = state; }

    // ---- firing, aiming, weapons ----
    void shootTarget() { setShootWeaponState(true); }
    void setShootWeaponState(bool state);
    void setAimWeaponState(bool state);
    void setNewWeaponByName(const std::string& name);
    void setNextWeapon();
    bool isWeaponEquiped() const { return weaponEquiped; }
    void checkEventOnNoWeaponsAvailable();
    // Takes the current target's fire weapon when the chance and the rules allow; whether it did.
    bool checkIfStealWeaponFromCurrentTarget();
    // A strike with the fire weapon in hand.
    const engine::MessageTable* messageTable() const override;
    void inputWeaponMeleeAttack();
    bool isSearchingWeapon() const override { return searchingWeapon; }
    void resetSetWaitTimeOnFireWeaponBlastValues();
    // The burst pattern: whether fire may be pressed now.
    bool getCanShootResult();

    bool isSystemActive() const override { return weaponsSystemActive; }

  protected:
    // The walk check's roll cool-down only once rolls are on and one has happened.
    bool rollCoolDownApplies() const override { return rollEnabled && lastTimeRollActive != 0; }

  private:
    bool firstFrameTaken = false;
    void checkAttackState();
    void lookAtTarget();
    void lookAway();
    void updateLookAtTargetIfBehaviorPaused();
    // The weapons manager's gates, read from its public state.
    bool weaponDrawn() const;
    bool weaponMoving() const;
    bool handsInPosition() const;
    bool reloadNotEnding() const;
    bool actionPlaying() const;
    bool managerCanMove() const;
    // Drawn and still, no reload ending, the angle holds, no action and the manager can move.
    bool readyToFire() const;
    // The per-frame part of the pickup search: the pickup is taken once within 1 m. False while
    // the walk to it goes on (the frame stops there).
    bool updateWeaponSearch();
    void finishWeaponSearch();
    // The level search for a usable pickup; true when one was chosen.
    bool searchWeaponPickupsOnLevel();
};
