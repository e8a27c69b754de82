// Drag and drop in the open inventory menu with the mouse as the one finger: a held press drags
// an item from the grid onto a quick slot, between slots, onto another grid cell (swapping the
// two places) or out of the bar; a quick tap never drags. Dual slots pair two fire weapons.
#include "content/ui/inventoryMenuCanvas.h"
#include "content/ui/quickAccessBarCanvas.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/render/texture.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/menus/inventoryMenuIconElement.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"
#include "tests/src/items/itemsScene.h"

namespace {

class DragAndDrop : public ItemsScene {
  protected:
    itemsCharacter hero;
    inventoryQuickAccessSlotsSystem* bar = nullptr;

    void SetUp() override {
        buildCatalog();
        hero = character(6, 10);
        bar = &hero.object->addComponent<inventoryQuickAccessSlotsSystem>();
        bar->useDragDropInventorySlots = true;
        content::buildQuickAccessBarCanvas(*bar);
        bar->mainInventoryManager = hero.inventory;
        hero.inventory->mainInventoryQuickAccessSlotsSystem = bar;
        content::buildInventoryMenuCanvas(*hero.inventory, nullptr);
        step(1);
        hero.inventory->tryToPickUpObjectByName(content::kHealthKit, 3);
        hero.inventory->tryToPickUpObjectByName(content::kCannedFood, 2);
        hero.inventory->tryToPickUpObjectByName(content::kDoorKey, 1);
        hero.inventory->openOrCloseInventory(true);
        step(1);
    }

    engine::ScriptedInput& mouse() { return engine::InputSystem::current()->scripted(); }
    static engine::Vector2 centre(engine::SceneObject& o) {
        const auto corners = o.getComponent<engine::RectTransform>()->worldCorners();
        const engine::Vector3 c = (corners[0] + corners[2]) * 0.5f;
        return {c.x, c.y};
    }
    engine::SceneObject& cell(int i) {
        return hero.inventory->menuIconElementList[static_cast<size_t>(i)]->sceneObject();
    }
    engine::SceneObject& slot(int i) {
        return *bar->quickAccessSlotInfoList[static_cast<size_t>(i)].slot;
    }
    // Press on `from`, hold `seconds`, move to `to`, release.
    void drag(engine::Vector2 from, engine::Vector2 to, float seconds = 0.7f) {
        mouse().moveMouse(from);
        mouse().pressMouseButton(0);
        step(1);
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) step(1);
        mouse().moveMouse(to);
        step(1);
        mouse().releaseMouseButton(0);
        step(1);
    }
    std::string held(int i) const {
        const auto& s = bar->quickAccessSlotInfoList[static_cast<size_t>(i)];
        return s.slotActive ? s.Name : "";
    }
};

TEST_F(DragAndDrop, aHeldPressCarriesAnItemToASlotAndOnAndAQuickTapDoesNot) {
    // A tap of 0.3 s is no drag.
    drag(centre(cell(0)), centre(slot(1)), 0.3f);
    EXPECT_EQ(held(1), "");
    EXPECT_FALSE(bar->slotToMoveFound);

    drag(centre(cell(0)), centre(slot(1)));
    EXPECT_EQ(held(1), content::kHealthKit);
    // Onto the slot that already holds it: still there once.
    drag(centre(cell(0)), centre(slot(1)));
    EXPECT_EQ(bar->getSlotIndexByName(content::kHealthKit), 1);
    int count = 0;
    for (int i = 0; i < 10; ++i) count += held(i) == content::kHealthKit;
    EXPECT_EQ(count, 1);
    // From slot 2 to slot 5: it moves.
    drag(centre(slot(1)), centre(slot(4)));
    EXPECT_EQ(held(1), "");
    EXPECT_EQ(held(4), content::kHealthKit);
    // Anywhere else: it leaves the bar.
    drag(centre(slot(4)), engine::Vector2(2, 2));
    EXPECT_EQ(held(4), "");
    EXPECT_EQ(bar->getSlotIndexByName(content::kHealthKit), -1);
    EXPECT_FALSE(bar->quickAccessSlotToMove && bar->quickAccessSlotToMove->activeSelf());
}

