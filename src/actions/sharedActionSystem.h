// Actions two characters play together, on the character that owns the request. A request by name
// checks the conditions (orientation, stats, chance, life, a running shared action), assigns the
// two roles, places the shared object, hands each character its half, keeps the halves in step and
// ends or aborts them together. Zones (sharedActionZone) may supply the content and the place.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class actionSystem;
class playerActionSystem;
class playerStatsSystem;
class sharedActionContent;
class sharedActionZone;
class sharedActionZoneManager;

// Per-name result callbacks, listed by the shared action system and by the remote activator.
struct remoteSharedActionSystemInfo {
    std::string Name;
    bool checkSharedActionSystmeResultEnabled = false;
    Event<> eventOnSharedActionActivated;
    Event<> eventOnSharedActionNotActivated;
};

// One named shared action.
struct sharedActionSystemInfo {
    std::string Name;
    bool sharedActionEnabled = true;
    bool setThisCharacterAsFirstCharacter = false;
    bool useProbabilityToUseAction = false;
    // Percent.
    float probabilityToUseAction = 0;
    bool searchSharedActionZonesOnSceneEnabled = false;
    bool sharedActionNamesMustMatch = false;
    bool useSharedActionNameListToCheck = false;
    std::vector<std::string> sharedActionNameListToCheck;
    bool checkCharacterOrientation = false;
    bool actionToPlayInFrontOfCharacter = false;
    bool useExtraSharedActionIfIncorrectOrientation = false;
    std::string extraSharedActionIfIncorrectOrientationName;
    Ref<sharedActionContent> mainSharedActionContent;
    Ref<SceneObject> sharedActionGameObject;
    // Instantiated by the first request when the object is missing.
    Ref<SceneObject> sharedActionPrefab;
};

// A named pool of shared-action names to pick from at random.
struct randomSharedActionInfo {
    std::string Name;
    bool enabled = false;
    std::vector<std::string> randomSharedActionNameList;
};

class sharedActionSystem : public engine::Behaviour {
  public:
    bool sharedActionEnabled = true;
    bool checkCharacterStatusToStopSharedActionEnabled = true;
    std::vector<sharedActionSystemInfo> sharedActionSystemInfoList;
    std::vector<remoteSharedActionSystemInfo> remoteSharedActionSystemInfoList;
    bool useRandomSharedActionInfoListEnabled = false;
    std::vector<randomSharedActionInfo> randomSharedActionInfoList;
    bool useActionsToIgnoreList = false;
    std::vector<std::string> actionsToIgnoreList;
    bool ignoreStatsCheckEnabled = false;
    bool ignoreSharedActionZonesEnabled = false;
    bool pauseAIAroundDuringActionActive = false;
    bool pauseAIAttackAroundDuringActionActive = false;
    bool enableRandomWalkOnAIAroundDuringActionActive = false;
    bool showDebugPrint = false;
    // State.
    bool firstCharacterIsPlayer = false;
    bool sharedActionActive = false;
    Ref<SceneObject> firstCharacter;
    Ref<SceneObject> secondCharacter;
    // The partner, set by the requester before each request.
    Ref<SceneObject> currentExternalCharacter;
    bool lastSharedActionFound = false;
    bool usingSharedActionZoneResult = false;
    bool useEventsOnSharedActionActivated = false;
    Event<> eventsOnSharedActionActivated;
    bool useEventsOnSharedActionConditionNotAchieved = false;
    Event<> eventsOnSharedActionConditionNotAchieved;
    // The owner.
    Ref<SceneObject> characterTransform;
    Ref<playerStatsSystem> mainPlayerStatsSystem;
    // Index of the entry of the current request in `sharedActionSystemInfoList` (-1: none).
    int currentActionInfo = -1;
    Ref<sharedActionContent> currentSharedActionContent;
    Ref<SceneObject> sharedActionGameObject;
    Ref<playerActionSystem> firstCharacterPlayerActionSystem;
    Ref<playerActionSystem> secondCharacterPlayerActionSystem;
    engine::TaskHandle updateCoroutine;
    engine::TaskHandle characterStatusCoroutine;
    bool setThisCharacterAsFirstCharacter = false;
    Ref<sharedActionZoneManager> currentSharedActionZoneManager;
    bool currentSharedActionZoneManagerFound = false;
    Ref<sharedActionZone> currentZone;
    bool ignoreExtraSharedActionActive = false;

    const engine::MessageTable* messageTable() const override;

    void setExternalCharacter(SceneObject* newCharacter) {
        currentExternalCharacter = newCharacter;
    }
    void setFirstCharacter(SceneObject* newCharacter) { firstCharacter = newCharacter; }
    void setSecondCharacter(SceneObject* newCharacter) { secondCharacter = newCharacter; }
    void activateSharedActionByName(const std::string& actionName);
    void activateRandomSharedActionByName(const std::string& actionName);
    bool isLastSharedActionFound() const { return lastSharedActionFound; }
    bool isSharedActionEnabled() const { return sharedActionEnabled; }
    bool isSharedActionActive() const { return sharedActionActive; }
    void setSharedActionEnabledState(bool state) { sharedActionEnabled = state; }
    void checkEventOnSharedActionResult(bool state, const std::string& actionName);
    void checkSharedActionActivatedResult(const std::string& actionName, bool result);
    // The zone search (sharedActionSystemZones.cpp).
    bool checkForSharedActioSystemZone();
    void checkAIAroundState(bool pause);
    void stopSharedActionDueToCharactersUnableToFinish();
    void checkStopFirstCharacterActions();
    void checkStopSecondCharacterActions();
    void stopUpdateCoroutine();
    void stopCheckCharacterStatusCoroutine();
    // Authoring hooks: no effect beyond the switch while the game runs.
    void setSharedActionEnabledStateFromEditor(bool state) { sharedActionEnabled = state; }
    void updateComponent() {}

  private:
    void log(const std::string& text) const;
    void refuse(const std::string& actionName);
    void deactivateSharedObject();
    void placeSharedObject();
    void checkCharacterStatus();
    playerActionSystem* runnerOf(SceneObject* character) const;
    actionSystem* firstHalf() const;
    actionSystem* secondHalf() const;
    void handHalf(bool first);
    void withdrawHalves();
    engine::Task synchroniseTask();
    engine::Task characterStatusTask();
};
