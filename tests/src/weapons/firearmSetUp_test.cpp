// The firearm's own set-up and upkeep: where it hangs and where its keep positions gather, the
// ability groups of the selected weapon, the HUD refreshes of magazine changes and the magazine
// shown in the hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audioSource.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/character/playerComponentsManager.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

// The ability groups the weapons switch, in order.
class AbilityLog : public playerAbilitiesSystem {
  public:
    // One entry per call, in call order, so a test can check the order of the switches as well as
    // their content.
    std::vector<std::string> log;
    // Overrides the real switch and only writes it down, as "on" or "off" followed by the names:
    // false with Dash and Shield gives "off Dash Shield".
    void enableOrDisableAbilityGroupByName(const std::vector<std::string>& names,
                                           bool state) override {
        std::string entry = state ? "on" : "off";
        for (const std::string& name : names) entry += " " + name;
        log.push_back(entry);
    }
};

class FirearmSetUp : public WeaponScene {
  protected:
    // Stays null unless buildOnBone has run; tests that call plain build() must not use it.
    engine::Transform* bone = nullptr;

    // The pistol hangs from a back bone; its keep positions (single and both dual sides) are
    // authored under the holster.
    void buildOnBone(bool firearmIsTheMovingObject) {
        // All of this has to be in place inside the callback, because build() returns with the
        // weapons already set up and the tests check the result straight away.
        build([&](playerWeaponSystem& gun, playerWeaponSystem&) {
            bone = &object("Back Bone", &hero->transform()).transform();
            bone->setLocalPosition({0, 1.2f, -0.3f});
            gun.weaponSettings.weaponParent = bone;
            IKWeaponSystem::IKWeaponInfo& third = pistol->thirdPersonWeaponInfo;
            engine::Transform* holster = third.keepPosition->parent();
            third.rightHandDualWeaopnInfo.keepPosition = &object("Right Keep", holster).transform();
            third.leftHandDualWeaponInfo.keepPosition = &object("Left Keep", holster).transform();
            // Taken before the set-up moves the keep position to another parent, so a test can
            // tell whether its place in the world survived.
            keepWorldPosition = third.keepPosition->position();
            // With true the firearm itself is what gets drawn and holstered; with false it merely
            // rides on the weapon object.
            if (firearmIsTheMovingObject) pistol->weaponTransform = &gun.transform();
        });
    }
    engine::Vector3 keepWorldPosition;
};

TEST_F(FirearmSetUp, TheKeepPositionsGatherUnderOneHolderOnTheWeaponsBone) {
    buildOnBone(false);
    // The firearm rides on the weapon object, so it stays there; that object is its parent.
    EXPECT_EQ(pistolGun->getWeaponParent(), &pistol->transform());
    EXPECT_EQ(pistolGun->transform().parent(), &pistol->transform());

    IKWeaponSystem::IKWeaponInfo& third = pistol->thirdPersonWeaponInfo;
    // Read after the build, so this is the parent the set-up gave it, not the holster it was
    // authored under.
    engine::Transform* holder = third.keepPosition->parent();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->sceneObject().name(), "Pistol Keep Positions Parent");
    EXPECT_EQ(holder->parent(), bone);
    // Zero offset and unit scale put the holder exactly on the bone, so positions under it read as
    // offsets from the bone at the bone's own scale.
    EXPECT_EQ(holder->localPosition(), engine::Vector3::zero());
    EXPECT_EQ(holder->localScale(), engine::Vector3::one());
    EXPECT_EQ(third.keepPosition->sceneObject().name(), "Keep Position Single Weapon");
    // Changing the parent recalculates the local position in floats, hence a small tolerance
    // instead of equality.
    EXPECT_LT(engine::Vector3::distance(third.keepPosition->position(), keepWorldPosition), 1e-4f);
    EXPECT_EQ(third.rightHandDualWeaopnInfo.keepPosition->parent(), holder);
    EXPECT_EQ(third.rightHandDualWeaopnInfo.keepPosition->sceneObject().name(),
              "Keep Position Right Dual Weapon");
    EXPECT_EQ(third.leftHandDualWeaponInfo.keepPosition->sceneObject().name(),
              "Keep Position Left Dual Weapon");
    // A weapon without a bone keeps its keep position where it was authored.
    EXPECT_EQ(rifle->thirdPersonWeaponInfo.keepPosition->sceneObject().name(),
              "Rifle Keep Position");
}

TEST_F(FirearmSetUp, AFirearmThatIsTheMovingObjectHangsFromItsBoneOutsideFirstPerson) {
    buildOnBone(true);
    // The set-up parent is still the weapon object although the firearm now hangs from the bone:
    // the two are kept apart, so a draw can bring it back.
    EXPECT_EQ(pistolGun->getWeaponParent(), &pistol->transform());
    EXPECT_EQ(pistolGun->transform().parent(), bone);
}

TEST_F(FirearmSetUp, TheSetUpPlaysThroughTheWeaponsOwnSource) {
    engine::AudioSource* own = nullptr;
    build([&](playerWeaponSystem& gun, playerWeaponSystem&) {
        // Added inside the callback so that the source already exists when the firearm sets itself
        // up.
        own = &gun.sceneObject().addComponent<engine::AudioSource>();
    });
    EXPECT_EQ(pistolGun->weaponEffectsSource.get(), own);
    EXPECT_EQ(pistolGun->currentWeaponEffectsSource.get(), own);
}

