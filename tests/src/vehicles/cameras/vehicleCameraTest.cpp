// The demo car's vehicle camera driven at fixed steps: the chase camera pulled in by a wall at
// once and easing out after it, the fixed view swinging back behind the heading (and the other
// way when reversing), look input holding it off for a while, state cycling, boost distance and
// shakes, zoom, the dead zone of camera steering, the driver's view within its yaw limits; and
// the seats shaken by a collision.
#include <cmath>

#include "engine/core/debug.h"
#include "engine/render/camera.h"
#include "src/vehicles/cameras/setCameraFOVValue.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/cameras/vehicleCameraShake.h"
#include "tests/src/vehicles/vehicleScene.h"

namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

class VehicleCameraTest : public VehicleScene {
  protected:
    vehicleCameraController* rig = nullptr;

    void SetUp() override {
        buildCar();
        rig = parts.camera;
        // Driven with nobody at the wheel: the rig works as for a driver.
        rig->changeCameraDrivingState(true, true);
        steps(1);
    }
    // The rig's heading off the car's, degrees (positive: turned right of it).
    float yawOffCar() const {
        const Vector3 own = rig->transform().forward(), car = parts.root->transform().forward();
        const float angle = Vector3::angle(car, own);
        return Vector3::cross(car, own).y >= 0 ? angle : -angle;
    }
    void look(Vector2 axes) {
        parts.router->manualControlActive = true;
        parts.router->setInputCurrentlyActiveState(true);
        parts.router->manualMouseHorizontalInput = axes.x;
        parts.router->manualMouseVerticalInput = axes.y;
    }
    Transform& lens() { return *rig->getCurrentCameraTransform(); }
};

TEST_F(VehicleCameraTest, AWallBehindPullsTheCameraInAtOnceAndItEasesOutWhenItClears) {
    EXPECT_NEAR(rig->currentCameraDistance, 6.6f, 1e-3f);
    SceneObject& wall = object("Wall");
    wall.transform().setPosition(Vector3(0, 2, -4));
    wall.addComponent<engine::BoxCollider>(Vector3(10, 6, 1));
    steps(1);
    // The wall's face is 3.5 m behind the pivot.
    EXPECT_NEAR(rig->currentCameraDistance, 3.5f, 0.05f);
    EXPECT_NEAR(lens().localPosition().z, -rig->currentCameraDistance, 1e-4f);
    wall.transform().setPosition(Vector3(0, 2, -40));
    steps(2);
    const float easing = rig->currentCameraDistance;
    EXPECT_GT(easing, 3.52f);
    EXPECT_LT(easing, 6.0f) << "eases out over the back-clip time";
    steps(150);
    EXPECT_NEAR(rig->currentCameraDistance, 6.6f, 0.01f);
}

TEST_F(VehicleCameraTest, AFixedViewSwingsBackBehindTheHeadingAndTheOtherWayInReverse) {
    EXPECT_NEAR(yawOffCar(), 0, 0.5f);
    rig->transform().rotate(Vector3::up(), 40);
    steps(5);
    // At most 120 degrees a second: 12 in five steps.
    EXPECT_NEAR(yawOffCar(), 28, 0.5f);
    steps(30);
    EXPECT_NEAR(yawOffCar(), 0, 0.5f);

    rig->transform().rotate(Vector3::up(), 30);
    rig->computeFixedRotationAmount();
    EXPECT_NEAR(rig->fixedRotationAmount, -30, 0.5f);
    parts.car->mainRigidbody->setVelocity(Vector3(0, 0, -1));  // 3 units back: past the threshold
    rig->computeFixedRotationAmount();
    EXPECT_EQ(rig->forwadDirection, -1);
    EXPECT_NEAR(rig->fixedRotationAmount, 30, 0.5f);
    parts.car->mainRigidbody->setVelocity(Vector3(0, 0, -0.5f));  // 1.5 back: not yet
    rig->computeFixedRotationAmount();
    EXPECT_EQ(rig->forwadDirection, 1);
}

TEST_F(VehicleCameraTest, LookInputTurnsTheFixedViewUntilItIsLetGoThenItLevelsAndSwingsBack) {
    look(Vector2(1, -1));
    steps(10);
    // 4 degrees a step to the right, the pitch down 3 a step up to its limit of 30.
    EXPECT_NEAR(yawOffCar(), 40, 0.5f);
    EXPECT_NEAR(rig->lookAngle.y, 30, 1e-3f);
    EXPECT_NEAR(rig->getCurrentCameraPivot()->localEulerAngles().x, 30, 0.1f);
    look(Vector2());
    steps(50);  // within the 1.5 s after the last input: held
    EXPECT_NEAR(yawOffCar(), 40, 0.5f);
    steps(30);
    EXPECT_LT(yawOffCar(), 35);
    EXPECT_GT(yawOffCar(), 0);
    steps(60);
    EXPECT_LT(rig->getCurrentCameraPivot()->localEulerAngles().x, 0.5f) << "levelled";
    EXPECT_NEAR(yawOffCar(), 0, 0.5f);
    EXPECT_EQ(rig->lastTimeCameraInputUsed, -1);
}

