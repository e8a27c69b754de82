// The seeker show of the demo level run for fixed frames: the power is selected and fired
// through the input layer with the view well off the post, and the orb curves onto it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/levels/outskirts/demoPowers.h"
#include "engine/core/transform.h"
#include "src/combat/health/health.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoPowersArea : public testing_support::DemoLevelFixture {
  protected:
    DemoPowersArea() : DemoLevelFixture(content::kOutskirtsLevel) {}
};

TEST_F(DemoPowersArea, TheSeekerIsSelectedFiredOffTheLineAndCurvesOntoThePost) {
    // The post stands only while the show runs.
    EXPECT_EQ(engine::SceneObject::find("Seeker Post"), nullptr);
    runUntil(content::kPowersStart + 0.5f);
    engine::SceneObject* post = engine::SceneObject::find("Seeker Post");
    ASSERT_NE(post, nullptr);
    EXPECT_FLOAT_EQ(post->getComponent<health>()->healthAmount, 100) << "untouched before";
    runUntil(content::kPowersEnd);
    const std::vector<std::string> order = {
        "learned the power Seeker Orb",
        "next-power key: Seeker Orb selected",
        "aiming the power, the view ",
        "seeker fired: energy 100 -> 80, homing on Seeker Post",
        "the seeker curved onto the post: its health 100 -> 80",
        "back on the strip",
    };
    // On a failure, the journal's last lines tell what the show did.
    std::string shown;
    for (std::size_t i = lines.size() > 40 ? lines.size() - 40 : 0; i < lines.size(); ++i)
        shown += lines[i] + "\n";
    int at = 0;
    for (const std::string& text : order) {
        const int found = lineOf(text, "powers", at);
        ASSERT_GE(found, 0) << "missing, in order: " << text << "\n" << shown;
        at = found;
    }
    // The orb left well off the line to the post.
    const std::string& aimed =
        lines[static_cast<std::size_t>(lineOf("aiming the power", "powers"))];
    const float off = std::stof(aimed.substr(aimed.find("the view ") + 9));
    EXPECT_GE(off, 15.0f) << aimed;
    EXPECT_FLOAT_EQ(post->getComponent<health>()->healthAmount, 80);
    expectOnStrip(player->transform().position());
}

}  // namespace
