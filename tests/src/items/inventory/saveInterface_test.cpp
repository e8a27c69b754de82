// The inventory's save interface as the save section sees it, through the base class: the
// values it reads, the starting list it hands over before the first frame, and the defaults.
#include <string>
#include <vector>

#include "content/weapons/fireWeapons.h"
#include "engine/audio/audioClip.h"
#include "engine/audio/audioSource.h"
#include "engine/render/camera.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/inventory/initialinventoryListData.h"
#include "src/items/inventory/inventoryManagerInfo.h"
#include "tests/src/items/itemsScene.h"

namespace {

class SaveInterface : public ItemsScene {
  protected:
    void SetUp() override { buildCatalog(); }
    static inventoryListElement saved(const std::string& name, int category, int element,
                                      int amount) {
        inventoryListElement e;
        e.Name = name;
        e.categoryIndex = category;
        e.elementIndex = element;
        e.amount = amount;
        return e;
    }
};

// A saved inventory of 3 objects loads into a 20-slot inventory as the 3 in saved order and 17
// empty slots.
TEST_F(SaveInterface, aHandedOverListBecomesTheSlotsInSavedOrderOnTheFirstFrame) {
    itemsCharacter hero = character(20, 10);
    inventoryManagerInfo& info = *hero.inventory;
    EXPECT_TRUE(info.isSaveCurrentPlayerInventoryToSaveFileActive());
    EXPECT_TRUE(info.isLoadCurrentPlayerInventoryFromSaveFileActive());
    EXPECT_TRUE(info.isSetInfiniteSlotValuesOnSaveLoadActive());
    info.setIsLoadingGameState(true);
    info.initializeInventoryValues();
    // Fuel cans, the battery and the health kit: parts 1 and 0, consumables 0.
    info.setNewInventoryListManagerList({saved(content::kFuelCan, 4, 1, 2),
                                         saved(content::kBattery, 4, 0, 1),
                                         saved(content::kHealthKit, 0, 0, 3)});
    info.setInventorySlotAmountValue(20);
    info.setLastWeaponCarriedOnHandsName("Pistol");
    ASSERT_EQ(info.getCurrentInventoryListManagerList()->size(), 3u);
    step(1);
    const std::vector<inventoryInfo>& slots = info.getInventoryList();
    ASSERT_EQ(slots.size(), 20u);
    EXPECT_EQ(slots[0].Name, content::kFuelCan);
    EXPECT_EQ(slots[1].Name, content::kBattery);
    EXPECT_EQ(slots[2].Name, content::kHealthKit);
    EXPECT_EQ(slots[2].amount, 3);
    for (size_t i = 3; i < slots.size(); ++i) EXPECT_EQ(slots[i].amount, 0) << i;
    EXPECT_EQ(info.getInventorySlotAmount(), 20);
    EXPECT_EQ(info.getLastWeaponCarriedOnHandsName(), "Pistol");
    EXPECT_TRUE(info.isLoadingGameState());
}

// On the first frame a loaded fire-weapon slot is tied to the character's weapon of its name and
// gives it back the magazine it was saved with; a weapon slot the character has no weapon for
// is emptied. The menu starts hidden and the object view's camera off, its zoom remembered.
TEST_F(SaveInterface, loadedWeaponSlotsAreTiedToTheCharactersWeaponsOnTheFirstFrame) {
    itemsCharacter hero = character(4, 10);
    engine::SceneObject& aim = object("Aim", &hero.object->transform());
    playerWeaponsManager& weapons = content::addFireWeapons(*hero.object, aim.transform());
    hero.inventory->weaponsManager = &weapons;
    engine::SceneObject& panel = object("Inventory Panel");
    hero.inventory->inventoryPanel = &panel;
    auto& camera = object("Object View").addComponent<engine::Camera>();
    camera.fieldOfView = 35;
    hero.inventory->inventoryCamera = &camera;
    // The pistol is the weapons' first record; the second slot names a weapon nobody carries.
    inventoryListElement pistol = saved(content::kPistol, 3, 0, 1);
    pistol.projectilesInMagazine = 5;
    inventoryListElement lost = saved("Blaster", 3, 0, 1);
    lost.projectilesInMagazine = 9;
    inventoryManagerInfo& info = *hero.inventory;
    info.setIsLoadingGameState(true);
    info.initializeInventoryValues();
    info.setNewInventoryListManagerList({lost, pistol, saved(content::kBattery, 4, 0, 1)});
    step(2);
    const std::vector<inventoryInfo>& slots = info.getInventoryList();
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_EQ(slots[0].Name, content::kPistol);
    EXPECT_EQ(slots[1].Name, content::kBattery);
    EXPECT_EQ(slots[2].amount + slots[3].amount, 0);
    IKWeaponSystem* gun = weapons.getIKWeaponSystem(content::kPistol);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(slots[0].mainWeaponObjectInfo.get(), gun);
    EXPECT_EQ(gun->weaponSystemManager->weaponSettings.clipSize, 5);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FALSE(camera.enabled());
    EXPECT_FLOAT_EQ(hero.inventory->originalFov, 35);
}

// A new game builds the starting list from the shared starting inventories, in asset order,
// skipping names the catalog lacks and missing assets; a loaded game keeps the saved list.
TEST_F(SaveInterface, aNewGameStartsFromTheSharedStartingInventories) {
    initialinventoryListData kit, spare;
    kit.initialInventoryObjectInfoList = {{content::kHealthKit, 2, false, true},
                                          {"Unknown Thing", 5, false, true},
                                          {content::kBattery, 1, false, false}};
    spare.initialInventoryObjectInfoList = {{content::kFuelCan, 3, false, true}};
    for (const bool loading : {false, true}) {
        SCOPED_TRACE(loading ? "loading" : "new game");
        itemsCharacter hero = character(4, 10);
        hero.inventory->useScriptableObjectForInitialInventoryList = true;
        hero.inventory->useMultipleScriptableObjectForInitialInventoryList = true;
        hero.inventory->mainMultipleInitialInventoryListData = {&kit, nullptr, &spare};
        hero.inventory->setIsLoadingGameState(loading);
        hero.inventory->initializeInventoryValues();
        if (loading) hero.inventory->setNewInventoryListManagerList({saved(content::kRope, 6, 2, 4)});
        step(1);
        const std::vector<inventoryInfo>& slots = hero.inventory->inventoryList;
        ASSERT_EQ(slots.size(), 4u);
        if (loading) {
            EXPECT_EQ(slots[0].Name, content::kRope);
            EXPECT_EQ(slots[0].amount, 4);
            continue;
        }
        EXPECT_EQ(slots[0].Name, content::kHealthKit);
        EXPECT_EQ(slots[0].amount, 2);
        EXPECT_EQ(slots[1].Name, content::kFuelCan);
        EXPECT_EQ(slots[1].amount, 3);
        EXPECT_EQ(slots[2].amount + slots[3].amount, 0);
        EXPECT_EQ(hero.inventory->inventoryListManagerList.size(), 2u)
            << "entries not to add are dropped from the starting list";
        engine::Object::destroy(hero.object);
        step(1);
    }
}

// The base answers for an inventory of another kind: no starting list, its own values.
TEST_F(SaveInterface, theBaseKeepsItsOwnValuesAndHasNoStartingList) {
    auto& other = objectWith<inventoryManagerInfo>("Worn Pieces");
    EXPECT_EQ(other.getCurrentInventoryListManagerList(), nullptr);
    other.setNewInventoryListManagerList({saved(content::kBattery, 4, 0, 1)});
    other.setInfiniteSlotsState(true);
    EXPECT_TRUE(other.isInfiniteSlotsActive());
    EXPECT_TRUE(other.getInventoryList().empty());
    other.updateDurabilityAmountStateOnAllInventoryObjects();
    EXPECT_FALSE(other.isLoadingGameState());
}

// Binding the sounds through the base: each slot's use sound goes into its element, and the
// inventory's own source, when set, becomes every element's source.
TEST_F(SaveInterface, boundUseSoundsPlayThroughTheInventorysSource) {
    itemsCharacter hero = character(2, 10);
    engine::AudioClip& clip = *engine::AudioClip::create("Click", 441, 1, 44100);
    hero.inventory->inventoryList.resize(2);
    hero.inventory->inventoryList[0].soundOnUseObject = &clip;
    inventoryManagerInfo& info = *hero.inventory;
    info.InitializeAudioElements();
    EXPECT_EQ(hero.inventory->inventoryList[0].onUseObjectAudioElement.clip.get(), &clip);
    EXPECT_EQ(hero.inventory->inventoryList[1].onUseObjectAudioElement.audioSource.get(), nullptr);

    auto& source = hero.object->addComponent<engine::AudioSource>();
    hero.inventory->mainAudioSource = &source;
    info.InitializeAudioElements();
    for (const inventoryInfo& slot : hero.inventory->inventoryList)
        EXPECT_EQ(slot.onUseObjectAudioElement.audioSource.get(), &source);
}

}  // namespace
