// The IK hub asks the weapons manager whether the held weapon draws with an animation. In
// full-body awareness the manager answers with the weapon's first-person switch, whatever the
// third-person record says and whatever the manager's switch that lets every weapon draw with
// animation in that view: with the first-person switch on the hands stay where they are and the
// animation draws the weapon; with it off the hands travel to the grips.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animatorController.h"
#include "src/character/body/IKSystem.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

struct DrawCase {
    const char* name;
    bool allWeaponsAnimatedInFullBody;
    bool firstPersonAnimated;
    bool handsTravel;
};

class DrawInFullBody : public WeaponScene, public testing::WithParamInterface<DrawCase> {
  protected:
    engine::AnimatorController poses{"Poses"};
    engine::Animator* anim = nullptr;
    IKSystem* ik = nullptr;

    void buildWithHub() {
        build();
        poses.addInt("Right Hand Grabbing ID");
        poses.addInt("Left Hand Grabbing ID");
        anim = &hero->addComponent<engine::Animator>();
        anim->setController(&poses);
        ik = &hero->addComponent<IKSystem>();
        ik->animator = anim;
        ik->weaponsManager = weapons;
        step(2);
    }
};

TEST_P(DrawInFullBody, theHandsTravelOnlyWhenTheManagerReportsNoAnimatedDraw) {
    const DrawCase& c = GetParam();
    buildWithHub();
    engine::Transform& pivot = object("Pivot", &hero->transform()).transform();
    weapons->useDrawKeepWeaponAnimationOnAllWeaponsOnFBA = c.allWeaponsAnimatedInFullBody;
    pistol->thirdPersonWeaponInfo.useDrawKeepWeaponAnimation = !c.firstPersonAnimated;
    pistol->firstPersonWeaponInfo.useDrawKeepWeaponAnimation = c.firstPersonAnimated;
    weapons->setFullBodyAwarenessActiveState(true, false, &pivot);
    ASSERT_EQ(weapons->isUseDrawKeepWeaponAnimationActiveOnCurrentWeapon(), c.firstPersonAnimated);

    weapons->inputDrawWeapon();
    step(1);
    EXPECT_EQ(ik->isUsingWeapons(), c.handsTravel);
    for (int i = 0; i < 300 && pistol->moving; ++i) step(1);
    EXPECT_TRUE(weapons->carryingWeaponInThirdPerson);
}

INSTANTIATE_TEST_SUITE_P(
    WeaponsIK, DrawInFullBody,
    testing::Values(DrawCase{"firstPersonSwitchOn", false, true, false},
                    DrawCase{"everyWeaponAnimatedButThisOnesFirstPersonSwitchOff", true, false,
                             true}),
    [](const testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

}  // namespace
