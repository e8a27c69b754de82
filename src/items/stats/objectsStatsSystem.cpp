/*
 * Keeps one list of object stats and resolves names through a single linear search,
 * findRegistered, so the stat query and the upgrade check agree on which object a name stands for.
 */
#include "src/items/stats/objectsStatsSystem.h"

#include <algorithm>

#include "src/items/stats/objectStatsInfoTemplate.h"
#include "src/items/stats/objectStatsSystem.h"

void objectsStatsSystem::addObjectStatsSystem(objectStatsSystem* newObjectStatsSystem) {
    if (!objectsStatsSystemEnabled || !newObjectStatsSystem) return;
    const bool listed = std::any_of(
        objectStatsSystemList.begin(), objectStatsSystemList.end(),
        [&](const Ref<objectStatsSystem>& entry) { return entry.get() == newObjectStatsSystem; });
    if (!listed) objectStatsSystemList.push_back(newObjectStatsSystem);
}

const objectStatsSystem* objectsStatsSystem::findRegistered(const std::string& objectName) const {
    if (!objectsStatsSystemEnabled) return nullptr;
    // Empty references are skipped before their name is read, and the comparison is exact, so
    // upper and lower case differ.
    for (const Ref<objectStatsSystem>& entry : objectStatsSystemList)
        if (entry && entry->objectName == objectName) return entry.get();
    return nullptr;
}

const std::vector<objectStatInfo>* objectsStatsSystem::getStatsFromObjectByName(
    const std::string& objectName) const {
    const objectStatsSystem* found = findRegistered(objectName);
    if (!found || !found->mainObjectStatsInfoTemplate) return nullptr;
    // The pointer leads into the template's own list, not a copy, so it must not be kept longer
    // than the template lives.
    return &found->mainObjectStatsInfoTemplate->objectStatInfoList;
}

bool objectsStatsSystem::objectCanBeUpgraded(const std::string& objectName) const {
    return findRegistered(objectName) != nullptr;
}

void objectsStatsSystem::increaseStat(const std::string&, float) {}
