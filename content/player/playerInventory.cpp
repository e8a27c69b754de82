/*
 * Adds the inventory, weight manager, quick-access bar and pickup texts to the player as
 * components and wires them to each other, to the registry and to the input router.
 * addPlayerInventory does the set-up in one pass: each component is made and filled in before the
 * canvas builder that takes it is called, and the actions are bound once both the inventory and
 * the bar exist. PickupReporter then works on its own each frame, copying new pickup lines and
 * inventory messages to the journal.
 */
#include "content/player/playerInventory.h"

#include "content/items/demoItemCatalog.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelKit.h"
#include "content/ui/inventoryMenuCanvas.h"
#include "content/ui/pickupLinesCanvas.h"
#include "content/ui/quickAccessBarCanvas.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/input/keyCode.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryWeightManager.h"
#include "src/items/pickups/pickUpsScreenInfo.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"

namespace content {
namespace {

using engine::SceneObject;

// Reports the player's pickup texts and inventory messages to the journal ("items: ...").
class PickupReporter : public engine::Behaviour {
  public:
    // update() writes straight through this pointer, so it must be set before the first frame;
    // `texts` and `inventory` may be null and are then skipped.
    std::vector<std::string>* journal = nullptr;
    engine::Ref<pickUpsScreenInfo> texts;
    engine::Ref<inventoryManager> inventory;

    void update() override {
        // Growth of the list is the sign of a new pickup, and its last entry is the text written.
        if (texts && texts->textList.size() > seenLines) {
            journal->push_back(timeStamp() + "items: \"" + texts->textList.back().text + "\"");
        }
        // The count follows the list down as well as up: with 2 lines seen and 1 gone, seenLines
        // becomes 1, so the next line makes 2 > 1 and is reported.
        if (texts) seenLines = texts->textList.size();
        if (inventory && inventory->lastObjectMessageShown != seenMessage) {
            seenMessage = inventory->lastObjectMessageShown;
            journal->push_back(timeStamp() + "items: \"" + seenMessage + "\"");
            // Taking the message out of the inventory lets the same text be reported again: both
            // strings are now empty, so even a repeat differs from seenMessage. Code that reads
            // lastObjectMessageShown after this update finds it empty.
            inventory->lastObjectMessageShown.clear();
            seenMessage.clear();
        }
    }

