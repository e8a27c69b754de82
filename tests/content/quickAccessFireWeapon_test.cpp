// The quick-access bar of the player every level builds, with a fire weapon on one of its slots:
// the slot's number key, pressed while the weapons mode is off, draws the weapon. The course is
// built without its areas, so nothing but the level's own wiring links the bar to the weapons.
#include <gtest/gtest.h>

#include "content/items/demoItemCatalog.h"
#include "content/scenes/levelBuilder.h"
#include "content/weapons/fireWeapons.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/physicsTypes.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryObjectGiver.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class QuickAccessFireWeapon : public testing_support::DemoLevelFixture {
  protected:
    void SetUp() override {
        content::setLevelAreasOnly({"no area"});
        DemoLevelFixture::SetUp();
        // The inventory sets its bar up on its first frame, after the level's.
        step(30);
        auto* registry = player->getComponent<playerComponentsManager>();
        ASSERT_NE(registry, nullptr);
        weapons = registry->getPlayerWeaponsManager();
        inventoryManager* inventory = registry->getInventoryManager();
        ASSERT_NE(weapons, nullptr);
        ASSERT_NE(inventory, nullptr);
        bar = inventory->mainInventoryQuickAccessSlotsSystem.get();
        ASSERT_NE(bar, nullptr);
    }
    void TearDown() override { content::setLevelAreasOnly({}); }

    void tap(engine::KeyCode key) {
        engine::ScriptedInput& input = engine::InputSystem::current()->scripted();
        input.pressKey(key);
        step(1);
        input.releaseKey(key);
        step(1);
    }

    playerWeaponsManager* weapons = nullptr;
    inventoryQuickAccessSlotsSystem* bar = nullptr;
};

TEST_F(QuickAccessFireWeapon, ThePistolsSlotKeyDrawsThePistolWithTheWeaponsModeOff) {
    ASSERT_TRUE(inventoryObjectGiver::giveInventoryObjectToCharacter(
        player, content::kPistol, 1, nullptr, 0, 0, engine::ForceMode::Impulse, 0, false, false,
        false));
    // The pistol on the bar's fourth slot, key "4".
    ASSERT_TRUE(bar->assignInventoryObjectToSlot(content::kPistol, 3));
    weapons->setWeaponsModeActive(false);
    step(60);
    ASSERT_FALSE(weapons->weaponsModeActive);
    ASSERT_FALSE(weapons->isPlayerCarringWeapon());

    tap(engine::KeyCode::Alpha4);
    for (int i = 0; i < 240 && !weapons->isPlayerCarringWeapon(); ++i) step(1);
    EXPECT_TRUE(weapons->isPlayerCarringWeapon()) << "the slot's key drew no weapon";
    EXPECT_EQ(weapons->getCurrentWeaponSystem(),
              weapons->getWeaponSystemByName(content::kPistolWeapon.name));
    EXPECT_EQ(bar->currentSlotIndex, 3);
    EXPECT_TRUE(weapons->weaponsModeActive);
}

}  // namespace
