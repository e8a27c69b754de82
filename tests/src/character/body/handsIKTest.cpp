// Hands on surfaces and on a melee weapon: the hand goes to the mean of its rays' hits and
// turns to their mean normal, refuses surfaces nearer than its minimum distance and for 1.5 s
// after landing, snaps to rest once faded; the melee hands wait 0.3 s after activation, fade in
// linearly and can be limited to one side.
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "src/character/body/IKSystem.h"
#include "src/character/body/handsOnMeleeWeaponIKSystem.h"
#include "src/character/body/handsOnSurfaceIKSystem.h"
#include "tests/src/character/motorScene.h"

using engine::AvatarIKGoal;
using engine::Quaternion;
using engine::Vector3;

// Two fixtures put a kinematic character at the origin and check where its hands are sent and with
// what weight. The first casts rays at box colliders and reads the hand's target, the second lets
// both hands follow one grip and counts how far the weight moves per pass. step() runs the
// components' frame work, while updateOnAnimatorIKState is called by hand in place of the
// animator's IK pass and hands goals and weights to the Animator. build() must come first in a
// test, as it creates the character and sets the pointers the rest uses.
class HandsOnSurface : public MotorScene {
  protected:
    handsOnSurfaceIKSystem* hands = nullptr;
    engine::Animator* anim = nullptr;

    // The position is set in world space after parenting, so the coordinates in build() are world
    // coordinates.
    engine::Transform* point(const char* name, Vector3 at, Quaternion rotation = {}) {
        engine::SceneObject& o = object(name, &character->transform());
        o.transform().setPosition(at);
        o.transform().setRotation(rotation);
        return &o.transform();
    }
    // A right hand with three rays pointing right (+x) from shoulder height, 20 cm apart.
    void build(float minDistance = 0) {
        addFloor();
        addCharacter({0, 0, 0}, false);
        // A kinematic body does not fall or get pushed, so the character stays at the origin and
        // the fixed numbers in the tests hold.
        body->setIsKinematic(true);
        anim = &character->addComponent<engine::Animator>();
        hands = &character->addComponent<handsOnSurfaceIKSystem>();
        // Every layer but the character's own, so that the rays cannot hit its collider.
        hands->layerToAdjustHandsToSurfaces = ~(1 << characterLayer);
        handsOnSurfaceIKSystem::handsToSurfaceInfo hand;
        hand.isRightHand = true;
        hand.raycastTransform = point("Right Shoulder", {0.2f, 1.4f, 0});
        // A ray runs along its transform's forward, which this rotation turns to +x.
        const Quaternion right = Quaternion::lookRotation(Vector3::right());
        for (float z : {-0.2f, 0.0f, 0.2f}) {
            handsOnSurfaceIKSystem::multipleRayInfo ray;
            ray.raycastTransform = point("Ray", {0.2f, 1.2f, z}, right);
            // From x = 0.2 a ray of length 1 reaches x = 1.2, past the near faces of the walls
            // used below.
            ray.rayCastDistance = 1;
            hand.raycastTransformList.push_back(ray);
        }
        hand.noSurfaceHandPosition = point("Rest Hand", {0.25f, 0.9f, 0});
        hand.noSurfaceElbowPosition = point("Rest Elbow", {0.25f, 1.1f, -0.1f});
        hand.movementSpeed = hand.walkingMovementSpeed = 1000;  // lands at once
        hand.rotationSpeed = 1000;
        // A minimum distance of 0 switches the check off altogether.
        hand.useMinDistance = minDistance > 0;
        hand.minDistance = minDistance;
        // The list holds a copy of the local struct, so later changes and reads have to go through
        // the component's list.
        hands->handsToSurfaceInfoList = {hand};
        hands->movementSpeedLerpSpeed = 1000;
        step();
    }
    engine::SceneObject& wall(Vector3 centre, Vector3 size) {
        engine::SceneObject& w = object("Wall");
        w.addComponent<engine::BoxCollider>(size);
        w.transform().setPosition(centre);
        return w;
    }
    const handsOnSurfaceIKSystem::handsToSurfaceInfo& hand() const {
        return hands->handsToSurfaceInfoList[0];
    }
};

