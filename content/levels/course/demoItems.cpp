/*
 * Sets out the items strip and plays it on the player against the level clock. buildItemsArea
 * places the pickups and the spikes, itemsAreaSteps gives the walks that lead over them, and
 * addItemsAreaDrivers puts two behaviours on the player for the quick-bar moves and a
 * mouse-and-key run through the inventory menu. Positions, walk times and key times depend on one
 * another, so a change to one usually needs a change to the others. The journal is held by pointer
 * and must outlive the objects built here.
 */
#include "content/levels/course/demoItems.h"

#include "content/levels/areaDriver.h"

#include <algorithm>
#include <utility>

#include "content/items/demoItemCatalog.h"
#include "content/levels/course/demoItemsUse.h"
#include "content/player/playerInventory.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelClock.h"
#include "content/scenes/levelKit.h"
#include "content/ui/inventoryMenuCanvas.h"
#include "content/ui/quickAccessBarCanvas.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collider.h"
#include "engine/ui/rectTransform.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/navigation/playerNavMeshSystem.h"
#include "src/input/playerInputManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryWeightManager.h"
#include "src/items/menus/inventoryMenuIconElement.h"
#include "src/items/pickups/pickUpsScreenInfo.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

// A strip of spikes that hurts whoever walks in, once each time they enter.
class SpikeStrip : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    float damage = kSpikeDamage;
    void onTriggerEnter(engine::Collider& other) override {
        // Trigger volumes don't count as someone walking in; without this a body carrying a
        // trigger besides its solid collider could be hurt twice for one entry.
        if (other.isTrigger()) return;
        // The registry is looked up on the object that owns the collider; anything without one, or
        // without health, passes through unhurt and unlogged.
        auto* registry = other.sceneObject().getComponent<playerComponentsManager>();
        health* target = registry ? registry->getHealth() : nullptr;
        if (!target) return;
        target->setDamageWithHealthManagement(damage, Vector3::forward(), transform().position(),
                                              &sceneObject(), nullptr, false, false, false, false,
                                              false, false, -1, -1);
        // Written after the damage call, so the health shown is what the hit left.
        journal->push_back(timeStamp() + "items: the spikes hurt " + other.sceneObject().name() +
                           format(", health %.0f", target->healthAmount));
    }
};

// The items area's own moves on the player: the stick taken over from tap-to-move (left on
// after the tap's walk, switched off as a player would in the controls menu), the health kit
// and the canned food put on the quick-access bar's first two slots, and the health kit's
// quick-use key pressed at its time, as a player's finger would.
class ItemsAreaDriver : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    // May be empty; update then leaves the slot assignment pending and tries again on the next
    // frame.
    engine::Ref<inventoryQuickAccessSlotsSystem> bar;
    // These four flags make each move a one-time move: once set, nothing in this class clears
    // them.
    bool slotsAssigned = false;
    bool keyPressed = false;
    bool keyReleased = false;
    bool stickTaken = false;

    void start() override {
        // A level built again from a later load goes on after the area's moves on the bar.
        if (LevelClock::resumedAt() >= kItemsEnd) slotsAssigned = keyPressed = keyReleased = true;
    }

    void update() override {
        const float now = levelTime();
        // Comes before the input check because it needs no input system. The flag is set even if
        // tap-to-move is missing or already off, so switching it on later is not undone here.
        if (!stickTaken && now >= kItemsStart) {
            stickTaken = true;
            auto* tapToMove = sceneObject().getComponent<playerNavMeshSystem>();
            if (tapToMove && tapToMove->playerNavMeshEnabled) {
                tapToMove->setPlayerNavMeshEnabledState(false);
                journal->push_back(timeStamp() + "items: tap-to-move off, the stick walks");
            }
        }
        engine::InputSystem* input = engine::InputSystem::current();
        if (!input) return;
        if (!slotsAssigned && bar && now >= kAssignQuickSlotsTime) {
            // Set before the assignments, so an item that can't go on the bar is logged once and
            // not tried again each frame.
            slotsAssigned = true;
            // Slots count from 0: the health kit in slot 0 is the one the key 1 press below is
            // meant to use. The label is read only after the assignment has succeeded.
            for (const auto& [name, slot] : {std::pair<const char*, int>{kHealthKit, 0},
                                             std::pair<const char*, int>{kCannedFood, 1}})
                journal->push_back(timeStamp() + "items: " + name +
                                   (bar->assignInventoryObjectToSlot(name, slot)
                                        ? " put in quick slot " + bar->keyLabel(slot)
                                        : std::string(" could not go on the quick bar")));
        }
        // Played by hand the player uses the kit with his own key.
        if (!keyPressed && !AreaDriver::playedByHand() && now >= kUseHealthKitTime) {
            keyPressed = true;
            journal->push_back(timeStamp() + "items: press the quick-use key 1 (health kit)");
            // The key stays down until the next update, where the else branch releases it, so the
            // press lasts across a frame. That branch doesn't test playedByHand, so a key already
            // pressed is still released if the player takes over.
            AreaDriver::hands().pressKey(engine::KeyCode::Alpha1);
        } else if (keyPressed && !keyReleased) {
            keyReleased = true;
            AreaDriver::hands().releaseKey(engine::KeyCode::Alpha1);
        }
    }
};

