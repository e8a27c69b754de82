// A persistent scene element: an object of a level whose state survives a save and a scene
// change, identified by its scene number and element ID. It restores itself through callback
// lists, so each kind of object decides what being absent or having a stat value means.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class elementOnSceneManager;

class elementOnScene : public engine::Behaviour {
  public:
    struct statInfo {
        std::string Name;
        bool statIsAmount = true;
        float currentFloatValue = 0;
        engine::Event<float> eventToInitializeFloatStat;
        engine::Event<> eventToGetFloatStat;
        bool currentBoolState = false;
        engine::Event<bool> eventToInitializeBoolStat;
        engine::Event<> eventToGetBoolStat;
    };

    bool saveElementEnabled = true;
    int elementScene = 0;
    int elementID = 0;
    bool elementActiveState = true;
    bool savePositionValues = false;
    bool saveRotationValues = false;
    bool useCustomTransform = false;
    Ref<Transform> customTransform;
    int elementPrefabID = -1;
    bool useStats = false;
    float loadStatsDelay = 0;
    std::vector<statInfo> statInfoList;
    bool useEventOnObjectActive = false;
    engine::Event<> eventOnObjectActive;
    bool useEventOnObjectInactive = true;
    engine::Event<> eventOnObjectInactive;
    bool useDelayForEvent = false;
    float delayForEvent = 0;
    bool useEventObjectObjectActiveWithoutDelay = false;
    engine::Event<> eventObjectObjectActiveWithoutDelay;
    bool useEventObjectObjectInactiveWithoutDelay = false;
    engine::Event<> eventObjectObjectInactiveWithoutDelay;
    bool showDebugPrint = false;
    bool useElementPrefabID = false;
    bool objectOriginallyOnScene = false;
    Vector3 newPosition = Vector3::zero();
    Vector3 newRotation = Vector3::zero();
    std::string currentStatNameToCheck;
    Ref<elementOnSceneManager> mainElementOnSceneManager;
    bool mainElementOnSceneManagerLocated = false;

    void setElementActiveState(bool state);
    void setElementActiveStateToMainElementOnSceneManager(bool state);
    void setNewInstantiatedElementOnSceneManagerIngame();
    void setNewInstantiatedElementOnSceneManagerIngameWithInfo();
    void addNewElementOnSceneManager();
    void addSingleElementOnSceneToManager();

    // The load reaction, after a load set `elementActiveState` (and the pose to restore).
    void checkStateOnLoad();
    void activateStateOnLoad();
    // The load reaction and the stat restore after their delays (`delayForEvent`,
    // `loadStatsDelay`).
    engine::Task activateStateOnLoadWithDelay();
    engine::Task setStatsOnLoadWithDelay();
    void checkActivateStateOnLoadWithoutDelay();
    void checkStatsStateOnLoad();
    void setStatsOnLoad();
    // Asks every stat holder for its value before a save.
    void checkEventOnStatsSave();
    void setCurrentStatNameToSave(const std::string& name) { currentStatNameToCheck = name; }
    void setCurrentFloatValueToSave(float value);
    void setCurrentBoolValueToSave(bool value);

    // Has the scene's save section copy the saved stats of another identity into this element.
    void setStatsSearchingByInfo(int currentElementScene, int currentElementID);
    Vector3 getElementPosition();
    Vector3 getElementRotation();
    elementOnSceneManager* getMainElementOnSceneManager();

    void setElementScene(int value) { elementScene = value; }
    void setElementID(int value) { elementID = value; }
    void setNewPositionValues(const Vector3& value) { newPosition = value; }
    void setNewRotationValues(const Vector3& value) { newRotation = value; }
    void setElementPrefabIDValue(int value) { elementPrefabID = value; }
    bool isSaveElementEnabled() const { return saveElementEnabled; }
    void setSaveElementEnabledState(bool state) { saveElementEnabled = state; }
    void setObjectOriginallyOnSceneState(bool state) { objectOriginallyOnScene = state; }
    void setUseElementPrefabIDState(bool state) { useElementPrefabID = state; }

  private:
    engine::TaskHandle loadTask;
    engine::TaskHandle statsTask;
};