TEST_F(DragAndDrop, gridCellsSwapPlacesAlsoForItemsThatMayNotGoToTheBar) {
    // The key may not go to the bar, but it may change places on the grid.
    drag(centre(cell(2)), centre(cell(0)));
    const auto& list = hero.inventory->inventoryList;
    EXPECT_EQ(list[0].Name, content::kDoorKey);
    EXPECT_EQ(list[2].Name, content::kHealthKit);
    EXPECT_EQ(hero.inventory->menuIconElementList[0]->iconName->text, content::kDoorKey);
    // Dropped on a slot, the key changes nothing.
    drag(centre(cell(0)), centre(slot(0)));
    EXPECT_EQ(held(0), "");
}

TEST_F(DragAndDrop, directAssignmentTakesTheFirstEmptySlotAndRefusesAnOccupiedOne) {
    bar->setOnQuickSlotsCurrentObjectDirectly(hero.inventory->inventoryList[0], -1);
    bar->setOnQuickSlotsCurrentObjectDirectly(hero.inventory->inventoryList[1], -1);
    EXPECT_EQ(held(0), content::kHealthKit);
    EXPECT_EQ(held(1), content::kCannedFood);
    bar->setOnQuickSlotsCurrentObjectDirectly(hero.inventory->inventoryList[1], 0);
    EXPECT_EQ(held(0), content::kHealthKit);
    // The slot shows the item's icon.
    EXPECT_EQ(bar->quickAccessSlotInfoList[0].slotIcon->texture.get(),
              static_cast<engine::Object*>(hero.inventory->inventoryList[0].icon.get()));
}

TEST_F(DragAndDrop, aPairReportedByTheWeaponsManagerBecomesOneDualSlotAndSplitsBack) {
    // Two fire weapons held in the inventory, each on a slot of its own.
    for (const char* name : {"Revolver", "Smg"}) {
        inventoryInfo weapon = item(name, 1);
        weapon.isWeapon = true;
        weapon.canBePlaceOnQuickAccessSlot = true;
        hero.inventory->inventoryList.push_back(weapon);
    }
    ASSERT_TRUE(bar->assignInventoryObjectToSlot("Revolver", 2));
    ASSERT_TRUE(bar->assignInventoryObjectToSlot("Smg", 3));
    bar->updateDualWeaponSlotInfo("Revolver", "Smg");
    const auto& pair = bar->quickAccessSlotInfoList[2];
    EXPECT_TRUE(pair.secondarySlotActive);
    EXPECT_EQ(pair.firstElementName, "Revolver");
    EXPECT_EQ(pair.secondElementName, "Smg");
    EXPECT_EQ(held(3), "");
    EXPECT_TRUE(pair.slotMainDualContent->activeSelf());

    bar->updateSingleWeaponSlotInfo("Revolver", "Smg");
    EXPECT_FALSE(bar->quickAccessSlotInfoList[2].secondarySlotActive);
    EXPECT_EQ(held(2), "Revolver");
    EXPECT_EQ(held(0), "Smg");  // the first empty slot
}


// Fire weapons the weapons manager knows, each in the inventory: a pair reported by the manager
// goes to the slot of the right weapon's number key.
class DualWeaponSlots : public DragAndDrop {
  protected:
    playerWeaponsManager* weapons = nullptr;

