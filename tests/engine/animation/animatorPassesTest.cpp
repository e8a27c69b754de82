// Root motion, IK and look-at passes, pose rewriting and clip events, on the authored humanoid.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/animation.h"
#include "engine/animation/animationClip.h"
#include "engine/animation/animationLibrary.h"
#include "engine/animation/animator.h"
#include "engine/animation/animatorController.h"
#include "engine/animation/avatar.h"
#include "engine/core/messageTable.h"
#include "tests/support/sceneFixture.h"

using namespace engine;

namespace {

// Having onAnimatorMove on the object takes the root motion away from the animator: it no longer
// moves the transform itself. This one only counts the calls and adds up the offered steps without
// applying them, so an object that carries it must stay where it is.
struct Mover : Behaviour {
    int calls = 0;
    Vector3 received;
    void onAnimatorMove() override {
        ++calls;
        received = received + getComponent<Animator>()->deltaPosition();
    }
};

// Sets its goal again on each IK call from `target` and `weight`, so a test can change either
// between two steps and see the effect on the next one. `layers` keeps the layer index of each
// call, which tells both how often the pass ran and for which layers.
struct HandReacher : Behaviour {
    Vector3 target;
    float weight = 1.0f;
    std::vector<int> layers;
    void onAnimatorIK(int layer) override {
        layers.push_back(layer);
        Animator* a = getComponent<Animator>();
        a->setIKPosition(AvatarIKGoal::RightHand, target);
        a->setIKPositionWeight(AvatarIKGoal::RightHand, weight);
    }
};

struct Looker : Behaviour {
    Vector3 point;
    void onAnimatorIK(int) override {
        Animator* a = getComponent<Animator>();
        a->setLookAtPosition(Vector3(0, 0, -100));  // overwritten below: last write wins
        a->setLookAtPosition(point);
        // Full weight overall and on the head, none on the body or the eyes, so the turn is the
        // head's alone. The last value, 0.5, is the clamp: half of the full range, which gives the
        // 90 degree limit tested below.
        a->setLookAtWeight(1.0f, 0.0f, 1.0f, 0.0f, 0.5f);
    }
};

// Clip events reach a behaviour by method name through its message table, so a method left out of
// the table would not be found. Each call adds one line, which lets a test compare count, order
// and argument together.
struct EventLog : Behaviour {
    std::vector<std::string> lines;
    void footStep(std::string side) { lines.push_back("footStep:" + side); }
    // The number is cut to an int to keep the expected text short: 5.0 gives "mark:5".
    void mark(float v) { lines.push_back("mark:" + std::to_string(static_cast<int>(v))); }
    const MessageTable* messageTable() const override {
        // Built on the first call and shared by all EventLogs; being static, it outlives the call,
        // so the returned pointer stays good.
        static const MessageTable table =
            MessageTable().add("footStep", &EventLog::footStep).add("mark", &EventLog::mark);
        return &table;
    }
};

class PassesTest : public testing_support::SceneFixture {
  protected:
    AnimationLibrary lib = AnimationLibrary::loadFolder(PROJECT_SOURCE_DIR "/content/animation");

