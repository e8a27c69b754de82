/*
 * Connects a character's crafting system to this bench while it is in use, and disconnects it
 * afterwards. Both directions find the crafting system through the character's component registry
 * and do nothing if it is missing.
 */
#include "src/items/stations/craftingWorkbenchSystem.h"

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/bank/inventoryBankSystem.h"
#include "src/items/crafting/craftingSystem.h"

namespace {

craftingSystem* craftingOf(SceneObject* character) {
    auto* registry = character ? character->getComponent<playerComponentsManager>() : nullptr;
    return registry ? registry->mainCraftingSystem.get() : nullptr;
}

}  // namespace

void craftingWorkbenchSystem::activateWorkbench(SceneObject* character) {
    craftingSystem* crafting = craftingOf(character);
    if (!crafting) return;
    crafting->setCurrentcurrentCraftingWorkbenchSystem(this);
    // The category list is passed only when the bench is set to offer its own; otherwise null is
    // passed. The pointer refers to this bench's member, not to a copy.
    crafting->setOpenFromWorkbenchState(true, setObjectCategoriesToCraftAvailableOnCurrentBench
                                                  ? &objectCategoriesToCraftAvailableOnCurrentBench
                                                  : nullptr);
}

void craftingWorkbenchSystem::deactivateWorkBench(SceneObject* character) {
    craftingSystem* crafting = craftingOf(character);
    if (!crafting) return;
    crafting->setCurrentcurrentCraftingWorkbenchSystem(nullptr);
    crafting->setOpenFromWorkbenchState(false, nullptr);
}

// Without an assigned bank the call does nothing.
void craftingWorkbenchSystem::addInventoryObjectByName(const std::string& objectName, int amount) {
    if (inventoryBankSystem* bank = mainInventoryBankSystem.get())
        bank->addInventoryObjectByName(objectName, amount);
}
