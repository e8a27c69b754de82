// The demo level run for fixed frames: the player built from its template, driven by the
// scripted pilot, walks forward, jumps and lands, walks off the raised ledge, then walks to a
// tapped point past the bell's trigger.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/course/demoMotor.h"
#include "content/scenes/demoPilot.h"
#include "engine/core/sceneManager.h"
#include "engine/core/time.h"
#include "src/character/controller/playerController.h"
#include "src/input/navigation/playerNavMeshSystem.h"
#include "src/input/playerInputManager.h"
#include "tests/support/sceneFixture.h"

namespace {

class DemoLevel : public testing_support::SceneFixture {
  protected:
    // Static: objects removed when the fixture's engine shuts down still write to it, after the
    // fixture's own members are gone.
    static inline std::vector<std::string> lines;
    engine::SceneObject* player = nullptr;
    playerController* motor = nullptr;

    void SetUp() override {
        lines.clear();
        content::registerDemoScenes(lines);
        engine::SceneManager::loadScene(content::kCourseLevel);
        step(1);
        player = engine::SceneObject::findWithTag("Player");
        ASSERT_NE(player, nullptr);
        motor = player->getComponent<playerController>();
        ASSERT_NE(motor, nullptr);
    }

    engine::Vector3 position() const { return player->transform().position(); }

    float fromTapPoint() const {
        return std::hypot(position().x - content::kTapPointX, position().z - content::kTapPointZ);
    }

    static long bellRings() {
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.ends_with("the bell rang");
        });
    }

    // Steps until `seconds` of game time have passed.
    void runUntil(float seconds) {
        while (engine::Time::time() < seconds) step(1);
    }
};

TEST_F(DemoLevel, ThePlayerIsACopyOfItsTemplateWithEveryPart) {
    EXPECT_EQ(player->name(), "Player");
    EXPECT_NE(player->getComponent<playerInputManager>(), nullptr);
    EXPECT_EQ(motor->playerInput.get(), player->getComponent<playerInputManager>());
    EXPECT_TRUE(motor->usingAnimator);
}

TEST_F(DemoLevel, WalkingForwardClimbsTheStairsAndTheSlopeOntoTheLedge) {
    runUntil(1.0f);
    const engine::Vector3 start = position();
    EXPECT_TRUE(motor->playerOnGround);
    runUntil(6.5f);
    EXPECT_GT(position().z, start.z + 6);                     // moved forward...
    EXPECT_NEAR(position().x, start.x, 0.05f);                // ...and only forward
    EXPECT_NEAR(position().y, content::kLedgeHeight, 0.05f);  // up on the ledge
    EXPECT_TRUE(motor->playerOnGround);
}

TEST_F(DemoLevel, TheJumpLeavesTheGroundAndLandsOnTheLedge) {
    runUntil(8.4f);
    ASSERT_TRUE(motor->playerOnGround);
    const float ledgeTop = position().y;
    bool leftGround = false, landedAgain = false;
    float highest = ledgeTop;
    while (engine::Time::time() < 10.0f) {
        step(1);
        highest = std::max(highest, position().y);
        if (!motor->playerOnGround) leftGround = true;
        if (leftGround && motor->playerOnGround) landedAgain = true;
    }
    EXPECT_TRUE(leftGround);
    EXPECT_TRUE(landedAgain);
    EXPECT_GT(highest, ledgeTop + 1);
    EXPECT_NEAR(position().y, ledgeTop, 0.05f);  // still on the ledge after the landing
}

TEST_F(DemoLevel, WalkingOffTheLedgeEndsOnTheGroundBelowIt) {
    runUntil(16.0f);
    EXPECT_LT(position().y, content::kLedgeHeight - 1);
    EXPECT_NEAR(position().y, 0, 0.05f);
    EXPECT_GT(position().x, 9);  // past the ledge's side
    EXPECT_TRUE(motor->playerOnGround);
    EXPECT_FALSE(lines.empty());
}

TEST_F(DemoLevel, TheTapWalksThePlayerAlongTheMeshToThePointPastTheBellWhichRingsOnce) {
    auto* pilot = player->getComponent<content::DemoPilot>();
    ASSERT_NE(pilot, nullptr);
    runUntil(content::kTapStart - 0.1f);
    EXPECT_EQ(bellRings(), 0);  // nothing on the course before sets it off
    EXPECT_GT(fromTapPoint(), 10);
    EXPECT_FALSE(motor->isPlayerNavMeshEnabled());

    runUntil(content::kTapStart + 0.5f);
    ASSERT_NE(pilot->tapToMove.get(), nullptr);
    EXPECT_TRUE(motor->isPlayerNavMeshEnabled());
    EXPECT_GE(pilot->tapToMove->pathCorners.size(), 2u);

    runUntil(content::kCourseSeconds);
    EXPECT_TRUE(pilot->tapWalkEnded());
    EXPECT_LT(fromTapPoint(), 0.3f);
    EXPECT_NEAR(position().y, 0, 0.05f);
    EXPECT_TRUE(motor->playerOnGround);
    EXPECT_EQ(bellRings(), 1);
    // Stopped: it stays at the point.
    const engine::Vector3 arrived = position();
    step(24);  // the next area's steps start at 26 s
    EXPECT_LT((position() - arrived).magnitude(), 0.05f);
}

TEST_F(DemoLevel, ATapWithoutASchemeIsSkippedWithAWarningAndThePlayerKeepsToTheScript) {
    auto* pilot = player->getComponent<content::DemoPilot>();
    ASSERT_NE(pilot, nullptr);
    pilot->tapToMove = nullptr;
    pilot->tap->start = 1.5f;
    runUntil(2.0f);
    EXPECT_TRUE(pilot->tapWalkEnded());
    const std::vector<std::string> messages = log.messages();
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& m) {
                                return m.find("the tap is skipped") != std::string::npos;
                            }),
              1);
    EXPECT_GT(position().z, 0.5f);  // still walking forward by the script
}

}  // namespace

TEST_F(DemoLevel, TheMotorAreaCrouchesThroughTheTunnelAndWalksOverThePlanetAndBack) {
    runUntil(content::kMotorAreaStart);
    bool crouched = false;
    float largestTilt = 0;
    while (engine::Time::time() < 45.0f) {
        step(1);
        crouched = crouched || motor->crouching;
        largestTilt = std::max(largestTilt,
                               engine::Vector3::angle(motor->currentNormal, engine::Vector3::up()));
    }
    auto has = [](const std::string& text) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.ends_with(text); });
    };
    EXPECT_TRUE(crouched) << "the tunnel's roof made the player crouch";
    EXPECT_TRUE(has("out of the tunnel, standing up"));
    EXPECT_FALSE(motor->crouching);
    EXPECT_TRUE(has("entered the planet's gravity"));
    EXPECT_TRUE(has("left the planet's gravity"));
    EXPECT_GT(largestTilt, 10) << "the player's up followed the planet's surface";
    // Back on the strip, upright again.
    EXPECT_NEAR(position().x, -5, 0.5f);
    EXPECT_NEAR(position().z, -2.5f, 0.5f);
    EXPECT_LT(engine::Vector3::angle(player->transform().up(), engine::Vector3::up()), 0.5f);
    EXPECT_EQ(motor->currentNormal, engine::Vector3::up());
    EXPECT_TRUE(motor->playerOnGround);
}
