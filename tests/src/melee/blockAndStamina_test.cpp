// Blocking with the held weapon (what it takes off a hit, the reduced block, unblockable attacks,
// the block lowered for a swing and raised again after it) and the stamina cost of attacks.
#include <gtest/gtest.h>

#include "src/powers/staminaSystem.h"
#include "tests/src/melee/meleeScene.h"

namespace {

using engine::Vector3;

class BlockAndStamina : public MeleeScene {
  protected:
    health* heroHealth = nullptr;
    grabPhysicalObjectMeleeAttackSystem* sword = nullptr;

    void SetUp() override {
        makeHero();
        heroHealth = &hero->addComponent<health>();
        sword = &makeSword(
            {attack("Regular", 10, 0.5f, 0.1f, 0.4f), attack("Regular", 10, 0.5f, 0.1f, 0.4f)});
        sword->canUseBlock = true;
        sword->minDelayBetweenAttacks = 0;
    }

    // A blockable (or not) hit of `amount` from 2 m in front of the hero.
    float hit(float amount, bool canBeBlocked = true) {
        const float before = heroHealth->healthAmount;
        heroHealth->setDamage(amount, Vector3(0, 0, -1), Vector3(0, 1, 0.3f), nullptr, nullptr,
                              false, false, false, true, canBeBlocked, false, -1, -1);
        return before - heroHealth->healthAmount;
    }
};

TEST_F(BlockAndStamina, TheRaisedBlockTakesItsProtectionOffBlockableHits) {
    struct Case {
        const char* name;
        float protection, multiplier;
        bool reduced, blockable;
        float expectedLoss;
    };
    const Case cases[] = {
        {"full protection stops the hit", 1, 1, false, true, 0},
        {"partial protection", 0.7f, 1, false, true, 12},
        {"a multiplier of 2 caps at full protection", 0.7f, 2, false, true, 0},
        {"reduced protection takes only a tenth off", 1, 1, true, true, 36},
        {"unblockable hits pass in full", 1, 1, false, false, 40},
    };
    arm(*sword);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heroHealth->healthAmount = 100;
        sword->blockDamageProtectionAmount = c.protection;
        runner->generalBlockProtectionMultiplier = c.multiplier;
        runner->inputActivateBlock();
        ASSERT_TRUE(runner->isBlockActive());
        runner->setBlockDamageProtectionValue(c.reduced);
        EXPECT_NEAR(hit(40, c.blockable), c.expectedLoss, 1e-3f);
        runner->inputDeactivateBlock();
        EXPECT_FALSE(runner->isBlockActive());
        runner->setBlockDamageProtectionValue(false);
    }
    // Lowered, the block protects nothing.
    heroHealth->healthAmount = 100;
    EXPECT_NEAR(hit(40), 40, 1e-3f);
}

TEST_F(BlockAndStamina, AWeaponThatCannotBlockRaisesNothingAndNoWeaponNothingEither) {
    runner->inputActivateBlock();
    EXPECT_FALSE(runner->isBlockActive());
    sword->canUseBlock = false;
    arm(*sword);
    runner->inputActivateBlock();
    EXPECT_FALSE(runner->isBlockActive());
    EXPECT_FALSE(heroHealth->blockDamageActive);
    EXPECT_NEAR(hit(25), 25, 1e-3f);
}

TEST_F(BlockAndStamina, ASwingLowersTheBlockAndRaisesItAgainAfterTheAttack) {
    arm(*sword);
    runner->inputActivateBlock();
    ASSERT_TRUE(runner->isBlockActive());
    runner->inputActivateAttack();
    EXPECT_TRUE(runner->isAttackInProcess());
    EXPECT_FALSE(runner->isBlockActive());
    EXPECT_FALSE(heroHealth->blockDamageActive);
    step(30);  // the 0.5 s swing is over
    EXPECT_FALSE(runner->isAttackInProcess());
    EXPECT_FALSE(runner->isBlockActive());
    step(20);  // 0.3 s later the block is back
    EXPECT_TRUE(runner->isBlockActive());
    EXPECT_TRUE(heroHealth->blockDamageActive);

    // Releasing the block input during the next swing cancels the re-raise.
    runner->inputActivateAttack();
    ASSERT_TRUE(runner->isAttackInProcess());
    runner->inputDeactivateBlock();
    step(60);
    EXPECT_FALSE(runner->isBlockActive());

    // Putting the weapon away lowers a raised block.
    runner->inputActivateBlock();
    ASSERT_TRUE(runner->isBlockActive());
    grab->dropObject();
    EXPECT_FALSE(heroHealth->blockDamageActive);
}

TEST_F(BlockAndStamina, AProfileMakesChosenAttacksUnblockable) {
    grabbedObjectMeleeAttackSystem::grabbedWeaponInfo profile;
    profile.Name = "Sword Profile";
    profile.attacksCantBeBlocked = true;
    profile.attackIDCantBeBlockedList = {1};
    runner->grabbedWeaponInfoList = {profile};
    sword->weaponInfoName = "Sword Profile";
    arm(*sword);
    ASSERT_NE(runner->getCurrentGrabbedWeaponInfo(), nullptr);
    runner->inputActivateAttack();
    EXPECT_TRUE(runner->currentAttackCanBeBlocked);
    step(40);
    runner->inputActivateAttack();
    EXPECT_EQ(runner->currentAttackInfoIndex, 1);
    EXPECT_FALSE(runner->currentAttackCanBeBlocked);
}

TEST_F(BlockAndStamina, AttacksSpendStaminaAndAreRefusedOnceItRunsOut) {
    auto& stamina = hero->addComponent<staminaSystem>();
    stamina.staminaAmount = 30;
    stamina.autoRefillStaminaEnabled = false;
    staminaSystem::staminaStateInfo state;
    state.Name = "Melee Attack With Grabbed Object";
    stamina.staminaStateInfoList.push_back(state);
    // Scene wiring: an empty meter pauses the attack input, a refilled one resumes it.
    stamina.staminaStateInfoList.back().eventOnStaminaEmpty.addListener(
        [this] { runner->setAttackInputPausedForStaminaState(true); });
    stamina.staminaStateInfoList.back().eventOnStaminaRefilled.addListener(
        [this] { runner->setAttackInputPausedForStaminaState(false); });
    runner->mainStaminaSystem = &stamina;
    for (auto& a : sword->attackInfoList) a.staminaUsedOnAttack = 12;
    arm(*sword);

    int attacks = 0;
    runner->useEventsOnAttack = true;
    runner->eventOnAttackStart.addListener([&attacks] { ++attacks; });
    const auto swing = [&] {
        runner->inputActivateAttack();
        step(40);
    };
    swing();
    EXPECT_FLOAT_EQ(stamina.getCurrentStaminaAmount(), 18);
    swing();
    EXPECT_FLOAT_EQ(stamina.getCurrentStaminaAmount(), 6);
    swing();  // the last 6 go, and the meter is empty
    EXPECT_FLOAT_EQ(stamina.getCurrentStaminaAmount(), 0);
    EXPECT_EQ(attacks, 3);
    EXPECT_TRUE(runner->attackInputPausedForStamina);
    swing();
    EXPECT_EQ(attacks, 3);

    // A doubled multiplier doubles the cost; refilled, attacks go again.
    stamina.refillFullStamina();
    EXPECT_FALSE(runner->attackInputPausedForStamina);
    runner->setGeneralStaminaUseMultiplierValue(2);
    swing();
    EXPECT_EQ(attacks, 4);
    EXPECT_FLOAT_EQ(stamina.getCurrentStaminaAmount(), 6);
}

}  // namespace
