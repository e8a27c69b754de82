// The falling platform (time on it adding up, the fall, lying still, the flight back) and the
// one-way platform (passing from below until above, dropping through from above by the crouch and
// down-input rules, only the entering character's entry changed).
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "src/devices/platforms/fallingPlatform.h"
#include "src/devices/platforms/oneWayPlatformSystem.h"
#include "tests/src/devices/devicesScene.h"

namespace {

// Sets up a platform held 3 m above a ground slab and lets the tests call its collision callbacks
// by hand. The player does not have to stand on it, so the time on it is exactly the frames
// between enter and exit.
class FallingPlatforms : public DevicesScene {
  protected:
    fallingPlatform* platform = nullptr;
    engine::Rigidbody* body = nullptr;
    // Only its collider is filled in. The same object serves for each enter and exit, so the
    // platform sees one and the same visitor.
    engine::Collision touch;

    void build() {
        SceneObject& ground = object("Ground");
        // The slab is 1 m thick with its centre at -0.5, so its top lies at y = 0. The platform,
        // 0.2 m thick, comes to rest with its centre near 0.1.
        ground.transform().setPosition(Vector3(0, -0.5f, 20));
        ground.addComponent<engine::BoxCollider>(Vector3(20, 1, 20));
        SceneObject& o = object("Falling Platform");
        o.transform().setPosition(Vector3(0, 3, 20));
        o.addComponent<engine::BoxCollider>(Vector3(2, 0.2f, 2));
        body = &o.addComponent<engine::Rigidbody>();
        // Kinematic holds the platform in the air until it falls. The tests read this flag to tell
        // falling from being held.
        body->setIsKinematic(true);
        platform = &o.addComponent<fallingPlatform>();
        platform->fallInTime = true;
        platform->fallDelay = 2;
        platform->timeToBackInPosition = 1;
        platform->movementSpeed = 4;
        touch.collider = player->getComponent<Collider>();
        step();
    }
};

TEST_F(FallingPlatforms, TimeOnItAddsUpThenItFallsLiesStillAndFliesBack) {
    build();
    platform->onCollisionEnter(touch);
    step(90);  // 1.5 s on it
    platform->onCollisionExit(touch);
    step(60);  // off for a second: the time is kept
    EXPECT_FALSE(platform->platformFallen);
    // Only the 90 frames of contact count, not the 60 after the exit. The tolerance of 0.05 s
    // allows for three frames.
    EXPECT_NEAR(platform->timeOnPlatform, 1.5f, 0.05f);
    platform->onCollisionEnter(touch);
    step(33);  // 0.55 s more passes 2 s
    EXPECT_TRUE(platform->platformFallen);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FALSE(platform->inside);

    // It falls onto the ground, lies still for a second, then flies back and holds again.
    float lowest = 3;
    int frames = 0;
    // The limit of 400 frames ends the loop even if the platform does not start back; the check
    // after it then fails instead of the test hanging.
    for (; frames < 400 && !platform->movePlatformToPosition; ++frames) {
        step();
        lowest = std::min(lowest, body->transform().position().y);
    }
    EXPECT_TRUE(platform->movePlatformToPosition);
    EXPECT_LT(lowest, 0.2f);
    // A lower bound: 60 frames for the second of lying still and at least 30 for the fall. Turning
    // back straight after landing would stay below it.
    EXPECT_GT(frames, 60 + 30);  // a fall of about half a second, then a second of lying still
    EXPECT_TRUE(body->isKinematic());
    // Two seconds for a flight back of about 2.9 m, which takes some 0.73 s at a steady 4 m/s.
    step(120);
    EXPECT_FALSE(platform->movePlatformToPosition);
    EXPECT_NEAR(Vector3::distance(body->transform().position(), Vector3(0, 3, 20)), 0, 0.011f);
}

TEST_F(FallingPlatforms, WithTheFirstTouchKeptTheCountdownGoesOnAfterTheJumpOff) {
    build();
    // Both switches are on to show which one wins: the exit would reset the time, but the kept
    // first contact lets the countdown run on.
    platform->keepFallCheckOnFirstContact = true;
    platform->resetDelayInExit = true;
    platform->onCollisionEnter(touch);
    step(2);
    platform->onCollisionExit(touch);
    // Contact lasted two frames. With these 130 the countdown reaches 132 frames, or 2.2 s, past
    // the delay of 2 s.
    step(130);
    EXPECT_TRUE(platform->platformFallen);
}

// The platform gets a solid box but no trigger volume, so the tests call onTriggerEnter and
// onTriggerExit themselves. Its centre is at y = 2 and it is 0.2 m thick: 2.1 is its top, and 0 is
// well below it.
class OneWayPlatforms : public DevicesScene {
  protected:
    oneWayPlatformSystem* oneWay = nullptr;
    Collider* platformCollider = nullptr;
    Collider* playerCollider = nullptr;

