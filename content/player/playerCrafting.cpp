#include "content/player/playerCrafting.h"

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/crafting/craftingSystem.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/stats/objectsStatsSystem.h"
#include "src/progression/playerStatsSystem.h"
#include "src/ui/pause/menuPause.h"

namespace content {

craftingSystem& addPlayerCrafting(engine::SceneObject& player) {
    auto& crafting = player.addComponent<craftingSystem>();
    crafting.craftingSystemEnabled = true;
    crafting.playerGameObject = &player;
    crafting.positionToSpawnObjectsIfNotSpaceOnInventory = &player.transform();
    crafting.mainInventorymanager = player.getComponent<inventoryManager>();
    crafting.pauseManager = player.getComponent<menuPause>();
    crafting.mainPlayerController = player.getComponent<playerController>();
    crafting.mainObjectsStatsSystem = player.getComponent<objectsStatsSystem>();
    crafting.mainPlayerStatsSystem = player.getComponent<playerStatsSystem>();
    if (auto* registry = player.getComponent<playerComponentsManager>())
        registry->mainCraftingSystem = &crafting;
    return crafting;
}

}  // namespace content