// Opens the inventory menu on the strip, selects the canned food with the mouse, uses it with
// the menu's Use button, combines a box of pistol cartridges with the pistol through the Combine
// button, and closes the menu with its key, as a player's hands would.
class InventoryMenuPilot : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<inventoryManager> inventory;

    void update() override {
        // Comes before the early return, so the phase is passed on also in frames where the pilot
        // itself does nothing.
        progress.keep(phase);
        engine::InputSystem* input = engine::InputSystem::current();
        if (!input || !inventory || AreaDriver::playedByHand()) return;
        const float now = levelTime();
        // Last update's key and button are let go before the phase runs. The other way round, a
        // press made by the phase would be released in the same update, and a click could start
        // with the button still down.
        if (release != engine::KeyCode::None) {
            AreaDriver::hands().releaseKey(release);
            release = engine::KeyCode::None;
        }
        if (mouseDown) {
            AreaDriver::hands().releaseMouseButton(0);
            mouseDown = false;
        }
        // Indexed by the value of Phase, so the entries must stand in the enum's order: combining
        // is 6 and picks steps[6]. A new phase needs its place in both lists.
        static constexpr PhaseStep steps[] = {
            &InventoryMenuPilot::opening,       &InventoryMenuPilot::menuOpen,
            &InventoryMenuPilot::selectingFood, &InventoryMenuPilot::foodSelected,
            &InventoryMenuPilot::usingFood,     &InventoryMenuPilot::pickingBox,
            &InventoryMenuPilot::combining,     &InventoryMenuPilot::pickingPistol,
            &InventoryMenuPilot::combined,      &InventoryMenuPilot::closing,
            &InventoryMenuPilot::menuClosing,   &InventoryMenuPilot::done};
        // One phase runs per update; a phase set here takes effect on the next one. After a late
        // start the overdue phases therefore still run in order, a frame apart, rather than all at
        // once.
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({input, now});
    }

  private:
    // What the phases read this frame.
    struct Frame {
        // Not null: update returns before building a Frame when there is no input system.
        engine::InputSystem* input;
        float now;
    };
    using PhaseStep = void (InventoryMenuPilot::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void opening(const Frame& f) {
        if (f.now < kInventoryMenuOpenTime) return;
        journal->push_back(timeStamp() + "items: press the inventory key I");
        press(*f.input, engine::KeyCode::I);
        phase = Phase::menuOpen;
    }

    void menuOpen(const Frame&) {
        // Waits on the menu's state rather than on a time, so no slot is clicked before the menu
        // reports itself open. There is no time limit.
        if (!inventory->isInventoryMenuOpened()) return;
        journal->push_back(timeStamp() + "items: the inventory menu is open, " +
                           std::to_string(inventory->menuIconElementList.size()) + " slots shown");
        phase = Phase::selectingFood;
    }

    void selectingFood(const Frame& f) {
        if (f.now < kInventoryMenuSelectTime) return;
        // The index in the inventory is used directly as the index of the menu slot, which relies
        // on both lists keeping the same order. The range check covers an item not carried and a
        // menu with fewer slots.
        const int index = inventory->getInventoryObjectIndexByName(kCannedFood);
        if (index < 0 || index >= static_cast<int>(inventory->menuIconElementList.size())) {
            journal->push_back(timeStamp() + "items: no canned food in the menu");
            // Goes on instead of stopping, so that the run still reaches the phase that closes the
            // menu.
            phase = Phase::usingFood;
            return;
        }
        click(*f.input, inventory->menuIconElementList[static_cast<size_t>(index)]->sceneObject());
        phase = Phase::foodSelected;
    }

    void foodSelected(const Frame& f) {
        // Leaves the menu time to handle the click before its selection is read. The delay counts
        // from the planned select time, not from the actual click.
        if (f.now < kInventoryMenuSelectTime + 0.2f) return;
        journal->push_back(timeStamp() + "items: selected in the menu: " +
                           inventory->getCurrentInventoryObjectInfo().Name);
        phase = Phase::usingFood;
    }

    void usingFood(const Frame& f) {
        if (f.now < kInventoryMenuUseTime) return;
        if (SceneObject* use = useButton()) {
            journal->push_back(timeStamp() + "items: click Use");
            click(*f.input, *use);
        }
        phase = Phase::pickingBox;
    }

    void pickingBox(const Frame& f) {
        // The box of cartridges, then Combine, then the pistol: the box's behaviour
        // loads the cartridges into the pistol.
        if (f.now < kInventoryMenuCombineTime) return;
        // Logged before the first click, to be compared with the same line written in combined.
        journal->push_back(timeStamp() + "items: before the combine, " + ammoState());
        // Without a box there is nothing to combine, so the Combine and pistol clicks are skipped
        // and the menu is closed.
        phase = clickSlot(*f.input, kPistolAmmo) ? Phase::combining : Phase::closing;
    }

    void combining(const Frame& f) {
        // The combine is spaced from one base time T: box at T, Combine at T + 0.4, pistol at T +
        // 0.8 and the result read at T + 1.2. The gaps leave frames for the button to be released
        // and the menu to respond between clicks.
        if (f.now < kInventoryMenuCombineTime + 0.4f) return;
        if (SceneObject* combine = menuButton("Combine Button")) {
            journal->push_back(timeStamp() + "items: click Combine");
            click(*f.input, *combine);
        }
        phase = Phase::pickingPistol;
    }

    void pickingPistol(const Frame& f) {
        if (f.now < kInventoryMenuCombineTime + 0.8f) return;
        // If the pistol has no slot the "after" line is skipped, since no combine was completed.
        phase = clickSlot(*f.input, kPistol) ? Phase::combined : Phase::closing;
    }

    void combined(const Frame& f) {
        if (f.now < kInventoryMenuCombineTime + 1.2f) return;
        journal->push_back(timeStamp() + "items: after the combine, " + ammoState());
        phase = Phase::closing;
    }

    void closing(const Frame& f) {
        // The paths through the combine, finished or cut short, meet here, and the menu stays open
        // until this time.
        if (f.now < kInventoryMenuCloseTime) return;
        journal->push_back(timeStamp() + "items: press the inventory key I again");
        press(*f.input, engine::KeyCode::I);
        phase = Phase::menuClosing;
    }

    void menuClosing(const Frame&) {
        // Holds the phase until the inventory itself reports the menu closed, so the journal line
        // records the result and not just the key press.
        if (inventory->isInventoryMenuOpened()) return;
        journal->push_back(timeStamp() + "items: the inventory menu is closed");
        phase = Phase::done;
    }

    // The end state has an empty function so that update can call through the table without a
    // special case.
    void done(const Frame&) {}

    // The menu opened, the canned food selected and used, the box of cartridges combined with
    // the pistol, and the menu closed.
    enum class Phase {
        // The values are positions in the steps table in update, so they must stay consecutive
        // from 0.
        opening,
        menuOpen,
        selectingFood,
        foodSelected,
        usingFood,
        pickingBox,
        combining,
        pickingPistol,
        combined,
        closing,
        menuClosing,
        done
    };
    Phase phase = Phase::opening;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"inventory menu"};
    // The key to let go on the next update; None means that no key is held.
    engine::KeyCode release = engine::KeyCode::None;
    bool mouseDown = false;

    void press(engine::InputSystem& input, engine::KeyCode key) {
        AreaDriver::hands().pressKey(key);
        // Room for one key only: a second press in the same update would overwrite the first,
        // which would then stay down.
        release = key;
    }
    void click(engine::InputSystem& input, SceneObject& target) {
        auto* rect = target.getComponent<engine::RectTransform>();
        // A target without a rectangle gets no click, and mouseDown stays false, so no stray
        // release follows.
        if (!rect) return;
        const auto corners = rect->worldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their mean is the middle: (100, 200) and
        // (180, 260) give (140, 230). The result is used as the mouse position unconverted, so the
        // canvas's world units have to match the mouse's.
        const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        // The mouse moves before the button goes down, so that the press lands on the target.
        AreaDriver::hands().moveMouse(engine::Vector2(centre.x, centre.y));
        AreaDriver::hands().pressMouseButton(0);
        mouseDown = true;
    }
    SceneObject* useButton() const { return menuButton("Use Button"); }
    SceneObject* menuButton(const std::string& name) const {
        SceneObject* panel = inventory->inventoryPanel.get();
        if (!panel) return nullptr;
        // Looks at the panel's direct children by exact name and takes the first match; a button
        // nested deeper or renamed is not found, and the callers then skip their click.
        for (engine::Transform* child : panel->transform().children())
            if (child->sceneObject().name() == name) return &child->sceneObject();
        return nullptr;
    }
    // Clicks the menu's slot of the named item; false (with a journal line) when it has none.
    bool clickSlot(engine::InputSystem& input, const std::string& name) {
        // The same index rule as in selectingFood. True means that the slot was found, not that
        // the menu accepted the click.
        const int index = inventory->getInventoryObjectIndexByName(name);
        if (index < 0 || index >= static_cast<int>(inventory->menuIconElementList.size())) {
            journal->push_back(timeStamp() + "items: no " + name + " in the menu");
            return false;
        }
        journal->push_back(timeStamp() + "items: click " + name + " in the menu");
        click(input, inventory->menuIconElementList[static_cast<size_t>(index)]->sceneObject());
        return true;
    }
    // The boxes carried and the pistol's magazine and reserve, for the journal.
    std::string ammoState() const {
        // The clamp makes a negative amount read as none: -1 prints "0 boxes". With 2 boxes, 12 in
        // the magazine and 24 in reserve the text is "2 boxes, pistol 12 + 24".
        std::string text =
            std::to_string(std::max(0, inventory->getInventoryObjectAmountByName(kPistolAmmo))) +
            " boxes";
        // Found on this component's own object, so the pilot has to sit on the player. Without a
        // registry, weapons manager or pistol the text ends after the boxes.
        auto* registry = sceneObject().getComponent<playerComponentsManager>();
        playerWeaponsManager* weapons = registry ? registry->getPlayerWeaponsManager() : nullptr;
        if (playerWeaponSystem* pistol =
                weapons ? weapons->getWeaponSystemByName(kPistol) : nullptr)
            text += ", pistol " + std::to_string(pistol->getWeaponClipSize()) + " + " +
                    std::to_string(pistol->weaponSettings.remainAmmo);
        return text;
    }
};

}  // namespace

