// The survival area of the demo level run for fixed frames: the bars drain through the run, the
// radiation zone hurts the player, the canned food eaten with its quick-use key restores hunger,
// and the pilot ends back on the strip south of the course.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/course/demoSurvival.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneManager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "src/combat/health/health.h"
#include "src/mobile/survival/SurvivalHUD.h"
#include "src/mobile/survival/SurvivalSessionData.h"
#include "src/mobile/survival/SurvivalStats.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoSurvivalArea : public testing_support::DemoLevelFixture {
  protected:
    void SetUp() override {
        if (Varnhold::SurvivalSessionData::Instance)
            Varnhold::SurvivalSessionData::Instance->Сбросить();
        DemoLevelFixture::SetUp();
    }
    std::size_t lineIndex(const std::string& text, std::size_t from = 0) const {
        const int at = lineOf(text, {}, static_cast<int>(from));
        return at < 0 ? lines.size() : static_cast<std::size_t>(at);
    }
    bool journalHas(const std::string& text) const { return lineIndex(text) < lines.size(); }
};

TEST_F(DemoSurvivalArea, TheZoneHurtsTheFoodRestoresAndThePilotReturnsToTheStrip) {
    runUntil(content::kSurvivalStart);
    // Looked up once the course has been built again by its save point's load.
    auto* stats = player->getComponent<Varnhold::SurvivalStats>();
    ASSERT_NE(stats, nullptr);
    auto* hud = engine::SceneObject::find("Survival HUD")->getComponent<Varnhold::SurvivalHUD>();
    ASSERT_NE(hud, nullptr);
    auto* life = player->getComponent<health>();
    ASSERT_NE(life, nullptr);
    float lowest = life->healthAmount;
    // The bars drained with game time and the HUD follows them; nothing hurt yet. (Earlier areas
    // may have restored hunger already: the save area's load lowers the food count.)
    EXPECT_LT(stats->Голод.ТекущееЗначение, 99.5f);
    EXPECT_GT(stats->Голод.ТекущееЗначение, 75.0f);
    const std::size_t areaStart = lines.size();
    EXPECT_NEAR(hud->Голод.Заполнение->fillAmount(), stats->Голод.fill(), 0.01f);
    EXPECT_NEAR(hud->Жажда.Заполнение->fillAmount(), stats->Жажда.fill(), 0.01f);
    EXPECT_FALSE(journalHas("survival: Голод hurts"));

    // The area runs late when earlier areas did: wait for its own lines, within a bound.
    while (lineIndex("survival: hunger restored", areaStart) == lines.size() &&
           content::levelTime() < content::kSurvivalEnd + 15) {
        step(1);
        lowest = std::min(lowest, life->healthAmount);
    }
    const std::size_t entered = lineIndex("survival: entered the radiation zone", areaStart);
    const std::size_t hit = lineIndex("survival: radiation hit", areaStart);
    const std::size_t left = lineIndex("survival: left the radiation zone", areaStart);
    const std::size_t ate = lineIndex("survival: press the quick-use key 2", areaStart);
    const std::size_t restored = lineIndex("survival: hunger restored", areaStart);
    ASSERT_LT(entered, lines.size());
    ASSERT_LT(hit, lines.size());
    ASSERT_LT(left, lines.size());
    ASSERT_LT(restored, lines.size());
    EXPECT_LT(entered, hit);
    EXPECT_LT(hit, left);
    EXPECT_LT(ate, restored);
    // The zone hurt (the food eaten after it may heal him to full again).
    EXPECT_LT(lowest, life->maxHealthAmount);
    // Radiation stayed below the red stages, so it stops hurting outside the zone.
    EXPECT_LT(stats->Радиация.ТекущееЗначение, 70.0f);
    EXPECT_GT(stats->Голод.ТекущееЗначение, 95.0f);

    // The walk back ends the area's steps.
    while (!journalHas("pilot: stop on the strip") &&
           content::levelTime() < content::kSurvivalEnd + 20)
        step(1);
    runUntil(std::max(content::levelTime(), content::kSurvivalEnd + 8));
    const engine::Vector3 end = player->transform().position();
    expectOnStrip(end);
}

}  // namespace
