// Rope climbing and its triggers: drawn onto the rope, climbing up and down, the ends, the
// faster climb, the jump toward a matching rope, the action ID a trigger lends, and the portable
// rope that fits itself between ground and ceiling.
#include <gtest/gtest.h>

#include "src/character/playerComponentsManager.h"
#include "src/locomotion/ropesAndLadders/climbRopeSystem.h"
#include "src/locomotion/ropesAndLadders/climbRopeTriggerMatchSystem.h"
#include "src/locomotion/ropesAndLadders/climbRopeTriggerSystem.h"
#include "src/locomotion/ropesAndLadders/portableClimbRopeTriggerSystem.h"
#include "tests/src/character/motorScene.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Rope tests call the triggers' handlers directly instead of waiting for physics contacts, so each
// entry and exit happens at a known step. The tests that need a climber call build(); the portable
// rope tests set up their own scene.
class Rope : public MotorScene {
  protected:
    climbRopeSystem* rope = nullptr;
    climbRopeTriggerSystem* trigger = nullptr;

    // A vertical rope at (0, 0.5, 0.6) .. (0, 8, 0.6), a character on the floor before it.
    climbRopeTriggerSystem& addRope(const char* name, Vector3 base) {
        engine::SceneObject& ropeObject = object(name);
        ropeObject.transform().setPosition(base);
        auto& t = ropeObject.addComponent<climbRopeTriggerSystem>();
        t.tagToCheck = "Player";
        t.bottomTransform = &object("Bottom", &ropeObject.transform()).transform();
        t.topTransform = &object("Top", &ropeObject.transform()).transform();
        // The ends are children of the rope object but are placed in world coordinates, so the
        // base is added to each. With the base (0, 0, 0.6) they lie at heights 0.5 and 8.
        t.bottomTransform->setPosition(base + Vector3(0, 0.5f, 0));
        t.topTransform->setPosition(base + Vector3(0, 8, 0));
        return t;
    }
    void build() {
        addFloor();
        addCharacter({0, 0, 0}, false);
        character->setTag("Player");
        rope = &character->addComponent<climbRopeSystem>();
        rope->mainPlayerController = motor;
        rope->endOfSurfaceTopImpulse = Vector3(0, 2, 3);
        rope->impulseOnJump = Vector3(0, 4, -5);
        auto& registry = character->addComponent<playerComponentsManager>();
        // The trigger is handed nothing but the character's collider, so the climbing system is
        // registered on the character, where the trigger can get at it.
        registry.climbRopeExternaControllerBehavior = rope;
        trigger = &addRope("Rope", {0, 0, 0.6f});
        step(2);
    }
    // Takes either kind of trigger through the common base class and picks the handler by its real
    // type; an object of neither type is ignored.
    void touch(engine::Behaviour& t, bool isEnter) {
        engine::Collider& capsule = *character->getComponent<engine::Collider>();
        if (auto* r = dynamic_cast<climbRopeTriggerSystem*>(&t))
            r->checkTriggerInfo(capsule, isEnter);
        if (auto* m = dynamic_cast<climbRopeTriggerMatchSystem*>(&t))
            m->checkTriggerInfo(capsule, isEnter);
    }
    // Sets the smoothed and the raw axis together so they cannot disagree. The input stays held
    // until the next call.
    void climb(float vertical) {
        motor->unroutedMovementAxis = motor->unroutedRawMovementAxis = Vector2(0, vertical);
    }
    Vector3 worldPosition() const { return character->transform().position(); }
};

TEST_F(Rope, EnteringDrawsTheCharacterOntoTheRopeAndItClimbs) {
    build();
    touch(*trigger, true);
    ASSERT_TRUE(rope->movementSystemActive);
    EXPECT_EQ(motor->getCurrentExternalControllerBehavior(), rope);
    EXPECT_EQ(character->transform().parent(), &trigger->transform());
    // The climb is measured only after the character has been drawn onto the rope, so that the
    // pull does not count as climbing.
    step(40);
    EXPECT_FALSE(rope->adjustingPlayerToMovement);
    EXPECT_NEAR(worldPosition().z, 0.6f, 0.01f);
    climb(1);
    const float y = worldPosition().y;
    step(60);  // 5 m/s for a second
    EXPECT_NEAR(worldPosition().y - y, 5, 0.1f);
}

// Aiming in third person scales the climbing speed: 0 holds the character on the spot, 0.5
// climbs at half the pace.
class RopeAim : public Rope, public testing::WithParamInterface<float> {};

