// The quick-access bar from a character in neither weapon mode: the pistol's number key starts
// the change to the fire-weapons mode (the scene binds the bar's callback to the weapons
// manager's mode), and the pistol is drawn once the mode is on.
#include <gtest/gtest.h>

#include "content/ui/quickAccessBarCanvas.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

class FireModeFromQuickAccess : public WeaponScene {
  protected:
    inventoryQuickAccessSlotsSystem* bar = nullptr;
    int fireModeChanges = 0;

    void SetUp() override {
        build([&](playerWeaponSystem&, playerWeaponSystem&) {
            auto& router = hero->addComponent<playerInputManager>();
            auto& motor = hero->addComponent<playerController>();
            weapons->playerInput = &router;
            weapons->playerControllerManager = &motor;
            auto& registry = hero->addComponent<playerComponentsManager>();
            auto& inventory = hero->addComponent<inventoryManager>();
            inventory.inventoryEnabled = true;
            inventory.inventorySlotAmount = 6;
            inventory.playerInput = &router;
            inventory.playerControllerManager = &motor;
            registry.mainInventoryManager = &inventory;
            bar = &hero->addComponent<inventoryQuickAccessSlotsSystem>();
            bar->mainInventoryManager = &inventory;
            bar->mainPlayerWeaponsManager = weapons;
            bar->playerInput = &router;
            content::buildQuickAccessBarCanvas(*bar);
            inventory.mainInventoryQuickAccessSlotsSystem = bar;
            // Scene data: the bar's mode callback switches the weapons manager's mode on.
            bar->eventToSetFireWeaponsMode.addPersistentListener(
                *weapons, &playerWeaponsManager::setWeaponsModeActive, true);
            bar->eventToSetFireWeaponsMode.addListener([this] { ++fireModeChanges; });
        });
        step(40);
        // The pistol in the inventory and on the bar's third slot (key "3").
        inventoryInfo pistolItem;
        pistolItem.Name = pistol->getWeaponName();
        pistolItem.amount = 1;
        pistolItem.isWeapon = true;
        pistolItem.inventoryGameObject = engine::SceneObject::createTemplate("Pistol Mesh");
        inventoryQuickAccessSlotsSystem::slotInfo& slot = bar->quickAccessSlotInfoList[2];
        slot.Name = pistolItem.Name;
        slot.slotActive = true;
        slot.inventoryInfoAssigned = pistolItem;
        hero->getComponent<inventoryManager>()->inventoryList[2] = pistolItem;
        // Neither weapon mode: the weapons are put away and the mode is off.
        weapons->setWeaponsModeActive(false);
        step(60);
        ASSERT_FALSE(weapons->weaponsModeActive);
        ASSERT_FALSE(weapons->isPlayerCarringWeapon());
        ASSERT_FALSE(hero->getComponent<playerController>()->isPlayerUsingMeleeWeapons());
    }

    void tapKey(engine::KeyCode key) {
        engine::ScriptedInput& input = engine::InputSystem::current()->scripted();
        input.pressKey(key);
        step(1);
        input.releaseKey(key);
        step(1);
    }
};

TEST_F(FireModeFromQuickAccess, thePistolsKeySwitchesTheFireWeaponsModeOnAndDrawsIt) {
    tapKey(engine::KeyCode::Alpha3);
    for (int i = 0; i < 240 && !weapons->isPlayerCarringWeapon(); ++i) step(1);
    EXPECT_EQ(fireModeChanges, 1);
    EXPECT_TRUE(weapons->weaponsModeActive);
    EXPECT_TRUE(weapons->isPlayerCarringWeapon());
    EXPECT_EQ(weapons->getCurrentWeaponSystem(), pistolGun);
    EXPECT_EQ(bar->currentSlotIndex, 2);
}

}  // namespace
