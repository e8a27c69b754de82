// Weapon attachments: the initial state, choosing and removing through the editor's buttons with
// the stat modifiers applied and removed exactly, unlocking by pickup, carry-only attachments,
// saving and restoring by position, and the weapons manager's attachment setters and stats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/weapons/weaponAttachments.h"
#include "engine/ui/button.h"
#include "src/combat/attachments/weaponAttachmentSystem.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

class Attachments : public WeaponScene {
  protected:
    weaponAttachmentSystem* attachments = nullptr;
    std::vector<engine::Button*> buttons;

    void buildAttachments(bool unlocked) {
        build();
        attachments = &content::addPistolAttachments(*pistol, unlocked);
        // Buttons stand in for the editor's slots: scope, red dot, no sight, silencer, no muzzle.
        auto button = [&](attachmentSlot& slot, const char* name) {
            slot.slotButton = &object(name).addComponent<engine::Button>();
            slot.attachmentSelectedIcon = &object(std::string(name) + " Mark");
            buttons.push_back(slot.slotButton.get());
        };
        auto& sight = attachments->attachmentInfoList[0];
        auto& muzzle = attachments->attachmentInfoList[1];
        button(sight.attachmentPlaceInfoList[0].attachmentSlotManager, "Scope Slot");
        button(sight.attachmentPlaceInfoList[1].attachmentSlotManager, "Red Dot Slot");
        button(sight.attachmentIconManager.notAttachmentButton, "No Sight Slot");
        button(muzzle.attachmentPlaceInfoList[0].attachmentSlotManager, "Silencer Slot");
        button(muzzle.attachmentIconManager.notAttachmentButton, "No Muzzle Slot");
        step(1);
    }
    attachmentInfo& scope() {
        return attachments->attachmentInfoList[0].attachmentPlaceInfoList[0];
    }
    attachmentInfo& redDot() {
        return attachments->attachmentInfoList[0].attachmentPlaceInfoList[1];
    }
    attachmentInfo& silencer() {
        return attachments->attachmentInfoList[1].attachmentPlaceInfoList[0];
    }
    void settle() { step(40); }  // past the 0.4 s start of the initial state
};

TEST_F(Attachments, LockedPlacesAreDisabledAtStartAndAPickupEnablesAndChoosesOne) {
    buildAttachments(false);
    settle();
    ASSERT_TRUE(attachments->attachmentInitialized);
    EXPECT_FALSE(attachments->attachmentInfoList[0].attachmentPlaceEnabled);
    EXPECT_FALSE(attachments->attachmentsActiveInWeapon);
    EXPECT_FALSE(scope().attachmentGameObject->activeSelf());

    // The held weapon forwards the pickup; a second pickup of an active one is refused.
    EXPECT_TRUE(pistol->pickupAttachment("Scope"));
    EXPECT_TRUE(attachments->attachmentInfoList[0].attachmentPlaceEnabled);
    EXPECT_TRUE(scope().attachmentActive);
    EXPECT_TRUE(scope().currentlyActive);
    EXPECT_EQ(attachments->attachmentInfoList[0].currentAttachmentSelectedIndex, 1);
    EXPECT_TRUE(scope().attachmentGameObject->activeSelf());
    EXPECT_FALSE(pistol->pickupAttachment("Scope"));
    EXPECT_FALSE(pistol->pickupAttachment("Laser"));
    EXPECT_FLOAT_EQ(pistol->aimFovValue, content::kScopeAimFov);
    EXPECT_TRUE(attachments->attachmentsActiveInWeapon);

    // Through the manager: the listed weapon's name, else only with universal attachments.
    EXPECT_TRUE(weapons->pickupAttachment("Pistol", "Silencer"));
    EXPECT_TRUE(pistolGun->silencerActive);
    EXPECT_FALSE(weapons->pickupAttachment("Shotgun", "Red Dot"));
    weapons->useUniversalAttachments = true;
    EXPECT_TRUE(weapons->pickupAttachment("Shotgun", "Red Dot"));
    EXPECT_TRUE(redDot().attachmentActive);
    EXPECT_FALSE(scope().attachmentActive);
}

TEST_F(Attachments, ChoosingAndRemovingAppliesTheStatChangesExactlyOnce) {
    buildAttachments(true);
    settle();
    const float plainFov = pistol->aimFovValue;
    EXPECT_FLOAT_EQ(weapons->damageMultiplierStat, 1);  // nothing chosen, nothing undone

    attachments->checkPressedAttachmentButton(buttons[0]);  // the scope
    EXPECT_FLOAT_EQ(weapons->damageMultiplierStat, 1 + content::kScopeExtraDamageMultiplier);
    EXPECT_TRUE(pistolGun->usingSight);
    EXPECT_FLOAT_EQ(pistol->aimFovValue, content::kScopeAimFov);
    EXPECT_TRUE(scope().attachmentSlotManager.attachmentSelectedIcon->activeSelf());
    EXPECT_EQ(weapons->currentWeaponSystemWithAttachment.get(), pistolGun);

    // Pressing the chosen slot again changes nothing.
    attachments->checkPressedAttachmentButton(buttons[0]);
    EXPECT_FLOAT_EQ(weapons->damageMultiplierStat, 1 + content::kScopeExtraDamageMultiplier);

    // The red dot replaces the scope: the scope's change is undone once.
    attachments->checkPressedAttachmentButton(buttons[1]);
    EXPECT_FLOAT_EQ(weapons->damageMultiplierStat, 1);
    EXPECT_FLOAT_EQ(pistol->aimFovValue, plainFov);
    EXPECT_FALSE(scope().attachmentGameObject->activeSelf());
    EXPECT_TRUE(redDot().attachmentGameObject->activeSelf());
    EXPECT_EQ(attachments->attachmentInfoList[0].currentAttachmentSelectedIndex, 2);

    // The no-sight button removes it; pressed again while none is chosen it changes nothing.
    attachments->checkPressedAttachmentButton(buttons[2]);
    EXPECT_EQ(attachments->attachmentInfoList[0].currentAttachmentSelectedIndex, 0);
    EXPECT_TRUE(
        attachments->attachmentInfoList[0]
            .attachmentIconManager.notAttachmentButton.attachmentSelectedIcon->activeSelf());
    attachments->checkPressedAttachmentButton(buttons[2]);
    EXPECT_FLOAT_EQ(weapons->damageMultiplierStat, 1);

    // Any place with an active attachment lets the editor open for that weapon.
    attachments->canEditWeaponWithoutAttchments = false;
    attachments->checkPressedAttachmentButton(buttons[3]);  // the silencer, in the last place
    EXPECT_TRUE(pistolGun->silencerActive);
    attachments->checkPressedAttachmentButton(buttons[0]);
    attachments->checkPressedAttachmentButton(buttons[4]);  // no muzzle: the sight stays
    EXPECT_FALSE(pistolGun->silencerActive);
    EXPECT_TRUE(attachments->attachmentsActiveInWeapon);
    EXPECT_TRUE(attachments->canBeOpened());
}