    // Each call builds another character on the same skeleton and controller, so two of them
    // stepped together play the same pose.
    Animator& character(const std::string& name = "Character") {
        return *lib.createCharacter(name, "humanoid", "humanoid", "locomotion")
                    .getComponent<Animator>();
    }
};

TEST_F(PassesTest, authoredAssetsLoadWithoutWarnings) {
    EXPECT_TRUE(log.entries().empty()) << (log.entries().empty() ? "" : log.entries()[0].message);
    ASSERT_NE(lib.controller("locomotion"), nullptr);
    for (const char* c :
         {"idle", "walk", "run", "sprint", "crouch", "jump", "fall", "land", "strafe", "death"})
        EXPECT_NE(lib.clip(c), nullptr) << c;
    EXPECT_EQ(lib.skeleton("humanoid")->bones.size(), 30u);
    Animator& a = character();
    EXPECT_TRUE(a.isHuman());
    ASSERT_NE(a.getBoneTransform(HumanBodyBones::RightHand), nullptr);
    EXPECT_EQ(a.getBoneTransform(HumanBodyBones::RightHand)->name(), "RightHand");
}

TEST_F(PassesTest, rootMotionSpeedsMatchTheBlendTree) {
    // The blend tree runs on the motor's forward amount: 0.5 walks, 1 runs, 2 sprints.
    struct Case {
        float forward, metresPerSecond;
    };
    for (Case c : {Case{0.5f, 1.5f}, Case{1.0f, 4.0f}, Case{2.0f, 6.5f}}) {
        Animator& a = character();
        a.applyRootMotion = true;
        a.setFloat("Forward", c.forward);
        // Sixty steps make one second, so the distance covered in metres is also the speed: at
        // Forward 0.5 the object must stand at z = 1.5.
        step(60);
        EXPECT_NEAR(a.transform().position().z, c.metresPerSecond, 0.05f) << c.forward;
        Object::destroy(a.sceneObject());
        // The destroyed character goes at the end of a frame, so one more step clears it away
        // before the next case makes its own.
        step();
    }
}

TEST_F(PassesTest, rootMotionGoesOnlyThroughOnAnimatorMove) {
    Animator& a = character();
    a.applyRootMotion = true;
    Mover& mover = a.sceneObject().addComponent<Mover>();
    a.setFloat("Forward", 0.5f);
    step(60);
    EXPECT_EQ(mover.calls, 60);
    EXPECT_NEAR(mover.received.z, 1.5f, 0.05f);
    // Exactly zero, not nearly: the 1.5 m went to the mover, and the animator must not have
    // applied any of it as well.
    EXPECT_EQ(a.transform().position(), Vector3::zero());
    // A disabled animator runs no root-motion pass.
    a.setEnabled(false);
    step(10);
    EXPECT_EQ(mover.calls, 60);
}

TEST_F(PassesTest, behavioursAddedOrRemovedLaterTakeTheRootMotionAndIKCalls) {
    // The passes reach the object's behaviours as they are at each frame, not as first seen.
    Animator& a = character();
    a.applyRootMotion = true;
    a.setFloat("Forward", 0.5f);
    step(10);
    // Ten frames at 1.5 m/s are about 0.25 m, well over the 0.1 m asked for below.
    const Vector3 walked = a.transform().position();
    EXPECT_GT(walked.z, 0.1f);  // no behaviour answers: the animator moved the object

    Mover& mover = a.sceneObject().addComponent<Mover>();
    HandReacher& reach = a.sceneObject().addComponent<HandReacher>();
    // Only the number of IK calls matters here; the target just has to be some sensible point near
    // the arm.
    reach.target = a.getBoneTransform(HumanBodyBones::RightUpperArm)->position();
    step(10);
    EXPECT_EQ(mover.calls, 10);
    EXPECT_EQ(reach.layers.size(), 10u);
    EXPECT_EQ(a.transform().position(), walked);  // the mover took the root motion

    // Only the component is destroyed. The object and its HandReacher stay, so the IK calls must
    // go on while the root motion returns to the animator.
    Object::destroy(mover);
    step();  // destruction takes effect at the end of this frame
    step(10);
    EXPECT_GT(a.transform().position().z, walked.z + 0.1f);
    // 10 calls before the removal, 1 in the frame of it and 10 after.
    EXPECT_EQ(reach.layers.size(), 21u);
}

TEST_F(PassesTest, twoBoneIKPutsTheHandOnTheTargetAtFullWeightOnly) {
    Animator& a = character();
    HandReacher& reach = a.sceneObject().addComponent<HandReacher>();
    Transform& hand = *a.getBoneTransform(HumanBodyBones::RightHand);
    Transform& shoulder = *a.getBoneTransform(HumanBodyBones::RightUpperArm);
    // About 0.41 m from the shoulder, near enough for the arm to reach; a target beyond the arm's
    // length could not be met within a millimetre.
    reach.target = shoulder.position() + Vector3(0.2f, -0.25f, 0.25f);
    step();
    EXPECT_LT((hand.position() - reach.target).magnitude(), 0.001f);
    EXPECT_EQ(reach.layers, std::vector<int>{0});  // base layer only: the other has no IK pass

    reach.weight = 0.0f;
    step();
    // Taken with the weight already at zero, so this is the clips' own hand position. The target
    // then rises 0.1 m: a hand still drawn to it would leave this place, while the clip alone
    // moves it less than 1 cm in a frame.
    const Vector3 animated = hand.position();
    reach.target = reach.target + Vector3(0.0f, 0.1f, 0.0f);
    step();
    EXPECT_LT((hand.position() - animated).magnitude(), 0.01f);
    EXPECT_GT((hand.position() - reach.target).magnitude(), 0.05f);
}

// Goals and a look-at given a weight and no target hold the animated pose: the hand and the
// head stay where the clips put them, and reading the goal gives that pose.
TEST_F(PassesTest, unsetGoalsHoldTheAnimatedPose) {
    struct WeightOnly : Behaviour {
        Vector3 read;
        void onAnimatorIK(int) override {
            Animator* a = getComponent<Animator>();
            // Read before any weight is set and with no target ever given, so it must return the
            // hand as the clips posed it.
            read = a->getIKPosition(AvatarIKGoal::RightHand);
            a->setIKPositionWeight(AvatarIKGoal::RightHand, 1.0f);
            a->setIKRotationWeight(AvatarIKGoal::RightHand, 1.0f);
            a->setIKHintPositionWeight(AvatarIKHint::RightElbow, 1.0f);
            a->setLookAtWeight(1.0f, 0.5f, 1.0f, 0.0f, 0.0f);
        }
    };
    // The two differ only in the IK behaviour, so the plain one shows, frame by frame, the pose
    // the other has to keep.
    Animator& plain = character("Plain");
    Animator& held = character("Held");
    WeightOnly& ik = held.sceneObject().addComponent<WeightOnly>();
    for (int frame = 0; frame < 3; ++frame) {
        step();
        for (HumanBodyBones bone : {HumanBodyBones::RightHand, HumanBodyBones::Head}) {
            const Transform& want = *plain.getBoneTransform(bone);
            const Transform& got = *held.getBoneTransform(bone);
            EXPECT_LT((got.position() - want.position()).magnitude(), 1e-3f) << frame;
            EXPECT_LT(Quaternion::angle(got.rotation(), want.rotation()), 0.5f) << frame;
        }
        const Vector3 hand = plain.getBoneTransform(HumanBodyBones::RightHand)->position();
        EXPECT_LT((ik.read - hand).magnitude(), 1e-5f) << frame;
    }
}

TEST_F(PassesTest, lookAtTurnsTheHeadWithinItsClamp) {
    Animator& a = character();
    Looker& looker = a.sceneObject().addComponent<Looker>();
    Transform& head = *a.getBoneTransform(HumanBodyBones::Head);
    step();
    // Points are placed from the head's own height, so the angles asked for are purely sideways.
    const Vector3 headPos = head.position();
    // 45 degrees to the right: inside the 90 degree clamp, reached exactly.
    looker.point = headPos + Vector3(1, 0, 1) * 3.0f;
    step();
    EXPECT_LT(Vector3::angle(head.forward(), looker.point - head.position()), 1.0f);
    // Behind and to the right: held at 90 degrees from the body's forward.
    looker.point = headPos + Vector3(1, 0, -1) * 3.0f;
    step();
    // The point lies 135 degrees from the body's forward, and the clamp stops the head at 90.
    EXPECT_NEAR(Vector3::angle(a.transform().forward(), head.forward()), 90.0f, 1.0f);
}

TEST_F(PassesTest, boneEditedAfterTheUpdatesDoesNotAccumulate) {
    // Turns the chest 10 degrees further from whatever rotation it finds. If the animator did not
    // write the pose anew each frame, the 20 steps below would add up to 200 degrees.
    struct Bender : Behaviour {
        void lateUpdate() override {
            Transform* chest = getComponent<Animator>()->getBoneTransform(HumanBodyBones::Chest);
            chest->setRotation(Quaternion::euler(0, 10, 0) * chest->rotation());
        }
    };
    Animator& a = character();
    a.sceneObject().addComponent<Bender>();
    Transform& chest = *a.getBoneTransform(HumanBodyBones::Chest);
    Transform& spine = *a.getBoneTransform(HumanBodyBones::Spine);
    a.speed = 0.0f;  // the same animated pose every frame
    step(2);
    // The chest relative to the spine, so that only the bend itself is compared.
    const Quaternion once = Quaternion::inverse(spine.rotation()) * chest.rotation();
    step(20);
    EXPECT_TRUE(Quaternion::inverse(spine.rotation()) * chest.rotation() == once);
}

TEST_F(PassesTest, eventsFireOncePerCrossingForwardLoopingAndBackward) {
    // Animator, looping walk: two steps per one-second cycle.
    Animator& a = character();
    EventLog& log1 = a.sceneObject().addComponent<EventLog>();
    a.play("Grounded");
    a.setFloat("Forward", 0.5f);
    step(140);  // 2.33 s: events at 0, 0.5, 1, 1.5 and 2
    EXPECT_EQ(log1.lines,
              (std::vector<std::string>{"footStep:left", "footStep:right", "footStep:left",
                                        "footStep:right", "footStep:left"}));

    // Legacy player backward from the end, and looping with a large step.
    auto& clip = engine.createAsset<AnimationClip>("marks");
    clip.length = 1.0f;
    clip.addEvent({0.0f, "mark", MessageArgument(0.0f)});
    clip.addEvent({0.5f, "mark", MessageArgument(5.0f)});
    clip.addEvent({1.0f, "mark", MessageArgument(10.0f)});
    SceneObject& o = object("Legacy");
    EventLog& log2 = o.addComponent<EventLog>();
    Animation& anim = o.addComponent<Animation>();
    AnimationState* s = anim.addClip(&clip, "marks");
    s->speed = -1.0f;
    // Played backward, the clip has to start from its end; from time 0 there would be nothing left
    // to play.
    s->time = s->length();
    anim.play("marks");
    // 70 frames are 1.17 s, past the clip's one second, so it reaches 0 and stops. The events
    // lying exactly on both ends must fire too, each once.
    step(70);
    EXPECT_EQ(log2.lines, (std::vector<std::string>{"mark:10", "mark:5", "mark:0"}));
    EXPECT_FALSE(anim.isPlaying());

    log2.lines.clear();
    s->speed = 1.0f;
    s->wrapMode = AnimationWrapMode::Loop;
    anim.play("marks");
    step(3, 0.3f);  // 0 -> 0.9 s
    // The event at 1.0 is not reached yet at 0.9 s.
    EXPECT_EQ(log2.lines, (std::vector<std::string>{"mark:0", "mark:5"}));
    step(1, 0.3f);  // 0.9 -> 1.2: the end and the next cycle's start are one instant
    EXPECT_EQ(log2.lines, (std::vector<std::string>{"mark:0", "mark:5", "mark:10", "mark:0"}));
}

TEST_F(PassesTest, legacyCrossFadeBlendsAndStopsTheOldClip) {
    auto& a = engine.createAsset<AnimationClip>("a");
    auto& b = engine.createAsset<AnimationClip>("b");
    a.loop = b.loop = true;
    a.curvesFor("Bone").hasPosition = b.curvesFor("Bone").hasPosition = true;
    // Each clip holds the bone still, one at x = 0 and the other at x = 1, so the blended x reads
    // directly as the weight of "b".
    a.curvesFor("Bone").position[0] = AnimationCurve{Keyframe(0, 0), Keyframe(1, 0)};
    b.curvesFor("Bone").position[0] = AnimationCurve{Keyframe(0, 1), Keyframe(1, 1)};
    SceneObject& root = object("Root");
    // The name must match the curves' "Bone", looked up below the object that carries the
    // Animation.
    Transform& bone = object("Bone", &root.transform()).transform();
    Animation& anim = root.addComponent<Animation>();
    anim.addClip(&a, "a");
    anim.addClip(&b, "b");
    anim.play("a");
    step();
    anim.crossFade("b");  // 0.3 s
    step(9);              // 0.15 s: halfway
    EXPECT_NEAR(bone.localPosition().x, 0.5f, 0.02f);
    // 19 frames since the fade began are 0.317 s, past its 0.3 s: "b" has full weight and "a" must
    // have stopped, although it loops and would not end by itself.
    step(10);
    EXPECT_FLOAT_EQ(bone.localPosition().x, 1.0f);
    EXPECT_FALSE(anim.isPlaying("a"));
    EXPECT_TRUE(anim.isPlaying("b"));
}

}  // namespace

// A bone map made from a skeleton whose bones carry the standard names: the same map as the
// authored avatar, other names (meshes, props) ignored.
TEST_F(PassesTest, aSkeletonWithStandardNamesGivesItsOwnBoneMap) {
    // Two names that are no bones come first, so a map made by position in the list instead of by
    // name would be wrong from the first bone on.
    std::vector<std::string> names{"Body", "Weapons Parent"};
    for (const auto& b : lib.skeleton("humanoid")->bones) names.push_back(b.name);
    Avatar mapped("mapped");
    // 30 of the 32 names given: the count leaves out the two that match no bone.
    EXPECT_EQ(mapped.mapBonesByStandardNames(names), 30);
    EXPECT_TRUE(mapped.isHuman());
    const Avatar* authored = lib.avatar("humanoid");
    ASSERT_NE(authored, nullptr);
    for (int i = 0; i < static_cast<int>(HumanBodyBones::LastBone); ++i)
        EXPECT_EQ(mapped.boneName(static_cast<HumanBodyBones>(i)),
                  authored->boneName(static_cast<HumanBodyBones>(i)))
            << i;
}