TEST_F(HandsOnSurface, TheHandGoesToTheMeanHitAfterTheLandingWait) {
    build();
    // A narrow post only the front ray reaches, then a wall all three reach.
    engine::SceneObject& post = wall({0.8f, 1.2f, 0.2f}, {0.2f, 1, 0.1f});
    step(30);
    EXPECT_TRUE(hand().surfaceFound);
    EXPECT_EQ(hand().handWeight, 0) << "within 1.5 s of landing the hand rests";
    // 120 frames in all, 2 s, are past the landing wait.
    step(90);
    EXPECT_EQ(hand().numberOfSurfacesFound, 1);
    EXPECT_NEAR((hand().handPosition - Vector3(0.7f, 1.2f, 0.2f)).magnitude(), 0, 1e-3f)
        << "a single hit is the hand position";
    EXPECT_EQ(hand().handWeight, 1);

    // Removed at once rather than at the end of a frame, so the next rays meet the wall alone.
    engine::Object::destroyImmediate(&post);
    // This wall spans z -1 to 1 with the same near face. The hits at z -0.2, 0 and 0.2 average to
    // z = 0.
    wall({0.8f, 1.2f, 0}, {0.2f, 1, 2});
    step(6);
    EXPECT_EQ(hand().numberOfSurfacesFound, 3);
    EXPECT_NEAR((hand().handPosition - Vector3(0.7f, 1.2f, 0)).magnitude(), 0, 1e-3f);
    // The hand's up turns onto the wall's normal (-x).
    EXPECT_NEAR(Vector3::angle(hand().handRotation * Vector3::up(), Vector3(-1, 0, 0)), 0, 0.1f);
    EXPECT_GT(hand().currentHandWeight, 0.5f);

    // The pass forwards the eased current position and weight, not the raw target ones.
    hands->updateOnAnimatorIKState();
    EXPECT_EQ(anim->getIKPosition(AvatarIKGoal::RightHand), hand().currentHandPosition);
    EXPECT_EQ(anim->getIKPositionWeight(AvatarIKGoal::RightHand), hand().currentHandWeight);
}

TEST_F(HandsOnSurface, ASurfaceNearerThanTheMinimumDistanceIsRefusedAndTheHandSnapsToRest) {
    build(0.6f);
    wall({0.6f, 1.2f, 0}, {0.2f, 1, 2});  // 0.5 m from the shoulder
    // The first test finds its surface even during the landing wait, so a surface not found here
    // comes from the minimum distance and not from the wait.
    step(120);
    EXPECT_FALSE(hand().surfaceFound);
    EXPECT_EQ(hand().currentHandWeight, 0);
    EXPECT_EQ(hand().currentHandPosition, Vector3(0.25f, 0.9f, 0)) << "snapped to the rest target";
}

TEST_F(HandsOnSurface, TheHandTargetStaysInsideTheBoxAroundTheCharacter) {
    build();
    // The box is centred one unit above the character's root and reaches 3 units each way, so x =
    // 10 is cut to 3 and y = -5 to -2. Comparisons with a NaN are false, so a plain clamp cannot
    // be relied on to catch it, and the centre's coordinate is used instead.
    hands->handsToSurfaceInfoList[0].currentHandPosition = Vector3(10, -5, std::nanf(""));
    hands->handsToSurfaceInfoList[0].currentHandWeight = 0.5f;
    hands->isBusy = false;
    hands->updateOnAnimatorIKState();
    const Vector3 centre = character->transform().position() + Vector3::up();
    const Vector3 p = hand().currentHandPosition;
    EXPECT_FLOAT_EQ(p.x, centre.x + 3);
    EXPECT_FLOAT_EQ(p.y, centre.y - 3);
    EXPECT_FLOAT_EQ(p.z, centre.z) << "a coordinate that is not a number falls back";
}

