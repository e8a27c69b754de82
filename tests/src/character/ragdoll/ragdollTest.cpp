// The ragdoll on real physics: a small humanoid whose eleven bones get bodies, colliders and
// joints. Going limp keeps the pose and hands over the velocity; the body falls, rests, and a
// fallen character gets up and regains control after `getUpDelay`; a dead player's death event
// waits until the body rests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/body/humanoidRagdoll.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/character/ragdoll/ragdollBuilder.h"
#include "src/combat/health/health.h"
#include "tests/support/sceneFixture.h"

using engine::Vector3;

// Drives a ragdollActivator on a small built figure and follows two states side by side:
// playerState (alive, fallen, dead) and currentState (animated, ragdolled, blendToAnim). addDummy
// makes the root, model and bones, optionally lets humanoidRagdoll::build add the physics parts,
// and points the fixture at the newest dummy. A test then steps a little so the component starts,
// causes a fall or a death, and steps on until the body rests. On the way back the body first
// blends into animation, and control returns later, after getUpDelay. The three counters record
// the ragdoll's events.
class Ragdoll : public testing_support::SceneFixture {
  protected:
    engine::SceneObject* dummy = nullptr;
    engine::SceneObject* model = nullptr;
    ragdollActivator* ragdoll = nullptr;
    int exits = 0, deaths = 0, enters = 0;

    // Takes the position in the model's space, not relative to the parent bone, so the numbers in
    // addDummy read as one upright figure. The model must be set before the first call.
    engine::Transform& bone(const char* name, engine::Transform& parent, Vector3 modelPosition) {
        engine::Transform& t = object(name, &parent).transform();
        t.setPosition(model->transform().transformPoint(modelPosition));
        return t;
    }

    void floor() {
        engine::SceneObject& f = object("Floor");
        // Half of the 1 m thickness lies below this point, which puts the top at height 0.
        f.transform().setPosition({0, -0.5f, 0});
        f.addComponent<engine::BoxCollider>(Vector3(40, 1, 40));
    }

    // A dummy standing at `position`: a capsule on its root, the model with its bones below.
    ragdollActivator& addDummy(Vector3 position, bool withRagdoll = true) {
        dummy = &object("Dummy");
        dummy->transform().setPosition(position);
        // The centre is at half the capsule's height, so the dummy's origin is at its feet.
        dummy->addComponent<engine::CapsuleCollider>(0.3f, 1.8f).setCenter({0, 0.9f, 0});
        model = &object("Model", &dummy->transform());
        engine::Transform& m = model->transform();
        engine::Transform& hips = bone("Hips", m, {0, 0.95f, 0});
        engine::Transform& spine = bone("Spine", hips, {0, 1.1f, 0});
        bone("Head", spine, {0, 1.55f, 0});
        for (const char* side : {"Left", "Right"}) {
            const float x = std::string(side) == "Left" ? -1.0f : 1.0f;
            engine::Transform& upperArm =
                bone((std::string(side) + "UpperArm").c_str(), spine, {x * 0.17f, 1.48f, 0});
            bone((std::string(side) + "LowerArm").c_str(), upperArm, {x * 0.45f, 1.48f, 0});
            engine::Transform& upperLeg =
                bone((std::string(side) + "UpperLeg").c_str(), hips, {x * 0.1f, 0.95f, 0});
            bone((std::string(side) + "LowerLeg").c_str(), upperLeg, {x * 0.1f, 0.53f, 0});
        }
        ragdoll = &dummy->addComponent<ragdollActivator>();
        // Without this step the activator has no parts to let go limp, which the tests of refused
        // falls and animated deaths rely on.
        if (withRagdoll) humanoidRagdoll::build(*ragdoll, *model);
        ragdoll->maxVelocityToGetUp = 0.1f;
        ragdoll->maxRagdollVelocity = 20;
        // With every layer in the mask, the floor is found whichever layer it is on.
        ragdoll->layer = ~0;
        // The counters belong to the fixture, not to the dummy: events of several dummies add up,
        // and a test that loops has to reset the ones it compares.
        ragdoll->eventOnExitRagdoll.addListener([this] { ++exits; });
        ragdoll->eventOnEnterRagdoll.addListener([this] { ++enters; });
        ragdoll->eventOnDeath.addListener([this] { ++deaths; });
        return *ragdoll;
    }

