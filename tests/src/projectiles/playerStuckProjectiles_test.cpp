// The player carries its remover of stuck projectiles: a copy of the template finds its own one
// through its components registry, and a projectile handed to it is gone after the wait.
#include <gtest/gtest.h>

#include "content/scenes/playerTemplate.h"
#include "engine/core/instantiate.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/projectiles/projectilesOnCharacterBodyManager.h"
#include "tests/support/sceneFixture.h"

namespace {

class PlayerStuckProjectiles : public testing_support::SceneFixture {};

TEST_F(PlayerStuckProjectiles, ThePlayersOwnRemoverTakesAStuckProjectileAway) {
    engine::SceneObject& player = engine::instantiate(content::createPlayerTemplate());
    step(1);
    auto* registry = player.getComponent<playerComponentsManager>();
    ASSERT_NE(registry, nullptr);
    projectilesOnCharacterBodyManager* remover = registry->getProjectilesOnCharacterBodyManager();
    ASSERT_NE(remover, nullptr);
    EXPECT_EQ(&remover->sceneObject(), &player);
    Ref<engine::SceneObject> arrow = &object("Arrow", &player.transform());
    remover->addProjectileToCharacterBody(arrow.get());
    step(int(remover->timeToRemoveProjectiles * 60) - 6);
    EXPECT_TRUE(arrow);
    step(12);
    EXPECT_FALSE(arrow);
}

}  // namespace
