// A new game after a hungry one, through the home menu: the player leaves a course where he is
// hungry, thirsty and irradiated by the pause menu's Home, clicks Start on the home menu, and the
// course of the new game starts him full and clean, as its survival bars show.
#include <gtest/gtest.h>

#include "content/scenes/levelNames.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/ui/image.h"
#include "src/mobile/survival/SurvivalStats.h"
#include "src/ui/pause/menuPause.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::SceneObject;
using Varnhold::SurvivalStats;

class SurvivalNewGame : public testing_support::PlayedByHand {
  protected:
    SurvivalNewGame() : PlayedByHand(content::kCourseLevel, {"no area"}) {}

    static float bar(const char* name) {
        SceneObject* fill = SceneObject::find(std::string(name) + " Bar");
        auto* image = fill ? fill->getComponent<engine::Image>() : nullptr;
        return image ? image->fillAmount() : -1;
    }
    void stepUntilActive(const std::string& scene) {
        for (int i = 0; i < 900 && activeLevel() != scene; ++i) step(1);
        ASSERT_EQ(activeLevel(), scene);
    }
};

TEST_F(SurvivalNewGame, TheHomeMenusStartBeginsFullAndClean) {
    auto* stats = part<SurvivalStats>();
    ASSERT_NE(stats, nullptr);
    stats->Голод.ТекущееЗначение = 40;
    stats->Жажда.ТекущееЗначение = 30;
    stats->Радиация.ТекущееЗначение = 50;
    step(90);
    ASSERT_NEAR(bar("Hunger"), 0.4f, 0.01f);

    // Escape, then the pause menu's Home.
    tap(engine::KeyCode::Escape);
    ASSERT_TRUE(part<menuPause>()->gamePaused);
    engine::Transform* home = part<menuPause>()->pauseMenu->transform().find("Home Button");
    ASSERT_NE(home, nullptr);
    click(&home->sceneObject());
    stepUntilActive("MainMenu");
    step(2);
    // The player's own click on Start, not the front end's pilot.
    if (SceneObject* pilot = SceneObject::find("Menu Pilot")) pilot->setActive(false);
    click("Start Button");
    stepUntilActive(content::kCourseLevel);
    step(90);

    stats = SceneObject::findWithTag("Player")->getComponent<SurvivalStats>();
    ASSERT_NE(stats, nullptr);
    EXPECT_NEAR(stats->Голод.ТекущееЗначение, 100, 0.1f);
    EXPECT_NEAR(stats->Жажда.ТекущееЗначение, 100, 0.1f);
    EXPECT_NEAR(stats->Радиация.ТекущееЗначение, 0, 0.1f);
    EXPECT_NEAR(bar("Hunger"), 1, 0.01f);
    EXPECT_NEAR(bar("Thirst"), 1, 0.01f);
    EXPECT_NEAR(bar("Radiation"), 0, 0.01f);
}

}  // namespace
