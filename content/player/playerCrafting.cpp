/*
 * Gives the player a crafting system and a placement system for crafted objects, joins them to
 * each other and to the components he already has, and binds the placement's three keys. Other
 * components are looked up once, while this runs, so those that crafting should know have to be on
 * the player first. The two systems point at each other, and the placement has to exist before its
 * keys can be bound to it.
 */
#include "content/player/playerCrafting.h"

#include "content/scenes/levelActions.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/items/crafting/craftingPlacementSystem.h"
#include "src/items/crafting/craftingSystem.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/stats/objectsStatsSystem.h"
#include "src/progression/playerStatsSystem.h"
#include "src/ui/pause/menuPause.h"

namespace content {
namespace {

// The placement's own keys, read while an object is being placed: cancel takes the preview away
// (and ends the placing when there is none), next and previous choose the inventory's next or
// previous placeable object.
void bindPlacementKeys(engine::SceneObject& player, craftingPlacementSystem& placement) {
    // Without a router the placement is still added, only without keys.
    auto* router = player.getComponent<playerInputManager>();
    if (!router) return;
    using pad = inputManager::joystickButtons;
    using press = inputManager::buttonType;
    // The first list holds the keys, the second the presses that read them, joined by position: 0
    // is cancel, 1 next, 2 previous. Inserting or moving a key means renumbering the second list.
    // The nullptr for cancel only fills the place before its pad button; the other two rows stop
    // at the key and leave the rest at its defaults. With getKeyDown a held key acts once, so one
    // press moves the choice by one object.
    addLevelKeyGroup(*router, kPlacementGroup,
                     {{kCancelPlacementAction, kCancelPlacementKey, nullptr, pad::BottomDPadY},
                      {kNextObjectToPlaceAction, kNextObjectToPlaceKey},
                      {kPreviousObjectToPlaceAction, kPreviousObjectToPlaceKey}},
                     {{kCancelPlacementAction, 0, press::getKeyDown},
                      {kNextObjectToPlaceAction, 1, press::getKeyDown},
                      {kPreviousObjectToPlaceAction, 2, press::getKeyDown}});
    // Handlers are given as text, so a misspelt or renamed one still compiles; keep these three
    // strings in step with the placement system's handler names.
    router->bindInputHandler(kPlacementGroup, kCancelPlacementAction, placement,
                             "inputCancelPlaceObject");
    router->bindInputHandler(kPlacementGroup, kNextObjectToPlaceAction, placement,
                             "inputSelectNextObjectForPlacement");
    router->bindInputHandler(kPlacementGroup, kPreviousObjectToPlaceAction, placement,
                             "inputSelectPreviousObjectForPlacement");
}

}  // namespace

craftingSystem& addPlayerCrafting(engine::SceneObject& player) {
    auto& crafting = player.addComponent<craftingSystem>();
    crafting.craftingSystemEnabled = true;
    crafting.playerGameObject = &player;
    // This is the player's live transform, not a stored point, so the drop position follows him as
    // he moves.
    crafting.positionToSpawnObjectsIfNotSpaceOnInventory = &player.transform();
    crafting.mainInventorymanager = player.getComponent<inventoryManager>();
    crafting.pauseManager = player.getComponent<menuPause>();
    crafting.mainPlayerController = player.getComponent<playerController>();
    crafting.mainObjectsStatsSystem = player.getComponent<objectsStatsSystem>();
    crafting.mainPlayerStatsSystem = player.getComponent<playerStatsSystem>();
    // The registry is optional: without one, crafting still works through the returned reference
    // but cannot be found by way of the registry.
    if (auto* registry = player.getComponent<playerComponentsManager>())
        registry->mainCraftingSystem = &crafting;

    // Placing crafted objects in the world; a level that places gives it its aim and surfaces.
    auto& placement = player.addComponent<craftingPlacementSystem>();
    // One half of a two-way link; the other half is set below, once the placement has its player,
    // collider and input.
    placement.mainCraftingSystem = &crafting;
    placement.playerControllerGameObject = &player;
    placement.mainPlayerCollider = player.getComponent<engine::Collider>();
    placement.mainPlayerInputManager = player.getComponent<playerInputManager>();
    crafting.mainCraftingPlacementSystem = &placement;
    // Comes last, when the placement's own references are filled in, since from here on a key
    // press can reach it.
    bindPlacementKeys(player, placement);
    return crafting;
}

}  // namespace content
