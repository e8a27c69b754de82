// Blocking with the held weapon (what it takes off a hit, the reduced block, unblockable attacks,
// the block lowered for a swing and raised again after it) and the stamina cost of attacks.
#include <cmath>

#include <gtest/gtest.h>

#include "src/powers/meters/staminaSystem.h"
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

// With the weapon's angle limit, only hits from within half the angle either side of the
// hero's forward are blocked; hits from wider, or from behind, pass in full.
TEST_F(BlockAndStamina, TheBlockAngleLimitProtectsOnlyTheFront) {
    sword->blockDamageProtectionAmount = 1;
    sword->useMaxBlockRangeAngle = true;
    sword->maxBlockRangeAngle = 90;
    arm(*sword);
    runner->inputActivateBlock();
    ASSERT_TRUE(runner->isBlockActive());
    struct Case {
        float degrees;  // from the hero's forward, about his up axis
        float expectedLoss;
    } cases[] = {{0, 0}, {40, 0}, {-40, 0}, {50, 30}, {-50, 30}, {100, 30}, {180, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        heroHealth->healthAmount = 100;
        const float r = c.degrees * 3.14159265f / 180;
        // Far from the hero (no attacker named): the hit's own position gives its direction.
        const Vector3 from(6 * std::sin(r), 1, 6 * std::cos(r));
        const float before = heroHealth->healthAmount;
        heroHealth->setDamage(30, from.normalized() * -1, from, nullptr, nullptr, false, false,
                              false, true, true, false, -1, -1);
        EXPECT_NEAR(before - heroHealth->healthAmount, c.expectedLoss, 1e-3f);
    }
    // Without the limit the same hit from behind is blocked too.
    sword->useMaxBlockRangeAngle = false;
    runner->checkIfBlockActive();
    heroHealth->healthAmount = 100;
    heroHealth->setDamage(30, Vector3(0, 0, 1), Vector3(0, 1, -6), nullptr, nullptr, false, false,
                          false, true, true, false, -1, -1);
    EXPECT_NEAR(heroHealth->healthAmount, 100, 1e-3f);
}

// The timed pause of attack input holds attacks and grabbing, then frees both; the attack
// input's press and release run the profile's callbacks, not while paused or without a weapon.
TEST_F(BlockAndStamina, TheAttackInputPauseAndThePressCallbacks) {
    grabbedObjectMeleeAttackSystem::grabbedWeaponInfo profile;
    profile.Name = "Sword Profile";
    int downs = 0, ups = 0;
    profile.useEventsOnPressDownState = profile.useEventsOnPressUpState = true;
    runner->grabbedWeaponInfoList = {profile};
    runner->grabbedWeaponInfoList[0].eventOnPressDownState.addListener([&] { ++downs; });
    runner->grabbedWeaponInfoList[0].eventOnPressUpState.addListener([&] { ++ups; });
    sword->weaponInfoName = "Sword Profile";
    runner->inputSetPressDownState();
    EXPECT_EQ(downs, 0);
    arm(*sword);
    runner->inputSetPressDownState();
    runner->inputSetPressUpState();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);

    runner->disableMeleeAttackInputPausedStateWithDuration(0.5f);
    EXPECT_TRUE(runner->meleeAttackInputPaused);
    EXPECT_TRUE(grab->grabObjectsInputPaused);
    runner->inputSetPressDownState();
    EXPECT_EQ(downs, 1);
    runner->inputActivateAttack();
    EXPECT_FALSE(runner->isAttackInProcess());
    step(25);  // 0.42 s
    EXPECT_TRUE(runner->meleeAttackInputPaused);
    step(10);
    EXPECT_FALSE(runner->meleeAttackInputPaused);
    EXPECT_FALSE(grab->grabObjectsInputPaused);
    runner->inputActivateAttack();
    EXPECT_TRUE(runner->isAttackInProcess());

    // A second pause replaces the first; stopping it leaves the flags as they are.
    runner->disableMeleeAttackInputPausedStateWithDuration(0.2f);
    runner->stopDisableMeleeAttackInputPausedStateWithDurationCoroutine();
    step(30);
    EXPECT_TRUE(runner->meleeAttackInputPaused);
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