    // Searches the scene by name, so with two dummies it cannot choose whose bone it finds. An
    // unknown name gives null.
    engine::Transform* find(const char* name) {
        engine::SceneObject* o = engine::SceneObject::find(name);
        return o ? &o->transform() : nullptr;
    }
    // Both bones must exist, since the results are used without a null check.
    float boneDistance(const char* a, const char* b) {
        return (find(a)->position() - find(b)->position()).magnitude();
    }
};

TEST_F(Ragdoll, TheBuilderGivesTheBonesKinematicBodiesWithCollidersOff) {
    addDummy({0, 0, 0});
    // Hips, spine and head plus four limb bones on each of two sides: 3 + 2 x 4 = 11.
    ASSERT_EQ(ragdoll->rigidbodyBodyParts.size(), 11u);
    ASSERT_EQ(ragdoll->colliderBodyParts.size(), 11u);
    EXPECT_EQ(ragdoll->bodyParts.front().name, "Hips");
    EXPECT_EQ(ragdoll->rootMotion.get(), find("Hips"));
    EXPECT_EQ(ragdoll->skeleton.get(), model);
    step(2);
    EXPECT_TRUE(ragdoll->ragdollAdded);
    for (size_t i = 0; i < 11; ++i) {
        // While animated, the parts must neither fall nor collide: kinematic bodies follow the
        // bones, and enabled colliders would lie inside the character's own capsule.
        EXPECT_TRUE(ragdoll->rigidbodyBodyParts[i]->isKinematic());
        EXPECT_FALSE(ragdoll->colliderBodyParts[i]->enabled());
    }
    EXPECT_EQ(ragdoll->currentState, ragdollActivator::ragdollState::animated);
}

// A ragdoll whose parts a builder component holds: the ragdoll takes its lists from the builder
// on its first frame, in the builder's bone order, and again whenever the builder hands them over.
TEST_F(Ragdoll, TheMainListsComeFromTheBuilderInItsBoneOrder) {
    addDummy({0, 0, 0});
    auto& builder = dummy->addComponent<ragdollBuilder>();
    builder.mainRagdollActivator = ragdoll;
    // Filled from back to front, so the builder's order is the reverse of the ragdoll's. Had the
    // old order survived, Hips would still be first and the checks below would fail. The test in
    // the condition comes before the decrement, so the unsigned index covers 10 down to 0.
    for (size_t i = ragdoll->rigidbodyBodyParts.size(); i-- > 0;) {
        ragdollBuilder::boneParts& part = builder.bones.emplace_back();
        part.boneRigidbody = ragdoll->rigidbodyBodyParts[i];
        part.boneCollider = ragdoll->colliderBodyParts[i];
        // Transforms and bones are kept in step, one entry for one part.
        builder.bonesTransforms.push_back(&part.boneRigidbody->transform());
    }
    // Taken before the lists are cleared; clearing them drops references, while the body stays on
    // its bone.
    const engine::Rigidbody* last = ragdoll->rigidbodyBodyParts.back().get();
    // With the lists empty, whatever they hold after the step must have come from the builder.
    ragdoll->rigidbodyBodyParts.clear();
    ragdoll->colliderBodyParts.clear();
    ragdoll->bodyParts.clear();
    step(2);
    ASSERT_EQ(ragdoll->rigidbodyBodyParts.size(), 11u);
    EXPECT_EQ(ragdoll->rigidbodyBodyParts.front().get(), last);
    EXPECT_EQ(ragdoll->colliderBodyParts.size(), 11u);
    ASSERT_EQ(ragdoll->bodyParts.size(), 11u);
    EXPECT_EQ(ragdoll->bodyParts.back().name, "Hips");
    EXPECT_TRUE(ragdoll->ragdollAdded);
    EXPECT_TRUE(ragdoll->rigidbodyBodyParts.front()->isKinematic());

    builder.bones.pop_back();
    builder.bonesTransforms.pop_back();
    // A second hand-over replaces the lists: 10 entries remain, where appending would give 21.
    builder.updateRagdollActivatorParts();
    EXPECT_EQ(ragdoll->rigidbodyBodyParts.size(), 10u);
    EXPECT_EQ(ragdoll->colliderBodyParts.size(), 10u);
    EXPECT_EQ(ragdoll->bodyParts.size(), 10u);
    EXPECT_TRUE(log.contains("Ragdoll Activator components assigned and updated"));
}

