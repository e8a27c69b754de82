// Until the ragdoll exists, death hands over to the character's controller and animator: the
// controller is marked dead, the animator plays its death state, and resurrection undoes both.
// Fall damage reaches the health through the damage entry point.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "tests/src/character/motorScene.h"

class DeathHandOver : public MotorScene {};

TEST_F(DeathHandOver, DeathPlaysOnTheAnimatorAndResurrectionReturns) {
    addFloor();
    playerController& m = addCharacter({0, 0.02f, 0}, true);
    health& h = character->addComponent<health>();
    m.healthManager = &h;
    step(5);
    auto* animator = character->getComponent<engine::Animator>();
    const int death = engine::Animator::stringToHash("Death");
    const int grounded = engine::Animator::stringToHash("Grounded");

    applyDamage::killCharacter(character);
    EXPECT_TRUE(h.dead);
    EXPECT_TRUE(m.isPlayerDead());
    step(30);
    EXPECT_EQ(animator->getCurrentAnimatorStateInfo(0).shortNameHash, death);

    h.resurrect();
    EXPECT_FALSE(m.isPlayerDead());
    step(30);
    EXPECT_EQ(animator->getCurrentAnimatorStateInfo(0).shortNameHash, grounded);
    EXPECT_EQ(h.healthAmount, 100);
}

TEST_F(DeathHandOver, FallDamageGoesThroughTheEntryPointToTheHealth) {
    addFloor();
    playerController& m = addCharacter({0, 12, 0}, false);
    m.maxVelocityChange = 100;
    m.fallDamageEnabled = true;
    m.maxTimeInAirBeforeGettingDamage = 0.5f;
    health& h = character->addComponent<health>();
    h.useEventOnDamageWithAttacker = true;
    engine::SceneObject* attacker = nullptr;
    h.eventOnDamageWithAttacker.addListener([&](engine::SceneObject* a) { attacker = a; });
    m.healthManager = &h;
    for (int i = 0; i < 400 && !(m.lastFallDamageAmount > 0); ++i) step(1);
    EXPECT_GT(m.lastFallDamageAmount, 0);
    EXPECT_FLOAT_EQ(h.healthAmount, 100 - m.lastFallDamageAmount);
    EXPECT_EQ(attacker, character);
}
