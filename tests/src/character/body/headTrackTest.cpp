// The head look: targets within the angle ranges are looked at with weights that ease in, a
// target behind the character is not, the camera target takes over from a target out of range,
// the look sleeps with nothing to look at, and the nearest target wins within the long distance.
#include <cmath>

#include "engine/core/task.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/headTrack.h"
#include "src/character/body/headTrackTarget.h"
#include "tests/src/character/motorScene.h"

using engine::Vector3;

// Registers look targets around a character's head and checks which one is chosen, how the look
// turns and how its weights ease. Most tests call updateOnAnimatorIKState in a loop instead of
// stepping the scene: each pass eases by one frame's time while the scene clock stands still. Only
// the timed pause needs step(), as it runs on that clock. Targets enter and leave through
// checkHeadTrackTarget and removeHeadTrackTarget, and getClosestTarget picks among those
// registered.
class HeadLook : public MotorScene {
  protected:
    headTrack* head = nullptr;

    void build() {
        addFloor();
        addCharacter({0, 0, 0}, false);
        head = &character->addComponent<headTrack>();
        step();
        // With the head at 1.6, a target at y = 1.6 is level with it and its direction has no
        // vertical part.
        head->headHeight = 1.6f;
    }
    headTrackTarget* target(Vector3 at) {
        engine::SceneObject& o = object("Target");
        o.transform().setPosition(at);
        auto& t = o.addComponent<headTrackTarget>();
        // Well above the 1800 m used by the nearest-target test, so the target's own limit does
        // not decide any result here.
        t.minDistanceToLook = 5000;
        return &t;
    }
    void passes(int n) {
        for (int i = 0; i < n; ++i) head->updateOnAnimatorIKState();
    }
};

TEST_F(HeadLook, WeightsEaseTowardTheTargetsWeightsAndTheLookTurnsToIt) {
    build();
    head->checkHeadTrackTarget(target({2, 1.6f, 2}));
    passes(1);
    // The first pass selects the target; the weights move on the second.
    passes(1);
    // At 60 frames a second t is 2/60 = 0.033. Each weight covers that share of the way to its own
    // target, so the head gets 0.033 of 1 and the body 0.033 of 0.4, about 0.013.
    const float t = 2 * frame;  // weightChangeSpeed x frame time
    EXPECT_NEAR(head->currentHeadWeight, 1 * t, 1e-6f);
    EXPECT_NEAR(head->currentBodyWeight, 0.4f * t, 1e-6f);
    passes(600);
    EXPECT_NEAR(head->currentHeadWeight, 1, 1e-4f);
    EXPECT_NEAR(head->currentBodyWeight, 0.4f, 1e-4f);
    // Taking away the head's position turns the looked-at point into a direction from the head.
    const Vector3 look = head->currentPositionToLook - Vector3(0, 1.6f, 0);
    EXPECT_NEAR(Vector3::angle(look, Vector3(2, 0, 2)), 0, 0.1f) << "the look settles on it";
}