TEST_F(Ragdoll, GoingLimpKeepsThePoseAndHandsTheVelocityToTheParts) {
    floor();
    addDummy({0, 0, 0});
    auto& root = dummy->addComponent<engine::Rigidbody>();
    root.setUseGravity(false);
    step(2);
    root.setVelocity({3.5f, 0, 0});
    // The pose is recorded right before the death and no frame runs in between, so a shift would
    // come from the switch itself and not from falling.
    const Vector3 head = find("Head")->position();
    const Vector3 leftLeg = find("LeftLowerLeg")->position();

    // A hit on the head: the head part gets the hit's velocity, the others the character's.
    ragdoll->extraForceOnRagdoll = 4;
    ragdoll->damageDirection = Vector3(0, 0, 1);
    ragdoll->die(find("Head")->position());
    EXPECT_EQ(ragdoll->playerState, ragdollActivator::healthState::dead);
    EXPECT_EQ(ragdoll->currentState, ragdollActivator::ragdollState::ragdolled);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(model->transform().parent(), nullptr) << "the body leaves the character";
    EXPECT_LT((find("Head")->position() - head).magnitude(), 1e-4f);
    EXPECT_LT((find("LeftLowerLeg")->position() - leftLeg).magnitude(), 1e-4f);
    // The root's capsule must be off, or the limp parts would start inside it and be pushed out.
    EXPECT_FALSE(dummy->getComponent<engine::CapsuleCollider>()->enabled());
    // The bodies, colliders and named parts share one index; the name at i describes the body at
    // i.
    for (size_t i = 0; i < 11; ++i) {
        engine::Rigidbody* rb = ragdoll->rigidbodyBodyParts[i].get();
        EXPECT_FALSE(rb->isKinematic());
        EXPECT_TRUE(ragdoll->colliderBodyParts[i]->enabled());
        // The head gets direction (0, 0, 1) x force 4 and none of the sideways speed. The other
        // parts get 2 m/s from the root's 3.5, so the character's speed is reduced on the way and
        // not copied.
        const Vector3 expected =
            ragdoll->bodyParts[i].name == "Head" ? Vector3(0, 0, 4) : Vector3(2, 0, 0);
        EXPECT_LT((rb->velocity() - expected).magnitude(), 1e-4f) << ragdoll->bodyParts[i].name;
    }
}

