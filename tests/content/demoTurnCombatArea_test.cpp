// The turn-based fight of the compound, played alone: the pilot walks into the bandits' sight,
// the fight switches into turns, the pilot heals with a health kit from the HUD's item list and
// strikes from the combat HUD with the mouse, Tab and Return, the bandits strike back in their
// turns, the combat is won and left from the result panel, and the pilot walks back to the strip.
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/compound/demoTurnCombat.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/ai/turnBasedCombat/turnBasedCombatSystem.h"
#include "src/ai/turnBasedCombat/turnBasedCombatUISystem.h"
#include "src/character/controller/playerController.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoTurnCombatArea : public testing_support::DemoLevelFixture {
  protected:
    DemoTurnCombatArea() : DemoLevelFixture(content::kCompoundLevel) {}
};

TEST_F(DemoTurnCombatArea, ThePilotWinsATurnBasedFightFromTheCombatHud) {
    EXPECT_EQ(engine::SceneObject::find("Turn Bandit 1"), nullptr);
    runUntil(content::kTurnCombatStart + 0.1f);
    ASSERT_NE(engine::SceneObject::find("Turn Bandit 1"), nullptr);
    while (content::levelTime() < content::kTurnCombatEnd) step(1);
    const std::vector<std::string> expected = {
        "turn combat: two bandits stand guard at the north edge",
        "turn combat: the player finds a Health Kit",
        "turn combat: Turn Bandit 1 spotted the player",
        "turn combat: the fight switches into turns",
        "turn combat: click Items on the combat HUD",
        "turn combat: click Health Kit in the item list",
        "turn combat: click Use on the item panel",
        "turn combat: Health Kit used, health",
        "turn combat: click Strike on the combat HUD",
        "turn combat: press Right Alt, next target",
        "turn combat: press Return, strike Turn Bandit 2",
        "turn combat: the player strikes Turn Bandit 2",
        "turn combat: Turn Bandit 2 is down",
        "turn combat: Turn Bandit 1 strikes the player, health",
        "turn combat: click Strike on the combat HUD",
        "turn combat: press Return, strike Turn Bandit 1",
        "turn combat: Turn Bandit 1 is down",
        "turn combat: the combat is won",
        "turn combat: click Leave on the result panel",
        "turn combat: the combat is over, the camera is back with the player",
    };
    int previous = -1;
    // Each line once, in this order (the result is reached once although the last bandit's fall
    // and the end of the strike both end the turn).
    for (const std::string& line : expected) {
        SCOPED_TRACE(line);
        const int at = lineOf(line, "", previous + 1);
        ASSERT_GE(at, 0);
        EXPECT_GT(at, previous);
        previous = at;
    }
    EXPECT_LT(lineOf("the combat is won", "turn combat", lineOf("the combat is won") + 1), 0);
    auto* manager = turnBasedCombatSystem::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->turnBasedCombatActive);
    EXPECT_EQ(manager->cameraParentTransform.get(), nullptr);
    engine::SceneObject* runner = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(runner, nullptr);
    auto* motor = runner->getComponent<playerController>();
    ASSERT_NE(motor, nullptr);
    EXPECT_FALSE(motor->moveIputPaused);
    EXPECT_EQ(runner->transform().parent(), nullptr);
    expectOnStrip(runner->transform().position());
}

}  // namespace
