// Fire decided by what the view ray rests on while aiming: automatic fire at targets of a listed
// tag, and no fire at objects of a listed tag.
#include <gtest/gtest.h>

#include "tests/src/weapons/weaponScene.h"

namespace {

class TagFire : public WeaponScene {
  protected:
    // The rifle (automatic) selected and aimed at a box 10 m ahead with the given tag.
    health* box = nullptr;
    void aimAt(const std::string& tag, bool autoShoot) {
        build([&](playerWeaponSystem&, playerWeaponSystem& gun) {
            weaponInfo& w = gun.weaponSettings;
            if (autoShoot) {
                w.autoShootOnTag = true;
                w.autoShootTagList = {"Enemy"};
                w.layerToAutoShoot = ~0;
                w.maxDistanceToRaycast = 50;
            } else {
                w.avoidShootAtTag = true;
                w.avoidShootTagList = {"Friend"};
                w.layertToAvoidShoot = ~0;
                w.avoidShootMaxDistanceToRaycast = 50;
                w.useLowerPositionOnAvoidShoot = true;
            }
        });
        box = &target(10);
        box->sceneObject().setTag(tag);
        weapons->setWeaponByName("Rifle");
        weapons->setCurrentWeaponCanAutoShootOnTagState(autoShoot);
        weapons->setCurrentWeaponCanWeaponAvoidShootAtTagState(!autoShoot);
        drawAndAim();
        ASSERT_TRUE(weapons->aimingInThirdPerson);
    }
    int magazine() const { return rifleGun->weaponSettings.clipSize; }
    void moveBoxAside() { box->sceneObject().transform().setPosition({30, 1.5f, 10}); }
};

TEST_F(TagFire, RestingOnATaggedTargetFiresUntilTheRayLeavesIt) {
    aimAt("Enemy", true);
    const int full = magazine();
    step(20);
    EXPECT_TRUE(weapons->autoShootOnTagActive);
    EXPECT_LT(magazine(), full);
    EXPECT_LT(box->healthAmount, 1000);

    // The same object keeps the decision even when its tag changes.
    box->sceneObject().setTag("Untagged");
    step(2);
    EXPECT_TRUE(weapons->autoShootOnTagActive);

    // Off the target: fire is released and nothing more is spent.
    moveBoxAside();
    step(2);
    EXPECT_FALSE(weapons->autoShootOnTagActive);
    EXPECT_EQ(weapons->currentTargetDetectedOnAutoShootOnTag.get(), nullptr);
    const int left = magazine();
    step(30);
    EXPECT_EQ(magazine(), left);
}

TEST_F(TagFire, AnUntaggedTargetAndAnUnaimedWeaponDoNotFire) {
    aimAt("Crate", true);
    const int full = magazine();
    step(20);
    EXPECT_FALSE(weapons->autoShootOnTagActive);
    EXPECT_EQ(magazine(), full);
    // Tagged, but the weapon lowered: the check runs only while aimed.
    box->sceneObject().setTag("Enemy");
    weapons->inputAimWeapon();
    step(30);
    ASSERT_FALSE(weapons->aimingInThirdPerson);
    EXPECT_FALSE(weapons->autoShootOnTagActive);
    EXPECT_EQ(magazine(), full);
}

TEST_F(TagFire, ATargetNotToShootAtBlocksTheFireInputAndLowersTheWeapon) {
    aimAt("Friend", false);
    const int full = magazine();
    step(2);
    EXPECT_FALSE(weapons->shootWeaponEnabled);
    EXPECT_TRUE(weapons->isCarryWeaponInLowerPositionActive());
    press();
    step(10);
    release();
    EXPECT_EQ(magazine(), full);

    moveBoxAside();
    step(2);
    EXPECT_TRUE(weapons->shootWeaponEnabled);
    EXPECT_FALSE(weapons->isCarryWeaponInLowerPositionActive());
    press();
    step(10);
    release();
    EXPECT_LT(magazine(), full);
}

}  // namespace