  private:
    size_t seenLines = 0;
    std::string seenMessage;
};

inputManager::Axes action(const std::string& name, engine::KeyCode key,
                          inputManager::joystickButtons pad) {
    inputManager::Axes a;
    a.Name = name;
    a.key = key;
    a.joystickButton = pad;
    return a;
}

// The inventory's actions in the level's table and on the player's router: the menu key and
// the bar's next and previous slot.
void bindInventoryActions(SceneObject& player, inventoryManager& inventory,
                          inventoryQuickAccessSlotsSystem& bar) {
    using pad = inputManager::joystickButtons;
    inputManager::multiAxes group;
    group.axesName = "Inventory";
    // The order matters: the loop below uses an action's position here as its axesStringIndex, and
    // the names are repeated in the bindInputHandler calls.
    group.axes = {action("Open Inventory", engine::KeyCode::I, pad::Back),
                  action("Next Quick Access Slot", engine::KeyCode::Period, pad::RightDPadX),
                  action("Previous Quick Access Slot", engine::KeyCode::Comma, pad::LeftDPadX)};
    // The group joins the level's table even when the player has no router; the index returned
    // ties the router's entries to it.
    const int groupIndex = addLevelActionGroup(group);
    auto* router = player.getComponent<playerInputManager>();
    if (!router) return;
    playerInputManager::multiAxes entries;
    entries.axesName = "Inventory";
    entries.multiAxesStringIndex = groupIndex;
    // The inventory's key closes it, and the bar's keys work with it open.
    entries.usableInPlayerMenus = true;
    // The callback holds a Ref and tests it on each call, so it answers false when there is no
    // inventory behind it.
    entries.ownMenuOpen = [i = engine::Ref<inventoryManager>(&inventory)] {
        return i && i->isInventoryMenuOpened();
    };
    for (int i = 0; i < 3; ++i) {
        playerInputManager::Axes entry;
        entry.Name = group.axes[static_cast<size_t>(i)].Name;
        entry.actionName = entry.Name;
        entry.axesStringIndex = i;
        entry.buttonPressType = inputManager::buttonType::getKeyDown;
        entries.axes.push_back(entry);
    }
    entries.axesCount = 3;
    // push_back stores a copy, so the entries have to be complete by here.
    router->multiAxesList.push_back(entries);
    router->input = &levelActionTable();
    router->bindInputHandler("Inventory", "Open Inventory", inventory, "inputOpenOrCloseInventory");
    router->bindInputHandler("Inventory", "Next Quick Access Slot", bar,
                             "inputSelectNextQuickAccessSlot");
    router->bindInputHandler("Inventory", "Previous Quick Access Slot", bar,
                             "inputSelectPreviousQuickAccessSlot");
}

}  // namespace

void addPlayerInventory(SceneObject& player, std::vector<std::string>& journal) {
    auto* registry = player.getComponent<playerComponentsManager>();
    // Without a registry the player gets none of the components below, the reporter included.
    if (!registry) return;
    auto& inventory = player.addComponent<inventoryManager>();
    inventory.inventoryEnabled = true;
    inventory.inventorySlotAmount = 12;
    inventory.amountPerSlot = 10;
    inventory.storePickedWeaponsOnInventory = true;
    // The weight limit is set up in two places: this switch on the inventory, and the switch and
    // the limit of 30 on the weight manager below.
    inventory.checkWeightLimitToPickObjects = true;
    inventory.weightLimitReachedMessage = "You can't carry any more weight";
    inventory.objectTooMuchHeavyToCarryMessage = "This object is too heavy to carry";
    inventory.nonNeededAmountAvaliable = "You don't have enough of this object";
    inventory.cantUseThisObjectHereMessage = "You can't use this object here";
    inventory.objectNotFoundMessage = "No object selected";
    inventory.usableInventoryObjectInfoList = {{kHealthKit, 1}, {kCannedFood, 1}};
    inventory.playerInput = player.getComponent<playerInputManager>();
    inventory.playerControllerManager = player.getComponent<playerController>();
    registry->mainInventoryManager = &inventory;

    auto& weight = player.addComponent<inventoryWeightManager>();
    weight.useInventoryWeightLimit = true;
    weight.inventoryWeightLimit = 30;
    weight.mainInventoryManager = &inventory;
    inventory.mainInventoryWeightManager = &weight;

    // The quick-access bar on its HUD canvas; it takes the number keys over.
    auto& bar = player.addComponent<inventoryQuickAccessSlotsSystem>();
    bar.mainInventoryManager = &inventory;
    // Taken from the inventory, so inventory.playerInput has to be set before this line.
    bar.playerInput = inventory.playerInput.get();
    bar.changeWeaponsWithKeysActive = true;
    buildQuickAccessBarCanvas(bar);
    inventory.mainInventoryQuickAccessSlotsSystem = &bar;
    buildInventoryMenuCanvas(inventory, &weight);
    bindInventoryActions(player, inventory, bar);
    registry->mainInventoryWeightManager = &weight;

    auto& texts = player.addComponent<pickUpsScreenInfo>();
    texts.pickUpScreenInfoEnabled = true;
    texts.durationTimerPerText = 3;
    texts.verticalDistance = 30;
    texts.mainPlayerController = player.getComponent<playerController>();
    buildPickupLinesCanvas(texts);
    registry->mainPickUpsScreenInfo = &texts;

    auto& reporter = player.addComponent<PickupReporter>();
    // Keeps the vector's address, so the journal must outlive this component.
    reporter.journal = &journal;
    reporter.texts = &texts;
    reporter.inventory = &inventory;
}

}  // namespace content
