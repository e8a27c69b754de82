// The strafe area of the demo level played by the scripted pilot: the player walks sideways
// along the lane facing the camera with the weapon raised, steps into the mud that slows its
// animation for a while, and ends back on the strip.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/course/demoMotor2.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneManager.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "tests/support/sceneFixture.h"

namespace {

class DemoStrafeArea : public testing_support::SceneFixture {
  protected:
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

    static bool has(const std::string& text) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.ends_with(text); });
    }
};

TEST_F(DemoStrafeArea, ThePlayerStrafesAimingAlongTheLaneIsSlowedByTheMudAndReturns) {
    // The window begins with the player on the strip south of the course, where the window
    // before it leaves the player; it is put there so this area is checked on its own.
    while (content::levelTime() < content::kStrafeAreaStart - 1) step(1);
    // The course was built again by its save point's load on the way: its player is a new one.
    player = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(player, nullptr);
    motor = player->getComponent<playerController>();
    ASSERT_NE(motor, nullptr);
    motor->setPlayerVelocityToZero();
    player->transform().setPosition({-3, 0.02f, -2.7f});
    while (content::levelTime() < content::kStrafeAreaStart) step(1);
    bool strafedSideways = false;
    bool slowed = false;
    float mudSlowStart = -1;
    while (content::levelTime() < content::kStrafeAreaEnd) {
        const engine::Vector3 before = player->transform().position();
        step(1);
        const engine::Vector3 moved = player->transform().position() - before;
        // Sideways: moving west while the body faces the camera, not the way it walks.
        const float along = engine::Vector3::dot(moved.normalized(), player->transform().forward());
        if (motor->strafeModeActive && motor->playerIsAiming && moved.magnitude() > 0.01f &&
            std::fabs(along) < 0.5f)
            strafedSideways = true;
        if (motor->isAnimSpeedMultiplierChangedDuringXTimeActive()) {
            if (mudSlowStart < 0) mudSlowStart = content::levelTime();
            slowed = slowed || motor->animSpeedMultiplier == content::kMudAnimationSpeed;
        }
    }
    EXPECT_TRUE(has("entered the strafe lane, aiming"));
    EXPECT_TRUE(has("left the strafe lane"));
    EXPECT_TRUE(strafedSideways) << "the body kept facing the camera while walking along the lane";
    EXPECT_TRUE(has("stuck in the mud"));
    EXPECT_TRUE(slowed);
    EXPECT_GT(mudSlowStart, 0);
    EXPECT_FLOAT_EQ(motor->animSpeedMultiplier, 1) << "the mud lets go after its time";
    EXPECT_FALSE(motor->playerIsAiming);
    EXPECT_FALSE(motor->lookAlwaysInCameraDirection);
    // Back on the strip.
    const engine::Vector3 p = player->transform().position();
    EXPECT_NEAR(p.x, -3, 0.6f);
    EXPECT_NEAR(p.z, -2.5f, 0.6f);
    if (HasFailure())
        for (const std::string& line : lines) std::printf("%s\n", line.c_str());
}

}  // namespace
