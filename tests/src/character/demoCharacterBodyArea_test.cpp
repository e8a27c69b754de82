// The character-body show of the demo level run for fixed frames: foot IK on the ramp and across
// the stair edge, the head turned to the look post, the quick-mode key, the bandit frozen and
// thawed, the crates floating in the zero-gravity room, the player shoved down and getting up
// from the side he lies on, and the player back on the strip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/levels/outskirts/demoCharacterBody.h"
#include "engine/core/transform.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoCharacterBodyArea : public testing_support::DemoLevelFixture {
  protected:
    DemoCharacterBodyArea() : DemoLevelFixture(content::kOutskirtsLevel) {}
};

TEST_F(DemoCharacterBodyArea, TheFeetTheHeadTheFreezeAndTheFloatingCrates) {
    while (content::levelTime() < content::kCharacterBodyStart - 0.5f) step(1);
    player->transform().setPosition({8, 0.02f, -2.5f});
    runUntil(content::kCharacterBodyEnd);
    std::string shown;
    for (std::size_t i = lines.size() > 30 ? lines.size() - 30 : 0; i < lines.size(); ++i)
        shown += lines[i] + "\n";
    const std::vector<std::string> order = {
        "the player carries foot IK",
        "the room's gravity is off",
        "on the ramp: foot weights",
        "across the stair edge: foot weights",
        "the head looks at the post",
        "quick mode Seeker: current power Seeker Orb",
        "the trap slows the bandit: animator speed 0.30",
        "the freeze holds the bandit: animator speed 0.00, movement stopped",
        "the bandit thaws",
        "the highest floating crate",
        "a shove knocks the player down",
        // Which side the body comes to rest on is up to the physics (the processors round it
        // differently); either way it gets up by that side, not from the bare ground.
        "the player got up from its ",
        "back on the strip",
    };
    int at = 0;
    for (const std::string& text : order) {
        const int found = lineOf(text, "body", at);
        ASSERT_GE(found, 0) << "missing, in order: " << text << "\n" << shown;
        at = found;
    }
    for (const std::string& line : lines)
        if (line.find("body: ") != std::string::npos) std::printf("%s\n", line.c_str());
    expectOnStrip(player->transform().position());
}

}  // namespace
