// The items area of the demo level run for fixed frames: the pilot walks over the spikes and the
// pickups, puts the health kit and the canned food on the quick-access bar, uses the kit with its
// key and returns to the open strip; later it uses the canned food from the inventory menu and
// combines a box of pistol cartridges with the pistol there, and at the area's south end it
// serves a battery socket and a generator's fuel point.
#include <algorithm>
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/items/demoItemCatalog.h"
#include "content/levels/course/demoItems.h"
#include "content/levels/course/demoItemsUse.h"
#include "engine/core/sceneManager.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/useInventoryObject.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoItemsArea : public testing_support::DemoLevelFixture {
  protected:
    bool journalHas(const std::string& text) const { return lineOf(text) >= 0; }
};

TEST_F(DemoItemsArea, ThePlayerPicksUpUsesTheKitAndReturnsToTheStrip) {
    auto* inventory = player->getComponent<playerComponentsManager>()->getInventoryManager();
    health* life = player->getComponent<playerComponentsManager>()->getHealth();
    ASSERT_NE(inventory, nullptr);
    ASSERT_NE(life, nullptr);
    runUntil(content::kItemsStart);
    EXPECT_EQ(inventory->getInventoryObjectAmountByName(content::kDoorKey), -1);
    // Earlier areas of the level may have hurt the player already.
    const float healthBefore = life->healthAmount;
    runUntil(content::kItemsEnd);

    EXPECT_EQ(inventory->getInventoryObjectAmountByName(content::kDoorKey), 1);
    EXPECT_EQ(inventory->getInventoryObjectAmountByName(content::kPistolAmmo), 3);
    EXPECT_EQ(inventory->getInventoryObjectAmountByName(content::kCannedFood), 2);
    // The one kit was used on the wounds of the spikes.
    EXPECT_EQ(inventory->getInventoryObjectAmountByName(content::kHealthKit), -1);
    EXPECT_FLOAT_EQ(life->healthAmount, healthBefore - content::kSpikeDamage + 25);
    EXPECT_TRUE(journalHas("Health Kit x 1 Stored"));
    EXPECT_TRUE(journalHas("Health Kit used: 25 health restored"));
    EXPECT_TRUE(journalHas("Door Key Stored"));
    // The kit went on the quick-access bar and its key used it from there.
    EXPECT_TRUE(journalHas("Health Kit put in quick slot [1]"));
    EXPECT_TRUE(journalHas("Canned Food put in quick slot [2]"));
    auto* bar = player->getComponent<inventoryQuickAccessSlotsSystem>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getSlotIndexByName(content::kHealthKit), -1);
    EXPECT_EQ(bar->getSlotIndexByName(content::kCannedFood), 1);

    const engine::Vector3 end = player->transform().position();
    EXPECT_GE(end.z, -4.0f);
    EXPECT_LE(end.z, -1.0f);
    EXPECT_GE(end.x, -6.0f);
    EXPECT_LE(end.x, 16.0f);
}

TEST_F(DemoItemsArea, TheInventoryMenuUsesTheFoodLoadsAPistolBoxAndClosesOnTheStrip) {
    runUntil(content::kInventoryMenuStart);
    // Looked up once the course has been built again by its save point's load.
    auto* registry = player->getComponent<playerComponentsManager>();
    auto* inventory = registry->getInventoryManager();
    ASSERT_NE(inventory, nullptr);
    ASSERT_NE(registry->getPlayerWeaponsManager(), nullptr);
    playerWeaponSystem* pistol =
        registry->getPlayerWeaponsManager()->getWeaponSystemByName(content::kPistol);
    ASSERT_NE(pistol, nullptr);
    const int foodBefore = inventory->getInventoryObjectAmountByName(content::kCannedFood);
    ASSERT_GE(foodBefore, 1);
    runUntil(content::kInventoryMenuOpenTime + 0.5f);
    // Clicks on the menu never walk the player.
    const engine::Vector3 atOpen = player->transform().position();
    runUntil(content::kInventoryMenuUseTime - 0.2f);
    EXPECT_TRUE(inventory->isInventoryMenuOpened());
    EXPECT_TRUE(journalHas("items: the inventory menu is open"));
    EXPECT_TRUE(journalHas("items: selected in the menu: Canned Food"));
    // The Combine button's colour follows the selected item: the food does not combine.
    engine::Image* combine = inventory->combineButtonImage.get();
    ASSERT_NE(combine, nullptr);
    EXPECT_EQ(combine->color, inventory->buttonNotUsable);
    runUntil(content::kInventoryMenuCombineTime - 0.1f);
    const int boxesBefore = inventory->getInventoryObjectAmountByName(content::kPistolAmmo);
    ASSERT_GE(boxesBefore, 1);
    const int magazineBefore = pistol->getWeaponClipSize();
    const int reserveBefore = pistol->weaponSettings.remainAmmo;
    runUntil(content::kInventoryMenuCombineTime + 0.3f);
    EXPECT_EQ(inventory->getCurrentInventoryObjectInfo().Name, content::kPistolAmmo);
    EXPECT_EQ(combine->color, inventory->buttonUsable);
    runUntil(content::kInventoryMenuEnd);
    // The box, Combine, then the pistol: one box of 12 goes into the pistol's reserve.
    EXPECT_TRUE(journalHas("items: click Combine"));
    EXPECT_TRUE(journalHas("A box of 12 cartridges goes into the Pistol"));
    EXPECT_EQ(std::max(0, inventory->getInventoryObjectAmountByName(content::kPistolAmmo)),
              boxesBefore - 1);
    EXPECT_EQ(pistol->getWeaponClipSize(), magazineBefore);
    EXPECT_EQ(pistol->weaponSettings.remainAmmo, reserveBefore + 12);
    EXPECT_TRUE(journalHas("items: click Use"));
    EXPECT_EQ(std::max(0, inventory->getInventoryObjectAmountByName(content::kCannedFood)),
              foodBefore - 1);
    EXPECT_TRUE(journalHas("items: the inventory menu is closed"));
    EXPECT_FALSE(inventory->isInventoryMenuOpened());

    EXPECT_LT((player->transform().position() - atOpen).magnitude(), 0.05f);
}

