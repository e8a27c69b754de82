// Blocking with a shield (its own protection and block id, its placement in the hand and on the
// back), the block add-ons (the timed block-input pause, the pulse that leaves a block reaction,
// the parry window, the perfect-block heal, block wear) and the weapon's projectile catching
// during damage windows and blocks.
#include <gtest/gtest.h>

#include "engine/animation/animatorController.h"
#include "src/combat/damage/damageHitReactionSystem.h"
#include "src/combat/projectiles/armorSurfaceSystem.h"
#include "src/items/durability/durabilityInfo.h"
#include "tests/src/melee/meleeScene.h"

namespace {

using engine::Vector3;
using profileInfo = grabbedObjectMeleeAttackSystem::grabbedWeaponInfo;

// Tests blocking and its add-ons on a hero with health, a damage reaction component and a sword.
// The usual path is to configure the shield, sword or profile, call arm to put the sword in the
// hand, then raise a block or swing through the runner's input methods. Results are read from the
// reaction component's block id, from the health lost to a hit, or from the state of the shield,
// the sword or its catching surface. Most timings are counted in frames at 60 per second.
class ShieldAndDeflection : public MeleeScene {
  protected:
    health* heroHealth = nullptr;
    damageHitReactionSystem* reactions = nullptr;
    grabPhysicalObjectMeleeAttackSystem* sword = nullptr;

    void SetUp() override {
        makeHero();
        heroHealth = &hero->addComponent<health>();
        reactions = &hero->addComponent<damageHitReactionSystem>();
        // Incoming damage passes through health, which needs this link to reach the block state;
        // the runner's link to health below serves the perfect-block heal.
        heroHealth->mainDamageHitReactionSystem = reactions;
        runner->mainHealth = heroHealth;
        // The swing lasts 0.5 s and its damage window runs from 0.1 to 0.4 s; the projectile test
        // steps into and past that window.
        sword = &makeSword({attack("Regular", 10, 0.5f, 0.1f, 0.4f)});
        sword->canUseBlock = true;
        // The sword's id 3 differs from the shield's 7 and 8 in the profile, so the current block
        // id tells which of them is blocking.
        sword->blockID = 3;
        sword->blockDamageProtectionAmount = 0.5f;
        sword->minDelayBetweenAttacks = 0;
        profileInfo profile;
        profile.Name = "Sword And Shield";
        profile.weaponCanUseShield = true;
        profile.shieldIDFreeMovement = 7;
        profile.shieldIDStrafeMovement = 8;
        // The profile is the only entry, so tests change it through index 0, and do so before
        // arming the hero.
        runner->grabbedWeaponInfoList = {profile};
        // The weapon is tied to its profile by this name, so it must equal the profile's Name.
        sword->weaponInfoName = "Sword And Shield";
    }

    // Strikes from the front at chest height and returns the health actually lost, so a hit of 40
    // at 0.5 protection gives 20. The hero's health falls with each call.
    float hit(float amount) {
        const float before = heroHealth->healthAmount;
        heroHealth->setDamage(amount, Vector3(0, 0, -1), Vector3(0, 1, 0.3f), nullptr, nullptr,
                              false, false, false, true, true, false, -1, -1);
        return before - heroHealth->healthAmount;
    }