void buildItemsArea(std::vector<std::string>& journal) {
    inventoryListManager& catalog = levelItemCatalog();
    // The x and z of these four pickups are repeated as walk targets in itemsAreaSteps, such as
    // 14, -7 for the health kit; move both together or the player walks past the item.
    placeItemPickup(catalog, kHealthKit, 14, 0.5f, -7, 1);
    placeItemPickup(catalog, kCannedFood, 12, 0.5f, -9, 2);
    placeItemPickup(catalog, kDoorKey, 15, 0.5f, -11, 1);
    placeItemPickup(catalog, kPistolAmmo, 17, 0.5f, -8, 3);

    SceneObject& spikes = SceneObject::create("Spike Strip");
    // Lies at x 14 between the walk targets z -2.5 and z -7, so the straight way to the health kit
    // crosses it.
    spikes.transform().setPosition(Vector3(14, 0.5f, -4.6f));
    // Tall enough to hold the start of the motor's ground ray, so the body never stands on it.
    spikes.addComponent<engine::BoxCollider>(Vector3(2, 2.4f, 1)).setIsTrigger(true);
    spikes.addComponent<SpikeStrip>().journal = &journal;
    journal.push_back(
        "Items area built: health kit, pistol ammo, door key, canned food, spike strip");
    buildItemsUseArea(catalog, journal);
}

