// The hideout area of the compound, run in its level after the level's other areas: the player
// walks in and shoots at two bandits; the hurt Cover Bandit runs behind the wall and hides, the
// Shock Bandit fights back and uses his shock wave through his abilities brain until he is down;
// the player hides a moment in the locker, unseen by the AI, and walks back to the strip.
#include <iostream>
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/compound/demoHideout.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/health/health.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoHideoutArea : public testing_support::DemoLevelFixture {
  protected:
    DemoHideoutArea() : DemoLevelFixture(content::kCompoundLevel) {}

    // On a failure, the journal from the area's window on, to see what the characters did.
    void TearDown() override {
        if (!HasFailure()) return;
        const int from = lineOf("hideout: the player comes in");
        for (std::size_t i = from < 0 ? 0 : static_cast<std::size_t>(from); i < lines.size(); ++i)
            std::cout << lines[i] << "\n";
    }
};

TEST_F(DemoHideoutArea, AHurtBanditHidesAndTheOtherUsesHisShockWave) {
    while (lineOf("hideout: the area sleeps") < 0 &&
           content::levelTime() < content::kHideoutEnd + 5)
        step(1);

    const std::vector<std::string> expected = {
        "hideout: the player comes in, the bandits wake",
        "hideout: press keypad 5, draw the",
        "hideout: right mouse button, aim at the bandits",
        "hideout: the Cover Bandit is hurt and runs for cover behind the wall",
        "hideout: the Shock Bandit is down",
        "hideout: the Blade Bandit is down",
        "hideout: press keypad 5, holster",
        "hideout: press E at the locker, step in",
        "hideout: the player hides in the locker, out of the AI's sight",
        "hideout: press E, step out of the locker",
        "hideout: the player steps out of the locker, seen again",
        "hideout: the area sleeps",
    };
    int previous = -1;
    for (const std::string& line : expected) {
        SCOPED_TRACE(line);
        const int at = lineOf(line);
        EXPECT_GE(at, 0);
        EXPECT_GT(at, previous);
        previous = at;
    }
    // The wave came while the player was near, and paused the bandit's shooting meanwhile.
    const int engaged = lineOf("hideout: the Shock Bandit engages Player");
    EXPECT_GE(engaged, 0);
    EXPECT_GT(lineOf("hideout: the Shock Bandit sends a shock wave, it reaches the player"),
              engaged);
    EXPECT_GE(lineOf("hideout: the Shock Bandit holds his fire while the wave lasts"), 0);

    // The hurt bandit got behind the wall; the swordsman swung at the player before he fell.
    const int hurt = lineOf("hideout: the Cover Bandit is hurt and runs for cover");
    EXPECT_GT(lineOf("hideout: the Cover Bandit hides behind the wall"), hurt);
    const int swing = lineOf("hideout: the Blade Bandit swings his sword");
    EXPECT_GE(swing, 0);
    EXPECT_LT(swing, lineOf("hideout: the Blade Bandit is down"));
    engine::SceneObject* cover = engine::SceneObject::find("Cover Bandit");
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(cover->getComponent<health>()->isDead());
    engine::SceneObject* runner = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(runner, nullptr);
    EXPECT_FALSE(runner->getComponent<health>()->isDead());
    expectOnStrip(runner->transform().position());
}

}  // namespace