    // A shield with its hand and back mount points on the hero and a placement for each.
    engine::SceneObject& makeShield() {
        engine::SceneObject& shield = object("Shield");
        // Makes a mount point as a child of the hero, so it follows the hero and its position is
        // an offset from it.
        auto mount = [&](const char* name, Vector3 at) -> engine::Transform& {
            engine::Transform& t = object(name, &hero->transform()).transform();
            t.setLocalPosition(at);
            return t;
        };
        runner->shieldLeftHandMountPoint = &mount("Left Hand", Vector3(-0.3f, 1.2f, 0.2f));
        runner->shieldRightHandMountPoint = &mount("Right Hand", Vector3(0.3f, 1.2f, 0.2f));
        runner->shieldBackMountPoint = &mount("Back", Vector3(0, 1.4f, -0.2f));
        // The placements are not attached to the hero. Only their local positions matter: the
        // shield takes them as its offset under the mount point.
        handPlacement = &object("Hand Placement").transform();
        handPlacement->setLocalPosition(Vector3(0, 0, 0.1f));
        backPlacement = &object("Back Placement").transform();
        backPlacement->setLocalPosition(Vector3(0, 0.2f, -0.05f));
        runner->setShieldInfo("Round Shield", &shield, handPlacement, backPlacement, false, true);
        // 0.9 is the normal protection and 0.4 the reduced one; both differ from the sword's 0.5,
        // so the damage shows which value was used.
        runner->setShieldProtectionValues(0.9f, 0.4f, false, 0);
        return shield;
    }
    // Both placements stay null until makeShield has run.
    engine::Transform* handPlacement = nullptr;
    engine::Transform* backPlacement = nullptr;
};

TEST_F(ShieldAndDeflection, AnActiveShieldBlocksWithItsOwnValuesAndGoesToTheHand) {
    engine::SceneObject& shield = makeShield();
    arm(*sword);
    EXPECT_TRUE(runner->carryingShield);
    runner->setShieldActiveState(true);
    ASSERT_TRUE(runner->shieldActive);
    // The shield sits under the left-hand mount, with the hand placement's offset as its local
    // position.
    EXPECT_EQ(shield.transform().parent(), runner->shieldLeftHandMountPoint.get());
    EXPECT_EQ(shield.transform().localPosition(), Vector3(0, 0, 0.1f));

    runner->inputActivateBlock();
    ASSERT_TRUE(runner->isBlockActive());
    EXPECT_EQ(reactions->currentBlockID, 7);  // free movement
    EXPECT_NEAR(hit(40), 4, 1e-3f);           // the shield's 0.9, not the sword's 0.5
    // Switches to the reduced protection: 40 x (1 - 0.4) = 24, against 40 x (1 - 0.9) = 4 before.
    runner->setBlockDamageProtectionValue(true);
    EXPECT_NEAR(hit(40), 24, 1e-3f);  // the shield's reduced 0.4
    runner->inputDeactivateBlock();
    // -1 is the id for no block.
    EXPECT_EQ(reactions->currentBlockID, -1);

    // Sheathed, it hangs on the back; a block raised then is lowered.
    runner->setBlockDamageProtectionValue(false);
    runner->inputActivateBlock();
    // Sheathing moves the shield to the back and also ends the block that was just raised with it.
    runner->drawOrSheatheShield(false);
    EXPECT_FALSE(runner->isBlockActive());
    EXPECT_EQ(shield.transform().parent(), runner->shieldBackMountPoint.get());
    EXPECT_EQ(shield.transform().localPosition(), Vector3(0, 0.2f, -0.05f));

    // Without the shield the sword blocks with its own values and id.
    runner->setShieldActiveState(false);
    runner->inputActivateBlock();
    EXPECT_EQ(reactions->currentBlockID, 3);
    // 40 x (1 - 0.5) = 20, the sword's own protection.
    EXPECT_NEAR(hit(40), 20, 1e-3f);
}

// A shield handed over without placement references (made far away, at the parking height)
// sits on the mount point itself, in the hand and on the back.
TEST_F(ShieldAndDeflection, AShieldWithoutPlacementsSitsOnTheMountPoint) {
    engine::SceneObject& shield = makeShield();
    // Parked 1000 m up, the shield would show any world offset kept when it is attached.
    shield.transform().setPosition(Vector3(0, 1000, 0));
    // Replaces the placements set by makeShield with null, while the shield itself stays the same.
    runner->setShieldInfo("Round Shield", &shield, nullptr, nullptr, false, true);
    arm(*sword);
    runner->setShieldActiveState(true);
    ASSERT_EQ(shield.transform().parent(), runner->shieldLeftHandMountPoint.get());
    EXPECT_EQ(shield.transform().localPosition(), Vector3());
    // The world distance is checked as well, since a zero local position alone does not prove
    // where the shield ends up.
    EXPECT_LT(Vector3::distance(shield.transform().position(),
                                runner->shieldLeftHandMountPoint->position()),
              1e-4f);
    runner->setShieldParentState(false);
    EXPECT_EQ(shield.transform().parent(), runner->shieldBackMountPoint.get());
    EXPECT_EQ(shield.transform().localPosition(), Vector3());
}

TEST_F(ShieldAndDeflection, AWeaponWhoseProfileTakesNoShieldCannotUseOne) {
    makeShield();
    // Changed before arming, so the sword is taken into the hand with a profile that refuses
    // shields.
    runner->grabbedWeaponInfoList[0].weaponCanUseShield = false;
    arm(*sword);
    runner->setShieldActiveState(true);
    EXPECT_FALSE(runner->shieldActive);
    // Without a weapon and without shields-only use, a shield stays inactive too.
    grab->dropObject();
    runner->setShieldActiveState(true);
    EXPECT_FALSE(runner->shieldActive);
    // No profile is marked as the shield-only weapon, so there is no name to return.
    EXPECT_EQ(runner->getEmptyWeaponToUseOnlyShield(), "");
}

TEST_F(ShieldAndDeflection, RemovingTheShieldPutsTheShieldOnlyWeaponAwayAndSaysSo) {
    makeShield();
    runner->shieldCanBeUsedWithoutMeleeWeapon = true;
    runner->grabbedWeaponInfoList[0].isEmptyWeaponToUseOnlyShield = true;
    EXPECT_EQ(runner->getEmptyWeaponToUseOnlyShield(), "Sword And Shield");
    arm(*sword);
    runner->inputActivateBlock();
    // No object and a final false take the shield away. This also lowers the block and triggers
    // the removal of the shield-only weapon, which is seen through the log line.
    runner->setShieldInfo("", nullptr, nullptr, nullptr, false, false);
    EXPECT_FALSE(runner->carryingShield);
    EXPECT_FALSE(runner->isBlockActive());
    EXPECT_TRUE(log.contains("removing empty weapon used only when carrying just the shield"));
}

TEST_F(ShieldAndDeflection, ThePausedBlockInputRaisesAHeldBlockAfterThePause) {
    arm(*sword);
    // One call pauses the block input and the grab input together; both resume when the time is
    // up.
    runner->disableBlockInputPausedStateWithDuration(0.5f);
    EXPECT_TRUE(runner->blockInputPaused);
    EXPECT_TRUE(grab->grabObjectsInputPaused);
    runner->inputActivateBlock();
    EXPECT_FALSE(runner->isBlockActive());
    // Marks a block as held before the pause. The end of the pause consumes the mark and schedules
    // the block, which is raised a little later.
    runner->blockActivePreviously = true;
    step(33);  // 0.55 s: the pause is over, the block not yet raised
    EXPECT_FALSE(runner->blockInputPaused);
    EXPECT_FALSE(grab->grabObjectsInputPaused);
    EXPECT_FALSE(runner->blockActivePreviously);
    EXPECT_FALSE(runner->isBlockActive());
    step(18);  // 0.3 s after the pause
    EXPECT_TRUE(runner->isBlockActive());
}

TEST_F(ShieldAndDeflection, TheBlockReactionPulseLastsAFifthOfASecond) {
    auto* animator = hero->getComponent<engine::Animator>();
    // The animator is given a pointer to this local controller, so the controller has to stay
    // alive through the last read below.
    engine::AnimatorController controller;
    controller.addLayer("Base");
    // The pulse sets a bool by this name, so the controller must declare the parameter with the
    // same text.
    controller.addBool("Disable Has Exit Time State");
    animator->setController(&controller);
    runner->mainAnimator = animator;
    runner->checkDisableHasExitTimeAnimator();
    EXPECT_TRUE(animator->getBool("Disable Has Exit Time State"));
    // Ten frames are about 0.17 s, still inside the pulse of 0.2 s; the four after that bring it
    // to about 0.23 s, when the flag must be off.
    step(10);
    EXPECT_TRUE(animator->getBool("Disable Has Exit Time State"));
    step(4);
    EXPECT_FALSE(animator->getBool("Disable Has Exit Time State"));
}

TEST_F(ShieldAndDeflection, TheParryHookFiresUpToHalfASecondAfterAnAttack) {
    int parries = 0;
    runner->useEventToActivateParryStateIfAttackInProcess = true;
    runner->eventToActivateParryStateIfAttackInProcess.addListener([&parries] { ++parries; });
    arm(*sword);
    runner->inputActivateAttack();
    // During the swing the hook fires at once, without waiting for the attack to end.
    runner->checkIfActivateParryStateIfAttackInProcess();
    EXPECT_EQ(parries, 1);
    while (runner->isAttackInProcess()) step(1);
    step(24);  // 0.4 s after the attack ended
    runner->checkIfActivateParryStateIfAttackInProcess();
    EXPECT_EQ(parries, 2);
    step(12);  // 0.6 s
    runner->checkIfActivateParryStateIfAttackInProcess();
    // Unchanged: 0.6 s after the attack is past the half second in which the hook still fires.
    EXPECT_EQ(parries, 2);
}

TEST_F(ShieldAndDeflection, ThePerfectBlockHealsByTheOverrideOrTheProfile) {
    int perfect = 0;
    runner->useEventOnAttackBlockedPerfectly = true;
    runner->eventOnAttackBlockedPerfectly.addListener([&perfect] { ++perfect; });
    runner->grabbedWeaponInfoList[0].getHealthFromPerfectBlocks = true;
    runner->grabbedWeaponInfoList[0].healthAmountFromPerfectBlocks = 5;
    arm(*sword);
    heroHealth->healthAmount = 50;
    runner->checkOnAttackBlockedPerfectly();
    // The profile's 5 is added: 50 + 5 = 55.
    EXPECT_FLOAT_EQ(heroHealth->healthAmount, 55);
    // From here the runner's own amount replaces the profile's: 55 + 12 = 67, not 72.
    runner->setGetHealthFromPerfectBlocksActiveState(true);
    runner->setHealthAmountFromPerfectBlocksValue(12);
    runner->checkOnAttackBlockedPerfectly();
    EXPECT_FLOAT_EQ(heroHealth->healthAmount, 67);
    // Full health takes no heal; the hook's callbacks still run.
    heroHealth->healthAmount = heroHealth->maxHealthAmount;
    runner->checkOnAttackBlockedPerfectly();
    EXPECT_FLOAT_EQ(heroHealth->healthAmount, heroHealth->maxHealthAmount);
    EXPECT_EQ(perfect, 3);
}

TEST_F(ShieldAndDeflection, BlocksWearTheWeaponUntilItBreaks) {
    auto& durability = sword->sceneObject().addComponent<durabilityInfo>();
    durability.maxDurabilityAmount = durability.durabilityAmount = 3;
    sword->mainDurabilityInfo = &durability;
    sword->useObjectDurabilityOnBlock = true;
    sword->durabilityUsedOnBlock = 1;
    runner->checkDurabilityOnBlockEnabled = true;
    // Each block costs 1 x 1.5, so 3 falls to 1.5 and then to 0, where the event for an empty
    // durability fires.
    runner->generalBlockDurabilityMultiplier = 1.5f;
    int broken = 0;
    runner->useEventOnDurabilityEmptyOnBlock = true;
    runner->eventOnDurabilityEmptyOnBlock.addListener([&broken] { ++broken; });
    arm(*sword);
    runner->checkDurabilityOnBlock();
    EXPECT_FLOAT_EQ(sword->getDurabilityAmount(), 1.5f);
    EXPECT_EQ(broken, 0);
    runner->checkDurabilityOnBlock();
    EXPECT_FLOAT_EQ(sword->getDurabilityAmount(), 0);
    EXPECT_EQ(broken, 1);

    // The weapon's own wear rules: a multiplier of 0 wears nothing on a block and counts as 1
    // on an attack; repaired, it is whole again; without wear there is no amount.
    sword->repairObjectFully();
    EXPECT_FLOAT_EQ(sword->getDurabilityAmount(), 3);
    // Nothing is worn, as the multiplier of 0 is taken literally on a block: the amount stays 3.
    EXPECT_FALSE(sword->checkDurabilityOnBlock(0));
    EXPECT_FLOAT_EQ(sword->getDurabilityAmount(), 3);
    sword->useObjectDurabilityOnAttack = true;
    sword->durabilityUsedOnAttack = 2;
    // Here 0 is read as 1, so the full 2 is taken: 3 - 2 = 1.
    EXPECT_FALSE(sword->checkDurabilityOnAttack(0));
    EXPECT_FLOAT_EQ(sword->getDurabilityAmount(), 1);
    sword->useObjectDurabilityOnAttack = sword->useObjectDurabilityOnBlock = false;
    // -1 stands for no durability in use, which sets it apart from a broken weapon's 0.
    EXPECT_FLOAT_EQ(sword->getDurabilityAmount(), -1);
}

TEST_F(ShieldAndDeflection, TheWeaponCatchesProjectilesInItsWindowsAndWhileBlocking) {
    engine::SceneObject& catcher = object("Catcher", &sword->transform());
    catcher.addComponent<engine::BoxCollider>(Vector3(1, 1, 1)).setIsTrigger(true);
    auto& surface = catcher.addComponent<armorSurfaceSystem>();
    surface.mainCollider = catcher.getComponent<engine::BoxCollider>();
    // The catcher starts inactive so that the check after arming proves that taking the weapon
    // switches it on.
    catcher.setActive(false);
    sword->mainArmoreSurfaceSystem = &surface;
    sword->deflectProjectilesEnabled = true;
    sword->deflectProjectilesOnBlockEnabled = true;
    sword->adjustTriggerScaleValuesEnabled = true;
    // The two sizes differ on every axis, so the collider's size shows whether the attack or the
    // block set it.
    sword->deflectProjectilesTriggerSize = Vector3(0.5f, 0.5f, 1.5f);
    sword->deflectProjectilesOnBlockTriggerSize = Vector3(1.2f, 1.6f, 0.4f);
    arm(*sword);
    EXPECT_TRUE(catcher.activeSelf());
    // Catching is switched off by hand, so that the next change can come only from the block.
    surface.setArmorActiveState(false);

    runner->inputActivateBlock();
    EXPECT_TRUE(surface.armorActive);
    EXPECT_EQ(surface.mainCollider->size(), Vector3(1.2f, 1.6f, 0.4f));
    runner->inputDeactivateBlock();
    EXPECT_FALSE(surface.armorActive);

    // The swing's window (0.1-0.4 s) switches catching on with the attack box, then off.
    runner->inputActivateAttack();
    // 12 frames are 0.2 s, inside the damage window; 18 more make 0.5 s, past its closing at 0.4
    // s.
    step(12);
    EXPECT_TRUE(surface.armorActive);
    EXPECT_EQ(surface.mainCollider->size(), Vector3(0.5f, 0.5f, 1.5f));
    step(18);
    EXPECT_FALSE(surface.armorActive);

    // A catch on the block that lasts 0.25 s.
    step(30);
    sword->useDurationToDeflectProjectilesOnBlock = true;
    sword->durationToDeflecltProjectilesOnBlock = 0.25f;
    runner->inputActivateBlock();
    ASSERT_TRUE(runner->isBlockActive());
    EXPECT_TRUE(surface.armorActive);
    // 0.3 s is past the catch's 0.25 s: catching ends on its own timer while the block stays up.
    step(18);
    EXPECT_FALSE(surface.armorActive);
    EXPECT_TRUE(runner->isBlockActive());

    // Dropped, the weapon's catching surface goes away with it.
    grab->dropObject();
    EXPECT_FALSE(catcher.activeSelf());
}

}  // namespace
