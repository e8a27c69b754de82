// The weapons manager's first frame and its number keys: who sets the owned weapons up (a
// computer-run character itself, the player through its weapons save section), owned weapons
// handed to the inventory when weapons are inventory items, and the number keys with their
// gates.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "content/items/demoItemCatalog.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/save/sections/savePlayerWeaponsInfo.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

class ManagerStart : public WeaponScene {
  protected:
    engine::Transform* chest = nullptr;
    // Before the first frame: a bone for the weapons root in third person, and weapons kept as
    // inventory items (the set-up then leaves none owned).
    void setUpOwnership(bool usedByAI) {
        chest = &object("Chest", &hero->transform()).transform();
        weapons->thirdPersonParent = chest;
        weapons->storePickedWeaponsOnInventory = true;
        weapons->usedByAI = usedByAI;
    }
};

TEST_F(ManagerStart, OnlyAComputerRunCharacterSetsItsWeaponsUpOnItsFirstFrame) {
    for (bool usedByAI : {false, true}) {
        SCOPED_TRACE(usedByAI ? "computer-run" : "player");
        build([&](playerWeaponSystem&, playerWeaponSystem&) { setUpOwnership(usedByAI); });
        EXPECT_EQ(weapons->weaponsParent->parent() == chest, usedByAI);
        // The player keeps the weapons it was built with; a computer-run character owns none
        // until its inventory equips them.
        EXPECT_EQ(pistol->weaponEnabled, !usedByAI);
        EXPECT_EQ(rifle->weaponEnabled, !usedByAI);
        EXPECT_EQ(weapons->anyWeaponAvailable, !usedByAI);
    }
}

TEST_F(ManagerStart, ThePlayersWeaponsSaveSectionSetsItsWeaponsUpBeforeTheFirstFrame) {
    savePlayerWeaponsInfo* section = nullptr;
    build([&](playerWeaponSystem&, playerWeaponSystem&) {
        setUpOwnership(false);
        section = &hero->addComponent<savePlayerWeaponsInfo>();
        section->mainPlayerWeaponsManager = weapons;
        // A new game: the save system has the section set its defaults.
        section->initializeValuesOnComponent();
    });
    EXPECT_EQ(weapons->weaponsParent->parent(), chest);
    EXPECT_FALSE(pistol->weaponEnabled);
    EXPECT_FALSE(rifle->weaponEnabled);
    EXPECT_FALSE(weapons->anyWeaponAvailable);
}

TEST_F(ManagerStart, WeaponSlotsAreRaisedByOneUpToTen) {
    const struct {
        int authored, expected;
    } cases[] = {{0, 1}, {2, 3}, {9, 10}, {10, 10}, {12, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.authored);
        build([&](playerWeaponSystem&, playerWeaponSystem&) {
            weapons->weaponsSlotsAmount = c.authored;
        });
        EXPECT_EQ(weapons->weaponsSlotsAmount, c.expected);
    }
}

// Weapons kept as inventory items: on the first frame each owned weapon becomes one unit of its
// item in the inventory. The demo catalog has the pistol but no rifle.
class ManagerStartWithInventory : public WeaponScene {
  protected:
    inventoryManager* inventory = nullptr;

    // The inventory comes first on the character, so that it is set up when the weapons
    // manager's first frame hands it the weapons.
    void buildWithInventory(bool usedByAI, bool notActivateWeaponsAtStart) {
        hero = &object("Hero");
        auto& registry = hero->addComponent<playerComponentsManager>();
        inventory = &hero->addComponent<inventoryManager>();
        inventory->inventoryEnabled = true;
        inventory->inventorySlotAmount = 6;
        inventory->amountPerSlot = 10;
        registry.mainInventoryManager = inventory;
        aim = &object("Aim", &hero->transform()).transform();
        weapons = &content::addFireWeapons(*hero, *aim);
        pistol = weapons->weaponsList[0].get();
        rifle = weapons->weaponsList[1].get();
        inventory->weaponsManager = weapons;
        weapons->mainInventoryManager = inventory;
        weapons->storePickedWeaponsOnInventory = true;
        weapons->notActivateWeaponsAtStart = notActivateWeaponsAtStart;
        weapons->usedByAI = usedByAI;
        step(1);
    }
};

TEST_F(ManagerStartWithInventory, OwnedWeaponsGoToTheInventoryOnTheFirstFrame) {
    const char* missing =
        "WARNING: Inventory object called Rifle not found in the inventory list manager";
    const struct {
        const char* name;
        bool usedByAI, notActivateWeaponsAtStart;
        int pistols;
    } cases[] = {
        {"player", false, false, 1},
        // Weapons not activated at the start stay out of the inventory.
        {"not activated at start", false, true, 0},
        // A computer-run character owns nothing after its own set-up: nothing to hand over.
        {"computer-run", true, false, 0},
    };
    content::buildDemoItemCatalog();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        buildWithInventory(c.usedByAI, c.notActivateWeaponsAtStart);
        step(2);
        // The inventory answers -1 for an item it does not hold.
        EXPECT_EQ(std::max(0, inventory->getInventoryObjectAmountByName("Pistol")), c.pistols);
        EXPECT_EQ(inventory->getInventoryObjectAmountByName("Rifle"), -1);
        // A weapon without an item in the catalog is reported and skipped.
        EXPECT_EQ(log.contains(missing), c.pistols > 0);
    }
}

