// The level's shared action table: built without its scene set-up, it still reports typed keys.
#include <gtest/gtest.h>

#include "content/scenes/levelActions.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "src/input/inputManager.h"
#include "tests/support/sceneFixture.h"

namespace {

class LevelActionTable : public testing_support::SceneFixture {};

TEST_F(LevelActionTable, ReportsTheKeyTypedThisFrame) {
    inputManager& table = content::levelActionTable();
    step(1);
    EXPECT_EQ(table.getKeyPressed(inputManager::buttonType::getKeyDown, false), "");
    engine::InputSystem::current()->scripted().pressKey(engine::KeyCode::K);
    step(1);
    EXPECT_EQ(table.getKeyPressed(inputManager::buttonType::getKeyDown, false), "K");
    EXPECT_EQ(table.getKeyPressed(inputManager::buttonType::getKey, false), "K");
}

}  // namespace
