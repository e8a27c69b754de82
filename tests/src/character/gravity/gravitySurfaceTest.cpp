// The character's gravity beyond turning: riding moving objects on regular gravity, leaving
// zero gravity while tilted, the delayed free-floating switch and the zero-gravity rotation reset.
#include <string>
#include <vector>

#include "engine/physics/boxCollider.h"
#include "src/character/gravity/gravitySystem.h"
#include "tests/src/character/motorScene.h"

using engine::Vector3;

namespace {

class GravitySurface : public MotorScene {
  protected:
    gravitySystem* gravity = nullptr;

    playerController& characterWithGravity(Vector3 position) {
        playerController& m = addCharacter(position, false);
        gravity = &character->addComponent<gravitySystem>();
        gravity->layer = ~(1 << characterLayer);
        gravity->playerControllerManager = &m;
        m.gravityManager = gravity;
        return m;
    }
    engine::Transform& place() { return character->transform(); }
    // Runs frames until the running turn ends (at most 10 s).
    void finishTurn() {
        for (int i = 0; i < 600 && gravity->rotating; ++i) step(1);
        EXPECT_FALSE(gravity->rotating);
    }
};

}  // namespace

TEST_F(GravitySurface, OnRegularGravityAMovingObjectCarriesTheCharacterUntilHalfASecondAloft) {
    // A moving platform with an untagged deck as its child part, next to it.
    engine::SceneObject& platform = object("Platform");
    platform.setTag("moving");
    platform.addComponent<engine::BoxCollider>(Vector3(4, 1, 4));
    platform.transform().setPosition({0, -0.5f, 0});
    engine::SceneObject& deck = object("Deck");
    deck.transform().setParent(&platform.transform());
    deck.addComponent<engine::BoxCollider>(Vector3(4, 1, 4));
    deck.transform().setPosition({10, -0.5f, 0});
    engine::SceneObject& ground = object("Ground");
    ground.addComponent<engine::BoxCollider>(Vector3(4, 1, 4));
    ground.transform().setPosition({-10, -0.5f, 0});

    playerController& m = characterWithGravity({0, 0.02f, 0});
    gravity->checkSurfaceBelowOnRegularState = true;
    step(5);
    ASSERT_TRUE(m.playerOnGround);
    EXPECT_TRUE(gravity->isPlayerChildOfParent());
    EXPECT_EQ(place().parent(), &platform.transform());

    // The deck belongs to the platform: the parent stays.
    place().setPosition({10, 0.02f, 0});
    step(5);
    EXPECT_EQ(place().parent(), &platform.transform());

    // High in the air: kept for half a second, then left.
    place().setPosition({0, 20, 0});
    step(15);  // 0.25 s
    ASSERT_FALSE(m.playerOnGround);
    EXPECT_EQ(place().parent(), &platform.transform());
    step(30);
    EXPECT_FALSE(gravity->isPlayerChildOfParent());
    EXPECT_EQ(place().parent(), nullptr);

    // Ridden again, then a surface outside the platform ends the ride at once.
    place().setPosition({0, 0.02f, 0});
    body->setVelocity(Vector3::zero());
    step(5);
    ASSERT_EQ(place().parent(), &platform.transform());
    place().setPosition({-10, 0.02f, 0});
    body->setVelocity(Vector3::zero());
    step(5);
    EXPECT_EQ(place().parent(), nullptr);

    // Switching surface following off leaves a ride too.
    place().setPosition({0, 0.02f, 0});
    body->setVelocity(Vector3::zero());
    step(5);
    ASSERT_TRUE(gravity->isPlayerChildOfParent());
    gravity->setCircumnavigateSurfaceState(false);
    EXPECT_EQ(place().parent(), nullptr);
    EXPECT_FALSE(gravity->isPlayerChildOfParent());
}

TEST_F(GravitySurface, LeavingZeroGravityWhileTiltedTurnsBackUpright) {
    characterWithGravity({0, 5, 0});
    step(2);
    gravity->setZeroGravityModeOnState(true);
    const Vector3 tilted = Vector3(1, 1, 0).normalized();
    gravity->setNormal(tilted);
    step(2);
    EXPECT_LT(Vector3::angle(place().up(), tilted), 0.1f) << "a floating body keeps its tilt";

    gravity->setZeroGravityModeOnState(false);
    EXPECT_FALSE(gravity->zeroGravityModeOn);
    EXPECT_TRUE(gravity->rotating);
    finishTurn();
    EXPECT_LT(Vector3::angle(place().up(), Vector3::up()), 0.05f);
    EXPECT_EQ(gravity->currentNormal, Vector3::up());

    // On regular gravity only the flags change.
    gravity->setZeroGravityModeOnState(true);
    gravity->setZeroGravityModeOnState(false);
    EXPECT_FALSE(gravity->rotating);
    gravity->toggleZeroGravityModeOnState();
    EXPECT_TRUE(gravity->isZeroGravityModeOn());
}