TEST_F(Ragdoll, AFallenBodyFallsRestsOnItsJointsAndGetsUpAfterItsTimer) {
    floor();
    addDummy({0, 2, 0});
    // Three waits follow one another: the time to get up from the fall, the 0.5 s blend, and the
    // delay before control returns.
    ragdoll->timeToGetUp = 1;
    ragdoll->getUpDelay = 2;
    ragdoll->ragdollToMecanimBlendTime = 0.5f;
    step(2);
    // Limb lengths are measured in the animated pose, as the reference for how far the joints
    // stretch.
    const float thigh = boneDistance("LeftUpperLeg", "LeftLowerLeg");
    const float arm = boneDistance("RightUpperArm", "RightLowerArm");
    ragdoll->pushFullCharacter(Vector3(1, 0, 0));
    EXPECT_EQ(ragdoll->playerState, ragdollActivator::healthState::fallen);
    EXPECT_FALSE(ragdoll->canMove);

    // It falls two metres and comes to rest on the floor, the limbs held by their joints.
    int frames = 0;
    // The loop ends when the ragdoll itself decides to get up; 900 frames, about 15 s, only bound
    // a body that never settles.
    while (ragdoll->currentState == ragdollActivator::ragdollState::ragdolled && frames < 900) {
        step();
        ++frames;
        // The landing jolts the knee a few centimetres out of its length at most.
        EXPECT_LT(std::fabs(boneDistance("LeftUpperLeg", "LeftLowerLeg") - thigh), 0.07f);
    }
    EXPECT_LT(frames, 900) << "the body never rested";
    EXPECT_LT(find("Hips")->position().y, 0.5f);
    EXPECT_GT(find("Hips")->position().y, 0.0f);
    // At rest the joints must be back within 1 cm, much tighter than the 7 cm allowed during the
    // landing.
    EXPECT_LT(std::fabs(boneDistance("LeftUpperLeg", "LeftLowerLeg") - thigh), 0.01f);
    EXPECT_LT(std::fabs(boneDistance("RightUpperArm", "RightLowerArm") - arm), 0.01f);
    // Height is masked out, because the root stands on the floor while the hips lie some way above
    // it.
    EXPECT_LT(
        (Vector3::scale(dummy->transform().position() - find("Hips")->position(), Vector3(1, 0, 1)))
            .magnitude(),
        0.05f)
        << "the root followed the hips";

    // The blend back to animation, then control returns after the get-up delay.
    EXPECT_EQ(ragdoll->currentState, ragdollActivator::ragdollState::blendToAnim);
    // 40 frames are about 0.67 s, enough for the 0.5 s blend but far short of the 2 s delay.
    step(40);
    EXPECT_EQ(ragdoll->currentState, ragdollActivator::ragdollState::animated);
    EXPECT_EQ(model->transform().parent(), &dummy->transform());
    EXPECT_EQ(ragdoll->playerState, ragdollActivator::healthState::alive);
    // Between blend and control the character counts as alive, yet enableBehaviour stays set and
    // the exit event is still to come.
    EXPECT_TRUE(ragdoll->enableBehaviour);
    EXPECT_FALSE(ragdoll->canMove) << "control waits for the get-up delay";
    EXPECT_EQ(exits, 0);
    // Together with the 40 frames above this makes about 2.75 s, past the 2.5 s of blend and
    // delay.
    step(125);
    EXPECT_TRUE(ragdoll->canMove);
    EXPECT_FALSE(ragdoll->enableBehaviour);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(dummy->getComponent<engine::CapsuleCollider>()->enabled());
    // Back in animation, the parts must be as the builder left them, or they would go on falling
    // or colliding.
    for (size_t i = 0; i < 11; ++i) {
        EXPECT_TRUE(ragdoll->rigidbodyBodyParts[i]->isKinematic());
        EXPECT_FALSE(ragdoll->colliderBodyParts[i]->enabled());
    }
}

TEST_F(Ragdoll, ADeadPlayersDeathEventWaitsUntilTheBodyRests) {
    addDummy({0, 30, 0});  // no floor yet: the body falls without resting
    ragdoll->timeToShowMenu = 0.5f;
    step(2);
    ragdoll->die(find("Hips")->position());
    // One second is twice timeToShowMenu, so time alone does not fire the event. The body has
    // dropped about 5 m of its 30 and is still well above the floor added next.
    step(60);
    EXPECT_EQ(deaths, 0);
    EXPECT_FALSE(ragdoll->onGround);
    floor();
    for (int i = 0; i < 900 && deaths == 0; ++i) step();
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(ragdoll->onGround);
    // Another second, in which a resting body could set the event off again.
    step(60);
    EXPECT_EQ(deaths, 1) << "the death event fires once";
    EXPECT_EQ(ragdoll->playerState, ragdollActivator::healthState::dead);
}

TEST_F(Ragdoll, FallsAreRefusedWhileDeadOrWithoutARagdoll) {
    struct Case {
        const char* name;
        bool withRagdoll;
        bool dieFirst;
    } cases[] = {{"no ragdoll", false, false}, {"already dead", true, true}};
    for (const Case& c : cases) {
        addDummy({0, 0, 0}, c.withRagdoll);
        step(2);
        if (c.dieFirst) ragdoll->die(Vector3::zero());
        // Taken after the death, because going limp has already raised the enter count once.
        const int entersBefore = enters;
        const auto stateBefore = ragdoll->playerState;
        // Both ways into a fall are tried, a push and a damage fall; neither may raise an event or
        // change the state.
        ragdoll->pushCharacter(Vector3(1, 0, 0));
        ragdoll->damageToFall();
        EXPECT_EQ(enters, entersBefore) << c.name;
        EXPECT_EQ(ragdoll->playerState, stateBefore) << c.name;
        engine::Object::destroy(dummy);
        step();
        enters = 0;
    }
}

