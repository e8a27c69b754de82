// The turn-based fight's keys a player presses while he picks a strike's target, in the
// compound's fight: Left Arrow goes back to the previous target after Right Alt picked the next,
// and Down Arrow goes back from picking a target, as the combat menu shows; the left arrow leans
// the view only outside the fight.
#include <gtest/gtest.h>

#include <cmath>

#include "content/levels/compound/demoTurnCombat.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "src/ai/turnBasedCombat/turnBasedCombatUISystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class TurnCombatKeys : public testing_support::DemoLevelFixture {
  protected:
    TurnCombatKeys() : DemoLevelFixture(content::kCompoundLevel) {}
    // The fight alone: the level's clock goes straight to it.
    void SetUp() override {
        content::setLevelAreasOnly({"turn combat"});
        DemoLevelFixture::SetUp();
    }
    void TearDown() override { content::setLevelAreasOnly({}); }
    void tap(engine::KeyCode key) {
        auto& keys = engine::InputSystem::current()->scripted();
        keys.pressKey(key);
        step(1);
        keys.releaseKey(key);
        step(2);
    }
};

TEST_F(TurnCombatKeys, ThePreviousTargetAndCancelKeysWorkTheTargetPicking) {
    runUntil(content::kTurnCombatStart + 0.1f);
    // The area's pilot clicks Strike and presses Right Alt for the next target.
    while (lineOf("press Right Alt, next target", "turn combat") < 0 &&
           content::levelTime() < content::kTurnCombatEnd)
        step(1);
    ASSERT_GE(lineOf("press Right Alt, next target", "turn combat"), 0);
    step(2);
    auto* menu = engine::findObjectOfType<turnBasedCombatUISystem>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->selectingTargetForCommandActive);
    const engine::SceneObject* next = menu->currentCharacterTargetInfo.mainGameObject.get();
    ASSERT_NE(next, nullptr);

    tap(engine::KeyCode::LeftArrow);
    const engine::SceneObject* previous = menu->currentCharacterTargetInfo.mainGameObject.get();
    ASSERT_NE(previous, nullptr);
    EXPECT_NE(previous, next) << "the previous-target key left the target as it was";
    EXPECT_TRUE(menu->selectingTargetForCommandActive);
    // The same key leans the view outside the fight only.
    EXPECT_FALSE(player->getComponent<playerComponentsManager>()->getPlayerCamera()->isLeanActive())
        << "the previous-target key leaned the view";

    playerCamera* camera = player->getComponent<playerComponentsManager>()->getPlayerCamera();
    const float yaw = camera->transform().eulerAngles().y;
    tap(engine::KeyCode::DownArrow);
    EXPECT_FALSE(menu->selectingTargetForCommandActive) << "the cancel key left the picking on";
    // Nor does the cancel key turn the view behind, as it does outside the fight.
    step(60);
    EXPECT_NEAR(std::remainder(camera->transform().eulerAngles().y - yaw, 360.0f), 0, 20)
        << "the cancel key turned the view behind";
}

}  // namespace
