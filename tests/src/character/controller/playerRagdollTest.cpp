// The player's own ragdoll: the template's bones hang under the player's root for the animator,
// and under the "Player Model" while limp, so the root can follow the hips. A killed player
// falls, rests, fires its death event, and once revived stands up with control back; a body
// lying on its belly or back picks the matching get-up; sedation fells the player for a time.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/scenes/playerTemplate.h"
#include "engine/animation/animator.h"
#include "engine/animation/animatorController.h"
#include "engine/core/instantiate.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/health/health.h"
#include "src/input/playerInputManager.h"
#include "tests/support/sceneFixture.h"

using engine::Vector3;

class PlayerRagdoll : public testing_support::SceneFixture {
  protected:
    engine::SceneObject* player = nullptr;
    ragdollActivator* ragdoll = nullptr;
    playerController* motor = nullptr;
    playerInputManager* router = nullptr;
    health* life = nullptr;
    engine::Transform* hips = nullptr;
    engine::Transform* model = nullptr;
    int deaths = 0, exits = 0;

    void SetUp() override {
        engine::SceneObject& f = object("Floor");
        f.transform().setPosition({0, -0.5f, 0});
        f.addComponent<engine::BoxCollider>(Vector3(60, 1, 60));
        player = &engine::instantiate(content::createPlayerTemplate(), Vector3(0, 0.02f, 0),
                                      engine::Quaternion::identity());
        ragdoll = player->getComponent<ragdollActivator>();
        motor = player->getComponent<playerController>();
        router = player->getComponent<playerInputManager>();
        ASSERT_TRUE(ragdoll && motor && router);
        life = player->getComponent<health>();
        ASSERT_NE(life, nullptr);
        life->advancedSettings.haveRagdoll = true;
        hips = player->transform().find("Hips");
        model = player->transform().find("Player Model");
        ASSERT_TRUE(hips && model);
        ragdoll->eventOnDeath.addListener([this] { ++deaths; });
        ragdoll->eventOnExitRagdoll.addListener([this] { ++exits; });
        router->manualControlActive = true;
        step(30);
    }

    void kill() {
        life->setDamage(500, Vector3(0, 0, 1), hips->position(), player, player, false, false, true,
                        false, false, false, -1, -1);
    }
    // Steps until `done` holds, at most `frames` frames; returns whether it held.
    template <typename F>
    bool stepUntil(F done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) step();
        return done();
    }
    bool limp() const { return ragdoll->currentState == ragdollActivator::ragdollState::ragdolled; }
};

