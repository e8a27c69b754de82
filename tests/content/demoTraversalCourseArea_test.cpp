// The traversal course of the outskirts run for fixed frames, after the level's other areas: the
// rope climbed onto the platform, the cling to the tall wall and the wall jump back, the run
// along the west wall, the rail ground to its north end and the balance beam walked back south,
// all through the stick and the jump.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/levels/outskirts/demoTraversalCourse.h"
#include "content/levels/outskirts/outskirtsLevel.h"
#include "engine/core/transform.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoTraversalCourseArea : public testing_support::DemoLevelFixture {
  protected:
    DemoTraversalCourseArea() : DemoLevelFixture(content::kOutskirtsLevel) {}

    float numberAfter(const std::string& text) {
        const int at = lineOf(text, "traversal course");
        if (at < 0) return -1;
        const std::string& line = lines[static_cast<std::size_t>(at)];
        return std::stof(line.substr(line.find(text) + text.size()));
    }
};

TEST_F(DemoTraversalCourseArea, ClimbsClingsRunsGrindsAndBalancesThroughTheStick) {
    EXPECT_EQ(engine::SceneObject::find("Course Rail Bar"),
              nullptr);  // not in the level until then
    runUntil(content::kTraversalCourseStart + 0.5f);
    EXPECT_NE(engine::SceneObject::find("Course Rail Bar"), nullptr);
    while (lineOf("back on the strip", "traversal course") < 0 &&
           content::levelTime() < content::kTraversalCourseEnd)
        step(1);
    const std::vector<std::string> order = {
        "on the rope",
        "climbed the rope to height ",
        "landed on the platform at height ",
        "clinging to the wall at height ",
        "wall jump",
        "wall run on the west wall",
        "ran ",
        "grinding the rail",
        "off the rail's north end at z ",
        "on the balance beam",
        "off the beam's south end at z ",
        "back on the strip",
    };
    std::string shown;
    for (const std::string& line : lines)
        if (line.find("traversal course") != std::string::npos) shown += line + "\n";
    int at = 0;
    for (const std::string& text : order) {
        const int found = lineOf(text, "traversal course", at);
        ASSERT_GE(found, 0) << "missing, in order: " << text << "\n" << shown;
        at = found;
    }
    EXPECT_GT(numberAfter("climbed the rope to height "), 2.5f) << shown;
    EXPECT_NEAR(numberAfter("landed on the platform at height "), 2.5f, 0.1f) << shown;
    EXPECT_GT(numberAfter("clinging to the wall at height "), 3.0f) << shown;
    EXPECT_GT(numberAfter("ran "), 5.0f) << shown;
    EXPECT_GT(numberAfter("off the rail's north end at z "), 15.5f) << shown;
    EXPECT_LT(numberAfter("off the beam's south end at z "), 11.0f) << shown;
    EXPECT_EQ(lineOf("out of time", "traversal course"), -1) << shown;
    EXPECT_EQ(engine::SceneObject::find("Course Rail Bar"), nullptr);
    expectOnStrip(player->transform().position());
}

}  // namespace