TEST_F(VehicleCameraTest, CyclingSkipsDisabledStatesWrapsAndGivesUpWithoutAny) {
    vehicleCameraController::vehicleCameraStateInfo hood;
    hood.name = "Hood";
    rig->vehicleCameraStates.push_back(hood);  // disabled
    ASSERT_EQ(rig->currentState.name, "Third Person");
    rig->changeCameraPosition();
    EXPECT_EQ(rig->currentState.name, "First Person");
    steps(1);
    EXPECT_TRUE(rig->isFirstPersonActive());
    rig->changeCameraPosition();
    EXPECT_EQ(rig->currentState.name, "Third Person");
    EXPECT_EQ(rig->cameraStateIndex, 0);

    rig->setCameraStateByName("Nowhere");
    EXPECT_EQ(rig->currentState.name, "Third Person");
    rig->cameraTypeFree = false;
    rig->setCameraStateByName("First Person");
    EXPECT_EQ(rig->currentState.name, "Third Person");
    EXPECT_TRUE(log.contains("camera is locked"));
    rig->cameraTypeFree = true;

    for (auto& s : rig->vehicleCameraStates) s.enabled = false;
    rig->changeCameraPosition();
    EXPECT_TRUE(log.contains("error"));
    EXPECT_EQ(rig->currentState.name, "Third Person");
}

TEST_F(VehicleCameraTest, BackToTheChaseViewTheDistanceBlendsInAndTheStartIsLogged) {
    rig->setCameraStateByName("First Person");
    EXPECT_EQ(rig->originalCameraDistance, 0);
    rig->setCameraStateByName("Third Person");
    steps(1);
    EXPECT_GT(rig->originalCameraDistance, 0);
    EXPECT_LT(rig->originalCameraDistance, 6.5f);
    steps(40);
    EXPECT_NEAR(rig->originalCameraDistance, 6.6f, 1e-3f);
    bool logged = false;
    for (const std::string& line : log.messages())
        logged = logged || line.rfind("changeCamerCollisionDistanceCoroutine (", 0) == 0;
    EXPECT_TRUE(logged);
    const Vector3 pivot = rig->getCurrentCameraPivot()->localPosition();
    EXPECT_NEAR((pivot - Vector3(0, 2.6f, 0)).magnitude(), 0, 1e-3f);
}

TEST_F(VehicleCameraTest, BoostPullsTheCameraBackWithItsShakeAndReturnsIt) {
    rig->usingBoost(true, "Boost", true, true);
    EXPECT_FALSE(rig->boosting) << "needs the shake checking of a driver";
    rig->setCheckCameraShakeActiveState(true);
    // The driver's main camera hangs on the chase camera's transform.
    Transform& mainCamera = object("Main Camera", &lens()).transform();
    rig->shakingManager->getCurrentCameraTransform(&mainCamera);
    rig->usingBoost(true, "Boost", true, true);
    EXPECT_EQ(rig->shakingManager->currentBobStateName, "Boost");
    steps(60);
    EXPECT_NEAR(rig->originalCameraDistance, 8.1f, 1e-3f);
    EXPECT_FALSE(rig->releaseCamera);
    EXPECT_GT(Quaternion::angle(mainCamera.localRotation(), Quaternion::identity()), 0.05f);
    rig->usingBoost(false, "Boost", true, true);
    EXPECT_EQ(rig->shakingManager->currentBobStateName, "");
    steps(60);
    EXPECT_NEAR(rig->originalCameraDistance, 6.6f, 1e-3f);
    EXPECT_FALSE(rig->boosting);
    EXPECT_LT(Quaternion::angle(mainCamera.localRotation(), Quaternion::identity()), 0.01f)
        << "back at rest";
}

TEST_F(VehicleCameraTest, ADamageShakePlaysForItsDurationThroughTheExternalState) {
    rig->setCheckCameraShakeActiveState(true);
    rig->setDamageCameraShake();
    vehicleCameraShake& shake = *rig->shakingManager;
    EXPECT_EQ(shake.currentBobStateName, "External Force");
    EXPECT_TRUE(shake.externalShake);
    EXPECT_EQ(shake.bobStatesList[2].eulAmount, Vector3(3, 2, 4));
    steps(20);
    EXPECT_TRUE(shake.externalShake);
    steps(10);
    EXPECT_FALSE(shake.externalShake);
    EXPECT_EQ(shake.currentBobStateName, "");
}

