// The game's melee weapon data: the training sword held with its "Sword" profile, its
// unblockable chop, its stamina costs, and a blade block that covers only the front half.
#include <gtest/gtest.h>

#include "content/weapons/meleeSword.h"
#include "content/weapons/meleeWeaponProfiles.h"
#include "engine/core/instantiate.h"
#include "tests/src/melee/meleeScene.h"

namespace {

using engine::Vector3;

class WeaponProfiles : public MeleeScene {
  protected:
    health* heroHealth = nullptr;
    grabPhysicalObjectMeleeAttackSystem* sword = nullptr;

    void SetUp() override {
        makeHero();
        heroHealth = &hero->addComponent<health>();
        content::applyMeleeWeaponProfiles(*runner);
        engine::SceneObject& copy = engine::instantiate(content::createTrainingSwordTemplate(5));
        sword = copy.getComponent<grabPhysicalObjectMeleeAttackSystem>();
        ASSERT_NE(sword, nullptr);
        arm(*sword);
    }

    // A blockable hit of 50 dealt by an attacker standing 2 m away in `direction`.
    float hitFrom(Vector3 direction) {
        engine::SceneObject& attacker = object("Attacker");
        attacker.transform().setPosition(direction * 2);
        const float before = heroHealth->healthAmount;
        heroHealth->setDamage(50, -direction, Vector3(0, 1, 0) + direction * 0.3f, &attacker,
                              nullptr, false, false, false, true, true, false, -1, -1);
        engine::Object::destroy(&attacker);
        return before - heroHealth->healthAmount;
    }
};

TEST_F(WeaponProfiles, TheSwordIsHeldWithItsProfileAndItsChopCannotBeBlocked) {
    const auto* profile = runner->getCurrentGrabbedWeaponInfo();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->Name, "Sword");
    EXPECT_EQ(runner->meleeAttackTypesAmount, std::vector<int>{3});
    EXPECT_FALSE(runner->isAttackUnblockable(0));
    EXPECT_FALSE(runner->isAttackUnblockable(1));
    EXPECT_TRUE(runner->isAttackUnblockable(2));
    // Every swing costs stamina, the chop the most.
    for (const auto& a : sword->attackInfoList) EXPECT_GT(a.staminaUsedOnAttack, 0);
    EXPECT_GT(sword->attackInfoList[2].staminaUsedOnAttack,
              sword->attackInfoList[0].staminaUsedOnAttack);
}

TEST_F(WeaponProfiles, TheBladeBlocksHitsFromTheFrontOnly) {
    runner->inputActivateBlock();
    ASSERT_TRUE(runner->isBlockActive());
    EXPECT_NEAR(hitFrom(Vector3(0, 0, 1)), 10, 1e-3f);  // 80 % stopped
    EXPECT_NEAR(hitFrom(Vector3(0, 0, -1)), 50, 1e-3f);
    // A successful block heals a little, as the profile says.
    heroHealth->healthAmount = 50;
    runner->checkOnAttackBlocked();
    EXPECT_FLOAT_EQ(heroHealth->healthAmount, 52);
}

TEST_F(WeaponProfiles, AWeaponNamingAMissingProfileIsHeldWithoutOne) {
    grab->dropObject();
    sword->weaponInfoName = "No Such Profile";
    step(1);
    ASSERT_TRUE(grab->grabThisObject(&sword->sceneObject()));
    EXPECT_EQ(runner->getCurrentGrabbedWeaponInfo(), nullptr);
    EXPECT_FALSE(runner->isAttackUnblockable(2));
    runner->inputActivateAttack();
    EXPECT_TRUE(runner->isAttackInProcess());
}

}  // namespace
