// The fire weapons and melee weapons sections: weapons matched by position, ammunition saved
// with the clip and given back to the reserve, a current weapon chosen when none was, carried
// melee weapons made again from their templates and parked, and both files against mono.
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/save/sections/saveMeleeWeaponsInfo.h"
#include "src/save/sections/savePlayerWeaponsInfo.h"
#include "tests/src/save/saveScene.h"

namespace {

// Takes fire weapons and melee weapons through their save sections to a file and back, with one
// fixture for each kind. The fire weapon tests set up weapons in the manager's list, save, and
// load to see what the file changes in those same weapons. The melee tests start from template
// objects instead, and a load fills the list of carried weapons anew from them. The last test
// passes both files through mono, compares the text it gives for them and checks the lists that
// come back.
class WeaponSections : public SaveScene {
  protected:
    std::string weaponsFile() const { return saveFolder() + "Player Weapons 3-01.txt"; }
    std::string meleeFile() const { return saveFolder() + "Melee Weapons 3-01.txt"; }

    playerWeaponsManager* weapons = nullptr;
    savePlayerWeaponsInfo* weaponsSection = nullptr;
    std::vector<IKWeaponSystem*> list;

    void SetUp() override {
        SaveScene::SetUp();
        SceneObject& hero = object("Hero");
        weapons = &hero.addComponent<playerWeaponsManager>();
        // The switches are all on here, so that neither saving nor loading is held back. The
        // attachments switch matters beyond attachments: with it off the section writes no
        // weapons, which one test below relies on.
        weapons->saveCurrentPlayerWeaponsToSaveFile = true;
        weapons->saveWeaponAttachmentsInfoToSaveFile = true;
        weapons->loadWeaponAttachmentsInfoFromSaveFile = true;
        weapons->loadCurrentPlayerWeaponsFromSaveFile = true;
        for (const char* name : {"Pistol", "Rifle"}) {
            SceneObject& w = object(name, &hero.transform());
            auto& ik = w.addComponent<IKWeaponSystem>();
            auto& firearm = w.addComponent<playerWeaponSystem>();
            firearm.weaponSettings.Name = name;
            ik.weaponSystemManager = &firearm;
            // The order of adding gives the positions by which weapons are saved, Pistol 0 and
            // Rifle 1. The fixture's own list keeps the same order, so list[1] is the Rifle too.
            weapons->weaponsList.emplace_back(&ik);
            list.push_back(&ik);
        }
        weaponsSection = &hero.addComponent<savePlayerWeaponsInfo>();
        weaponsSection->mainPlayerWeaponsManager = weapons;
    }
    // The index must be 0 for the Pistol or 1 for the Rifle, since operator[] does not check it.
    weaponInfo& settings(int i) {
        return list[static_cast<size_t>(i)]->weaponSystemManager->weaponSettings;
    }
};

TEST_F(WeaponSections, WeaponsComeBackByPositionWithTheirReserve) {
    list[0]->weaponEnabled = true;
    list[1]->weaponEnabled = true;
    list[1]->currentWeapon = true;
    settings(0).remainAmmo = 30;
    settings(0).clipSize = 10;
    weaponsSection->saveGameContent(1, 0, weaponsFile(), false);
    std::vector<persistanceWeaponListBySaveSlotInfo> slots;
    ASSERT_EQ(saveFileStore::readList(weaponsFile(), slots), saveFileStore::readState::loaded);
    // at() throws on an empty list, so a missing slot or player fails the test here instead of
    // reading past the end.
    const auto& saved = slots.at(0).playerWeaponList.at(0).weaponList;
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].Name, "Pistol");
    EXPECT_EQ(saved[0].remainingAmmo, 40);  // reserve and clip
    EXPECT_EQ(saved[1].index, 1);
    EXPECT_TRUE(saved[1].isCurrentWeapon);

    // The live state is spoiled before the load, because a load that did nothing would otherwise
    // pass. The Rifle stays enabled, so of the enabled flags only the Pistol's is put to the test.
    list[0]->weaponEnabled = false;
    list[1]->currentWeapon = false;
    settings(0).remainAmmo = 0;
    weaponsSection->loadGameContent(1, 0, weaponsFile(), false);
    EXPECT_TRUE(list[0]->weaponEnabled);
    // The load takes the clip of 10 off the saved 40 again, which gives the reserve of 30. Without
    // that step a save and a load would add a clip to the reserve.
    EXPECT_EQ(settings(0).remainAmmo, 30);
    EXPECT_TRUE(list[1]->currentWeapon);
    EXPECT_FALSE(list[0]->currentWeapon);
}

