// The traversal powers show of the outskirts run for fixed frames: a dash, a free climb up the
// wall and the jump off it, the hook's pull up to its point, the paraglider down, bullet time
// and the power wheel choosing the other power, all through the input layer, ending back on the
// strip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/levels/outskirts/demoTraversalPowers.h"
#include "content/levels/outskirts/outskirtsLevel.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoTraversalPowersArea : public testing_support::DemoLevelFixture {
  protected:
    DemoTraversalPowersArea() : DemoLevelFixture(content::kOutskirtsLevel) {}

    float numberAfter(const std::string& text) {
        const int at = lineOf(text, "traversal powers");
        if (at < 0) return -1;
        const std::string& line = lines[static_cast<std::size_t>(at)];
        return std::stof(line.substr(line.find(text) + text.size()));
    }
    std::string textAfter(const std::string& text) {
        const int at = lineOf(text, "traversal powers");
        if (at < 0) return "";
        const std::string& line = lines[static_cast<std::size_t>(at)];
        return line.substr(line.find(text) + text.size());
    }
};

TEST_F(DemoTraversalPowersArea, DashClimbHookGlideAndBulletTime) {
    EXPECT_EQ(engine::SceneObject::find("Climbing Face"), nullptr);
    runUntil(content::kTraversalPowersStart + 0.5f);
    EXPECT_NE(engine::SceneObject::find("Climbing Face"), nullptr);
    runUntil(content::kTraversalPowersEnd);
    const std::vector<std::string> order = {
        "dashed south ",
        "grabbed the wall",
        "climbed up the wall to height ",
        "jumped off the wall and landed; climb check off",
        "hook attached ",
        "pulled up to the hook point",
        "paraglider open",
        "glided down ",
        "bullet time: time scale 0.50, physics step 0.010 s",
        "normal time again: time scale 1.00",
        "power wheel open: current power ",
        "power wheel: the pointer chose ",
        "power wheel closed, current power ",
        "back on the strip",
    };
    std::string shown;
    for (std::size_t i = lines.size() > 60 ? lines.size() - 60 : 0; i < lines.size(); ++i)
        shown += lines[i] + "\n";
    int at = 0;
    for (const std::string& text : order) {
        const int found = lineOf(text, "traversal powers", at);
        ASSERT_GE(found, 0) << "missing, in order: " << text << "\n" << shown;
        at = found;
    }
    EXPECT_GT(numberAfter("dashed south "), 0.8f);
    EXPECT_GT(numberAfter("climbed up the wall to height "), 1.5f);
    EXPECT_GT(numberAfter("hook attached "), 5.5f);
    EXPECT_GT(numberAfter("glided down "), 2.0f);
    // The mouse points at the other slot: its power becomes the current one.
    const std::string before = textAfter("power wheel open: current power ");
    const std::string chosen = textAfter("power wheel: the pointer chose ");
    EXPECT_FALSE(before.empty());
    EXPECT_NE(chosen.rfind(before + ",", 0), 0u) << chosen;
    const std::string chosenName = chosen.substr(0, chosen.find(','));
    EXPECT_EQ(chosen, chosenName + ", current power " + chosenName);
    EXPECT_EQ(textAfter("power wheel closed, current power "), chosenName);
    EXPECT_EQ(lineOf("out of time", "traversal powers"), -1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(engine::SceneObject::find("Climbing Face"), nullptr);
    expectOnStrip(player->transform().position());
}

}  // namespace
