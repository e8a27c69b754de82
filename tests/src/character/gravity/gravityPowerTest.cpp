// The gravity power on a real body: the lift and its ceiling test, a flight that lands on a wall
// and takes its normal as up, a landing ray that ignores triggers, the turn back to regular
// gravity, the reverse-gravity input, and the forced stop of a takeover.
#include "engine/physics/boxCollider.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/states/playerStatesManager.h"
#include "tests/src/character/motorScene.h"

using engine::Vector3;

class GravityPower : public MotorScene {
  protected:
    gravitySystem* gravity = nullptr;
    engine::SceneObject* view = nullptr;

    playerController& characterWithPower(Vector3 position) {
        playerController& m = addCharacter(position, false);
        gravity = &character->addComponent<gravitySystem>();
        gravity->layer = ~(1 << characterLayer);
        gravity->playerControllerManager = &m;
        gravity->gravityPowerEnabled = true;
        gravity->searchSurfaceSpeed = 1;
        m.gravityManager = gravity;
        // The camera the flight direction comes from, looking north.
        view = &object("View");
        gravity->mainCameraTransform = &view->transform();
        return m;
    }

    void wall(Vector3 centre, Vector3 size, bool trigger = false) {
        engine::SceneObject& w = object(trigger ? "Trigger Wall" : "Wall");
        w.transform().setPosition(centre);
        w.addComponent<engine::BoxCollider>(size).setIsTrigger(trigger);
    }

    void stepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) step(1);
    }
};

TEST_F(GravityPower, TheLiftRisesForItsTimeInTheOpenAndStopsAtOnceUnderACeiling) {
    addFloor();
    playerController& m = characterWithPower({0, 0.02f, 0});
    gravity->liftToSearchEnabled = true;
    step(30);
    ASSERT_TRUE(m.playerOnGround);
    gravity->setGravityPowerState(true);
    EXPECT_TRUE(gravity->lifting);
    EXPECT_TRUE(gravity->choosingDirection);
    EXPECT_TRUE(m.capsule->isTrigger()) << "the capsule lets the body fly through edges";
    gravity->setGravityPowerState(true);
    EXPECT_TRUE(gravity->lifting) << "a second press during the lift changes nothing";
    stepUntil([&] { return !gravity->lifting; }, 120);
    // 4 m/s for 0.75 s, then the body hovers while the player chooses.
    EXPECT_NEAR(character->transform().position().y, 3.0f, 0.15f);
    EXPECT_TRUE(gravity->hovering);
    step(30);
    EXPECT_NEAR(character->transform().position().y, 3.0f, 0.2f) << "no gravity while choosing";

    // Deactivating while choosing gives the body back to the motor's gravity.
    gravity->setGravityPowerState(false);
    EXPECT_FALSE(m.capsule->isTrigger());
    stepUntil([&] { return m.playerOnGround; }, 180);
    EXPECT_TRUE(m.playerOnGround);

    // Under a ceiling 2 m above the feet the lift stops in its first frame.
    wall({0, 2.5f, 0}, {4, 1, 4});
    gravity->setGravityPowerState(true);
    const float y = character->transform().position().y;
    step(1);
    EXPECT_FALSE(gravity->lifting);
    EXPECT_NEAR(character->transform().position().y, y, 0.01f);
}

TEST_F(GravityPower, AFlightLandsOnAWallTakesItsNormalAndTurnsBackOnDeactivation) {
    addFloor();
    playerController& m = characterWithPower({0, 0.02f, 0});
    // A trigger in the way is flown through; the wall behind it is the landing.
    wall({0, 1.5f, 3}, {4, 3, 0.2f}, true);
    wall({0, 3, 8.5f}, {8, 6, 1});
    step(30);
    gravity->setGravityPowerState(true);
    EXPECT_TRUE(gravity->searchingSurface) << "without the lift the launch is immediate";
    EXPECT_TRUE(gravity->isPlayerSearchingGravitySurface());
    stepUntil([&] { return !gravity->searchingSurface; }, 300);
    EXPECT_FALSE(gravity->powerActivated);
    EXPECT_GT(character->transform().position().z, 5.5f) << "the trigger did not stop it";
    EXPECT_FALSE(m.capsule->isTrigger());
    stepUntil([&] { return !gravity->rotating; }, 300);
    const Vector3 wallNormal(0, 0, -1);
    EXPECT_EQ(gravity->currentNormal, wallNormal);
    EXPECT_EQ(m.currentNormal, wallNormal);
    EXPECT_LT(Vector3::angle(character->transform().up(), wallNormal), 0.5f);
    EXPECT_TRUE(gravity->isGravityPowerActive());
    step(60);
    EXPECT_TRUE(m.playerOnGround) << "the motor's gravity holds the body on the wall";

    gravity->setGravityPowerState(false);
    stepUntil([&] { return !gravity->rotating; }, 300);
    EXPECT_EQ(gravity->currentNormal, Vector3::up());
    EXPECT_FALSE(gravity->isGravityPowerActive());
    stepUntil([&] { return m.playerOnGround; }, 300);
    EXPECT_LT(Vector3::angle(character->transform().up(), Vector3::up()), 0.5f);
}

TEST_F(GravityPower, ReverseGravityTurnsUpsideDownAndGivesTwiceTheVelocityBackAfterTheTurn) {
    addFloor();
    playerController& m = characterWithPower({0, 0.02f, 0});
    step(30);
    m.mainRigidbody->setVelocity({1, 0, 0});
    gravity->inputToggleReverseGravity();
    EXPECT_TRUE(gravity->rotating);
    EXPECT_TRUE(gravity->searchNewSurfaceOnHighFallSpeedPaused);
    stepUntil([&] { return !gravity->rotating; }, 300);
    EXPECT_EQ(gravity->currentNormal, Vector3::down());
    EXPECT_NEAR(m.mainRigidbody->velocity().x, 0, 1e-4f) << "held until 0.02 s after the turn";
    step(3);
    EXPECT_NEAR(m.mainRigidbody->velocity().x, 2, 0.05f);
    // On custom gravity the same input returns to regular gravity.
    gravity->inputToggleReverseGravity();
    stepUntil([&] { return !gravity->rotating; }, 300);
    EXPECT_EQ(gravity->currentNormal, Vector3::up());
}

TEST_F(GravityPower, ATakeoverDuringAFlightLeavesASolidUprightBody) {
    addFloor();
    playerController& m = characterWithPower({0, 0.02f, 0});
    playerStatesManager& states = character->addComponent<playerStatesManager>();
    states.playerManager = &m;
    states.gravityManager = gravity;
    view->transform().setRotation(engine::Quaternion::euler(-60, 0, 0));
    step(30);
    gravity->setGravityPowerState(true);
    step(10);
    ASSERT_TRUE(gravity->searchingSurface);
    ASSERT_TRUE(m.capsule->isTrigger());
    states.checkPlayerStates();
    EXPECT_FALSE(gravity->searchingSurface);
    EXPECT_FALSE(gravity->isGravityPowerActive());
    EXPECT_FALSE(m.gravityPowerActive);
    EXPECT_FALSE(m.capsule->isTrigger()) << "a trigger capsule would fall through the floor";
    EXPECT_EQ(m.currentNormal, Vector3::up());
    EXPECT_EQ(character->transform().rotation(), engine::Quaternion::identity());
    stepUntil([&] { return m.playerOnGround; }, 300);
    EXPECT_TRUE(m.playerOnGround);
    EXPECT_GT(character->transform().position().y, -0.05f) << "landed on the floor, not through";
}
