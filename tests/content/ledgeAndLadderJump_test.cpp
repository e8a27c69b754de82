// The jump key off a held ledge and off a ladder, played by hand: the player hangs from a wall's
// top, or climbs a ladder, and the jump key takes him off it at the height of an ordinary jump,
// to land on the ground a little away from the wall; without the stick held away from the wall,
// a jump from the ledge is a hop that takes the ledge again.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/scenes/levelActions.h"
#include "content/scenes/levelNames.h"
#include "content/scenes/playerTemplate.h"
#include "engine/physics/boxCollider.h"
#include "src/character/controller/playerController.h"
#include "src/locomotion/ledges/climbLedgeSystem.h"
#include "src/locomotion/ropesAndLadders/ladderSystem.h"
#include "src/locomotion/ropesAndLadders/playerLadderSystem.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

class TraversalJumps : public testing_support::PlayedByHand {
  protected:
    TraversalJumps() : PlayedByHand(content::kCourseLevel, {"no area"}) {}
    void SetUp() override {
        PlayedByHand::SetUp();
        start = player->transform().position();
        // The height of an ordinary jump on open ground, the level's jump key tapped.
        tap(content::kJumpKey);
        ordinary = highestIn(90) - start.y;
        step(30);
        ASSERT_GT(ordinary, 1.0f);
    }
    engine::ScriptedInput& keys() { return engine::InputSystem::current()->scripted(); }
    // The highest the feet reach in `frames` frames from now.
    float highestIn(int frames) {
        float top = player->transform().position().y;
        for (int i = 0; i < frames; ++i) {
            step(1);
            top = std::max(top, player->transform().position().y);
        }
        return top;
    }
    bool onGround() const { return part<playerController>()->isPlayerOnGround(); }

    Vector3 start;
    float ordinary = 0;
};

// A wall 4 m high, its face 0.6 m before the player (he faces +z).
void wallBefore(const Vector3& at) {
    SceneObject& wall = SceneObject::create("Test Wall");
    wall.transform().setPosition(at + Vector3(0, 2, 1.1f));
    wall.addComponent<engine::BoxCollider>(Vector3(6, 4, 1));
}

TEST_F(TraversalJumps, FromAHeldLedgeTheJumpKeyJumpsAwayOrHopsAndTakesItAgain) {
    auto* ledge = part<climbLedgeSystem>();
    ASSERT_NE(ledge, nullptr);
    wallBefore(start);
    step(5);
    const auto hangFromTheTop = [&] {
        keys().pressKey(KeyCode::W);
        step(5);
        tap(content::kJumpKey);
        for (int i = 0; i < 120 && !ledge->climbingLedge; ++i) step(1);
        keys().releaseKey(KeyCode::W);
        step(60);
        return ledge->climbingLedge;
    };
    ASSERT_TRUE(hangFromTheTop()) << "the jump at the wall took no hold of its top";
    const Vector3 hang = player->transform().position();

    // The stick away from the wall: an ordinary jump away from it, down to the ground.
    keys().pressKey(KeyCode::S);
    step(2);
    tap(content::kJumpKey);
    const float top = highestIn(40) - hang.y;
    keys().releaseKey(KeyCode::S);
    for (int i = 0; i < 180 && !onGround(); ++i) step(1);
    step(10);
    const Vector3 landed = player->transform().position();
    EXPECT_FALSE(ledge->climbingLedge);
    EXPECT_TRUE(onGround());
    EXPECT_NEAR(top, ordinary, ordinary * 0.25f);
    EXPECT_NEAR(landed.y, start.y, 0.1f);
    EXPECT_LT(landed.z, hang.z - 1.0f) << "he did not leave the wall";
    EXPECT_GT(landed.z, hang.z - 5.0f) << "launched far from the wall";

    // Back at the wall, without the stick: a hop, and the hands are on the ledge again.
    player->transform().setPosition(start);
    step(30);
    ASSERT_TRUE(hangFromTheTop());
    const Vector3 again = player->transform().position();
    tap(content::kJumpKey);
    const float hop = highestIn(60) - again.y;
    step(30);
    EXPECT_GT(hop, 0.1f) << "the jump key did nothing on the ledge";
    EXPECT_LT(hop, ordinary * 0.3f) << "a hop, not a jump";
    EXPECT_TRUE(ledge->climbingLedge) << "the hop let go of the ledge";

    // Straight after the hop, the stick away from the wall: the jump away again, as high as from
    // the ledge held a while, landing as near the wall (it went 0.6 m, then 2.5 m: the new hold
    // ignored the stick, so the key hopped, and every jump off a held ledge was launched twice
    // over).
    const Vector3 afterHop = player->transform().position();
    keys().pressKey(KeyCode::S);
    step(2);
    tap(content::kJumpKey);
    const float away = highestIn(40) - afterHop.y;
    keys().releaseKey(KeyCode::S);
    for (int i = 0; i < 180 && !onGround(); ++i) step(1);
    step(10);
    const Vector3 landedAgain = player->transform().position();
    EXPECT_FALSE(ledge->climbingLedge);
    EXPECT_TRUE(onGround());
    EXPECT_NEAR(away, top, top * 0.1f) << "the jump after a hop reaches otherwise";
    EXPECT_LT(landedAgain.z, afterHop.z - 1.0f) << "he did not leave the wall";
    EXPECT_GT(landedAgain.z, afterHop.z - 5.0f) << "launched far from the wall";
}