TEST_F(Ragdoll, AnAnimatedDeathWithoutRagdollStaysOnTheAnimator) {
    addDummy({0, 0, 0}, false);
    step(2);
    // Death is still recorded in playerState; currentState stays animated because there is nothing
    // to let go limp.
    ragdoll->die(Vector3::zero());
    EXPECT_EQ(ragdoll->playerState, ragdollActivator::healthState::dead);
    EXPECT_EQ(ragdoll->currentState, ragdollActivator::ragdollState::animated);
    // With no limp body, the model is not detached from its character.
    EXPECT_EQ(model->transform().parent(), &dummy->transform());
}

TEST_F(Ragdoll, TheFallSpeedOfTheHipsIsCapped) {
    addDummy({0, 50, 0});
    ragdoll->maxRagdollVelocity = 3;
    step(2);
    ragdoll->pushCharacterWithoutForce();
    step(120);
    // The cap is applied each frame; one physics step of gravity may come on top.
    EXPECT_GT(ragdoll->hipsRigidbody->velocity().y, -3 - 9.81f * 0.021f);
}

TEST_F(Ragdoll, AOneOffGetUpTimeOfZeroLeavesTheCharacterLying) {
    floor();
    addDummy({0, 0, 0});
    step(2);
    // Zero means no timed get-up, not an immediate one: after about 5 s on the floor the character
    // still lies there.
    ragdoll->pushFullCharacterXAmountOfTime(0, Vector3::zero());
    step(300);
    EXPECT_EQ(ragdoll->playerState, ragdollActivator::healthState::fallen);
    EXPECT_EQ(ragdoll->currentState, ragdollActivator::ragdollState::ragdolled);
}

TEST_F(Ragdoll, DeathThenGetUpRestoresTheControllerAndGravity) {
    floor();
    addDummy({0, 0.02f, 0});
    auto& body = dummy->addComponent<engine::Rigidbody>();
    body.setFreezeRotation(true);
    body.setUseGravity(false);
    auto& motor = dummy->addComponent<playerController>();
    auto& gravity = dummy->addComponent<gravitySystem>();
    // Motor and gravity refer to each other; the ragdoll's changes below have to reach both.
    gravity.playerControllerManager = &motor;
    motor.gravityManager = &gravity;
    ragdoll->usedByAI = true;
    ragdoll->getUpDelay = 1;
    // Set before the first frame, so there is a tag to lose at death and to get back on revival.
    dummy->setTag("enemy");
    step(30);
    ASSERT_TRUE(motor.canMove);

    ragdoll->die(find("Hips")->position());
    // All of these are read before a frame runs, so the death must reach the motor, the gravity
    // and the tag within the call.
    EXPECT_TRUE(motor.isRagdollCurrentlyActive());
    EXPECT_FALSE(motor.canRagdollMove);
    EXPECT_TRUE(motor.isDead);
    EXPECT_FALSE(motor.canMove);
    EXPECT_FALSE(motor.headTrackCanBeUsed);
    EXPECT_TRUE(gravity.dead);
    EXPECT_EQ(dummy->tag(), "Untagged") << "a computer-run character's tag";
    // Two seconds of lying: a dead character does not get up by itself, so the ragdoll waits for
    // the explicit call.
    step(120);

    // Revival: the blend back, then control after the get-up delay.
    ragdoll->getUp();
    EXPECT_EQ(ragdoll->currentState, ragdollActivator::ragdollState::blendToAnim);
    step(40);
    EXPECT_EQ(ragdoll->playerState, ragdollActivator::healthState::alive);
    // The ragdoll's state turns alive with the end of the blend, the motor's only with the return
    // of control. Code that asks the motor still sees a dead character in between.
    EXPECT_TRUE(motor.isDead) << "still getting up";
    step(70);
    EXPECT_FALSE(motor.isDead);
    EXPECT_TRUE(motor.canMove);
    EXPECT_TRUE(motor.canRagdollMove);
    EXPECT_FALSE(motor.isRagdollCurrentlyActive());
    EXPECT_TRUE(motor.headTrackCanBeUsed);
    EXPECT_FALSE(gravity.dead);
    EXPECT_EQ(exits, 1);
    // The tag from before the death comes back, not a default one.
    EXPECT_EQ(dummy->tag(), "enemy");
    // The character stands where its body lay, on the floor.
    EXPECT_NEAR(dummy->transform().position().y, 0, 0.1f);
}

