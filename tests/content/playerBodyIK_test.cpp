// The player's IK hub goes with him into every level: in the harbour, reached through the level
// door and built again from a slot, the pistol drawn with its quick-access key takes his hands
// onto its grips through the hub, and the hub is the one his states manager puts away.
#include <gtest/gtest.h>

#include "content/items/demoItemCatalog.h"
#include "engine/input/keyCode.h"
#include "engine/physics/physicsTypes.h"
#include "src/character/body/IKSystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/states/playerStatesManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryObjectGiver.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"
#include "tests/content/arrivedInTheHarbour.h"

namespace {

class PlayerBodyIK : public testing_support::ArrivedInTheHarbour {};

TEST_F(PlayerBodyIK, TheDrawnPistolPutsHisHandsOnItThroughHisHub) {
    auto* hub = part<IKSystem>();
    ASSERT_NE(hub, nullptr);
    auto* registry = part<playerComponentsManager>();
    EXPECT_EQ(registry->getIKSystem(), hub);
    EXPECT_EQ(registry->getPlayerStatesManager()->IKSystemManager.get(), hub);

    ASSERT_TRUE(inventoryObjectGiver::giveInventoryObjectToCharacter(
        player, content::kPistol, 1, nullptr, 0, 0, engine::ForceMode::Impulse, 0, false, false,
        false));
    auto* bar = part<inventoryManager>()->mainInventoryQuickAccessSlotsSystem.get();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->assignInventoryObjectToSlot(content::kPistol, 3));
    auto* weapons = part<playerWeaponsManager>();
    weapons->setWeaponsModeActive(false);
    step(60);
    ASSERT_FALSE(weapons->isPlayerCarringWeapon());
    EXPECT_FALSE(hub->usingWeapons);

    tap(engine::KeyCode::Alpha4);
    for (int i = 0; i < 240 && !weapons->isPlayerCarringWeapon(); ++i) step(1);
    EXPECT_TRUE(weapons->isPlayerCarringWeapon());
    EXPECT_TRUE(hub->usingWeapons) << "the hands are not on the pistol's grips";
}

}  // namespace
