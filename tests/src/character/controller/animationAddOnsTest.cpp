// The idle cycle, the double-jump animation's wait and the sprite's facing and camera bands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/character/controller/doubleJumpAnimationTrigger.h"
#include "src/character/controller/playerController.h"
#include "src/character/controller/playerIdleSystem.h"
#include "src/character/controller/spriteAnimatorSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;

// Drives three small animation helpers from one character controller and checks when they change.
// The tests write the controller's raw stick values directly and step frames at 60 a second, so
// durations turn into frame counts. Idle events append to a shared list of names, which gives the
// order in which they fired; the other helpers are read through their own fields.
class AnimationAddOnsTest : public testing_support::SceneFixture {
  protected:
    playerController* controller = nullptr;
    std::vector<std::string> calls;
    void SetUp() override { controller = &object("Character").addComponent<playerController>(); }
};

TEST_F(AnimationAddOnsTest, IdlesPlayInTurnAndTheStickPausesThemUntilReleased) {
    auto& idle = object("Idle").addComponent<playerIdleSystem>();
    idle.mainPlayerController = controller;
    for (const char* name : {"Look", "Stretch", "Yawn"}) {
        playerIdleSystem::idleInfo entry;
        entry.Name = name;
        entry.duration = 2;
        // The name is captured by value because the loop variable changes with each entry.
        entry.eventToSetIdle.addListener([this, name] { calls.push_back(name); });
        idle.idleInfoList.push_back(std::move(entry));
    }
    idle.eventOnStopIdle.addListener([this] { calls.push_back("stop"); });
    step(1);
    // Look, Stretch, Yawn, Look: each 2 s, the stop list between them.
    step(int(6.5f * 60));
    std::vector<std::string> played;
    for (const std::string& c : calls)
        if (c != "stop") played.push_back(c);
    EXPECT_EQ(played, (std::vector<std::string>{"Look", "Stretch", "Yawn", "Look"}));
    EXPECT_EQ(idle.currentIdleInfoIndex, 0);

    controller->rawAxisValues = {0, 1};
    step(3);
    EXPECT_TRUE(idle.idleStoppedAutomatically);
    // A pause is not a switch-off: the cycle stays active while the current idle's state is
    // cleared.
    EXPECT_TRUE(idle.idleActive);
    EXPECT_FALSE(idle.idleInfoList[0].currentState);
    calls.clear();
    // 3 seconds is longer than one idle, so a cycle that was still running would have reached
    // "Stretch" by now.
    step(int(3 * 60));
    EXPECT_TRUE(std::find(calls.begin(), calls.end(), "Stretch") == calls.end()) << "paused";
    controller->rawAxisValues = {0, 0};
    step(3);
    EXPECT_FALSE(idle.idleStoppedAutomatically);
    // After the pause the same idle starts over; the cycle does not skip to the next.
    EXPECT_EQ(calls.back(), "Look");

    // There are three entries, so 7 is out of range and the index must stay as it was.
    idle.setIdleIndex(7);
    EXPECT_EQ(idle.currentIdleInfoIndex, 0);
}

TEST_F(AnimationAddOnsTest, TheDoubleJumpAnimationWaitsItsMinimumBetweenTwoJumps) {
    auto& trigger = object("Jumps").addComponent<doubleJumpAnimationTrigger>();
    trigger.mainPlayerController = controller;
    trigger.useMinWaitToUseAnimationAfterDoubleJump = true;
    step(1);
    trigger.activateDoubleJumpAnimation();
    const float first = trigger.lastTimeDoubleJump;
    // The refused jump at 0.3 s must not restart the wait. If it did, the one at 0.6 s would again
    // come only 0.3 s after the last and be refused too.
    step(18);  // 0.3 s
    trigger.activateDoubleJumpAnimation();
    EXPECT_FLOAT_EQ(trigger.lastTimeDoubleJump, first);
    step(18);  // 0.6 s
    trigger.activateDoubleJumpAnimation();
    EXPECT_GT(trigger.lastTimeDoubleJump, first);
}

TEST_F(AnimationAddOnsTest, TheSpriteScalesWithTheStickAndReadsTheCameraBand) {
    auto& sprite = object("Sprite System").addComponent<spriteAnimatorSystem>();
    SceneObject& picture = object("Sprite");
    picture.transform().setLocalScale({2, 2, 2});
    sprite.mainPlayerController = controller;
    sprite.playerSprite = &picture;
    sprite.playerSpriteTransform = &picture.transform();
    step(1);
    sprite.movingToLeftActive = true;
    controller->rawAxisValues = {0.3f, 0};
    sprite.updateAnimator();
    // The stick's size scales the sprite's own width: 2 * 0.3 = 0.6. The next call gives 2 * -1 =
    // -2, not -0.6, so the scale is worked out from the starting width and not from the last
    // result. The minus sign mirrors the picture.
    EXPECT_NEAR(picture.transform().localScale().x, 0.6f, 1e-5f);
    EXPECT_TRUE(sprite.movingToRightActive);
    controller->rawAxisValues = {-1, 0};
    sprite.updateAnimator();
    EXPECT_NEAR(picture.transform().localScale().x, -2, 1e-5f);

    struct Case {
        float angle, band;
    };
    // The edges matter most: 30 and 60 themselves give 3, as 151 does, while 59 gives 1. Negative
    // angles are accepted too, with -10 giving 0 and -90 giving 2.
    for (Case c : {Case{60, 3}, Case{59, 1}, Case{121, 2}, Case{151, 3}, Case{-10, 0}, Case{30, 3},
                   Case{-90, 2}})
        EXPECT_FLOAT_EQ(spriteAnimatorSystem::cameraAngleBand(c.angle), c.band) << c.angle;
}

}  // namespace
