/*
 * Builds the items area, gives the player an inventory, and supplies the timed walk that plays
 * both. The walk leads over the spikes and the pickups; the spike strip writes its hits to the
 * journal, while a reporter on the player writes the pickup texts and inventory messages and
 * presses the quick-use key. All of them share the caller's journal through plain pointers, so it
 * must outlive the scene objects.
 */
#include "content/scenes/demoItems.h"

#include "content/items/demoItemCatalog.h"
#include "content/scenes/levelKit.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collider.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/playerController.h"
#include "src/combat/health.h"
#include "src/input/navigation/playerNavMeshSystem.h"
#include "src/input/playerInputManager.h"
#include "src/items/inventoryManager.h"
#include "src/items/inventoryWeightManager.h"
#include "src/items/pickUpsScreenInfo.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

// A strip of spikes that hurts whoever walks in, once each time they enter.
class SpikeStrip : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    float damage = kSpikeDamage;
    // Trigger colliders are passed over, so a body that also carries trigger volumes is not hurt
    // through them. The registry is looked for on the collider's own object, not on its parents;
    // anything without a registry or health walks through unharmed.
    void onTriggerEnter(engine::Collider& other) override {
        if (other.isTrigger()) return;
        auto* registry = other.sceneObject().getComponent<playerComponentsManager>();
        health* target = registry ? registry->getHealth() : nullptr;
        if (!target) return;
        target->setDamageWithHealthManagement(damage, Vector3::forward(), transform().position(),
                                              &sceneObject(), nullptr, false, false, false, false,
                                              false, false, -1, -1);
        // Written after the damage call, so the figure is the health left after the hit.
        journal->push_back(timeStamp() + "items: the spikes hurt " + other.sceneObject().name() +
                           format(", health %.0f", target->healthAmount));
    }
};

// Reports the player's pickup texts, inventory messages and health changes to the journal, and
// presses the quick-use key of the health kit at its time, as a player's finger would.
class ItemsReporter : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    // Both references are tested before use: without one, its reports are skipped and the rest of
    // the update still runs.
    engine::Ref<pickUpsScreenInfo> texts;
    engine::Ref<inventoryManager> inventory;
    bool keyPressed = false;
    bool keyReleased = false;
    bool stickTaken = false;

    void update() override {
        const float now = engine::Time::time();
        // The area is walked with the stick: tap-to-move, left on after the tap's walk, is
        // switched off as a player would in the controls menu.
        if (!stickTaken && now >= kItemsStart) {
            // Set before the look-up, so the switch is tried once only and tap-to-move turned on
            // again later is left alone.
            stickTaken = true;
            auto* tapToMove = sceneObject().getComponent<playerNavMeshSystem>();
            if (tapToMove && tapToMove->playerNavMeshEnabled) {
                tapToMove->setPlayerNavMeshEnabledState(false);
                journal->push_back(timeStamp() + "items: tap-to-move off, the stick walks");
            }
        }
        // A text counts as new when the list has grown since the last update, and only the newest
        // is written, even if several came at once.
        if (texts && texts->textList.size() > seenLines) {
            journal->push_back(timeStamp() + "items: \"" + texts->textList.back().text + "\"");
        }
        // Follows the list down as well as up. When it shrinks from 3 lines to 2, this becomes 2,
        // and the next text, making 3 again, is still noticed.
        if (texts) seenLines = texts->textList.size();
        if (inventory && inventory->lastObjectMessageShown != seenMessage) {
            seenMessage = inventory->lastObjectMessageShown;
            journal->push_back(timeStamp() + "items: \"" + seenMessage + "\"");
            // Reading the message uses it up: both strings are emptied, so the same message shown
            // twice gives two journal lines, and an empty one gives none.
            inventory->lastObjectMessageShown.clear();
            seenMessage.clear();
        }
        engine::InputSystem* input = engine::InputSystem::current();
        if (!input) return;
        if (!keyPressed && now >= kUseHealthKitTime) {
            keyPressed = true;
            journal->push_back(timeStamp() + "items: press the quick-use key 1 (health kit)");
            input->scripted().pressKey(engine::KeyCode::Alpha1);
        } else if (keyPressed && !keyReleased) {
            keyReleased = true;
            input->scripted().releaseKey(engine::KeyCode::Alpha1);
        }
    }

  private:
    size_t seenLines = 0;
    std::string seenMessage;
};

}  // namespace