TEST_F(Attachments, ACarryOnlyAttachmentActsOnlyWhileTheWeaponIsDrawn) {
    buildAttachments(true);
    silencer().onlyEnabledWhileCarrying = true;
    silencer().attachmentActive = true;
    settle();
    EXPECT_FALSE(pistolGun->silencerActive);
    drawAndWait();
    attachments->checkAttachmentsOnDrawWeapon();
    EXPECT_TRUE(silencer().currentlyActive);
    EXPECT_TRUE(pistolGun->silencerActive);
    attachments->checkAttachmentsOnKeepWeapon();
    EXPECT_FALSE(silencer().currentlyActive);
    EXPECT_FALSE(pistolGun->silencerActive);
    EXPECT_TRUE(silencer().attachmentActive);  // still the chosen one
}

TEST_F(Attachments, SavedFlagsAreRestoredByPositionAndExtraPlacesKeepTheirValues) {
    buildAttachments(true);
    std::vector<persistanceWeaponAttachmentPlaceInfo> saved =
        attachments->getPersistanceAttachmentWeaponInfoList();
    ASSERT_EQ(saved.size(), 2u);
    ASSERT_EQ(saved[0].attachmentList.size(), 2u);
    EXPECT_TRUE(saved[1].attachmentList[0].attachmentEnabled);
    EXPECT_FALSE(saved[1].attachmentList[0].attachmentActive);
    // A save made when the weapon had one place, its scope chosen and its red dot locked, with an
    // extra entry the weapon no longer has; restored before the initial state runs.
    std::vector<persistanceWeaponAttachmentPlaceInfo> old(1);
    old[0].attachmentPlaceEnabled = true;
    old[0].attachmentList = {{true, true}, {false, false}, {true, true}};
    attachments->initializeAttachmentValues(&old);
    attachments->initializeAttachmentValues(nullptr);
    settle();
    EXPECT_TRUE(scope().attachmentActive);
    EXPECT_FALSE(redDot().attachmentEnabled);
    EXPECT_TRUE(silencer().attachmentEnabled);
    EXPECT_FALSE(silencer().attachmentActive);
    EXPECT_FLOAT_EQ(weapons->damageMultiplierStat, 1 + content::kScopeExtraDamageMultiplier);
}

TEST_F(Attachments, TheManagersSettersNeedATargetAndTheStatsArithmetic) {
    build();
    weapons->setSilencerState(true);
    weapons->setFireRate(1);
    EXPECT_FALSE(pistolGun->silencerActive);  // no weapon being configured
    weapons->assignCurrentWeaponSystemForAttachmentUsage();
    weapons->setSilencerState(true);
    weapons->setFireRate(1);
    weapons->setProjectileDamageMultiplier(2);
    weapons->setProjectileDamageMultiplier(2);
    EXPECT_TRUE(pistolGun->silencerActive);
    EXPECT_FLOAT_EQ(pistolGun->weaponSettings.fireRate, 1);
    EXPECT_FLOAT_EQ(pistolGun->weaponSettings.projectileDamage, content::kPistolWeapon.damage * 2);
    weapons->setOriginalFireRate();
    EXPECT_FLOAT_EQ(pistolGun->weaponSettings.fireRate, content::kPistolWeapon.fireRate);
    weapons->setSedateAmmoState(true);
    EXPECT_FLOAT_EQ(pistolGun->weaponSettings.projectileDamage, 0);
    weapons->setOriginalSedateAmmoState();
    EXPECT_FLOAT_EQ(pistolGun->weaponSettings.projectileDamage, content::kPistolWeapon.damage);

    weapons->weaponStatIncreaseMagazineExtraSizeStat(1.7f);
    EXPECT_EQ(weapons->getMagazineExtraSizeStat(), 1);
    weapons->initializeMagazineExtraSizeStatAmount(3.9f);
    EXPECT_EQ(weapons->getMagazineExtraSizeStat(), 3);
    weapons->weaponStatDecreaseSpreadMultiplierStat(0.25f);
    EXPECT_FLOAT_EQ(weapons->getSpreadMultiplierStat(), 0.75f);
    weapons->weaponStatIncreaseExtraDamageStat(5);
    weapons->weaponStatIncreaseDamageMultiplierStat(1);
    EXPECT_FLOAT_EQ(weapons->getExtraDamageStat(), 5);
    EXPECT_FLOAT_EQ(weapons->getDamageMultiplierStat(), 2);
}

}  // namespace