// Death by damage hands over to the ragdoll: the killing hit's announcements come first, then
// the body goes limp, falls, rests, and the death event fires once.
TEST_F(Ragdoll, AKillingHitMakesTheBodyGoLimpFallAndRestWithOneDeathEvent) {
    floor();
    addDummy({0, 1.5f, 0});
    ragdoll->timeToShowMenu = 0.5f;
    health& h = dummy->addComponent<health>();
    h.advancedSettings.haveRagdoll = true;
    h.useEventWithAttackerOnDeath = true;
    std::vector<std::string> order;
    h.eventWithAttackerOnDeath.addListener(
        [&](engine::SceneObject*) { order.push_back("attacker"); });
    h.deadFuncionCall.addListener([&] { order.push_back("dead"); });
    ragdoll->eventOnEnterRagdoll.addListener([&] { order.push_back("ragdoll"); });
    step(2);
    // No reference was assigned by the test; it is filled in by the time the first frames have
    // run.
    ASSERT_EQ(h.ragdollManager.get(), ragdoll) << "the health finds the character's ragdoll";

    engine::SceneObject& attacker = object("Attacker");
    const Vector3 head = find("Head")->position();
    // 250 is well over a full health of 100, so a single hit kills.
    h.setDamage(250, Vector3(0, 0, 1), head, &attacker, &attacker, false, false, true, false, false,
                false, -1, -1);
    EXPECT_TRUE(h.isDead());
    // The order is complete before the next frame: listeners of the first two events still find
    // the character upright, since the ragdoll enters last.
    EXPECT_EQ(order, (std::vector<std::string>{"attacker", "dead", "ragdoll"}));
    EXPECT_EQ(ragdoll->playerState, ragdollActivator::healthState::dead);
    EXPECT_EQ(ragdoll->currentState, ragdollActivator::ragdollState::ragdolled);
    // The hit was passed as (0, 0, 1), so the direction is reversed on its way to the ragdoll.
    EXPECT_EQ(ragdoll->damageDirection, Vector3(0, 0, -1));
    EXPECT_FALSE(ragdoll->rigidbodyBodyParts.front()->isKinematic());

    for (int i = 0; i < 900 && deaths == 0; ++i) step();
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(ragdoll->onGround);
    EXPECT_LT(find("Hips")->position().y, 0.5f) << "the body fell to the floor";
    // Matches the 0.1 that addDummy sets for maxVelocityToGetUp.
    EXPECT_LT(ragdoll->hipsRigidbody->velocity().magnitude(), 0.1f);
    // Lying still, the parts fall asleep within a few seconds (when exactly depends on the last
    // bits of the solver's arithmetic, which differ between processors).
    const auto asleep = [&] {
        for (const auto& part : ragdoll->rigidbodyBodyParts)
            if (!part->isSleeping()) return false;
        return true;
    };
    // Ends as soon as the last part sleeps; the 300 frames are a bound, not an expected time.
    for (int i = 0; i < 300 && !asleep(); ++i) step();
    EXPECT_TRUE(asleep());
    // Further hits on the dead body announce nothing and never die again.
    h.setDamage(50, Vector3(0, 0, 1), head, &attacker, &attacker, true, false, true, false, false,
                false, -1, -1);
    step(120);
    EXPECT_EQ(deaths, 1);
    // Still the three entries of the first death, so the later hit added none.
    EXPECT_EQ(order.size(), 3u);
}

