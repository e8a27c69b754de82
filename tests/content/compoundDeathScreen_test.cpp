// A death in the compound away from its save area's scripted one (shot down in another area):
// the scripted run does not stay on the death screen, the pilot clicks its Get Up and the player
// plays on; played by hand the screen waits for the player's own choice.
#include <gtest/gtest.h>

#include "content/levels/areaDriver.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelNames.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "src/ui/pause/menuPause.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class CompoundDeathScreen : public testing_support::DemoLevelFixture,
                            public testing::WithParamInterface<bool> {
  protected:
    CompoundDeathScreen() : DemoLevelFixture(content::kCompoundLevel) {}
    void SetUp() override {
        content::AreaDriver::setPlayedByHand(GetParam());
        DemoLevelFixture::SetUp();
        if (GetParam())
            if (auto* pilot = player->getComponent<content::DemoPilot>()) pilot->setEnabled(false);
    }
    void TearDown() override { content::AreaDriver::setPlayedByHand(false); }
};

TEST_P(CompoundDeathScreen, aDeathByDamageEndsOnTheGetUpInTheScriptedRunOnly) {
    const bool byHand = GetParam();
    step(180);  // past the level's fade-in
    applyDamage::checkHealth(nullptr, player, 1000, engine::Vector3(0, 0, -1),
                             player->transform().position() + engine::Vector3(0, 1.2f, 0),
                             nullptr, false, false, false, false, true, false, -1, -1);
    auto* life = player->getComponent<health>();
    auto* hub = player->getComponent<menuPause>();
    ASSERT_TRUE(life && hub);
    ASSERT_TRUE(life->dead);
    for (int f = 0; f < 60 * 20 && lineOf("the death screen closes") < 0; ++f) step(1);
    ASSERT_GE(lineOf("the death screen opens"), 0);
    if (byHand) {
        EXPECT_TRUE(hub->dead) << "the death screen waits for the player";
        EXPECT_LT(lineOf("click Get Up", "rebuild"), 0);
        return;
    }
    const int click = lineOf("the death screen is up: click Get Up", "rebuild");
    ASSERT_GE(click, 0);
    EXPECT_GT(lineOf("the death screen closes"), click);
    EXPECT_GT(lineOf("the player respawned at", "rebuild"), click);
    EXPECT_FALSE(hub->dead);
    EXPECT_FALSE(life->dead);
    EXPECT_GT(life->healthAmount, 0);
}

INSTANTIATE_TEST_SUITE_P(ScriptedAndByHand, CompoundDeathScreen, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& p) {
                             return p.param ? "byHand" : "scripted";
                         });

}  // namespace