TEST_F(TraversalJumps, OnALadderTheJumpKeyJumpsBackOffIt) {
    auto* climber = part<playerLadderSystem>();
    ASSERT_NE(climber, nullptr);
    // A ladder up a column before the player, facing him: its volume moves the climber.
    SceneObject& column = SceneObject::create("Test Column");
    column.transform().setPosition(start + Vector3(0, 4, 2.2f));
    column.addComponent<engine::BoxCollider>(Vector3(2, 8, 1));
    SceneObject& volume = SceneObject::create("Test Ladder");
    volume.transform().setPosition(start + Vector3(0, 4.6f, 1.3f));
    volume.addComponent<engine::BoxCollider>(Vector3(1.4f, 9.2f, 0.8f)).setIsTrigger(true);
    volume.setLayer(content::kTriggerVolumeLayer);
    auto& ladder = volume.addComponent<ladderSystem>();
    ladder.tagToCheck = "Player";
    ladder.useLadderHorizontalMovement = false;
    ladder.moveInLadderCenter = true;
    SceneObject& frame = SceneObject::create("Test Ladder Frame", &volume.transform());
    frame.transform().setPosition(start + Vector3(0, 0, 1.3f));
    ladder.ladderDirectionTransform = &frame.transform();
    ladder.ladderRaycastDirectionTransform = &frame.transform();
    step(5);
    keys().pressKey(KeyCode::W);
    step(90);
    keys().releaseKey(KeyCode::W);
    step(10);
    ASSERT_TRUE(climber->ladderFoundFirstPerson) << "the walk into the ladder did not climb it";
    const Vector3 on = player->transform().position();
    ASSERT_GT(on.y, start.y + 1.0f);

    tap(content::kJumpKey);
    const float top = highestIn(40) - on.y;
    for (int i = 0; i < 180 && !onGround(); ++i) step(1);
    const Vector3 landed = player->transform().position();
    EXPECT_FALSE(climber->ladderFoundFirstPerson) << "still on the ladder";
    EXPECT_TRUE(onGround());
    EXPECT_NEAR(top, ordinary, ordinary * 0.25f);
    EXPECT_NEAR(landed.y, start.y, 0.1f);
    EXPECT_LT(landed.z, on.z - 1.0f) << "he did not leave the ladder";
    EXPECT_GT(landed.z, on.z - 5.0f) << "launched far from the ladder";
}

}  // namespace
