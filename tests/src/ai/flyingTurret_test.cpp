// The player's flying turret: spawned once at the followed object and shown again later, handed
// to the player's fire input, and given back to its own targeting after the release delay.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/ai/turrets/AITurret.h"
#include "src/ai/turrets/flyingTurretSystem.h"
#include "src/core/behaviours/motion/followObjectPositionUpdateSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

// The template carries both a turret and a follow component because the tests read both on the
// spawned object. The player stands away from the origin, so a turret left at a zero position
// would fail the spawn check.
class FlyingTurret : public testing_support::SceneFixture {
  protected:
    flyingTurretSystem* system = nullptr;
    engine::SceneObject* player = nullptr;

    void SetUp() override {
        auto& turretTemplate = engine::SceneObject::createTemplate("Flying Turret");
        turretTemplate.addComponent<AITurret>();
        turretTemplate.addComponent<followObjectPositionUpdateSystem>();
        player = &object("Player");
        player->transform().setPosition({3, 0, 4});
        system = &player->addComponent<flyingTurretSystem>();
        system->flyingTurretObjectPrefab = &turretTemplate;
        system->objectToFollow = &player->transform();
        system->manualFireInputEnabled = true;
        step();
    }
};

// Each call toggles: the first spawns, the second hides, the third shows. The pointer kept from
// the first is compared after the third, which proves that the object is reused.
TEST_F(FlyingTurret, spawnsOnceAtTheFollowedObjectAndShowsTheSameTurretAgain) {
    system->enableOrDisableFlyingTurret();
    engine::SceneObject* turret = system->flyingTurretObject.get();
    ASSERT_NE(turret, nullptr);
    ASSERT_NE(system->currentAITurret.get(), nullptr);
    EXPECT_TRUE(turret->transform().position() == Vector3(3, 0, 4));
    // Spawning also wires the new turret: it gets the player as turretAttacker and the player's
    // transform to follow, and its weapons are on.
    EXPECT_EQ(system->currentAITurret->turretAttacker.get(), player);
    EXPECT_EQ(turret->getComponent<followObjectPositionUpdateSystem>()->objectToFollow.get(),
              &player->transform());
    EXPECT_TRUE(system->currentAITurret->weaponsActive);
    system->enableOrDisableFlyingTurret();
    EXPECT_FALSE(turret->activeSelf());
    system->enableOrDisableFlyingTurret();
    EXPECT_EQ(system->flyingTurretObject.get(), turret);
    EXPECT_TRUE(turret->activeSelf());
}

TEST_F(FlyingTurret, theFireInputTakesTheTurretAndGivesItBackAfterTheDelay) {
    system->reactivateAutoShootAfterDelay = true;
    system->delayToReactivateAutoShoot = 2;
    // Put away, the fire input does nothing.
    system->enableOrDisableManualFireOnTurret(true);
    EXPECT_EQ(system->flyingTurretObject.get(), nullptr);
    system->setFlyingTurretActiveState(true);
    // The reference can be taken only now, since the turret first exists after the activation
    // above.
    AITurret& ai = *system->currentAITurret;
    EXPECT_FALSE(ai.controlOverriden);
    system->enableOrDisableManualFireOnTurret(true);
    EXPECT_TRUE(ai.controlOverriden);
    system->enableOrDisableManualFireOnTurret(false);
    // 60 frames make 1 s, short of the 2 s delay; the 70 after them bring the total to 130 / 60,
    // about 2.17 s, just past it.
    step(60, 1.0f / 60);
    EXPECT_TRUE(ai.controlOverriden) << "1 s after the release";
    step(70, 1.0f / 60);
    EXPECT_FALSE(ai.controlOverriden) << "2 s after the release the turret targets by itself";

    // Without the reactivation the turret stays under the player's control.
    system->reactivateAutoShootAfterDelay = false;
    system->enableOrDisableManualFireOnTurret(true);
    system->enableOrDisableManualFireOnTurret(false);
    // 180 frames are 3 s, longer than the 2 s delay that is still set, so a pending hand-back
    // would have shown by now.
    step(180, 1.0f / 60);
    EXPECT_TRUE(ai.controlOverriden);
}

}  // namespace