TEST_F(GravitySurface, ADelayedFreeFloatingSwitchWaitsAndAnotherSwitchCancelsIt) {
    characterWithGravity({0, 0.02f, 0});
    step(2);
    gravity->setfreeFloatingModeOnStateWithDelay(1, true);
    step(30);
    EXPECT_FALSE(gravity->freeFloatingModeOn);
    step(32);
    EXPECT_TRUE(gravity->freeFloatingModeOn);
    EXPECT_TRUE(motor->freeFloatingModeOn);

    gravity->setfreeFloatingModeOnStateWithDelay(1, false);
    step(10);
    gravity->changeFreeFloatingModeOnState();  // off now, and the pending switch is dropped
    EXPECT_FALSE(gravity->freeFloatingModeOn);
    gravity->changeFreeFloatingModeOnState();
    step(90);
    EXPECT_TRUE(gravity->freeFloatingModeOn) << "the cancelled switch never ran";

    // Zero gravity leaves free floating and refuses it while on.
    gravity->setZeroGravityModeOnState(true);
    EXPECT_FALSE(gravity->freeFloatingModeOn);
    gravity->setfreeFloatingModeOnState(true);
    EXPECT_FALSE(gravity->freeFloatingModeOn);
    gravity->setZeroGravityModeOnState(false);
    gravity->setCanActivateFreeFloatingModeState(false);
    gravity->setfreeFloatingModeOnState(true);
    EXPECT_FALSE(gravity->freeFloatingModeOn);
}

TEST_F(GravitySurface, TheZeroGravityRotationResetTurnsToRegularOrTheCustomDirection) {
    characterWithGravity({0, 5, 0});
    step(2);
    gravity->setZeroGravityModeOnState(true);
    const Vector3 tilted = Vector3(0, 1, 1).normalized();
    gravity->setNormal(tilted);
    step(2);

    // Refused unless the reset is allowed.
    gravity->inputResetRotationOnZeroGravity();
    EXPECT_FALSE(gravity->rotating);

    gravity->canResetRotationOnZeroGravityMode = true;
    gravity->resetRotationZeroGravitySpeed = 2;
    gravity->inputResetRotationOnZeroGravity();
    EXPECT_TRUE(gravity->rotating);
    finishTurn();
    step(2);
    EXPECT_LT(Vector3::angle(place().up(), Vector3::up()), 0.5f);
    EXPECT_LT(Vector3::angle(gravity->currentNormal, Vector3::up()), 0.5f);
    EXPECT_EQ(place().parent(), nullptr);
    EXPECT_EQ(gravity->externalGravityCenter->parent(), &place());

    const Vector3 custom = Vector3(0, 0, 1);
    gravity->useCustomDirectionOnResetZeroGravityRotation = true;
    gravity->setCustomDirectionOnResetZeroGravityRotationValue(custom);
    gravity->inputResetRotationOnZeroGravity();
    finishTurn();
    step(2);
    EXPECT_LT(Vector3::angle(place().up(), custom), 0.5f);
}

// The mode callbacks fire their enabled or disabled list only with their switch on, in the
// order the modes change; the parent setters hang the character (and nothing else) where asked.
TEST_F(GravitySurface, ModeCallbacksFollowTheirSwitchesAndTheParentSettersPlaceTheCharacter) {
    characterWithGravity({0, 0.02f, 0});
    step(2);
    std::vector<std::string> calls;
    auto note = [&](const char* what) { return [&calls, what] { calls.push_back(what); }; };
    gravity->evenOnZeroGravityModeStateEnabled.addListener(note("zero on"));
    gravity->eventOnZeroGravityModeStateDisabled.addListener(note("zero off"));
    gravity->evenOnFreeFloatingModeStateEnabled.addListener(note("floating on"));
    gravity->eventOnFreeFloatingModeStateDisabled.addListener(note("floating off"));
    gravity->eventsOnUseGravityPowerStateEnabled.addListener(note("power on"));
    gravity->eventsOnUseGravityPowerStateDisabled.addListener(note("power off"));

    gravity->setfreeFloatingModeOnState(true);
    gravity->setZeroGravityModeOnState(true);
    gravity->setPowerActivateState(true);
    EXPECT_TRUE(calls.empty()) << "every switch is off";

    gravity->useEventsOnZeroGravityModeStateChange = true;
    gravity->useEventsOnFreeFloatingModeStateChange = true;
    gravity->useEventsOnUseGravityPowerStateChange = true;
    gravity->setZeroGravityModeOnState(false);
    gravity->setfreeFloatingModeOnState(true);
    gravity->setZeroGravityModeOnState(true);  // leaves free floating first
    gravity->setPowerActivateState(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"zero off", "floating on", "floating off", "zero on",
                                               "power off"}));

    engine::Transform& platform = object("Platform").transform();
    engine::Transform& centre = object("Centre").transform();
    gravity->fatherDetected = &platform;
    gravity->externalGravityCenter = &centre;
    gravity->setFatherDetectedAsParent();
    EXPECT_EQ(place().parent(), &platform);
    gravity->setExternalGravityCenterAsParent();
    EXPECT_EQ(place().parent(), &centre);
    gravity->setNullParent();
    EXPECT_EQ(place().parent(), nullptr);

    gravity->updateCurrentRotatingNormal(Vector3(0, 0, 1));
    EXPECT_EQ(gravity->getCurrentRotatingNormal(), Vector3(0, 0, 1));
}