TEST_F(DemoItemsArea, TheSocketAndTheFuelPointTakeWhatThePlayerCarriesToThem) {
    runUntil(content::kItemsUseStart);
    // The player and the level's things looked up once the course has been built again by its save
    // point's load.
    auto* inventory = player->getComponent<playerComponentsManager>()->getInventoryManager();
    ASSERT_NE(inventory, nullptr);
    auto place = [](const char* name) {
        engine::SceneObject* o = engine::SceneObject::find(name);
        return o ? o->getComponent<useInventoryObject>() : nullptr;
    };
    useInventoryObject* socket = place("Battery Socket");
    useInventoryObject* fuelPoint = place("Generator Fuel Point");
    ASSERT_NE(socket, nullptr);
    ASSERT_NE(fuelPoint, nullptr);
    // Nothing of the south end was taken on the earlier walks through the area.
    EXPECT_EQ(inventory->getInventoryObjectAmountByName(content::kBattery), -1);
    EXPECT_NE(engine::SceneObject::find("Skill Book"), nullptr);
    health* life = player->getComponent<playerComponentsManager>()->getHealth();
    ASSERT_NE(life, nullptr);
    const float healthBefore = life->healthAmount;
    runUntil(content::kItemsUseEnd);
    // The way back keeps clear of the spike strip (hunger and thirst may still nibble).
    EXPECT_GT(life->healthAmount, healthBefore - content::kSpikeDamage);

    EXPECT_TRUE(journalHas("Battery x 2"));
    EXPECT_TRUE(journalHas("Fuel Can x 2"));
    EXPECT_TRUE(journalHas("Skill point x 1"));
    EXPECT_TRUE(journalHas("the socket's prompt reads \"Insert battery x 2\""));
    EXPECT_TRUE(journalHas("the socket's prompt reads \"Insert battery x 1\""));
    EXPECT_TRUE(journalHas("press E at the Battery Socket"));
    EXPECT_TRUE(journalHas("the floodlight switches on"));
    EXPECT_TRUE(journalHas("the generator's tank is full and it starts"));
    EXPECT_TRUE(journalHas("items: \"The generator runs\""));
    EXPECT_TRUE(socket->isInventoryPlaceUsed());
    EXPECT_TRUE(fuelPoint->isInventoryPlaceUsed());
    EXPECT_EQ(fuelPoint->numberOfObjectsUsed, content::kGeneratorLitres);
    EXPECT_EQ(inventory->getInventoryObjectAmountByName(content::kBattery), -1);
    EXPECT_EQ(inventory->getInventoryObjectAmountByName(content::kFuelCan), -1);
    EXPECT_EQ(engine::SceneObject::find("Coin Pouch"), nullptr);
    engine::SceneObject* light = engine::SceneObject::find("Floodlight");
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(light->activeSelf());

    const engine::Vector3 end = player->transform().position();
    EXPECT_GE(end.z, -4.0f);
    EXPECT_LE(end.z, -1.0f);
    EXPECT_GE(end.x, -6.0f);
    EXPECT_LE(end.x, 16.0f);
}

}  // namespace
