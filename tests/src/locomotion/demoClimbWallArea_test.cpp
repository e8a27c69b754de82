// The harbour's climbing wall played in its window: the player climbs the block's face with the
// contact sphere, holds still with hands and feet on the holds, climbs over the top edge, walks
// down the ramp, chooses the push wave on the power wheel, knocks the crates over with it and
// ends back on the strip.
#include <string>
#include <vector>

#include "content/levels/harbour/demoClimbWall.h"
#include "content/levels/harbour/harbourLevel.h"
#include "content/scenes/levelKit.h"
#include "engine/core/transform.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoClimbWallArea : public testing_support::DemoLevelFixture {
  protected:
    DemoClimbWallArea() : DemoLevelFixture(content::kHarbourLevel) {}
};

TEST_F(DemoClimbWallArea, ClimbsOverTheWallOnItsHoldsAndPushesTheCratesWithTheWheelsPower) {
    runUntil(content::kClimbWallStart);
    const int start = static_cast<int>(lines.size());
    while (lineOf("back on the strip", "climbing wall", start) < 0 &&
           lineOf("did not reach the strip", "climbing wall", start) < 0 &&
           content::levelTime() < content::kClimbWallEnd)
        step(1);
    const std::vector<std::string> order = {
        "climbing wall: grabbed the wall: the contact sphere takes over",
        "climbing wall: fitted onto the wall",
        "climbing wall: climbed with the sphere on the wall",
        "climbing wall: hands and feet on the holds",
        "climbing wall: at the top edge",
        "climbing wall: climbed over the top, standing at height 3.5",
        "climbing wall: power wheel open: current power Energy Bolt",
        "climbing wall: power wheel: the pointer chose Push Wave",
        "climbing wall: power wheel closed, current power Push Wave",
        "climbing wall: the push wave knocked 3 crates over",
        "climbing wall: back on the strip",
    };
    int at = start;
    for (const std::string& text : order) {
        SCOPED_TRACE(text);
        const int found = lineOf(text, {}, at);
        if (found < 0) {
            std::string journal;
            for (std::size_t i = static_cast<std::size_t>(start); i < lines.size(); ++i)
                journal += lines[i] + "\n";
            FAIL() << "the area's journal:\n" << journal;
        }
        at = found;
    }
    EXPECT_LT(lineOf("climbing wall: out of time", {}, start), 0);
    expectOnStrip(player->transform().position());
}

}  // namespace
