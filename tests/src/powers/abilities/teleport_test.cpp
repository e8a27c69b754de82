// The teleport ability: the hold before aiming, the travel to the aimed surface at its speed,
// the reach of the aim and the air target beyond it, a character held in the air while aiming,
// the ceiling offset, the instant arrival and the height check.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "src/powers/abilities/playerTeleportSystem.h"
#include "tests/src/character/motorScene.h"

namespace {

using engine::Vector3;

class Teleport : public MotorScene {
  protected:
    playerTeleportSystem* teleport = nullptr;

    // A character facing +z and a wall whose face is `distance` m ahead.
    void build(float distance, float height = 0) {
        addFloor();
        engine::SceneObject& wall = object("Wall");
        wall.addComponent<engine::BoxCollider>(Vector3(20, 20, 1));
        wall.transform().setPosition({0, 5, distance + 0.5f});
        addCharacter({0, height, 0}, false);
        teleport = &character->addComponent<playerTeleportSystem>();
        teleport->mainPlayerController = motor;
        teleport->teleportingEnabled = true;
        teleport->teleportLayerMask = ~(1 << characterLayer);
        teleport->useActionSystemOnTeleport = false;
        teleport->updateAbilityActive = true;
        step(2);
        teleport->activateUpdateAbility();
    }
    void hold(float seconds) {
        teleport->useAbilityPressDown();
        step(static_cast<int>(seconds * 60));
    }
};

TEST_F(Teleport, AShortPressDoesNotTeleport) {
    build(20);
    hold(0.3f);
    EXPECT_FALSE(teleport->getTeleportCanBeExecutedState());
    teleport->useAbilityPressUp();
    EXPECT_FALSE(teleport->isTeleportInProcess());
    EXPECT_FALSE(teleport->isSearchingForTeleport());
}

// 20 m at 10 m/s, ending 0.4 m out from the wall.
TEST_F(Teleport, HoldingAimsAndReleasingTravelsToTheSurface) {
    build(20);
    hold(0.5f);
    ASSERT_TRUE(teleport->getTeleportCanBeExecutedState());
    EXPECT_TRUE(teleport->teleportSurfaceFound);
    EXPECT_NEAR(teleport->currentTeleportPosition.z, 19.6f, 1e-3f);
    EXPECT_TRUE(motor->canMove);  // on the ground it keeps its control while aiming
    teleport->useAbilityPressUp();
    ASSERT_TRUE(teleport->isTeleportInProcess());
    EXPECT_FALSE(motor->canMove);
    // Each frame closes a growing share of the rest of the way; within a metre the travel ends
    // half a second later.
    step(20);
    EXPECT_TRUE(teleport->isTeleportInProcess());
    EXPECT_GT(character->transform().position().z, 5.0f);
    step(70);
    EXPECT_FALSE(teleport->isTeleportInProcess());
    EXPECT_TRUE(motor->canMove);
    EXPECT_NEAR(character->transform().position().z, 19.6f, 0.05f);
}

// The aim stops at the first surface on the teleport's layers: a pillar in the way takes the
// target unless its layer is left out, and then the wall behind it does.
TEST_F(Teleport, APillarInTheWayBlocksTheAimUnlessItsLayerIsLeftOut) {
    build(20);
    engine::SceneObject& pillar = object("Pillar");
    pillar.addComponent<engine::BoxCollider>(Vector3(4, 4, 0.5f));
    pillar.transform().setPosition({0, 2, 8.25f});
    pillar.setLayer(12);
    step(1);
    for (const auto& [mask, expectedZ] :
         {std::pair{teleport->teleportLayerMask.value, 7.6f},
          std::pair{teleport->teleportLayerMask.value & ~(1 << 12), 19.6f}}) {
        SCOPED_TRACE(expectedZ);
        teleport->teleportLayerMask = mask;
        hold(0.5f);
        ASSERT_TRUE(teleport->getTeleportCanBeExecutedState());
        EXPECT_TRUE(teleport->teleportSurfaceFound);
        EXPECT_NEAR(teleport->currentTeleportPosition.z, expectedZ, 1e-3f);
        teleport->stopTeleportInProcess();
        step(2);
    }
}

TEST_F(Teleport, BeyondTheReachTheAirTargetIsTenMetresAhead) {
    build(20);
    teleport->maxDistanceToTeleport = 15;
    hold(0.5f);
    EXPECT_FALSE(teleport->teleportSurfaceFound);
    EXPECT_NEAR(teleport->currentTeleportPosition.z, 10, 1e-3f);
    teleport->useTeleportIfSurfaceNotFound = false;
    teleport->useAbilityPressUp();
    EXPECT_FALSE(teleport->isTeleportInProcess());
    EXPECT_TRUE(motor->canMove);
}

TEST_F(Teleport, AimingInTheAirHoldsTheCharacterInPlace) {
    build(20, 10);
    hold(0.5f);
    ASSERT_TRUE(teleport->getTeleportCanBeExecutedState());
    const float y = character->transform().position().y;
    step(30);
    EXPECT_NEAR(character->transform().position().y, y, 0.01f);
    EXPECT_FALSE(motor->canMove);
}

TEST_F(Teleport, ACeilingTargetGoesTwoMetresFurtherOut) {
    build(20);
    teleport->currentTeleportPositionNormal = Vector3::down();
    teleport->teleportPlayer(&character->transform(), Vector3(0, 5, 5), true, false, 0, 0, 10,
                             false, true, false, false, 0, 0, teleport->teleportLayerMask, false);
    EXPECT_NEAR(character->transform().position().y, 3 - 0.00707f, 1e-3f);
    EXPECT_FALSE(motor->canMove);
    step(1);
    EXPECT_TRUE(motor->canMove);
    EXPECT_FALSE(teleport->isTeleportInProcess());
}

// The height check, at once: a target within the character's height over the floor puts him
// on the floor, not into it; one under a ceiling, with no floor within his height, goes down by
// his height (1.8 m and 0.2 m to spare).
TEST_F(Teleport, AHeightCheckedTargetOverTheFloorPutsTheCharacterOnIt) {
    build(20);
    teleport->teleportPlayer(&character->transform(), Vector3(0, 1.2f, 5), false, false, 0, 0, 10,
                             false, true, false, false, 0, 0, teleport->teleportLayerMask, true);
    EXPECT_NEAR(character->transform().position().y, 0, 0.02f);
    EXPECT_NEAR(character->transform().position().z, 5, 0.02f);
}

TEST_F(Teleport, AHeightCheckedTargetUnderACeilingGoesDownByTheCharactersHeight) {
    build(20);
    engine::SceneObject& slab = object("Ceiling");
    slab.addComponent<engine::BoxCollider>(Vector3(4, 0.5f, 4));
    slab.transform().setPosition({0, 7, 5});
    step(1);
    teleport->teleportPlayer(&character->transform(), Vector3(0, 6, 5), false, false, 0, 0, 10,
                             false, true, false, false, 0, 0, teleport->teleportLayerMask, true);
    EXPECT_NEAR(character->transform().position().y, 4, 0.02f);
}

}  // namespace
