// Custom gravity of a character: a smooth turn to a new normal through the "External Gravity
// Center", walking round a sphere with the normal following the surface, and floating without
// gravity in zero-gravity mode.
#include <cmath>

#include "engine/physics/sphereCollider.h"
#include "src/character/gravity/gravitySystem.h"
#include "tests/src/character/motorScene.h"

using engine::Vector2;
using engine::Vector3;

class CustomGravity : public MotorScene {
  protected:
    gravitySystem* gravity = nullptr;

    playerController& characterWithGravity(Vector3 position) {
        playerController& m = addCharacter(position, false);
        m.noAnimatorSpeed = 1;
        m.noAnimatorWalkMovementSpeed = 2;
        m.maxVelocityChange = 10;
        gravity = &character->addComponent<gravitySystem>();
        gravity->layer = ~(1 << characterLayer);
        gravity->playerControllerManager = &m;
        m.gravityManager = gravity;
        return m;
    }
};

TEST_F(CustomGravity, ATurnGoesThroughTheExternalGravityCenterAndReachesTheNormal) {
    playerController& m = characterWithGravity({0, 5, 0});
    m.zeroGravityModeOn = true;  // no fall while the turn runs
    step(2);
    engine::SceneObject* center = engine::SceneObject::find("External Gravity Center");
    ASSERT_NE(center, nullptr);
    EXPECT_EQ(center->transform().parent(), &character->transform());

    const Vector3 normal = Vector3(1, 1, 0).normalized();
    gravity->checkRotateToSurface(normal, 2);
    EXPECT_TRUE(gravity->rotating) << "the first step runs at once";
    EXPECT_TRUE(m.characterRotatingToSurface);
    EXPECT_EQ(character->transform().parent(), &center->transform());
    for (int i = 0; i < 200 && gravity->rotating; ++i) step(1);
    EXPECT_FALSE(gravity->rotating);
    EXPECT_LT(Vector3::angle(character->transform().up(), normal), 0.01f);
    EXPECT_EQ(gravity->currentNormal, normal);
    EXPECT_EQ(m.currentNormal, normal);
    EXPECT_EQ(character->transform().parent(), nullptr);
    EXPECT_EQ(center->transform().parent(), &character->transform());

    // Back to regular gravity: the custom-gravity flag clears at the end of the turn.
    gravity->gravityPowerActive = true;
    gravity->checkRotateToSurface(Vector3::up(), 2);
    for (int i = 0; i < 200 && gravity->rotating; ++i) step(1);
    EXPECT_LT(Vector3::angle(character->transform().up(), Vector3::up()), 0.01f);
    EXPECT_FALSE(gravity->gravityPowerActive);
}

TEST_F(CustomGravity, WalkingRoundASphereKeepsTheCharacterOnItsSurface) {
    const float radius = 5;
    engine::SceneObject& planet = object("Planet");
    planet.addComponent<engine::SphereCollider>(radius);
    planet.setTag("sphere");
    playerController& m = characterWithGravity({0, radius + 0.02f, 0});
    gravity->circumnavigateCurrentSurfaceActive = true;
    step(10);
    ASSERT_TRUE(m.playerOnGround);
    m.unroutedMovementAxis = Vector2(0, 1);
    m.unroutedRawMovementAxis = Vector2(0, 1);
    // A quarter of the way round is about 7.9 m: four seconds at 2 m/s.
    for (int i = 0; i < 300; ++i) step(1);
    const Vector3 p = character->transform().position();
    const Vector3 outward = p.normalized();
    EXPECT_NEAR(p.magnitude(), radius, 0.15f) << "stays on the surface";
    EXPECT_LT(p.y, radius * 0.5f) << "went well past the top: " << p.y;
    // The normal eases toward the surface at the circumnavigation speed, so it trails a little
    // behind a moving character.
    EXPECT_LT(Vector3::angle(character->transform().up(), outward), 20) << "up follows the surface";
    EXPECT_LT(Vector3::angle(m.currentNormal, outward), 12);
    EXPECT_TRUE(m.playerOnGround);
}

TEST_F(CustomGravity, ZeroGravityFloatsWithoutInput) {
    playerController& m = characterWithGravity({0, 5, 0});
    step(2);
    gravity->setZeroGravityModeOnState(true);
    EXPECT_TRUE(m.zeroGravityModeOn);
    body->setVelocity(Vector3(0, 0, 0));
    step(60);
    EXPECT_NEAR(character->transform().position().y, 5, 0.01f) << "no fall without gravity";
    gravity->setZeroGravityModeOnState(false);
    step(30);
    EXPECT_LT(character->transform().position().y, 4.5f) << "gravity is back";
}

// A turn replaced half way by another (the character leaves a planet's pull while still turning
// onto it): once the last turn ends, the character and its camera rig are back under their own
// parents and the centre under the character, holding nothing.
TEST_F(CustomGravity, ATurnReplacedHalfWayGivesTheCharacterAndItsRigBackTheirOwnParents) {
    playerController& m = characterWithGravity({0, 5, 0});
    m.zeroGravityModeOn = true;
    engine::SceneObject& rig = engine::SceneObject::create("Camera Rig");
    gravity->playerCameraGameObject = &rig;
    m.playerCameraGameObject = &rig;
    step(2);
    engine::SceneObject* center = engine::SceneObject::find("External Gravity Center");
    ASSERT_NE(center, nullptr);

    gravity->checkRotateToSurface(Vector3(1, 1, 0).normalized(), 2);
    step(5);
    ASSERT_TRUE(gravity->rotating);
    ASSERT_EQ(rig.transform().parent(), &center->transform());
    gravity->checkRotateToSurface(Vector3::up(), 2);
    for (int i = 0; i < 200 && gravity->rotating; ++i) step(1);
    EXPECT_FALSE(gravity->rotating);
    EXPECT_EQ(character->transform().parent(), nullptr);
    EXPECT_EQ(rig.transform().parent(), nullptr);
    EXPECT_EQ(center->transform().parent(), &character->transform());
    EXPECT_EQ(center->transform().childCount(), 0);
}
