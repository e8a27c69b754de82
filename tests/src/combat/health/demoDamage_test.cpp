// The demo level's damage area: the target dummy takes hits on its body parts (the head three
// times as hard), dies and gets up again; the player crosses the hot floor, survives, and ends
// the area's window on the strip south of the course.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/game/demoLevel.h"
#include "content/levels/course/demoDamage.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/combat/health/health.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoDamageArea : public testing_support::DemoLevelFixture {
  protected:
    void SetUp() override {
        DemoLevelFixture::SetUp();
        // The level is built in the first frame and its objects start in the second.
        step(1);
    }
    static long count(const std::string& part) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(part) != std::string::npos;
        });
    }
};

TEST_F(DemoDamageArea, DummyDiesAndGetsUpAndThePlayerSurvivesTheHotFloor) {
    engine::SceneObject* dummy = engine::SceneObject::find("Target Dummy");
    ASSERT_NE(dummy, nullptr);
    health* playerHealth = player->getComponent<health>();
    ASSERT_NE(playerHealth, nullptr);

    while (content::levelTime() < content::kDamageAreaStart) step(1);
    EXPECT_EQ(playerHealth->healthAmount, 100);
    EXPECT_EQ(count("Target Dummy died"), 0);

    while (content::levelTime() < content::kDamageAreaEnd) step(1);
    // Each vent pulse hits the body (8) and the head (8 x 3).
    EXPECT_GE(count("Target Dummy took 24,"), 1);
    EXPECT_GE(count("Target Dummy died"), 1);
    EXPECT_GE(count("Target Dummy got up again"), 1);
    EXPECT_LT(playerHealth->healthAmount, 100);
    EXPECT_GT(playerHealth->healthAmount, 50);
    EXPECT_FALSE(playerHealth->dead);
    const engine::Vector3 p = player->transform().position();
    expectOnStrip(p);
}

}  // namespace