TEST_F(WeaponSections, ASaveWithoutACurrentWeaponMakesTheFirstEnabledOneCurrent) {
    // The Rifle is enabled and the Pistol is not, so the choice has to pass over position 0.
    // Taking simply the first weapon of the list would make the Pistol current.
    list[1]->weaponEnabled = true;
    weaponsSection->saveGameContent(0, 0, weaponsFile(), false);
    weaponsSection->loadGameContent(0, 0, weaponsFile(), false);
    EXPECT_FALSE(list[0]->currentWeapon);
    EXPECT_TRUE(list[1]->currentWeapon);
}

// With the attachments switch off the weapon list is saved empty, and loading it, like loading
// a slot from before the section existed, changes no weapon.
TEST_F(WeaponSections, AnEmptyOrMissingWeaponListChangesNoWeapon) {
    list[0]->weaponEnabled = true;
    settings(0).remainAmmo = 12;
    weapons->saveWeaponAttachmentsInfoToSaveFile = false;
    weaponsSection->saveGameContent(0, 0, weaponsFile(), false);
    std::vector<persistanceWeaponListBySaveSlotInfo> slots;
    ASSERT_EQ(saveFileStore::readList(weaponsFile(), slots), saveFileStore::readState::loaded);
    // The slot and the player are still written, and only the weapon list inside them is empty.
    EXPECT_TRUE(slots.at(0).playerWeaponList.at(0).weaponList.empty());
    // Slot 0 was saved with an empty list, and slot 3 was not saved at all.
    for (int slot : {0, 3}) {
        weaponsSection->loadGameContent(slot, 0, weaponsFile(), false);
        EXPECT_TRUE(list[0]->weaponEnabled);
        // An enabled Pistol with no current weapon is the state in which loading a filled list
        // would choose one. No choice is made when there is no saved list to apply.
        EXPECT_FALSE(list[0]->currentWeapon);
        EXPECT_EQ(settings(0).remainAmmo, 12);
    }
}

// The file knows a melee weapon only by the index of its template, so this fixture provides the
// templates from which a load can make the weapons again.
class MeleeSection : public SaveScene {
  protected:
    std::string meleeFile() const { return saveFolder() + "Melee Weapons 3-01.txt"; }
    meleeWeaponsGrabbedManager* melee = nullptr;
    saveMeleeWeaponsInfo* section = nullptr;

    void SetUp() override {
        SaveScene::SetUp();
        SceneObject& hero = object("Hero");
        melee = &hero.addComponent<meleeWeaponsGrabbedManager>();
        // The load depends on this component: with its grabObjectsEnabled off, carried weapons are
        // listed but no objects are made for them.
        melee->mainGrabObjects = &hero.addComponent<grabObjects>();
        int index = 0;
        for (const char* name : {"Machete", "Axe", "Bat"}) {
            SceneObject& prefab = object(std::string(name) + " Template");
            prefab.setActive(false);
            // The index runs with the names, Machete 0, Axe 1 and Bat 2, and the carried entries
            // in the tests use these numbers.
            melee->meleeWeaponPrefabInfoList.push_back({name, &prefab, index++});
        }
        section = &hero.addComponent<saveMeleeWeaponsInfo>();
        section->mainMeleeWeaponsGrabbedManager = melee;
    }
};

TEST_F(MeleeSection, CarriedWeaponsAreMadeAgainFromTheirTemplatesAndParked) {
    // The Bat, template 2, stands before the Machete, template 0, so the order after the load
    // shows that the carried order is kept and not the templates'. The fifth value of an entry
    // marks the current weapon, here the Machete.
    melee->meleeWeaponGrabbedInfoList = {
        {"Bat", false, {}, false, false, true, 2, false, false, {}},
        {"Machete", false, {}, false, true, true, 0, false, false, {}}};
    section->saveGameContent(0, 0, meleeFile(), false);
    melee->meleeWeaponGrabbedInfoList.clear();
    // Set to 0, which is also the Machete's template index. The 1 expected below is its place in
    // the carried list, so neither an untouched index nor a template index would pass.
    melee->currentWeaponIndex = 0;
    section->loadGameContent(0, 0, meleeFile(), false);
    const auto& carried = melee->meleeWeaponGrabbedInfoList;
    ASSERT_EQ(carried.size(), 2u);
    EXPECT_EQ(carried[0].Name, "Bat");
    EXPECT_EQ(carried[1].Name, "Machete");
    EXPECT_EQ(melee->currentWeaponIndex, 1);  // the carried entry of the saved current weapon
    for (const auto& entry : carried) {
        ASSERT_NE(entry.weaponStored.get(), nullptr) << entry.Name;
        EXPECT_TRUE(entry.weaponInstantiated);
        EXPECT_FALSE(entry.weaponStored->activeSelf());
        // A weapon made by the load is parked: inactive, and at a height of 1000, far from the
        // rest of the scene.
        EXPECT_FLOAT_EQ(entry.weaponStored->transform().position().y, 1000);
    }
    // The flag is still on after a load that made weapons. The next test makes none and expects it
    // off.
    EXPECT_TRUE(melee->isLoadingGame);
}

