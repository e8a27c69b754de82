/*
 * Lets a surface choose its impact entry by name and stores the matching index, which the decal
 * manager later uses to look up the sound, decal and particles.
 */
#include "src/combat/damage/decalTypeInformation.h"

#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "src/combat/damage/decalManager.h"
#include "src/core/managers/mainManagerLookup.h"
#include "src/core/utils/QRN_Utils.h"

void decalTypeInformation::setNewDecalType(const std::string& decalName) {
    decalManager* manager = findOrCreateMainManager<decalManager>(mainManagerName);
    if (!manager) return;
    // A surface made in code carries no names yet: they are the manager's own.
    if (impactDecalList.empty())
        for (const decalManager::impactInfo& entry : manager->impactListInfo)
            impactDecalList.push_back(entry.name);
    // The position found becomes the manager's index, so the list must keep the manager's order.
    // With Wood, Metal, Wood, the name Wood gives 2.
    for (int i = static_cast<int>(impactDecalList.size()) - 1; i >= 0; --i)
        if (impactDecalList[static_cast<size_t>(i)] == decalName) {
            impactDecalName = decalName;
            impactDecalIndex = i;
            return;
        }
}