TEST_F(VehicleCameraTest, ZoomTakesItsLookSpeedsAndAStateChangeLeavesIt) {
    rig->zoomEnabled = false;
    rig->setZoom(true);
    EXPECT_FALSE(rig->usingZoomOn);
    rig->zoomEnabled = true;
    rig->setZoom(true);
    EXPECT_TRUE(rig->usingZoomOn);
    EXPECT_EQ(rig->thirdPersonHorizontalRotationSpeed, 2.5f);
    rig->setZoom(false);
    EXPECT_EQ(rig->thirdPersonHorizontalRotationSpeed, 4);
    rig->setZoom(true);
    rig->changeCameraPosition();
    EXPECT_FALSE(rig->usingZoomOn);
    EXPECT_EQ(rig->thirdPersonHorizontalRotationSpeed, 4);
}

TEST_F(VehicleCameraTest, ALookWithinTheDeadZoneSteersStraightAhead) {
    auto& s = rig->currentState;
    s.useDeadZoneForCameraSteer = true;
    s.deadZoneAngle = 10;
    rig->transform().setRotation(Quaternion::euler(0, 5, 0));
    EXPECT_EQ(rig->getLookDirection(), Vector3::forward());
    rig->transform().setRotation(Quaternion::euler(0, 15, 0));
    EXPECT_GT(rig->getLookDirection().x, 0.2f);
}

TEST_F(VehicleCameraTest, TheDriversViewTurnsWithinItsYawLimitsTheChaseViewWithout) {
    rig->setCameraStateByName("First Person");
    look(Vector2(10, 0));
    steps(10);
    EXPECT_TRUE(rig->isFirstPersonActive());
    EXPECT_EQ(rig->lookAngle.x, 80);
    EXPECT_NEAR(rig->getCurrentCameraPivot()->localEulerAngles().y, 80, 0.1f);
    rig->setCameraStateByName("Third Person");
    look(Vector2(10, 0));
    steps(10);
    EXPECT_FALSE(rig->isFirstPersonActive());
    // 40 degrees a step for ten steps, round and round.
    EXPECT_EQ(rig->lookAngle.x, 40);
}

TEST_F(VehicleCameraTest, TheFieldOfViewStepsWithinItsClamp) {
    auto& lensObject = object("Lens");
    auto& camera = lensObject.addComponent<engine::Camera>();
    camera.fieldOfView = 60;
    auto& fov = object("Dial").addComponent<setCameraFOVValue>();
    fov.mainCamera = &camera;
    fov.FOVClampValue = Vector2(50, 61);
    fov.increaseFov();
    EXPECT_NEAR(camera.fieldOfView, 60.4f, 1e-4f);
    fov.increaseFov();
    fov.increaseFov();
    EXPECT_EQ(camera.fieldOfView, 61);
    fov.setCameraFOV(10);
    EXPECT_EQ(camera.fieldOfView, 50);
    fov.enableOrDisableCameraFOVChange(false);
    fov.increaseFov();
    EXPECT_EQ(camera.fieldOfView, 50);
}

// The seats: the force exchanged on x and z and scaled, a force at the minimum ignored, a seat
// in first person left alone; a crash into a wall jolts the seated driver.
TEST_F(VehicleCameraTest, ACollisionShakesTheSeatedPassengers) {
    rig->changeCameraDrivingState(false, false);
    SceneObject& hero = character("Hero", Vector3(-2.5f, 0.9f, 0));
    use(hero);
    ASSERT_TRUE(parts.rider->isPassengerAboard(&hero));
    auto& driverSeat = parts.rider->IKVehiclePassengersList[0];
    auto& passengerSeat = parts.rider->IKVehiclePassengersList[1];
    parts.rider->setCollisionForceDirectionToPassengers(Vector3(1, 2, 3));
    EXPECT_EQ(driverSeat.currentSeatShake, Vector3(3 * 0.6f, 2 * 0.4f, 1 * 0.6f));
    EXPECT_EQ(passengerSeat.currentSeatShake, Vector3()) << "a free seat";
    driverSeat.currentSeatShake = Vector3();
    parts.rider->setCollisionForceDirectionToPassengers(Vector3(0, 0, 2));  // at the minimum
    EXPECT_EQ(driverSeat.currentSeatShake, Vector3());
    parts.rider->setPassengerFirstPersonState(true, &hero);
    parts.rider->setCollisionForceDirectionToPassengers(Vector3(0, 0, 9));
    EXPECT_EQ(driverSeat.currentSeatShake, Vector3());
    parts.rider->setPassengerFirstPersonState(false, &hero);

    SceneObject& wall = object("Wall");
    wall.transform().setPosition(Vector3(0, 1, 14));
    wall.addComponent<engine::BoxCollider>(Vector3(10, 3, 1));
    driveByRequests(Vector2(0, 1));
    for (int i = 0; i < 400 && driverSeat.currentSeatShake == Vector3(); ++i) steps(1);
    // Head on: the forward part of the force becomes the seat's roll shake.
    EXPECT_GT(driverSeat.currentSeatShake.x, 1.0f);
    EXPECT_GT(driverSeat.currentSeatShake.x, std::abs(driverSeat.currentSeatShake.z));
}

}  // namespace