// The player's number keys: key "N" selects the owned weapons whose number key is N, unless one
// of the gates holds; half a second after a reload the keys answer again.
class ManagerNumberKeys : public WeaponScene {
  protected:
    playerInputManager* router = nullptr;
    playerController* motor = nullptr;
    engine::ScriptedInput& scripted() { return engine::InputSystem::current()->scripted(); }
    void buildWithRouter() {
        build([&](playerWeaponSystem&, playerWeaponSystem&) {
            router = &hero->addComponent<playerInputManager>();
            weapons->playerInput = router;
            motor = &hero->addComponent<playerController>();
            weapons->playerControllerManager = motor;
        });
    }
    void tapKey(engine::KeyCode key) {
        scripted().pressKey(key);
        step(1);
        scripted().releaseKey(key);
        step(1);
    }
};

TEST_F(ManagerNumberKeys, AKeySelectsItsWeaponUnlessAGateHolds) {
    const struct {
        const char* name;
        std::function<void()> gate;
        bool selects;
    } cases[] = {
        {"no gate", [] {}, true},
        {"number keys off", [this] { weapons->setChangeWeaponsWithNumberKeysActiveState(false); },
         false},
        {"reloading with animation", [this] { weapons->reloadingWithAnimationActive = true; },
         false},
        {"touch controls", [this] { router->usingTouchControls = true; }, false},
        {"game paused", [this] { motor->gamePaused = true; }, false},
        {"weapon reloading", [this] { pistolGun->reloading = true; }, false},
        {"computer-run", [this] { weapons->setUsedByAIState(true); }, false},
        {"reloaded 0.4 s ago", [this] { weapons->lastTimeReload = now() - 0.4f; }, false},
        {"reloaded 0.6 s ago", [this] { weapons->lastTimeReload = now() - 0.6f; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        buildWithRouter();
        // Past the first half second of play: the reload stamp starts at 0.
        step(40);
        ASSERT_TRUE(pistol->currentWeapon);
        c.gate();
        tapKey(engine::KeyCode::Alpha2);
        EXPECT_EQ(rifle->currentWeapon, c.selects);
        EXPECT_EQ(pistol->currentWeapon, !c.selects);
        EXPECT_FALSE(weapons->isUsingWeapons());
    }
}

TEST_F(ManagerNumberKeys, OnlyTheFirstSlotsAreReadAndNotInTheFirstHalfSecond) {
    buildWithRouter();
    // The reload stamp starts at 0: the first half second of play takes no keys.
    tapKey(engine::KeyCode::Alpha2);
    EXPECT_TRUE(pistol->currentWeapon);
    step(40);
    // Two authored slots become three: keys 0 to 2 are read, 3 is not.
    rifleGun->setNumberKey(3);
    tapKey(engine::KeyCode::Alpha3);
    EXPECT_TRUE(pistol->currentWeapon);
    EXPECT_FALSE(rifle->currentWeapon);
    rifleGun->setNumberKey(2);
    tapKey(engine::KeyCode::Alpha2);
    EXPECT_TRUE(rifle->currentWeapon);
    // A key no owned weapon has does nothing; a weapon not owned is not taken.
    tapKey(engine::KeyCode::Alpha0);
    EXPECT_TRUE(rifle->currentWeapon);
    pistol->setWeaponEnabledState(false);
    tapKey(engine::KeyCode::Alpha1);
    EXPECT_TRUE(rifle->currentWeapon);
    EXPECT_FALSE(pistol->currentWeapon);
}

// With a weapon drawn another weapon's key starts the change; the change sequence itself starts
// on the next frame.
TEST_F(ManagerNumberKeys, AKeyWithAWeaponDrawnChangesToItsWeapon) {
    buildWithRouter();
    step(40);
    drawAndWait();
    ASSERT_TRUE(pistol->carryingWeapon);
    scripted().pressKey(engine::KeyCode::Alpha2);
    step(1);
    scripted().releaseKey(engine::KeyCode::Alpha2);
    EXPECT_TRUE(weapons->changingWeapon);
    for (int i = 0; i < 600 && (weapons->changingWeapon || rifle->moving); ++i) step(1);
    EXPECT_TRUE(rifle->currentWeapon);
    EXPECT_TRUE(rifle->carryingWeapon);
    EXPECT_FALSE(pistol->carryingWeapon);
}

}  // namespace