TEST_F(PlayerRagdoll, AKilledPlayerFallsRestsAndStandsUpWithControlBackWhenRevived) {
    ASSERT_EQ(ragdoll->rigidbodyBodyParts.size(), 11u);
    EXPECT_EQ(hips->parent(), &player->transform()) << "the animator finds the bones by path";
    EXPECT_EQ(model->parent(), &player->transform());
    // Lift the player two metres so the fall is plain to see.
    player->transform().setPosition({0, 2, 0});
    step(1);
    kill();
    ASSERT_TRUE(limp());
    EXPECT_EQ(ragdoll->playerState, ragdollActivator::healthState::dead);
    EXPECT_EQ(model->parent(), nullptr) << "the model leaves the root";
    EXPECT_EQ(hips->parent(), model) << "the bones hang under the model while limp";
    EXPECT_FALSE(router->inputCurrentlyActive);
    EXPECT_FALSE(player->getComponent<engine::CapsuleCollider>()->enabled());

    // The body falls to the floor, rests, and the death event fires once.
    ASSERT_TRUE(stepUntil([&] { return deaths > 0; }, 600)) << "the body never rested";
    step(30);
    EXPECT_EQ(deaths, 1);
    EXPECT_LT(hips->position().y, 0.45f);
    EXPECT_GT(hips->position().y, 0.0f);
    const Vector3 lying = hips->position();
    EXPECT_LT(Vector3::scale(player->transform().position() - lying, Vector3(1, 0, 1)).magnitude(),
              0.05f)
        << "the root followed the hips without dragging them along";

    // Revived, the player lies fallen for 0.3 s of rest, then blends into animation standing
    // where the body lay, on the floor.
    ragdoll->setcheckToGetUpState();
    EXPECT_FALSE(life->isDead());
    EXPECT_EQ(ragdoll->playerState, ragdollActivator::healthState::fallen);
    ASSERT_TRUE(stepUntil([&] { return !limp(); }, 60));
    EXPECT_EQ(ragdoll->currentState, ragdollActivator::ragdollState::blendToAnim);
    EXPECT_EQ(hips->parent(), &player->transform());
    step(1);
    EXPECT_NEAR(player->transform().position().y, 0, 0.05f) << "standing on the floor";
    EXPECT_LT(Vector3::scale(player->transform().position() - lying, Vector3(1, 0, 1)).magnitude(),
              0.3f);
    ASSERT_TRUE(stepUntil(
        [&] { return ragdoll->currentState == ragdollActivator::ragdollState::animated; }, 60));
    EXPECT_EQ(model->parent(), &player->transform());
    EXPECT_EQ(model->localPosition(), Vector3::zero());
    // Control returns after the get-up delay, by when the get-up clip has stood the body up:
    // the hips are the animator's again, about 0.9 m above the feet. The stick then walks.
    ASSERT_TRUE(stepUntil([&] { return exits > 0; }, 200));
    EXPECT_GT(hips->position().y - player->transform().position().y, 0.7f);
    EXPECT_TRUE(ragdoll->canMove);
    EXPECT_TRUE(router->inputCurrentlyActive);
    EXPECT_FALSE(motor->isPlayerDead());
    EXPECT_TRUE(player->getComponent<engine::CapsuleCollider>()->enabled());
    for (size_t i = 0; i < ragdoll->rigidbodyBodyParts.size(); ++i) {
        EXPECT_TRUE(ragdoll->rigidbodyBodyParts[i]->isKinematic());
        EXPECT_FALSE(ragdoll->colliderBodyParts[i]->enabled());
    }
    const Vector3 before = player->transform().position();
    router->manualMovementVerticalInput = 1;
    step(60);
    router->manualMovementVerticalInput = 0;
    EXPECT_GT(Vector3::scale(player->transform().position() - before, Vector3(1, 0, 1)).magnitude(),
              0.5f);
    EXPECT_NEAR(player->transform().position().y, 0, 0.1f);
}

// The get-up animation is chosen by the chest mount point against the character's up: a body
// face down gets up from the belly, one face up from the back.
TEST_F(PlayerRagdoll, TheChestMountPointChoosesTheBellyOrTheBackGetUp) {
    engine::Animator* animator = player->getComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // The get-up animations' bools, which the demo's controller does not have.
    animator->controller()->addBool(ragdoll->getUpFromBellyAnimatorName);
    animator->controller()->addBool(ragdoll->getUpFromBackAnimatorName);
    step(1);
    engine::Transform* chest = player->transform().find("Hips/Spine/Chest/Chest Mount Point");
    ASSERT_NE(chest, nullptr);
    EXPECT_GT(Vector3::dot(chest->up(), player->transform().forward()), 0.99f)
        << "it faces out of the chest";
    struct Case {
        const char* name;
        Vector3 push;
        float pitch;  // the body's turn about x when it lies still
        bool belly;
    };
    for (const Case& c :
         {Case{"face down", {0, 0, 2}, 90, true}, Case{"face up", {0, 0, -2}, -90, false}}) {
        SCOPED_TRACE(c.name);
        ragdoll->getUpDelay = 0.1f;
        ragdoll->pushCharacter(c.push);
        ASSERT_TRUE(limp());
        // Lay the body flat, turned about x, before it gets up.
        ragdoll->getHipsRigidbody()->setRotation(engine::Quaternion::euler(c.pitch, 0, 0));
        hips->setRotation(engine::Quaternion::euler(c.pitch, 0, 0));
        ragdoll->getUp();
        EXPECT_EQ(animator->getBool(ragdoll->getUpFromBellyAnimatorName), c.belly);
        EXPECT_EQ(animator->getBool(ragdoll->getUpFromBackAnimatorName), !c.belly);
        ASSERT_TRUE(stepUntil([&] { return ragdoll->canMove && !ragdoll->enableBehaviour; }, 200));
        animator->setBool(ragdoll->getUpFromBellyAnimatorName, false);
        animator->setBool(ragdoll->getUpFromBackAnimatorName, false);
        step(5);
    }
}

