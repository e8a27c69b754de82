// The hook swing show of the outskirts run for fixed frames, after the level's other areas: up
// the ramp, the hook thrown at the beam, the swing across the gap and the jump off onto the far
// platform, then bullet time slowing the patrolling bandits' walk, all through the input layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/levels/outskirts/demoHookSwing.h"
#include "content/levels/outskirts/outskirtsLevel.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoHookSwingArea : public testing_support::DemoLevelFixture {
  protected:
    DemoHookSwingArea() : DemoLevelFixture(content::kOutskirtsLevel) {}

    float numberAfter(const std::string& text) {
        const int at = lineOf(text, "hook swing");
        if (at < 0) return -1;
        const std::string& line = lines[static_cast<std::size_t>(at)];
        return std::stof(line.substr(line.find(text) + text.size()));
    }
};

// Off with its area (see the outskirts' area list).
TEST_F(DemoHookSwingArea, SwingsAcrossTheGapAndBulletTimeSlowsTheBandits) {
    EXPECT_EQ(engine::SceneObject::find("Swing Beam"), nullptr);  // not in the level until then
    runUntil(content::kHookSwingStart + 0.5f);
    EXPECT_NE(engine::SceneObject::find("Swing Beam"), nullptr);
    EXPECT_NE(engine::SceneObject::find("Patrolling Bandit 1"), nullptr);
    runUntil(content::kHookSwingEnd);
    const std::vector<std::string> order = {
        "on the near platform at height ",
        "hook caught the beam ",
        "swung across the gap, lowest at height ",
        "on the far platform",
        "bandits walk ",
        "bullet time: time scale 0.50",
        "in bullet time the bandits walk ",
        "normal time again: time scale 1.00",
        "back on the strip",
    };
    std::string shown;
    for (const std::string& line : lines)
        if (line.find("hook swing") != std::string::npos) shown += line + "\n";
    int at = 0;
    for (const std::string& text : order) {
        const int found = lineOf(text, "hook swing", at);
        ASSERT_GE(found, 0) << "missing, in order: " << text << "\n" << shown;
        at = found;
    }
    // Never down in the gap: the swing keeps the player well above its floor.
    EXPECT_GT(numberAfter("swung across the gap, lowest at height "), 0.5f) << shown;
    const float normal = numberAfter("bandits walk ");
    const float slowed = numberAfter("in bullet time the bandits walk ");
    EXPECT_GT(normal, 1.0f) << shown;
    EXPECT_NEAR(slowed, normal * 0.5f, normal * 0.15f) << shown;
    EXPECT_EQ(lineOf("out of time", "hook swing"), -1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(engine::SceneObject::find("Swing Beam"), nullptr);
    EXPECT_EQ(engine::SceneObject::find("Patrolling Bandit 1"), nullptr);
    expectOnStrip(player->transform().position());
}

}  // namespace