class HandsOnMelee : public MotorScene {
  protected:
    handsOnMeleeWeaponIKSystem* hands = nullptr;
    engine::Animator* anim = nullptr;
    IKSystem* hub = nullptr;
    void build() {
        addFloor();
        addCharacter({0, 0, 0}, false);
        body->setIsKinematic(true);
        anim = &character->addComponent<engine::Animator>();
        hub = &character->addComponent<IKSystem>();
        hands = &character->addComponent<handsOnMeleeWeaponIKSystem>();
        engine::SceneObject& grip = object("Grip", &character->transform());
        grip.transform().setPosition({0.1f, 1.1f, 0.4f});
        handsOnMeleeWeaponIKSystem::handInfo right, left;
        right.isRightHand = true;
        right.IKGoal = AvatarIKGoal::RightHand;
        left.IKGoal = AvatarIKGoal::LeftHand;
        // Both hands follow the same transform, so the left hand's goal can be checked against the
        // grip's position too.
        right.targetToFollow = left.targetToFollow = &grip.transform();
        hands->handInfoList = {right, left};
        step();
    }
    // One pass is one frame followed by one IK call. The frame moves the clock that the 0.3 s wait
    // runs on; the weight moves in the IK call.
    void passes(int n) {
        for (int i = 0; i < n; ++i) {
            step();
            hands->updateOnAnimatorIKState();
        }
    }
};

TEST_F(HandsOnMelee, TheHandsWaitAfterActivationThenFadeInOntoTheGrip) {
    build();
    hub->setTemporalOnAnimatorIKComponentActive(hands);
    EXPECT_TRUE(hands->handsOnMeleeActive);
    passes(15);  // 0.25 s
    EXPECT_EQ(hands->handInfoList[0].currentIKWeight, 0) << "busy for 0.3 s";
    // 20 passes are 0.33 s, just past the wait, so the fade has begun but is not finished.
    passes(5);
    const float w = hands->handInfoList[0].currentIKWeight;
    EXPECT_GT(w, 0);
    passes(1);
    // The weight grows by the physics step of 0.02 s per pass, not by the frame time: 6 x 0.02 =
    // 0.12.
    EXPECT_NEAR(hands->handInfoList[0].currentIKWeight - w, 6 * 0.02f, 1e-5f)
        << "a linear step of 6 per second of physics step";
    // A full fade takes nine passes at 0.12 each, so after twenty the weight must have stopped at
    // exactly 1.
    passes(20);
    EXPECT_EQ(hands->handInfoList[0].currentIKWeight, 1);
    EXPECT_EQ(anim->getIKPosition(AvatarIKGoal::LeftHand), Vector3(0.1f, 1.1f, 0.4f));

    // Limiting to one side cuts the other hand's weight to 0 in the call itself, without a fade.
    hands->enableOnlyRightHand();
    EXPECT_EQ(hands->handInfoList[1].currentIKWeight, 0) << "the left hand is off at once";
    EXPECT_FALSE(hands->handInfoList[1].IKBodyPartEnabled);
    EXPECT_TRUE(hands->handInfoList[0].IKBodyPartEnabled);

    // At the busy rate of 3 the weight drops by 0.06 in one pass, from 1 to 0.94.
    motor->actionActive = true;  // an action takes the hands: they fade at the busy rate
    passes(1);
    EXPECT_NEAR(hands->handInfoList[0].currentIKWeight, 1 - 3 * 0.02f, 1e-5f);

    // Taking the component off the hub also clears what is left of the weight, so the next
    // activation starts from 0.
    hub->setTemporalOnAnimatorIKComponentDeactivate(hands);
    EXPECT_FALSE(hands->handsOnMeleeActive);
    EXPECT_EQ(hands->handInfoList[0].currentIKWeight, 0);
}