// Sedation fells the player after its delay, keeps it asleep for the sedation time (the fallen
// timer does not run meanwhile), and the player then gets up; damage wakes one sedated until
// damaged, and a second sedation while asleep applies at once without a second fall.
TEST_F(PlayerRagdoll, SedationFellsThePlayerForItsTimeAndThenItGetsUp) {
    ragdoll->timeToGetUp = 0.5f;
    ragdoll->getUpDelay = 0.5f;
    int enters = 0;
    ragdoll->eventOnEnterRagdoll.addListener([&] { ++enters; });
    std::vector<std::string> sedation;
    life->useEventOnSedate = true;
    life->sedateStartEvent.addListener([&] { sedation.push_back("start"); });
    life->sedateEndEvent.addListener([&] { sedation.push_back("end"); });
    ragdoll->sedateCharacter(0.5f, false, 3);
    step(15);
    EXPECT_FALSE(limp()) << "the delay has not passed";
    step(20);
    ASSERT_TRUE(limp());
    EXPECT_TRUE(ragdoll->sedateActive);
    EXPECT_TRUE(life->sedateActive);
    EXPECT_EQ(ragdoll->playerState, ragdollActivator::healthState::fallen);
    const float asleep = engine::Time::time();
    ragdoll->sedateCharacter(5, false, 3);  // applies at once: the delay is skipped
    EXPECT_EQ(ragdoll->lastTimeSedated, asleep);
    step(1);
    EXPECT_EQ(enters, 1) << "no second fall";

    ASSERT_TRUE(stepUntil([&] { return !ragdoll->sedateActive; }, 400));
    EXPECT_GE(engine::Time::time() - asleep, 3.0f) << "asleep for the sedation time";
    EXPECT_TRUE(limp()) << "still lying when it wakes";
    EXPECT_FALSE(life->sedateActive);
    EXPECT_EQ(sedation, (std::vector<std::string>{"start", "start", "end"}))
        << "health hears each sedation and its end";
    ASSERT_TRUE(stepUntil([&] { return exits > 0; }, 300)) << "it gets up on its fallen timer";
    EXPECT_EQ(ragdoll->playerState, ragdollActivator::healthState::alive);

    // Asleep until damaged: time does not wake it, a hit does.
    ragdoll->sedateCharacter(0, true, 0);
    step(2);
    ASSERT_TRUE(limp());
    step(120);
    EXPECT_TRUE(ragdoll->sedateActive);
    life->setDamage(1, Vector3(0, 0, 1), hips->position(), player, player, false, false, true,
                    false, false, false, -1, -1);
    step(1);
    EXPECT_FALSE(ragdoll->sedateActive);
    EXPECT_TRUE(stepUntil([&] { return exits > 1; }, 300));
}

// Sedation asked of the health: the weak spot nearest the dart shortens the wait by its
// multiplier (never below none), and a hit on one asleep until damaged wakes it in that call.
TEST_F(PlayerRagdoll, TheNearestWeakSpotShortensTheSedationAndAHitWakesAtOnce) {
    health::weakSpot spot;
    spot.name = "Hips";
    spot.spotTransform = hips;
    spot.damageMultiplier = 2;
    life->advancedSettings.weakSpots.push_back(spot);
    life->sedateCharacter(hips->position(), 1.5f, true, true, 0);
    EXPECT_EQ(life->getCurrentSedateDuration(), 0) << "asleep until hit: no duration";
    step(2);
    ASSERT_TRUE(limp()) << "a delay of 1.5 less 2 starts the sleep at once";
    EXPECT_TRUE(life->sedateActive);
    EXPECT_TRUE(life->sedateUntilReceiveDamageState);
    life->setDamage(1, Vector3(0, 0, 1), hips->position(), player, player, false, false, true,
                    false, false, false, -1, -1);
    EXPECT_FALSE(life->sedateActive) << "woken by the hit itself";
    EXPECT_FALSE(ragdoll->sedateActive);

    // Without the weak-spot option the delay stands.
    ASSERT_TRUE(stepUntil([&] { return exits > 0; }, 400));
    life->sedateCharacter(hips->position(), 1.5f, false, false, 2);
    EXPECT_EQ(life->getCurrentSedateDuration(), 2);
    step(60);
    EXPECT_FALSE(life->sedateActive) << "still waiting out the delay";
    step(40);
    EXPECT_TRUE(life->sedateActive);
}