    void SetUp() override {
        DragAndDrop::SetUp();
        weapons = &hero.object->addComponent<playerWeaponsManager>();
        for (const char* name : {"Revolver", "Smg", "Rifle", "Shotgun"}) {
            engine::SceneObject& gun = object(name, &hero.object->transform());
            auto& ik = gun.addComponent<IKWeaponSystem>();
            auto& firearm = gun.addComponent<playerWeaponSystem>();
            firearm.weaponSettings.Name = name;
            ik.weaponSystemManager = &firearm;
            weapons->weaponsList.emplace_back(&ik);
            inventoryInfo weapon = item(name, 1);
            weapon.isWeapon = true;
            weapon.canBePlaceOnQuickAccessSlot = true;
            hero.inventory->inventoryList.push_back(weapon);
        }
        bar->mainPlayerWeaponsManager = weapons;
    }
    int key(const std::string& name) const {
        return weapons->getWeaponSystemByName(name)->weaponSettings.numberKey;
    }
    // Fills slot `i` with an item of its own.
    void fill(int i) {
        const inventoryInfo filler = item("Filler " + std::to_string(i), 1);
        bar->updateQuickAccessSlotInfo(i, &filler, nullptr, nullptr);
    }
};

TEST_F(DualWeaponSlots, aPairTakesTheRightWeaponsKeySlotAndReplacesTheOldPair) {
    ASSERT_TRUE(bar->assignInventoryObjectToSlot("Revolver", 2));
    ASSERT_TRUE(bar->assignInventoryObjectToSlot("Smg", 3));
    bar->updateDualWeaponSlotInfo("Revolver", "Smg");
    EXPECT_EQ(bar->quickAccessSlotInfoList[2].secondElementName, "Smg");
    EXPECT_EQ(held(3), "");
    EXPECT_EQ(key("Smg"), 3);  // the second weapon answers to the pair's key

    // The rifle answers to key 3 as well, the shotgun sits in slot 6; every other slot is full.
    weapons->getWeaponSystemByName("Rifle")->setNumberKey(3);
    ASSERT_TRUE(bar->assignInventoryObjectToSlot("Shotgun", 5));
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9}) fill(i);
    bar->updateDualWeaponSlotInfo("Rifle", "Shotgun");
    const auto& pair = bar->quickAccessSlotInfoList[2];
    EXPECT_EQ(pair.firstElementName, "Rifle");
    EXPECT_EQ(pair.secondElementName, "Shotgun");
    // The shotgun's old slot is the only empty one: the old pair goes there as a pair.
    const auto& old = bar->quickAccessSlotInfoList[5];
    EXPECT_TRUE(old.secondarySlotActive);
    EXPECT_EQ(old.firstElementName, "Revolver");
    EXPECT_EQ(old.secondElementName, "Smg");
    EXPECT_EQ(key("Revolver"), 6);

    // With a second empty slot, the old pair's weapons take one slot each, main weapon first.
    bar->updateSingleWeaponSlotInfoWithoutAddingAnotherSlot("Rifle");
    EXPECT_EQ(held(2), "Rifle");
    EXPECT_FALSE(bar->quickAccessSlotInfoList[2].secondarySlotActive);
    bar->clearQuickAccessSlot(9);
    weapons->getWeaponSystemByName("Rifle")->setNumberKey(6);
    bar->updateDualWeaponSlotInfo("Rifle", "Shotgun");
    EXPECT_EQ(bar->quickAccessSlotInfoList[5].secondElementName, "Shotgun");
    EXPECT_EQ(held(2), "Revolver");  // the rifle's old slot, emptied for the pair
    EXPECT_EQ(held(9), "Smg");
}

TEST_F(DualWeaponSlots, aDualSlotDraggedOutKeepsItsMainWeaponAndClearsTheDualFlags) {
    ASSERT_TRUE(bar->assignInventoryObjectToSlot("Revolver", 2));
    ASSERT_TRUE(bar->assignInventoryObjectToSlot("Smg", 3));
    bar->updateDualWeaponSlotInfo("Revolver", "Smg");
    drag(centre(slot(2)), engine::Vector2(2, 2));
    const auto& single = bar->quickAccessSlotInfoList[2];
    EXPECT_EQ(held(2), "Revolver");
    EXPECT_FALSE(single.secondarySlotActive);
    EXPECT_EQ(single.secondElementName, "");
    EXPECT_TRUE(single.slotMainSingleContent->activeSelf());
    EXPECT_FALSE(bar->activatingDualWeaponSlot);
    EXPECT_FALSE(hero.inventory->activatingDualWeaponSlot);
}

}  // namespace