// The pickups' x and z are repeated as walking targets in itemsAreaSteps, so a pickup moved here
// must be moved there too.
void buildItemsArea(std::vector<std::string>& journal) {
    inventoryListManager& catalog = buildDemoItemCatalog();
    placeItemPickup(catalog, kHealthKit, 14, 0.5f, -7, 1);
    placeItemPickup(catalog, kCannedFood, 12, 0.5f, -9, 2);
    placeItemPickup(catalog, kDoorKey, 15, 0.5f, -11, 1);
    placeItemPickup(catalog, kPistolAmmo, 17, 0.5f, -8, 3);

    SceneObject& spikes = SceneObject::create("Spike Strip");
    // Lies across the leg from (14, -2.5) to (14, -7), which crosses z -4.6 on the way to the
    // health kit.
    spikes.transform().setPosition(Vector3(14, 0.5f, -4.6f));
    // Tall enough to hold the start of the motor's ground ray, so the body never stands on it.
    spikes.addComponent<engine::BoxCollider>(Vector3(2, 2.4f, 1)).setIsTrigger(true);
    spikes.addComponent<SpikeStrip>().journal = &journal;
    journal.push_back(
        "Items area built: health kit, pistol ammo, door key, canned food, spike strip");
}

// Meant to be called once per player, after the registry, input manager and player controller are
// on him: the last two are looked up here and stored as found. Without a registry nothing is
// added, the reporter included, so the scripted key press does not happen either.
void addPlayerInventory(SceneObject& player, std::vector<std::string>& journal) {
    auto* registry = player.getComponent<playerComponentsManager>();
    if (!registry) return;
    // Health already known to the registry is kept; otherwise the player's own component is used,
    // and one is added only if he has none.
    if (!registry->mainHealth) {
        health* existing = player.getComponent<health>();
        registry->mainHealth = existing ? existing : &player.addComponent<health>();
    }

    auto& inventory = player.addComponent<inventoryManager>();
    inventory.inventoryEnabled = true;
    inventory.inventorySlotAmount = 12;
    inventory.amountPerSlot = 10;
    inventory.storePickedWeaponsOnInventory = true;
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
    // Inventory and weight manager point at each other, and the registry at both, so replacing
    // either means updating all of these links.
    inventory.mainInventoryWeightManager = &weight;
    registry->mainInventoryWeightManager = &weight;

    auto& texts = player.addComponent<pickUpsScreenInfo>();
    texts.pickUpScreenInfoEnabled = true;
    texts.durationTimerPerText = 3;
    texts.verticalDistance = 30;
    texts.mainPlayerController = player.getComponent<playerController>();
    registry->mainPickUpsScreenInfo = &texts;

    // Sits on the player because its update looks for tap-to-move on its own object.
    auto& reporter = player.addComponent<ItemsReporter>();
    reporter.journal = &journal;
    reporter.texts = &texts;
    reporter.inventory = &inventory;
}

// Steps are listed in order of time. The first uses kItemsStart, the moment ItemsReporter turns
// tap-to-move off, so changing that constant moves both; the later times are plain numbers and
// must be shifted by hand. They also set the pace: the 4.5 m from z -2.5 to -7 has the 1.8 s
// between 60.0 and 61.8, which takes 2.5 m/s.
std::vector<DemoPilot::Step> itemsAreaSteps() {
    using S = DemoPilot;
    return {
        S::walkToStep(kItemsStart, "walk to the open strip south of the course",
                      Vector3(14, 0, -2.5f), true),
        S::walkToStep(60.0f, "walk over the spikes to the health kit", Vector3(14, 0, -7), true),
        S::walkToStep(61.8f, "walk to the canned food", Vector3(12, 0, -9), true),
        S::walkToStep(63.0f, "walk to the door's key", Vector3(15, 0, -11), true),
        S::walkToStep(64.8f, "walk to the ammunition", Vector3(17, 0, -8), true),
        S::walkToStep(66.5f, "walk back to the open strip", Vector3(15, 0, -2.5f), true),
        DemoPilot::Step{71.5f, "stop on the strip", 0, 0, false, false},
    };
}

}  // namespace content