// Every way back from a death by damage goes through the ragdoll's get-up: the body blends
// back into animation, the health is full again, and control returns once.
TEST_F(Ragdoll, EveryRevivalOfADeadCharacterGoesThroughTheGetUp) {
    // Plain function pointers are enough, because the lambdas capture nothing and get what they
    // need as arguments.
    struct Case {
        const char* name;
        void (*revive)(health&, ragdollActivator&);
    } cases[] = {
        {"health resurrects", [](health& h, ragdollActivator&) { h.resurrect(); }},
        {"ragdoll gets up", [](health&, ragdollActivator& r) { r.getUp(); }},
        {"revival request", [](health&, ragdollActivator& r) { r.setcheckToGetUpState(); }},
    };
    floor();
    for (const Case& c : cases) {
        // The counter outlives the round, while a new dummy with its own listener is made each
        // time.
        exits = 0;
        addDummy({0, 0, 0});
        ragdoll->getUpDelay = 1;
        health& h = dummy->addComponent<health>();
        h.advancedSettings.haveRagdoll = true;
        int resurrections = 0;
        // The listener refers to a local of this round, so the dummy has to be destroyed before
        // the round ends.
        h.resurrectFunctionCall.addListener([&] { ++resurrections; });
        step(2);
        h.killCharacter();
        step(120);
        ASSERT_EQ(ragdoll->currentState, ragdollActivator::ragdollState::ragdolled) << c.name;

        c.revive(h, *ragdoll);
        // Health is back at once, before the body has moved: a revived character is no longer dead
        // while still lying down.
        EXPECT_FALSE(h.isDead()) << c.name;
        EXPECT_EQ(h.healthAmount, 100) << c.name;
        // Health and ragdoll can each start the revival and must inform the other, so a count of 2
        // would mean the call came back round. It is checked again after the get-up, when a late
        // second revival would show.
        EXPECT_EQ(resurrections, 1) << c.name;
        // Waits for the blend to finish, with about 2 s as the bound, so the default blend time
        // need not be known here.
        for (int i = 0;
             i < 120 && ragdoll->currentState != ragdollActivator::ragdollState::animated; ++i)
            step();
        EXPECT_EQ(ragdoll->currentState, ragdollActivator::ragdollState::animated) << c.name;
        EXPECT_EQ(ragdoll->playerState, ragdollActivator::healthState::alive) << c.name;
        EXPECT_EQ(model->transform().parent(), &dummy->transform()) << c.name;
        // About 1.17 s, just past the get-up delay of 1 s.
        step(70);
        EXPECT_TRUE(ragdoll->canMove) << c.name;
        EXPECT_EQ(exits, 1) << c.name;
        EXPECT_EQ(resurrections, 1) << c.name << ": the get-up revives once";
        EXPECT_TRUE(ragdoll->rigidbodyBodyParts.front()->isKinematic()) << c.name;
        engine::Object::destroy(dummy);
        engine::Object::destroy(model);
        step();
    }
}

// A ragdoll-type death on a body without ragdoll parts plays on the animator; getting up must
// still stand the character up and give control back.
TEST_F(Ragdoll, ACharacterWithoutRagdollPartsGetsUpFromItsAnimatedDeath) {
    addDummy({0, 0, 0}, false);
    ragdoll->getUpDelay = 1;
    health& h = dummy->addComponent<health>();
    h.advancedSettings.haveRagdoll = true;
    step(2);
    h.killCharacter();
    EXPECT_EQ(ragdoll->playerState, ragdollActivator::healthState::dead);
    // Control is lost even though nothing went limp.
    EXPECT_FALSE(ragdoll->canMove);
    h.resurrect();
    // There is no limp body to blend back, so the character is alive at once; control still waits
    // for the delay of 1 s.
    EXPECT_EQ(ragdoll->playerState, ragdollActivator::healthState::alive);
    step(70);
    EXPECT_TRUE(ragdoll->canMove);
    EXPECT_EQ(exits, 1);
}