void addItemsAreaDrivers(SceneObject& player, std::vector<std::string>& journal) {
    auto* inventory = player.getComponent<inventoryManager>();
    // Without an inventory neither behaviour is added, and the area's walks go on without them.
    if (!inventory) return;
    auto& driver = player.addComponent<ItemsAreaDriver>();
    // The behaviours use the journal without a null check, so it has to be set here, before their
    // first update.
    driver.journal = &journal;
    // Read once, here: the quick-access system must already be linked to the inventory when this
    // runs, or the bar moves don't happen.
    driver.bar = inventory->mainInventoryQuickAccessSlotsSystem.get();
    auto& menuPilot = player.addComponent<InventoryMenuPilot>();
    menuPilot.journal = &journal;
    menuPilot.inventory = inventory;
}

std::vector<DemoPilot::Step> itemsAreaSteps() {
    using S = DemoPilot;
    // The fixed times from 60.0 to 71.5 leave each walk only the gap to the next step, 1.8 s for
    // the one to the health kit, so a target moved further away needs later times after it. The
    // last step stops the player half a second before the inventory key is pressed.
    std::vector<DemoPilot::Step> steps = {
        S::walkToStep(kItemsStart, "walk to the open strip south of the course",
                      Vector3(14, 0, -2.5f), true),
        S::walkToStep(60.0f, "walk over the spikes to the health kit", Vector3(14, 0, -7), true),
        S::walkToStep(61.8f, "walk to the canned food", Vector3(12, 0, -9), true),
        S::walkToStep(63.0f, "walk to the door's key", Vector3(15, 0, -11), true),
        S::walkToStep(64.8f, "walk to the ammunition", Vector3(17, 0, -8), true),
        S::walkToStep(66.5f, "walk back to the open strip", Vector3(15, 0, -2.5f), true),
        DemoPilot::Step{71.5f, "stop on the strip", 0, 0, false, false},
        S::walkToStep(kInventoryMenuStart, "walk onto the open strip for the inventory menu",
                      Vector3(10.5f, 0, -2.5f), true),
        DemoPilot::Step{kInventoryMenuOpenTime - 0.5f, "stand on the strip with the inventory menu",
                        0, 0, false, false},
    };
    // Appended at the end, so the walks of the use area follow the inventory menu in the list.
    for (const DemoPilot::Step& step : itemsUseAreaSteps()) steps.push_back(step);
    return steps;
}

}  // namespace content
