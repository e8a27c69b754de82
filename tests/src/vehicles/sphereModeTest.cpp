// The player's sphere mode: the kind's vehicle is spawned away from the scene and placed on the
// character, toggling twice leaves it hidden for the next use, a kind that is destroyed after use
// is spawned anew each time, the mode needs both its switch and the motor's permission, and a
// rider's custom transform is the one placed on the character.
#include <gtest/gtest.h>

#include "src/devices/usingDevicesSystem.h"
#include "src/locomotion/groundModes/playerSphereModeSystem.h"
#include "src/vehicles/riders/QRNSimpleRiderSystem.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

class SphereModeTest : public VehicleScene {
  protected:
    SceneObject* hero = nullptr;
    playerSphereModeSystem* mode = nullptr;
    playerController* motor = nullptr;

    void SetUp() override {
        buildGround();
        hero = &character("Hero", Vector3(3, 0.9f, 4));
        motor = hero->getComponent<playerController>();
        motor->canUseSphereMode = true;
        mode = &hero->addComponent<playerSphereModeSystem>();
        mode->sphereModeEnabled = true;
        mode->playerManager = motor;
        mode->usingDevicesManager = &hero->addComponent<usingDevicesSystem>();
        SceneObject& ball = SceneObject::createTemplate("Ball Template");
        ball.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
        playerSphereModeSystem::vehicleInfo kind;
        kind.Name = "Sphere";
        kind.vehiclePrefab = &ball;
        mode->vehicleInfoList.push_back(kind);
        steps(2);
    }
    playerSphereModeSystem::vehicleInfo& kind() { return mode->vehicleInfoList[0]; }
};

TEST_F(SphereModeTest, TheVehicleIsSpawnedAwayAndPlacedOnTheCharacterAndTogglingTwiceHidesIt) {
    mode->toggleSphereModeActiveState();
    step(1);
    SceneObject* vehicle = kind().currentVehicleObject.get();
    ASSERT_NE(vehicle, nullptr);
    EXPECT_EQ(vehicle->transform().position(), Vector3(1000, 1000, 1000));
    step(4);
    EXPECT_TRUE(mode->usingSphereMode);
    EXPECT_TRUE(motor->isSphereModeActive());
    EXPECT_TRUE(vehicle->activeSelf());
    // Placed on the character, 1 m up (the box then falls and the character settles).
    const Vector3 offset = vehicle->transform().position() - hero->transform().position();
    EXPECT_LT(Vector2(offset.x, offset.z).magnitude(), 0.6f);
    EXPECT_LT(std::fabs(offset.y), 1.5f);
    mode->toggleSphereModeActiveState();
    step(2);
    EXPECT_FALSE(mode->usingSphereMode);
    EXPECT_FALSE(motor->isSphereModeActive());
    ASSERT_EQ(kind().currentVehicleObject.get(), vehicle) << "kept for the next use";
    EXPECT_FALSE(vehicle->activeSelf());
    // The next use takes the same vehicle out again.
    mode->toggleSphereModeActiveState();
    step(4);
    EXPECT_EQ(kind().currentVehicleObject.get(), vehicle);
    EXPECT_TRUE(vehicle->activeSelf());
}

TEST_F(SphereModeTest, AKindDestroyedAfterUseIsSpawnedAnewAndTheSwitchesAreHonoured) {
    kind().destroyVehicleOnStopUse = true;
    mode->setSphereModeActiveState(true);
    step(5);
    engine::Ref<SceneObject> first = kind().currentVehicleObject;
    ASSERT_TRUE(first);
    mode->setSphereModeActiveState(false);
    step(3);
    EXPECT_FALSE(first) << "destroyed";
    EXPECT_EQ(kind().currentVehicleObject.get(), nullptr);
    mode->setSphereModeActiveState(true);
    step(5);
    ASSERT_TRUE(kind().currentVehicleObject);
    mode->setSphereModeActiveState(false);
    step(3);
    // Without the motor's permission, or the mode's switch, nothing happens.
    motor->canUseSphereMode = false;
    mode->setSphereModeActiveState(true);
    step(5);
    EXPECT_FALSE(mode->usingSphereMode);
    motor->canUseSphereMode = true;
    mode->sphereModeEnabled = false;
    mode->setSphereModeActiveState(true);
    step(5);
    EXPECT_FALSE(mode->usingSphereMode);
}

TEST_F(SphereModeTest, TheRidersCustomTransformIsPlacedOnTheCharacter) {
    // A mount whose rider drives its body but places the whole mount by its root.
    SceneObject& root = SceneObject::createTemplate("Mount Template");
    SceneObject& body = SceneObject::createTemplate("Body", &root.transform());
    body.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
    body.transform().setLocalPosition(Vector3(0, 0, 2));
    auto& rider = root.addComponent<QRNSimpleRiderSystem>();
    rider.vehicleGameObject = &body;
    rider.customVehicleGameObject = &root;
    kind().vehiclePrefab = &root;
    mode->setSphereModeActiveState(true);
    step(5);
    SceneObject* mount = kind().currentVehicleObject.get();
    ASSERT_NE(mount, nullptr);
    const Vector3 offset = mount->transform().position() - hero->transform().position();
    EXPECT_LT(Vector2(offset.x, offset.z).magnitude(), 0.6f) << "the root, not the body, moved";
    EXPECT_LT(std::fabs(offset.y), 1.5f);
    SceneObject& placedBody = mount->transform().getChild(0)->sceneObject();
    EXPECT_TRUE(placedBody.activeSelf());
    EXPECT_NEAR((placedBody.transform().position() - mount->transform().position()).z, 2, 1e-3f);
}

}  // namespace
