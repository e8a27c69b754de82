// The depot's slipway played in its level: the player switches to the touch scheme in the pause
// menu, gets on the hoverboard with the touch get-in button, switches its lights on its panel
// with the finger, drives it round the loop on the touch stick, gets off with the touch use
// button, switches back with the pause button on the screen and runs back to the strip.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "content/levels/depot/depotLevel.h"
#include "content/levels/depot/depotSlipway.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelKit.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/canvas.h"
#include "engine/core/transform.h"
#include "src/character/controller/playerController.h"
#include "src/input/playerInputManager.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DepotSlipwayArea : public testing_support::DemoLevelFixture {
  protected:
    DepotSlipwayArea() : DemoLevelFixture(content::kDepotLevel) {}
    // The level builds and plays this area only, so its clock starts at the area's window.
    void SetUp() override {
        content::setLevelAreasOnly({"slipway"});
        DemoLevelFixture::SetUp();
    }
    void TearDown() override { content::setLevelAreasOnly({}); }
};

TEST_F(DepotSlipwayArea, ThePlayerRidesTheBoardOnTheTouchSchemeAndComesBack) {
    struct Dump {
        ~Dump() {
            if (::testing::Test::HasFailure() || getenv("DUMP"))
                for (const std::string& l : lines) std::cout << l << "\n";
        }
    } dump;
    runUntil(content::kSlipwayEnd - 0.5f);

    const std::vector<std::string> expected = {
        "slipway: at the board: press the pause key",
        "slipway: click \"Touch Controls\" in the pause menu",
        "slipway: the game resumes on the touch scheme",
        "slipway: the get-in panel offers the Hoverboard's driver seat (Insert): tap the get-in "
        "button",
        "slipway: on the board, its engine runs: yes",
        "slipway: the board's panel is up: tap its lights switch",
        "slipway: the board's lights are on",
        "slipway: the finger on the touch stick",
        "slipway: round the loop",
        "slipway: stopped at z",
        "slipway: off the board",
        "slipway: click \"Keyboard Controls\" in the pause menu",
        "slipway: the game resumes on the keyboard scheme",
    };
    int previous = -1;
    for (const std::string& line : expected) {
        SCOPED_TRACE(line);
        const int at = lineOf(line);
        ASSERT_GE(at, 0);
        EXPECT_GT(at, previous);
        previous = at;
    }
    EXPECT_LT(lineOf("time is up", "slipway"), 0);
    EXPECT_LT(lineOf("gave up walking"), 0);

    // Back on the keyboard scheme, on foot on the strip, the touch layout gone.
    EXPECT_FALSE(content::levelActionTable().usingTouchControls);
    auto* motor = player->getComponent<playerController>();
    ASSERT_NE(motor, nullptr);
    EXPECT_FALSE(motor->isPlayerDriving());
    expectOnStrip(player->transform().position());
    EXPECT_EQ(engine::SceneObject::find("Touch Controls"), nullptr);
    EXPECT_EQ(engine::SceneObject::find("Get In Panel"), nullptr);
    EXPECT_TRUE(player->getComponent<playerInputManager>()->manualControlActive);

    runUntil(content::kSlipwayEnd + 0.5f);
    EXPECT_EQ(engine::SceneObject::find("Slipway Hoverboard"), nullptr);
}

// The board's panel (its lights switch) is on the screen only while the board is ridden: not
// while the player walks up to it, and not once he is off it again.
TEST_F(DepotSlipwayArea, TheBoardsPanelShowsOnlyWhileTheBoardIsRidden) {
    const auto panelShown = [] {
        for (engine::Canvas* canvas : engine::findObjectsOfType<engine::Canvas>(true))
            if (canvas->sceneObject().name() == "Hoverboard Panel Canvas" &&
                !canvas->sceneObject().isTemplate())
                return canvas->sceneObject().activeInHierarchy();
        return false;
    };
    auto* motor = player->getComponent<playerController>();
    ASSERT_NE(motor, nullptr);
    bool before = false, riding = false, after = false, ridden = false;
    while (content::levelTime() < content::kSlipwayEnd - 0.5f) {
        step(1);
        const bool driving = motor->isPlayerDriving();
        ridden = ridden || driving;
        if (!ridden) before = before || panelShown();
        if (driving) riding = riding || panelShown();
        if (ridden && !driving) after = after || panelShown();
    }
    EXPECT_FALSE(before) << "the panel showed before the board was ridden";
    EXPECT_TRUE(riding);
    EXPECT_FALSE(after) << "the panel stayed on the screen after the ride";
}

}  // namespace