TEST_F(MeleeSection, WeaponsKeptAsInventoryItemsOrUnknownTemplatesAreLeftOut) {
    melee->meleeWeaponGrabbedInfoList = {
        {"Axe", false, {}, false, false, true, 1, false, false, {}},
        {"Lost", false, {}, false, false, true, 9, false, false, {}}};
    // While picked weapons are kept in the inventory the section writes nothing, not even an empty
    // list, so the file must not exist yet. This has to be checked before the second save creates
    // it.
    melee->storePickedWeaponsOnInventory = true;
    section->saveGameContent(0, 0, meleeFile(), false);
    EXPECT_FALSE(engine::Files::exists(meleeFile()));
    melee->storePickedWeaponsOnInventory = false;
    section->saveGameContent(0, 0, meleeFile(), false);
    melee->meleeWeaponGrabbedInfoList.clear();
    // Grabbing goes off only after the save, so it is the load alone that meets it switched off.
    melee->mainGrabObjects->grabObjectsEnabled = false;
    section->loadGameContent(0, 0, meleeFile(), false);
    // The template index 9 is outside the list; with grabbing off nothing is made.
    ASSERT_EQ(melee->meleeWeaponGrabbedInfoList.size(), 1u);
    // The Axe is still listed as carried, but there is no weapon object behind it.
    EXPECT_EQ(melee->meleeWeaponGrabbedInfoList[0].weaponStored.get(), nullptr);
    EXPECT_FALSE(melee->isLoadingGame);
}

TEST_F(WeaponSections, MonoReadsAndWritesTheWeaponsAndMeleeFiles) {
    // GTEST_SKIP leaves the test at once, so without mono nothing below runs and the test counts
    // as skipped, not failed.
    if (!savePeer()) GTEST_SKIP() << "mono is not installed";
    list[0]->weaponEnabled = true;
    list[0]->currentWeapon = true;
    settings(0).remainAmmo = 30;
    settings(0).clipSize = 10;
    weaponsSection->saveGameContent(3, 0, weaponsFile(), false);
    std::vector<persistanceWeaponListBySaveSlotInfo> back;
    // The text lists the fields by name and in order, so renaming or moving one in the saved types
    // breaks the comparison. The Rifle appears although it is disabled, which keeps the saved
    // positions in step with the manager's list.
    EXPECT_EQ(monoRoundTrip(weaponsFile(), back),
              "[persistanceWeaponListBySaveSlotInfo{saveNumber=3,playerWeaponList=["
              "persistanceWeaponListByPlayerInfo{playerID=0,weaponList=["
              "persistanceWeaponInfo{Name=Pistol,index=0,isWeaponEnabled=True,"
              "isCurrentWeapon=True,remainingAmmo=40,weaponUsesAttachment=False,"
              "weaponAttachmentPlaceList=[]},"
              "persistanceWeaponInfo{Name=Rifle,index=1,isWeaponEnabled=False,"
              "isCurrentWeapon=False,remainingAmmo=0,weaponUsesAttachment=False,"
              "weaponAttachmentPlaceList=[]}]}]}]");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].playerWeaponList.at(0).weaponList.at(1).Name, "Rifle");
    EXPECT_EQ(back[0].playerWeaponList[0].weaponList[0].remainingAmmo, 40);

    SceneObject& hero = *engine::SceneObject::find("Hero");
    auto& melee = hero.addComponent<meleeWeaponsGrabbedManager>();
    // This fixture has no melee manager, so one is added to the hero. It gets no templates, and
    // the save needs none: it writes just the entry's own index of 1 and its current flag.
    melee.meleeWeaponGrabbedInfoList = {{"Axe", false, {}, false, true, true, 1, false, false, {}}};
    auto& meleeSection = hero.addComponent<saveMeleeWeaponsInfo>();
    meleeSection.mainMeleeWeaponsGrabbedManager = &melee;
    // Saved for player 2, so that a fixed player ID of 0 in the file would be noticed.
    meleeSection.saveGameContent(0, 2, meleeFile(), false);
    std::vector<persistanceMeleeWeaponListBySaveSlotInfo> meleeBack;
    EXPECT_EQ(monoRoundTrip(meleeFile(), meleeBack),
              "[persistanceMeleeWeaponListBySaveSlotInfo{saveNumber=0,meleeWeaponList=["
              "persistanceMeleeWeaponInfo{playerID=2,meleeList=["
              "persistanceMeleeInfo{weaponActiveIndex=1,isCurrentWeapon=True}]}]}]");
    ASSERT_EQ(meleeBack.size(), 1u);
    EXPECT_EQ(meleeBack[0].meleeWeaponList.at(0).meleeList.at(0).weaponActiveIndex, 1);
}

}  // namespace
