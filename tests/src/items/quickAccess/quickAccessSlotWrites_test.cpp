// Writing a quick-access slot: a fire weapon shows its own inventory slot icon, and a slot becomes
// a dual slot only while a dual slot is being written, whatever second weapon a caller passes.
#include "content/items/demoItemIcons.h"
#include "content/ui/quickAccessBarCanvas.h"
#include "engine/render/texture.h"
#include "engine/render/texture2D.h"
#include "engine/ui/rawImage.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"
#include "tests/src/items/itemsScene.h"

namespace {

// Builds a character whose inventory, quick-access bar and weapons manager are wired to each other
// by hand, with two guns in the manager's list. The tests write slots directly through
// updateQuickAccessSlotInfo, then read the outcome back from the bar's slot list and from the
// number keys stored in the guns' own settings. The activatingDualWeaponSlot flag on the bar is
// shared state that changes what the same call does, so its value at the moment of the call
// matters.
class QuickAccessSlotWrites : public ItemsScene {
  protected:
    itemsCharacter hero;
    inventoryQuickAccessSlotsSystem* bar = nullptr;
    playerWeaponsManager* weapons = nullptr;
    inventoryInfo revolver, smg;

    void SetUp() override {
        buildCatalog();
        hero = character(6, 10);
        bar = &hero.object->addComponent<inventoryQuickAccessSlotsSystem>();
        content::buildQuickAccessBarCanvas(*bar);
        bar->mainInventoryManager = hero.inventory;
        hero.inventory->mainInventoryQuickAccessSlotsSystem = bar;
        weapons = &hero.object->addComponent<playerWeaponsManager>();
        bar->mainPlayerWeaponsManager = weapons;
        // The guns carry the same names as the item records made below, which is what ties a
        // record in a slot to its weapon.
        for (const char* name : {"Revolver", "Smg"}) {
            engine::SceneObject& gun = object(name, &hero.object->transform());
            auto& ik = gun.addComponent<IKWeaponSystem>();
            auto& firearm = gun.addComponent<playerWeaponSystem>();
            firearm.weaponSettings.Name = name;
            ik.weaponSystemManager = &firearm;
            weapons->weaponsList.emplace_back(&ik);
        }
        step(1);
        // The records borrow pictures that differ from each other and from the pistol icon, so a
        // test can tell which source a slot's icon came from.
        revolver = weaponRecord("Revolver", content::kHealthKit);
        smg = weaponRecord("Smg", content::kCannedFood);
        // The SMG gets no icon of its own, which leaves it as the fallback case.
        weapons->getWeaponSystemByName("Revolver")
            ->setWeaponInventorySlotIcon(content::itemIcon(content::kPistol));
    }

    static inventoryInfo weaponRecord(const std::string& name, const char* iconOf) {
        inventoryInfo weapon = item(name, 1);
        weapon.isWeapon = true;
        weapon.icon = content::itemIcon(iconOf);
        return weapon;
    }
    const inventoryQuickAccessSlotElement::quickAccessSlotInfo& slot(int i) const {
        return bar->quickAccessSlotInfoList[static_cast<size_t>(i)];
    }
    // The lookup result is used unchecked, so the name must be one of the two guns in the list.
    int key(const std::string& name) const {
        return weapons->getWeaponSystemByName(name)->weaponSettings.numberKey;
    }
    // Gives the bare texture pointer so that icons are compared by identity; an unset image gives
    // null instead of a crash.
    static engine::Object* picture(const Ref<engine::RawImage>& image) {
        return image ? image->texture.get() : nullptr;
    }
};

TEST_F(QuickAccessSlotWrites, aFireWeaponShowsItsOwnSlotIconElseTheItemsIcon) {
    bar->updateQuickAccessSlotInfo(0, &revolver, nullptr, nullptr);
    bar->updateQuickAccessSlotInfo(1, &smg, nullptr, nullptr);
    EXPECT_EQ(picture(slot(0).slotIcon), content::itemIcon(content::kPistol));
    EXPECT_EQ(picture(slot(1).slotIcon), smg.icon.get());
    // Refreshing the amounts must not put the record's health kit picture back over the weapon's
    // icon.
    bar->updateAllQuickAccessSlotsAmount();
    EXPECT_EQ(picture(slot(0).slotIcon), content::itemIcon(content::kPistol));
}

TEST_F(QuickAccessSlotWrites, aSecondWeaponMakesADualSlotOnlyWhileOneIsBeingWritten) {
    // Without the dual state the second weapon is ignored: a single slot, no key for the SMG.
    bar->updateQuickAccessSlotInfo(4, &revolver, nullptr, &smg);
    EXPECT_FALSE(slot(4).secondarySlotActive);
    EXPECT_EQ(slot(4).secondElementName, "");
    // The key is the slot index plus one: index 4 gives key 5.
    EXPECT_EQ(key("Revolver"), 5);
    // A key other than 0 is set by hand, so the 0 expected after the dual write shows that the
    // write cleared it.
    weapons->getWeaponSystemByName("Smg")->setNumberKey(7);

    bar->activatingDualWeaponSlot = true;
    bar->updateQuickAccessSlotInfo(9, &revolver, nullptr, &smg);
    EXPECT_TRUE(slot(9).secondarySlotActive);
    EXPECT_EQ(slot(9).firstElementName, "Revolver");
    EXPECT_EQ(slot(9).secondElementName, "Smg");
    // The first weapon goes to the right-hand icon and the second to the left-hand one.
    EXPECT_EQ(picture(slot(9).rightSecondarySlotIcon), content::itemIcon(content::kPistol));
    EXPECT_EQ(picture(slot(9).leftSecondarySlotIcon), smg.icon.get());
    EXPECT_EQ(key("Revolver"), 0);
    EXPECT_EQ(key("Smg"), 0);

    // Taken out while the dual state holds, the slot keeps its own weapon as a single slot.
    const auto pair = slot(9);
    // With index -1 and no item, the slot to change comes from the passed slot info. That is a
    // copy, so it keeps the old values while the live entry is rewritten.
    bar->updateQuickAccessSlotInfo(-1, nullptr, &pair, nullptr);
    bar->activatingDualWeaponSlot = false;
    EXPECT_TRUE(slot(9).slotActive);
    EXPECT_EQ(slot(9).Name, "Revolver");
    EXPECT_FALSE(slot(9).secondarySlotActive);
    EXPECT_EQ(slot(9).secondElementName, "");
    EXPECT_TRUE(slot(9).slotMainSingleContent->activeSelf());
    EXPECT_FALSE(slot(9).slotMainDualContent->activeSelf());
}

}  // namespace
