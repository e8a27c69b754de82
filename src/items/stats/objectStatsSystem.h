// The stats of one object a character carries (a melee weapon above all): registered with its
// owner's stats registry, through which the crafting menu finds them by the object's name, and
// kept across a save by a question-and-answer exchange whose listeners scene data binds.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "src/prelude.h"

struct objectStatsInfoTemplate;

class objectStatsSystem : public engine::Behaviour {
  public:
    struct statInfo {
        std::string Name;
        bool statIsAmount = true;
        float currentFloatValue = 0;
        // Pushes the stored value out after a load.
        Event<float> eventToInitializeFloatStat;
        // Asks the listener for the value to store before a save.
        Event<> eventToGetFloatStat;
        bool currentBoolState = false;
        Event<bool> eventToInitializeBoolStat;
        Event<> eventToGetBoolStat;
    };

    // Settings.
    std::string objectName;
    bool useStats = false;
    float loadStatsDelay = 0;
    std::vector<statInfo> statInfoList;
    bool showDebugPrint = false;
    objectStatsInfoTemplate* mainObjectStatsInfoTemplate = nullptr;

    // State.
    bool characterLocated = false;
    Ref<SceneObject> mainCharacterGameObject;
    std::string currentStatNameToCheck;

    // Registers the stats with the owner's registry; nothing when the owner, its component
    // registry or its stats registry is missing.
    void addObjectStatsToMainManager();
    void setMainCharacterGameObject(SceneObject* newObject);
    void checkMainCharacterGameObject();
    // Finds the owning character when none is set; the base knows none.
    virtual void getMainCharacterGameObject() {}

    // After a load (with `useStats`): every stat pushes its stored value, after `loadStatsDelay`
    // when it is above 0.
    void checkStatsStateOnLoad();
    void setStatsOnLoadWithDelay();
    void setStatsOnLoad();

    // Before a save (with `useStats`): each stat in turn asks its listener, which answers with
    // one of the setters below.
    void checkEventOnStatsSave();
    void setCurrentStatNameToSave(const std::string& newValue) {
        currentStatNameToCheck = newValue;
    }
    void setCurrentFloatValueToSave(float newValue);
    void setCurrentBoolValueToSave(bool newValue);

  private:
    engine::Task setStatsAfter(float seconds);
};