TEST_F(FirearmSetUp, SelectingAndDeselectingSwitchTheWeaponsAbilityGroups) {
    build();
    auto& abilities = hero->addComponent<AbilityLog>();
    // The firearm reaches the log through this manager on the character. Both components are added
    // after the build, so they cannot have been picked up during the set-up.
    hero->addComponent<playerComponentsManager>().mainPlayerAbilitiesSystem = &abilities;
    pistolGun->useAbilitiesListToEnableOnWeapon = true;
    pistolGun->abilitiesListToEnableOnWeapon = {"Dash"};
    pistolGun->useAbilitiesListToDisableOnWeapon = true;
    pistolGun->abilitiesListToDisableOnWeapon = {"Dash", "Shield"};
    // Drops anything logged during the wiring, so the final comparison covers just the three calls
    // below.
    abilities.log.clear();
    pistolGun->setCurrentWeaponState(true);
    // Deselecting sends the disable list with false. Dash is in both lists, yet it appears once
    // per call because each call uses one list.
    pistolGun->setCurrentWeaponState(false);
    // Without the switch nothing is touched.
    pistolGun->useAbilitiesListToEnableOnWeapon = false;
    pistolGun->setCurrentWeaponState(true);
    // Two entries for three calls: select gives "on Dash", deselect gives "off Dash Shield", and
    // the last select adds nothing.
    EXPECT_EQ(abilities.log, (std::vector<std::string>{"on Dash", "off Dash Shield"}));
}

TEST_F(FirearmSetUp, MagazineChangesRefreshTheWeaponsHUDAndTheWeaponsOwnTexts) {
    build();
    auto& name = object("Name").addComponent<engine::Text>();
    auto& ammo = object("Ammo").addComponent<engine::Text>();
    auto& slider = object("Slider").addComponent<engine::Slider>();
    weapons->currentWeaponNameText = &name;
    weapons->currentWeaponAmmoText = &ammo;
    weapons->ammoSlider = &slider;
    weaponInfo& w = pistolGun->weaponSettings;
    w.useHUD = true;
    w.HUD = &object("Pistol HUD");
    w.clipSizeText = &object("Magazine").addComponent<engine::Text>();
    w.remainAmmoText = &object("Reserve").addComponent<engine::Text>();
    // The name, ammo text and slider belong to the manager and are shared by the weapons, so the
    // values below are the pistol's only while it is the current weapon.
    ASSERT_EQ(weapons->currentWeaponSystem.get(), pistolGun);

    pistolGun->setMagazineSize(20);
    EXPECT_EQ(slider.maxValue(), 20);
    EXPECT_EQ(name.text, "Pistol");
    pistolGun->setCurrentProjectilesInMagazine(15);
    // Magazine first, then reserve: 15 rounds loaded and 30 still in reserve.
    EXPECT_EQ(ammo.text, "15/30");
    EXPECT_EQ(slider.value(), 15);
    EXPECT_EQ(w.clipSizeText->text, "15");
    pistolGun->useRemainAmmo(12);
    // The reserve falls from 30 by the 12 used, which leaves 18; the weapon's own text must follow
    // without a separate refresh call.
    EXPECT_EQ(w.remainAmmoText->text, "18");
}

TEST_F(FirearmSetUp, TheMagazineInTheHandIsMadeOnceAndShownOrHidden) {
    build();
    weaponInfo& w = pistolGun->weaponSettings;
    // Without a magazine model nothing is made.
    pistolGun->placeMagazineInPlayerHand(true);
    EXPECT_EQ(pistolGun->currentMagazine.get(), nullptr);

    engine::SceneObject& model = object("Magazine Model");
    w.clipModel = &model;
    // This pose object is not a child of the hand. Its local position is reused as the offset from
    // the hand mount, so its world position does not matter.
    engine::Transform& inHand = object("Magazine In Hand").transform();
    inHand.setLocalPosition({0.01f, 0.02f, 0.03f});
    w.magazineInHandTransform = &inHand;
    engine::Transform& leftHand = object("Left Hand Mount", &hero->transform()).transform();
    // The pistol draws with the right hand, so the left mount is the one that must be set before
    // the magazine is placed.
    pistol->leftHandMountPoint = &leftHand;

    pistolGun->placeMagazineInPlayerHand(true);
    engine::SceneObject* magazine = pistolGun->currentMagazine.get();
    ASSERT_NE(magazine, nullptr);
    // The hand gets a separate object, so showing or hiding it leaves the model alone.
    EXPECT_NE(magazine, &model);
    EXPECT_TRUE(magazine->activeSelf());
    // The supporting hand (the one that does not draw) takes it at the in-hand pose.
    EXPECT_EQ(magazine->transform().parent(), &leftHand);
    EXPECT_EQ(magazine->transform().localPosition(), inHand.localPosition());

    pistolGun->placeMagazineInPlayerHand(false);
    // Hiding only deactivates the object, so the raw pointer taken above is still valid here.
    EXPECT_FALSE(magazine->activeSelf());
    pistolGun->placeMagazineInPlayerHand(true);
    // The same pointer as before shows that the second placing reuses the magazine and does not
    // make another.
    EXPECT_EQ(pistolGun->currentMagazine.get(), magazine);
    EXPECT_TRUE(magazine->activeSelf());
}

}  // namespace