TEST_P(RopeAim, AimingScalesTheClimbingSpeed) {
    build();
    rope->speedOnAimMultiplier = GetParam();
    touch(*trigger, true);
    step(40);
    motor->enableOrDisableAimingInThirdPerson(true);
    climb(1);
    // One step with the aim and the input both in force before the start height is read. Over the
    // next 60 steps, 0.5 gives 2.5 m and 0 gives none.
    step(1);
    const float y = worldPosition().y;
    step(60);  // 5 m/s for a second, times the multiplier
    EXPECT_NEAR(worldPosition().y - y, 5 * GetParam(), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Multipliers, RopeAim, testing::Values(0.0f, 0.5f));

// Held up near the top the character stays on the rope; with the stop option it is thrown off.
TEST_F(Rope, TheTopStopsTheClimbOrThrowsOff) {
    build();
    touch(*trigger, true);
    step(40);
    climb(1);
    // 150 steps are 2.5 s, enough for 12.5 m at 5 m/s, while the rope is 7.5 m long. The character
    // therefore reaches the top with the input still held up.
    step(150);
    EXPECT_TRUE(rope->movementSystemActive);
    EXPECT_NEAR(worldPosition().y, 8, rope->minDistanceToReachTopOrBottom + 0.1f);
    // Switched on while the character already waits at the top with the input held, so the climb
    // ends within two steps. The 2 checked below is the upward part of endOfSurfaceTopImpulse from
    // build().
    rope->stopClimbOnTopReached = true;
    step(2);
    EXPECT_FALSE(rope->movementSystemActive);
    EXPECT_NEAR(motor->velocityChange.y, 2, 1e-3f);
}

TEST_F(Rope, RunningClimbsDownFasterAndTheMultiplierInverts) {
    build();
    touch(*trigger, true);
    step(40);
    climb(1);
    // Climbs about 5 m first, to leave room for the fast way down: the two steps at 15 m/s take
    // 0.5 m and the twelve measured ones 3 m.
    step(60);
    motor->noAnimatorCanRunBackwards = true;
    motor->running = true;
    climb(-1);
    step(2);
    EXPECT_TRUE(rope->turboActive);
    const float y = worldPosition().y;
    step(12);  // 0.2 s at 15 m/s
    // One step at 15 m/s covers 0.25 m, so the tolerance allows for being one step out.
    EXPECT_NEAR(y - worldPosition().y, 3, 0.35f);
    motor->running = false;
    // Input up times -1 counts as down, so the character moves down although the axis is positive.
    rope->movementDirectionMultiplier = -1;
    climb(1);
    step(2);
    EXPECT_TRUE(rope->movingDown);
}

TEST_F(Rope, LeavingTheTriggerRestoresTheActionIDAndTheAvoidListRefuses) {
    build();
    trigger->setNewClimbActionID = true;
    trigger->newClimbActionID = 42;
    touch(*trigger, true);
    EXPECT_EQ(rope->actionID, 42);
    touch(*trigger, false);
    EXPECT_FALSE(rope->movementSystemActive);
    // The ID the system had before the trigger lent it 42; build() sets none, so this is its
    // default.
    EXPECT_EQ(rope->actionID, 8632946);
    // Unlike the balance beam, where the character stays a child of the trigger on leaving, the
    // rope lets go of its parent.
    EXPECT_EQ(character->transform().parent(), nullptr);
    // The list refuses a behaviour by name. The same trigger let the character on earlier in this
    // test, so the refusal comes from the list alone.
    motor->setAvoidListOfExternalControllerStatesActiveState(true, {"Climb Rope"});
    touch(*trigger, true);
    EXPECT_FALSE(rope->movementSystemActive);
}

// A rope without its ends is not climbed (the character would be drawn to nowhere).
TEST_F(Rope, ARopeWithoutEndsIsRefusedWithAWarning) {
    build();
    trigger->topTransform = nullptr;
    touch(*trigger, true);
    EXPECT_FALSE(rope->movementSystemActive);
    EXPECT_TRUE(log.contains("Climb rope has no top or bottom end, not starting"));
    // The refusal has to come before the motor is taken over; otherwise the character would be
    // left under a behaviour that never moves it.
    EXPECT_EQ(motor->getCurrentExternalControllerBehavior(), nullptr);
}

// The jump aims at a matching rope behind the character, never at its own rope's match.
TEST_F(Rope, JumpAimsAtTheMatchingRopeBehind) {
    build();
    climbRopeTriggerSystem& other = addRope("Other Rope", {3, 0, -3});
    auto& ownMatch = object("Own Match").addComponent<climbRopeTriggerMatchSystem>();
    ownMatch.tagToCheck = "Player";
    ownMatch.mainClimbRopeTriggerSystem = trigger;
    // Straight behind the character, so by direction alone it would be the better target. It is
    // passed over because it belongs to the rope being climbed.
    ownMatch.transform().setPosition({0, 2, -3});
    auto& match = object("Match").addComponent<climbRopeTriggerMatchSystem>();
    match.tagToCheck = "Player";
    match.mainClimbRopeTriggerSystem = &other;
    // Seen from the rope at z = 0.6, this match lies 3 m to the side and 3.6 m back, about 40
    // degrees off straight behind.
    match.transform().setPosition({3, 2, -3});
    rope->checkClimbRopeTriggerMatchSystemListOnJump = true;
    rope->minAngleWithClimbRopeTriggerMatchSystem = 60;
    touch(*trigger, true);
    touch(ownMatch, true);
    touch(match, true);
    touch(match, true);
    // Entering the same match twice adds it once. The climbed rope's own match is listed too, so
    // it is left out when the jump picks its target, not on entry.
    EXPECT_EQ(rope->climbRopeTriggerMatchSystemList.size(), 2u);
    step(40);
    climb(1);
    step(20);
    climb(0);
    // Without this flag the jump request would not reach the rope, as with the other modes.
    rope->externalControllerJumpEnabled = true;
    motor->setJumpActive(false);
    EXPECT_FALSE(rope->movementSystemActive);
    // Facing the other rope, pushed along the line from it toward the body and then by -5.
    const Vector3 toward = Vector3(3, 0, -3.6f).normalized();
    EXPECT_NEAR(Vector3::dot(rope->currentDirectionToRotatePlayer, toward), 1, 1e-3f);
    step(2);
    // Height is dropped because the jump also pushes up by 4, which would tilt the direction
    // compared here.
    const Vector3 flat(body->velocity().x, 0, body->velocity().z);
    EXPECT_GT(Vector3::dot(flat.normalized(), toward), 0.99f);
}

TEST_F(Rope, PortableRopeNearTheGroundHangsFromTheCeiling) {
    addFloor();
    engine::SceneObject& ceiling = object("Ceiling");
    ceiling.addComponent<engine::BoxCollider>(Vector3(10, 1, 10));
    // The box is 1 m thick and centred at 10.5, so its underside is at 10.
    ceiling.transform().setPosition({0, 10.5f, 0});
    climbRopeTriggerSystem& t = addRope("Rope", {0, 0, 0});
    engine::SceneObject& anchor = object("Anchor");
    anchor.transform().setPosition({0, 2, 0});
    auto& portable = anchor.addComponent<portableClimbRopeTriggerSystem>();
    portable.useDownRaycastDirection = true;
    portable.raycastLayermask = ~0;
    portable.maxRaycastDistance = 20;
    portable.mainClimbRopeTriggerSystem = &t;
    portable.ropePivotTransform = &object("Pivot", &anchor.transform()).transform();
    step(1);
    portable.activateClimbRopeTrigger();
    EXPECT_NEAR(t.topTransform->position().y, 10 - 2, 1e-3f);
    EXPECT_NEAR(t.bottomTransform->position().y, 0.5f, 1e-3f);
    // The 10 m from floor to ceiling plus margins of 0.1 and 0.5 give 10.6; the scale is negative
    // because the pivot stretches the opposite way along its z axis.
    EXPECT_NEAR(portable.ropePivotTransform->localScale().z, -(10 + 0.1f + 0.5f), 1e-3f);
}

TEST_F(Rope, PortableRopeOnASteepSupportDestroysItself) {
    engine::SceneObject& slope = object("Slope");
    slope.addComponent<engine::BoxCollider>(Vector3(4, 1, 4));
    slope.transform().setPosition({0, -0.5f, 0});
    // Tilted by 40 degrees, above the limit of 30 set below, while its surface still lies under
    // the anchor and within the 5 m cast.
    slope.transform().setRotation(engine::Quaternion::euler(40, 0, 0));
    climbRopeTriggerSystem& t = addRope("Rope", {0, 0, 0});
    engine::SceneObject& anchor = object("Anchor");
    anchor.transform().setPosition({0, 0.6f, 0});
    auto& portable = anchor.addComponent<portableClimbRopeTriggerSystem>();
    portable.raycastLayermask = ~0;
    portable.maxRaycastDistance = 5;
    portable.checkSurfaceLayer = true;
    portable.raycastRadius = 2;
    portable.checkSurfaceInclination = true;
    portable.maxSurfaceInclination = 30;
    portable.mainClimbRopeTriggerSystem = &t;
    // A Ref does not keep the object alive and turns false once it is destroyed, so it can be
    // asked afterwards, when the plain references to the anchor no longer may be used.
    engine::Ref<engine::SceneObject> kept = &anchor;
    step(1);
    portable.activateClimbRopeTrigger();
    EXPECT_TRUE(kept);  // destruction waits for the end of the frame
    step(1);
    EXPECT_FALSE(kept);
}

}  // namespace
