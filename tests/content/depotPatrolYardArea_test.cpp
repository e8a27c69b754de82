// The depot's patrol yard played alone: the player's steps sound of grass and then of metal and
// leave prints on both, he kicks the tin can while the bandit walks away from it, the bandit
// hears it and turns round to face the noise, and the player runs back onto the strip.
#include <cstdio>
#include <string>
#include <vector>

#include "content/levels/depot/depotLevel.h"
#include "content/levels/depot/depotPatrolYard.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/combat/health/health.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DepotPatrolYardArea : public testing_support::DemoLevelFixture {
  protected:
    DepotPatrolYardArea() : DemoLevelFixture(content::kDepotLevel) {}
    void SetUp() override {
        content::setLevelAreasOnly({"patrol yard"});
        DemoLevelFixture::SetUp();
    }
    void TearDown() override { content::setLevelAreasOnly({}); }
};

TEST_F(DepotPatrolYardArea, StepsSoundAndMarkEachSurfaceAndTheCanTurnsTheBanditRound) {
    runUntil(content::kPatrolYardEnd + 0.5f);
    const std::vector<std::string> expected = {
        "patrol yard: Yard Bandit walks his beat between the two waypoints",
        "patrol yard: footsteps on Grass, the Grass Step sound, a print left",
        "patrol yard: footsteps on Metal, the Metal Step sound, a print left",
        "patrol yard: at the tin can, waiting for the bandit to turn his back",
        "patrol yard: Yard Bandit heard the can rattle",
        "patrol yard: Yard Bandit turned round to face the noise",
        "patrol yard: back on the strip",
    };
    int previous = -1;
    for (const std::string& line : expected) {
        SCOPED_TRACE(line);
        const int at = lineOf(line);
        EXPECT_GE(at, 0);
        if (at < 0) continue;
        EXPECT_GT(at, previous);
        previous = at;
    }
    EXPECT_LT(lineOf("did not"), 0);
    // The bandit never saw the player; the player ends healthy on the strip.
    engine::SceneObject* bandit = engine::SceneObject::find("Yard Bandit");
    ASSERT_NE(bandit, nullptr);
    EXPECT_FALSE(bandit->getComponent<findObjectivesSystem>()->isOnSpotted());
    const engine::Vector3 p = player->transform().position();
    EXPECT_GE(p.x, -6);
    EXPECT_LE(p.x, 6);
    EXPECT_GE(p.z, -3);
    EXPECT_LE(p.z, 3);
    const health* life = player->getComponent<health>();
    ASSERT_NE(life, nullptr);
    EXPECT_FLOAT_EQ(life->healthAmount, life->maxHealthAmount);
    // On a failure, the area's own lines tell what happened.
    if (HasFailure())
        for (const std::string& l : lines)
            if (l.find("patrol yard") != std::string::npos || l.find("pilot:") != std::string::npos)
                std::printf("%s\n", l.c_str());
}

}  // namespace