    void build() {
        SceneObject& o = object("One Way Platform");
        o.transform().setPosition(Vector3(0, 2, 10));
        platformCollider = &o.addComponent<engine::BoxCollider>(Vector3(3, 0.2f, 3));
        oneWay = &o.addComponent<oneWayPlatformSystem>();
        oneWay->tagToCheck = {"Player"};
        oneWay->ignoreCollisionOnBottom = true;
        oneWay->ignoreCollisionOnTop = true;
        oneWay->platformCollider = platformCollider;
        oneWay->platformTransform = &o.transform();
        playerCollider = player->getComponent<Collider>();
        motor->mainCollider = playerCollider;
        step();
    }
    // Asks the physics engine about this pair of colliders, so the tests check whether the
    // character can really pass and not just what the component has noted.
    bool ignoring() const {
        return engine::Physics::getIgnoreCollision(*platformCollider, *playerCollider);
    }
};

TEST_F(OneWayPlatforms, FromBelowTheCharacterPassesUntilItIsAbove) {
    build();
    player->transform().setPosition(Vector3(0, 0, 10));
    oneWay->onTriggerEnter(*playerCollider);
    EXPECT_TRUE(ignoring());
    step();
    EXPECT_TRUE(ignoring());
    // 0.2 m above the top at 2.1, so the character counts as above and the pair has to collide
    // again.
    player->transform().setPosition(Vector3(0, 2.3f, 10));
    step();
    EXPECT_FALSE(ignoring());  // lands on top
    EXPECT_FALSE(oneWay->passengersInfoList[0].ignoringPlayerColliderFromBottom);
    oneWay->onTriggerExit(*playerCollider);
    EXPECT_TRUE(oneWay->passengersInfoList.empty());
    EXPECT_FALSE(oneWay->playerFound);
}

TEST_F(OneWayPlatforms, TheDropThroughFollowsTheCrouchAndDownInputRules) {
    build();
    struct Case {
        const char* name;
        bool needsCrouch, onlyCrouch, onlyDown;
        bool down, crouching;
        bool drops;
    };
    // Without the crouch rule, down alone drops the character and crouching alone does not. With
    // it both are needed, unless one of the shortcuts accepts a single input. Rows 3 and 7 differ
    // only in onlyDown, and rows 5 and 6 only in onlyCrouch, so each pair isolates one switch.
    const Case cases[] = {
        {"down alone, no crouch needed", false, false, false, true, false, true},
        {"crouching alone, no rule for it", false, false, false, false, true, false},
        {"down alone, crouch needed", true, false, false, true, false, false},
        {"down while crouching, crouch needed", true, false, false, true, true, true},
        {"crouching alone, crouch needed", true, false, false, false, true, false},
        {"crouching alone, crouch is enough", true, true, false, false, true, true},
        {"down alone, down is enough", true, false, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        oneWay->playerNeedsToCrouchToIgnore = c.needsCrouch;
        oneWay->useOnlyCrouchToIgnore = c.onlyCrouch;
        oneWay->useOnlyMoveInputDownToIgnore = c.onlyDown;
        // Exactly the height of the top, 2 + 0.1, which has to count as above; otherwise the rule
        // from below would let the character through whatever the inputs are.
        player->transform().setPosition(Vector3(0, 2.1f, 10));
        motor->axisValues = Vector2(0, c.down ? -1.0f : 0.0f);
        motor->crouching = c.crouching;
        oneWay->onTriggerEnter(*playerCollider);
        step();
        EXPECT_EQ(ignoring(), c.drops);
        EXPECT_EQ(motor->checkOnGroundStatePaused, c.drops);
        // Leaving restores the collision and the ground check, so that the next case starts
        // without anything left over from this one.
        oneWay->onTriggerExit(*playerCollider);
        EXPECT_FALSE(ignoring());
        EXPECT_FALSE(motor->checkOnGroundStatePaused);
    }
}

TEST_F(OneWayPlatforms, TheRuleFromBelowIsAppliedToTheCharacterThatCameIn) {
    build();
    SceneObject& ally = object("Ally");
    // The platform takes characters by tag, and its list holds just "Player", so the ally needs
    // the same tag to be let in.
    ally.setTag("Player");
    Collider& allyCollider = ally.addComponent<engine::CapsuleCollider>(0.3f, 1.8f);
    // The controller is switched off but still holds the ally's main collider, as the player's
    // controller does in build().
    ally.addComponent<playerController>().setEnabled(false);
    ally.getComponent<playerController>()->mainCollider = &allyCollider;
    ally.transform().setPosition(Vector3(1, 2.3f, 10));  // above
    player->transform().setPosition(Vector3(0, 0, 10));  // below
    oneWay->onTriggerEnter(*playerCollider);
    oneWay->onTriggerEnter(allyCollider);
    // The player comes in again (listed first): its entry, not the ally's, is changed.
    oneWay->passengersInfoList[0].ignoringPlayerColliderFromBottom = false;
    oneWay->onTriggerEnter(*playerCollider);
    EXPECT_TRUE(oneWay->passengersInfoList[0].ignoringPlayerColliderFromBottom);
    EXPECT_FALSE(oneWay->passengersInfoList[1].ignoringPlayerColliderFromBottom);
    EXPECT_FALSE(engine::Physics::getIgnoreCollision(*platformCollider, allyCollider));
}

}  // namespace