// An extra ragdoll in use takes the fall: its parts go limp while the main ones stay animated.
// Adding under a known name refills that entry, and an empty name selects the main ragdoll.
TEST_F(Ragdoll, AnExtraRagdollInUseTakesTheFallWhileTheMainOneStaysAnimated) {
    floor();
    ragdollActivator& main = addDummy({0, 0, 0});
    ragdollActivator& spare = addDummy({3, 0, 0});
    // The fixture's model now belongs to the second dummy. It is kept along with the two
    // references, because main and spare can no longer be told apart through the fixture.
    engine::SceneObject* spareModel = model;
    step(2);
    engine::Transform* spareHips = spare.rootMotion.get();
    ASSERT_NE(spareHips, nullptr);
    // The second pass uses the same name, so it must refill the entry: one entry remains and its
    // parts are not doubled.
    for (int i = 0; i < 2; ++i)
        main.addNewExtraRagdollInfo(spareModel, "Spare", spare.getBodyPartsTransformList(),
                                    spare.rigidbodyBodyParts, spare.colliderBodyParts, spareHips, 0,
                                    false);
    ASSERT_EQ(main.extraRagdollsInfoList.size(), 1u);
    EXPECT_EQ(main.extraRagdollsInfoList[0].bodyParts.size(), spare.bodyParts.size());

    main.setCurrentRagdollInfo("Spare");
    EXPECT_TRUE(main.usingExtraRagdollActive);
    EXPECT_TRUE(main.extraRagdollsInfoList[0].isCurrentRagdoll);
    // From here the getters answer for the extra ragdoll, while the public lists go on holding the
    // main parts.
    EXPECT_EQ(main.getRootMotion(), spareHips);
    EXPECT_EQ(main.getBodyRigidbodyList().front().get(), spare.rigidbodyBodyParts.front().get());

    main.pushCharacterWithoutForce();
    ASSERT_TRUE(main.isRagdollActive());
    // The spare's own activator was never asked to fall; its parts are let go by the main one.
    for (const auto& body : spare.rigidbodyBodyParts) EXPECT_FALSE(body->isKinematic());
    // A fall that touched both sets would leave the main parts loose under an animated character.
    for (const auto& body : main.rigidbodyBodyParts) EXPECT_TRUE(body->isKinematic());
    for (const auto& collider : main.colliderBodyParts) EXPECT_FALSE(collider->enabled());

    main.setCurrentRagdollInfo("");
    EXPECT_FALSE(main.usingExtraRagdollActive);
    EXPECT_FALSE(main.extraRagdollsInfoList[0].isCurrentRagdoll);
    EXPECT_EQ(main.getBodyRigidbodyList().front().get(), main.rigidbodyBodyParts.front().get());
    main.setCurrentRagdollInfo("Nobody");
    EXPECT_FALSE(main.usingExtraRagdollActive) << "an unknown name keeps the main ragdoll";
}

// A character can start the scene lying: 0.3 s in it falls without force and, with its get-up
// paused, stays down past its timer until the pause is lifted. One that starts asleep for a time
// gets up once its sleep has run out.
TEST_F(Ragdoll, ACharacterStartsTheSceneLyingOrAsleep) {
    floor();
    // References are kept, since the second addDummy redirects the fixture's pointers.
    ragdollActivator& lying = addDummy({0, 0, 0});
    // Start settings have to be in place before the first step, when the component reads them.
    lying.setRagdollStateOnStart = true;
    lying.pauseGetUpStateOnRagdollOnStart = true;
    lying.timeToGetUp = 0.5f;
    ragdollActivator& asleep = addDummy({3, 0, 0});
    asleep.setSleepStateOnStart = true;
    asleep.useDurationForSleepStateOnStart = true;
    asleep.durationForSleepStateOnStart = 1;
    asleep.timeToGetUp = 0.5f;
    // 12 frames are 0.2 s, before the fall at 0.3 s; the next 12 bring it to 0.4 s, just after.
    step(12);
    EXPECT_FALSE(lying.isRagdollActive());
    EXPECT_FALSE(asleep.isRagdollActive());
    step(12);
    ASSERT_TRUE(lying.isRagdollActive());
    EXPECT_EQ(lying.playerState, ragdollActivator::healthState::fallen);
    EXPECT_TRUE(lying.checkGetUpPaused);
    ASSERT_TRUE(asleep.isRagdollActive());
    EXPECT_TRUE(asleep.sedateActive);

    // Five seconds cover the 1 s of sleep as well as both 0.5 s get-up timers, so it is the pause
    // that keeps the first one down.
    step(300);
    EXPECT_TRUE(lying.isRagdollActive()) << "its get-up is paused";
    EXPECT_FALSE(asleep.sedateActive);
    EXPECT_EQ(asleep.playerState, ragdollActivator::healthState::alive) << "awake and up";
    // The timer has long run out, so lifting the pause is all the get-up still needs.
    lying.setCheckGetUpPausedState(false);
    for (int i = 0; i < 300 && lying.isRagdollActive(); ++i) step();
    EXPECT_FALSE(lying.isRagdollActive());
}