TEST_F(HeadLook, OnlyTargetsInsideTheAngleRangesAreLookedAt) {
    struct Case {
        const char* what;
        Vector3 at;
        bool inRange;
    };
    // The angles are in radians: 1.396 is about 80 degrees and 1.745 about 100. The steep target
    // is 3 up and 1 ahead of the head, some 72 degrees above level, and still within range.
    const Case cases[] = {
        {"straight ahead", {0, 1.6f, 3}, true},
        {"80 degrees right", {3 * std::sin(1.396f), 1.6f, 3 * std::cos(1.396f)}, true},
        {"100 degrees left", {-3 * std::sin(1.745f), 1.6f, 3 * std::cos(1.745f)}, false},
        {"straight behind", {0, 1.6f, -3}, false},
        {"steeply above but ahead", {0, 4.6f, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!head) build();
        // The range check is called without a pass before it, so the ranges and axes it reads are
        // filled in by hand.
        head->currentRangeAngleX = head->rangeAngleX;
        head->currentRangeAngleY = head->rangeAngleY;
        head->transformForward = character->transform().forward();
        head->transformUp = character->transform().up();
        // The check takes a direction from the head, not a world position.
        EXPECT_EQ(head->isTargetOnHeadRange(c.at - Vector3(0, 1.6f, 0)), c.inRange);
    }
}

TEST_F(HeadLook, ATargetBehindFadesOutAndTheLookReturnsForward) {
    build();
    head->checkHeadTrackTarget(target({0, 1.6f, -3}));
    // Starts as if the head were already looking backwards at full weight, so that both the fade
    // and the half turn back to the front have something to do.
    head->currentHeadWeight = 1;
    head->currentDirectionToLook = Vector3(0, 0, -3);
    passes(600);
    EXPECT_TRUE(head->currentTargetVisible) << "visible, but out of range";
    EXPECT_NEAR(head->currentHeadWeight, 0, 1e-4f);
    EXPECT_NEAR(Vector3::angle(head->currentDirectionToLook, Vector3::forward()), 0, 0.5f);
}

TEST_F(HeadLook, TheCameraTargetIsUsedWhenTheRegisteredOneIsOutOfRange) {
    build();
    engine::SceneObject& rig = object("Rig");
    auto& camera = rig.addComponent<playerCamera>();
    engine::SceneObject& pivot = object("Pivot", &rig.transform());
    // Half a metre from the head, inside the one metre within which the camera look is allowed.
    pivot.transform().setPosition({0, 1.6f, -0.5f});
    engine::SceneObject& aim = object("Camera Look Target");
    aim.transform().setPosition({-1, 1.6f, 4});
    head->playerCameraManager = &camera;
    head->cameraPivotTransform = &pivot.transform();
    head->cameraTargetToLook = &aim.transform();
    head->lookInCameraDirection = true;
    // The registered target is behind and out of range, which leaves the camera's target, about 14
    // degrees to the left of straight ahead.
    head->checkHeadTrackTarget(target({0, 1.6f, -3}));
    passes(600);
    EXPECT_TRUE(head->lookingInCameraDirection);
    EXPECT_NEAR(Vector3::angle(head->currentDirectionToLook, Vector3(-1, 0, 4)), 0, 0.5f);
    EXPECT_NEAR(head->currentHeadWeight, 1, 1e-4f);

    // A pivot farther than a metre from the head gives no camera look.
    pivot.transform().setPosition({0, 1.6f, -3});
    // With the pivot now 3 m away neither source can be used, so the weight fades to 0.
    passes(600);
    EXPECT_NEAR(head->currentHeadWeight, 0, 1e-4f);
}

TEST_F(HeadLook, WithNothingToLookAtItSleepsUntilATargetRegisters) {
    build();
    // A look left over from before has to settle first: the head sleeps only with no target, and
    // by then it faces forward.
    head->currentHeadWeight = 1;
    head->IKDirection = Vector3(0, 0, 1);
    passes(2000);
    EXPECT_TRUE(head->headTrackPaused);
    EXPECT_NEAR(Vector3::angle(head->currentDirectionToLook, Vector3::forward()), 0, 0.01f);
    // Registering a target wakes the head within the call, before any further pass.
    head->checkHeadTrackTarget(target({0, 1.6f, 3}));
    EXPECT_FALSE(head->headTrackPaused);
    EXPECT_TRUE(head->lookTargetLocated);
}

TEST_F(HeadLook, TheNearestTargetWinsWithinTheLongDistance) {
    build();
    headTrackTarget* far = target({0, 0, 1500});
    headTrackTarget* farther = target({0, 0, 1800});
    head->checkHeadTrackTarget(far);
    head->checkHeadTrackTarget(farther);
    head->getClosestTarget();
    // With several targets registered, those at 1500 and 1800 m are both past the limit and none
    // is chosen.
    EXPECT_EQ(head->currentLookTarget.get(), nullptr) << "both beyond 1000 m";

    headTrackTarget* near = target({0, 0, 10});
    head->checkHeadTrackTarget(near);
    head->getClosestTarget();
    EXPECT_EQ(head->currentLookTarget.get(), near);

    // Two removals leave only the target at 1500 m. A lone target skips the distance limit that
    // ruled it out above.
    head->removeHeadTrackTarget(near);
    head->removeHeadTrackTarget(farther);
    head->getClosestTarget();
    EXPECT_EQ(head->currentLookTarget.get(), far) << "a single target at any distance";
    head->checkHeadTrackTarget(far);
    EXPECT_EQ(head->lookTargetList.size(), 1u) << "registered once";
}

TEST_F(HeadLook, TheFirstTimedPauseToEndClearsIt) {
    build();
    head->setPauseCanLookStateWithDuration(0.5f);
    step(15);  // 0.25 s
    // The second pause starts at 0.25 s and would last until 1.25 s, but it does not cancel the
    // first one's timer. At 35 frames, 0.58 s, the first has ended and looking is allowed again.
    head->setPauseCanLookStateWithDuration(1.0f);
    EXPECT_FALSE(head->playerCanLook());
    step(20);  // past the first pause's end, before the second's
    EXPECT_FALSE(head->ignorePlayerCanLookTemporallyActive);
    EXPECT_TRUE(head->playerCanLook());
}
