// The AI area of the demo level run for fixed frames: the guards wake when the window opens,
// a bandit spots the player, both bandits engage, the friendly guard fights them and not the
// player, the player shoots them down and walks back to the strip. Earlier areas may run late,
// so the test follows the area's own journal lines.
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/compound/demoAI.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoAIArea : public testing_support::DemoLevelFixture {
  protected:
    DemoAIArea() : DemoLevelFixture(content::kCompoundLevel) {}
    static int lineOf(const std::string& text) { return DemoLevelFixture::lineOf(text, "ai"); }
};

TEST_F(DemoAIArea, TheBanditsEngageTheFriendlyGuardHelpsAndThePlayerWins) {
    // Nobody is spotted before the window.
    while (content::levelTime() < content::kAIAreaStart) step(1);
    EXPECT_LT(lineOf("spotted"), 0);
    while (content::levelTime() < content::kAIAreaEnd + 3) step(1);
    for (const char* stage :
         {"the guards wake up", "Bandit 1 spotted Player", "friendly guard comes out",
          "Bandit 1 engages", "Bandit 2 engages", "Friendly Guard engages Bandit",
          "Bandit 1 is down", "Bandit 2 is down", "both bandits are down"})
        EXPECT_GE(lineOf(stage), 0) << stage;
    EXPECT_LT(lineOf("Friendly Guard engages Player"), 0) << "the friend leaves the player alone";
    EXPECT_LT(lineOf("the guards wake up"), lineOf("spotted"));
    EXPECT_EQ(lineOf("out of time"), -1);
    // Every computer-run character fought with real shots of its weapon.
    const int shots = lineOf("shots fired by");
    ASSERT_GE(shots, 0);
    for (const char* who : {"Bandit 1 0", "Bandit 2 0", "Friendly Guard 0"})
        EXPECT_EQ(lines[shots].find(std::string(who) + ","), std::string::npos) << lines[shots];
    // Back on the strip south of the course.
    const engine::Vector3 at = player->transform().position();
    expectOnStrip(at);
}

}  // namespace
