// State machine: parameters reaching transitions, cross-fades, normalized time, triggers, speed.
#include <gtest/gtest.h>

#include "engine/animation/animationClip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animatorController.h"
#include "tests/support/sceneFixture.h"

using namespace engine;

namespace {

// Runs one Animator through a three-state controller and reads back the state it is in after a
// known number of frames. A test builds the graph with locomotion(), hands it to animated() to get
// a character, then alternates parameter writes with step(). One step is 1/60 s, so frame counts
// convert to seconds: 150 steps are 2.5 s. Writes show in the state after the next step.
class StateMachineTest : public testing_support::SceneFixture {
  protected:
    AnimationClip& clip(const std::string& name, float length, bool loop) {
        auto& c = engine.createAsset<AnimationClip>(name);
        c.length = length;
        c.loop = loop;
        return c;
    }
    // Idle (loop 1 s) and Walk (loop 1 s) with a "Moving" bool between them, no fade.
    AnimatorController& locomotion() {
        auto& c = engine.createAsset<AnimatorController>("test");
        c.addBool("Moving");
        c.addTrigger("Jump");
        c.addLayer("Base Layer");
        // Idle is added first and no default state is named, yet the tests expect to start there,
        // so the order of these calls matters.
        c.addState(0, "Idle", &clip("idle", 1.0f, true));
        c.addState(0, "Walk", &clip("walk", 1.0f, true));
        c.addState(0, "Jump", &clip("jump", 0.5f, false));
        c.addTransition(0, "Idle", "Walk").when(AnimatorConditionMode::If, "Moving").duration = 0;
        c.addTransition(0, "Walk", "Idle").when(AnimatorConditionMode::IfNot, "Moving").duration =
            0;
        auto& jump = c.addTransition(0, "Idle", "Jump").when(AnimatorConditionMode::If, "Jump");
        jump.duration = 0;
        // No condition here: the exit time alone ends the jump. At 1.0 the 0.5 s clip has played
        // once, which takes 30 steps.
        auto& back = c.addTransition(0, "Jump", "Idle");
        back.hasExitTime = true;
        back.exitTime = 1.0f;
        back.duration = 0;
        return c;
    }
    Animator& animated(AnimatorController& c) {
        return object("Character").addComponent<Animator>(&c);
    }
};

TEST_F(StateMachineTest, boolWrittenInUpdateChangesStateInTheSameFrame) {
    Animator& a = animated(locomotion());
    step();
    EXPECT_TRUE(a.getCurrentAnimatorStateInfo(0).isName("Idle"));
    a.setBool("Moving", true);
    step();
    EXPECT_TRUE(a.getCurrentAnimatorStateInfo(0).isName("Walk"));
    EXPECT_TRUE(a.getCurrentAnimatorStateInfo(0).isName("Base Layer.Walk"));
    a.setBool("Moving", false);
    step();
    EXPECT_TRUE(a.getCurrentAnimatorStateInfo(0).isName("Idle"));
}

TEST_F(StateMachineTest, crossFadeOfQuarterSecondEndsOnFifteenthFrameAt60Hz) {
    Animator& a = animated(locomotion());
    step();
    // 0.25 s at 60 Hz is 15 frames: after 14 steps 14/60 = 0.233 s have passed and the fade still
    // runs. Moving stays false, so Walk's way back to Idle is open, and the state is checked on
    // the very step the fade ends.
    a.crossFadeInFixedTime("Walk", 0.25f);
    for (int frame = 1; frame <= 14; ++frame) {
        step();
        ASSERT_TRUE(a.isInTransition(0)) << "frame " << frame;
        EXPECT_TRUE(a.getNextAnimatorStateInfo(0).isName("Walk"));
    }
    step();
    EXPECT_FALSE(a.isInTransition(0));
    EXPECT_TRUE(a.getCurrentAnimatorStateInfo(0).isName("Walk"));
}

TEST_F(StateMachineTest, normalizedTimeOfLoopingClipCountsCycles) {
    Animator& a = animated(locomotion());
    step(150);  // 2.5 s
    const AnimatorStateInfo info = a.getCurrentAnimatorStateInfo(0);
    // The value keeps growing past 1: 2.5 means two finished loops and half of a third.
    EXPECT_NEAR(info.normalizedTime, 2.5f, 1e-4f);
    EXPECT_TRUE(info.loop);
    EXPECT_FLOAT_EQ(info.length, 1.0f);
}

TEST_F(StateMachineTest, triggerIsConsumedByOneTransition) {
    Animator& a = animated(locomotion());
    step();
    a.setTrigger("Jump");
    step();
    EXPECT_TRUE(a.getCurrentAnimatorStateInfo(0).isName("Jump"));
    // A trigger can be read like a bool, and false here shows the transition used it up.
    EXPECT_FALSE(a.getBool("Jump"));
    step(30);  // 0.5 s: the jump ends and returns to idle, which must not jump again
    EXPECT_TRUE(a.getCurrentAnimatorStateInfo(0).isName("Idle"));
    step(60);
    EXPECT_TRUE(a.getCurrentAnimatorStateInfo(0).isName("Idle"));
}

TEST_F(StateMachineTest, speedZeroFreezesNormalizedTime) {
    Animator& a = animated(locomotion());
    step(30);
    const float before = a.getCurrentAnimatorStateInfo(0).normalizedTime;
    a.speed = 0.0f;
    step(30);
    EXPECT_EQ(a.getCurrentAnimatorStateInfo(0).normalizedTime, before);
    a.speed = 2.0f;
    // 15 frames at double speed advance the 1 s clip by 15/60 * 2 = 0.5.
    step(15);
    EXPECT_NEAR(a.getCurrentAnimatorStateInfo(0).normalizedTime, before + 0.5f, 1e-4f);
}

}  // namespace
