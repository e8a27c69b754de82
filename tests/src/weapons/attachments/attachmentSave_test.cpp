// The weapons save section stores each weapon's attachment places and gives them back on load;
// a file written before attachments were stored still loads and leaves them as authored.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "content/weapons/weaponAttachments.h"
#include "src/combat/attachments/weaponAttachmentSystem.h"
#include "src/save/sections/savePlayerWeaponsInfo.h"
#include "src/save/system/saveFileStore.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

// Round-trips a pistol's attachment flags through the weapons save section and a real file on
// disk. The fixture builds the scene, gives the pistol its attachments, switches on the manager's
// save and load flags and ties the section to that manager. Each test then writes a slot, changes
// the live flags and loads the same slot number, so a value that comes back can only have come
// from the file. No frames are stepped, so every change seen is made by the direct calls.
class AttachmentSave : public WeaponScene {
  protected:
    std::string file;
    savePlayerWeaponsInfo* section = nullptr;
    weaponAttachmentSystem* attachments = nullptr;

    void SetUp() override {
        WeaponScene::SetUp();
        // The process id and the test name keep runs side by side from sharing a file.
        file = (std::filesystem::temp_directory_path() /
                ("weapons_attachments_" + std::to_string(getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt"))
                   .string();
        // Slots are read back by position, so a leftover file could put an old slot ahead of the
        // one under test.
        std::filesystem::remove(file);
        build();
        attachments = &content::addPistolAttachments(*pistol, false);
        weapons->saveCurrentPlayerWeaponsToSaveFile = true;
        weapons->saveWeaponAttachmentsInfoToSaveFile = true;
        weapons->loadWeaponAttachmentsInfoFromSaveFile = true;
        weapons->loadCurrentPlayerWeaponsFromSaveFile = true;
        section = &hero->addComponent<savePlayerWeaponsInfo>();
        section->mainPlayerWeaponsManager = weapons;
    }
    void TearDown() override {
        std::filesystem::remove(file);
        WeaponScene::TearDown();
    }
    // Place 0 holds the sights, scope first and red dot second; place 1 holds the muzzle, silencer
    // first. Loading matches by these positions, not by name.
    attachmentInfo& scope() {
        return attachments->attachmentInfoList[0].attachmentPlaceInfoList[0];
    }
    attachmentInfo& silencer() {
        return attachments->attachmentInfoList[1].attachmentPlaceInfoList[0];
    }
};

TEST_F(AttachmentSave, PlacesAndAttachmentsAreStoredAndComeBackByPosition) {
    scope().attachmentEnabled = true;
    scope().attachmentActive = true;
    attachments->attachmentInfoList[1].attachmentPlaceEnabled = false;
    section->saveGameContent(1, 0, file, false);
    ASSERT_TRUE(section->lastWriteSucceeded);

    std::vector<persistanceWeaponListBySaveSlotInfo> slots;
    ASSERT_EQ(saveFileStore::readList(file, slots), saveFileStore::readState::loaded);
    // The only slot in the file is the one just written; its weapons are the pistol, then the
    // rifle.
    const auto& saved = slots.at(0).playerWeaponList.at(0).weaponList;
    ASSERT_EQ(saved.size(), 2u);
    ASSERT_TRUE(saved[0].weaponUsesAttachment);
    ASSERT_EQ(saved[0].weaponAttachmentPlaceList.size(), 2u);
    EXPECT_EQ(saved[0].weaponAttachmentPlaceList[0].attachmentList.size(), 2u);
    EXPECT_TRUE(saved[0].weaponAttachmentPlaceList[0].attachmentList[0].attachmentActive);
    EXPECT_FALSE(saved[0].weaponAttachmentPlaceList[1].attachmentPlaceEnabled);
    // The rifle has no attachments: no flag and no places.
    EXPECT_FALSE(saved[1].weaponUsesAttachment);
    EXPECT_TRUE(saved[1].weaponAttachmentPlaceList.empty());

    // Every flag is turned to the opposite of its saved value, so a load that did nothing would
    // fail all three checks below.
    scope().attachmentEnabled = scope().attachmentActive = false;
    attachments->attachmentInfoList[1].attachmentPlaceEnabled = true;
    section->loadGameContent(1, 0, file, false);
    EXPECT_TRUE(scope().attachmentEnabled);
    EXPECT_TRUE(scope().attachmentActive);
    EXPECT_FALSE(attachments->attachmentInfoList[1].attachmentPlaceEnabled);

    // Loading with the attachments switch off leaves them alone.
    scope().attachmentActive = false;
    // The file still holds the scope as active, so a load that ignored this switch would turn it
    // back on.
    weapons->loadWeaponAttachmentsInfoFromSaveFile = false;
    section->loadGameContent(1, 0, file, false);
    EXPECT_FALSE(scope().attachmentActive);
}

TEST_F(AttachmentSave, AnOlderFileWithoutPlacesLoadsAndKeepsTheAuthoredAttachments) {
    // A record as written before attachments were stored: no flag, no place list.
    persistanceWeaponInfo pistolRecord;
    pistolRecord.Name = "Pistol";
    pistolRecord.index = 0;
    pistolRecord.isWeaponEnabled = true;
    pistolRecord.isCurrentWeapon = true;
    // The record holds one total for clip and reserve: with clipSize + 5 rounds the clip is filled
    // and 5 are left as remainAmmo.
    pistolRecord.remainingAmmo = pistolGun->weaponSettings.clipSize + 5;
    persistanceWeaponListByPlayerInfo player;
    player.weaponList = {pistolRecord};
    persistanceWeaponListBySaveSlotInfo slot;
    slot.saveNumber = 2;
    slot.playerWeaponList = {player};
    std::vector<persistanceWeaponListBySaveSlotInfo> slots = {slot};
    // Writing through the store instead of the section lets the record go out without any
    // attachment data.
    ASSERT_TRUE(saveFileStore::writeList(file, slots));

    // If the load took the empty place list for locked attachments, it would clear this flag.
    silencer().attachmentEnabled = true;
    section->loadGameContent(2, 0, file, false);
    EXPECT_TRUE(silencer().attachmentEnabled);
    EXPECT_EQ(pistolGun->weaponSettings.remainAmmo, 5);
    EXPECT_TRUE(pistol->currentWeapon);

    // Kept as inventory items, only the attachments come back.
    weapons->storePickedWeaponsOnInventory = true;
    scope().attachmentEnabled = true;
    section->saveGameContent(3, 0, file, false);
    scope().attachmentEnabled = false;
    // 99 differs from the saved ammo, so it survives only if the load leaves the ammo alone.
    pistolGun->weaponSettings.remainAmmo = 99;
    section->loadGameContent(3, 0, file, false);
    EXPECT_TRUE(scope().attachmentEnabled);
    EXPECT_EQ(pistolGun->weaponSettings.remainAmmo, 99);
}

}  // namespace
