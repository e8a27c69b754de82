// The per-character registry of the stats of the objects it carries: the crafting menu asks it
// for an object's stats by the object's name, and whether the object can be upgraded.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class objectStatsSystem;
struct objectStatInfo;
struct objectStatsInfoTemplateData;

class objectsStatsSystem : public engine::Behaviour {
  public:
    bool objectsStatsSystemEnabled = true;
    // The registered object stats, each once.
    std::vector<Ref<objectStatsSystem>> objectStatsSystemList;
    std::vector<objectStatsInfoTemplateData*> objectStatsInfoTemplateDataList;

    void addObjectStatsSystem(objectStatsSystem* newObjectStatsSystem);
    // The stat list of the first registered object of that exact name's template; null when
    // disabled, not found, or the object has no template.
    const std::vector<objectStatInfo>* getStatsFromObjectByName(
        const std::string& objectName) const;
    // Enabled and an object of that name is registered.
    bool objectCanBeUpgraded(const std::string& objectName) const;
    // Upgrading a stat through the registry changes nothing: upgrades go to the object's own
    // stats through their bound callbacks.
    void increaseStat(const std::string& statName, float statExtraValue);
    void setObjectsStatsSystemEnabledState(bool state) { objectsStatsSystemEnabled = state; }
    void setObjectsStatsSystemEnabledStateFromEditor(bool state) {
        setObjectsStatsSystemEnabledState(state);
    }
    const std::vector<objectStatsInfoTemplateData*>& getObjectStatsInfoTemplateDataList() const {
        return objectStatsInfoTemplateDataList;
    }

  private:
    const objectStatsSystem* findRegistered(const std::string& objectName) const;
};
