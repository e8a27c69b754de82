// The vehicles' keys at the controls, played by hand: seated with the use key, the engine key
// stops the car's engine (the throttle then moves it nowhere) and starts it again; the boat's
// ballast keys sink it lower or lift it higher within its bounds; the road car's gravity keys
// send it off along its heading, faster with the third key held, and give it back the world's
// gravity.
#include <gtest/gtest.h>

#include "content/levels/outskirts/demoVehicles.h"
#include "content/scenes/levelNames.h"
#include "content/vehicles/boatTemplate.h"
#include "content/vehicles/carTemplate.h"
#include "content/vehicles/vehicleShell.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/core/physics/FloatingObject.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"
#include "src/vehicles/controllers/boatController.h"
#include "src/vehicles/controllers/carController.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::KeyCode;
using engine::Vector3;

// Each test builds one vehicle near the player, seats him in it with getIn() and then taps keys,
// reading the result from the vehicle's own state or from the distance it covers. The throttle
// goes through the input manager's manual stick, while the vehicle keys go through the scripted
// keyboard. Waits are counted in frames, so each measured distance belongs to a fixed number of
// steps.
class VehiclesKeys : public testing_support::PlayedByHand {
  protected:
    VehiclesKeys() : PlayedByHand(content::kCourseLevel, {"no area"}) {}

    // Walks the player to the vehicle's get-off place and seats him with the use key.
    void getIn(engine::SceneObject& vehicle, IKDrivingSystem& rider) {
        // The vehicles are built a little above the player's height. The wait lets them come down
        // before the get-off place is read.
        step(30);
        const Vector3 door =
            rider.IKVehiclePassengersList[0].vehicleSeatInfo.leftGetOffPosition->position();
        // Only x and z come from the get-off place; the player keeps his own height.
        player->transform().setPosition(Vector3(door.x, player->transform().position().y, door.z));
        auto* devices = part<usingDevicesSystem>();
        // The use key acts on the device currently offered, so it is pressed only once this
        // vehicle is the one. The loop ends as soon as that happens, and the assertion after it
        // catches the case where 60 frames were not enough.
        for (int i = 0; i < 60 && devices->getCurrentDeviceToUse() != &vehicle; ++i) step(1);
        ASSERT_EQ(devices->getCurrentDeviceToUse(), &vehicle);
        tap(KeyCode::E);
        auto* motor = part<playerController>();
        // Getting on takes a while: up to 120 frames are allowed for the driving state, then 30
        // more before the caller touches the controls.
        for (int i = 0; i < 120 && !motor->driving; ++i) step(1);
        ASSERT_TRUE(motor->driving);
        step(30);
    }

    // How far the car goes with the stick held forward for a second.
    float throttleDistance(const content::CarParts& car) {
        auto* stick = part<playerInputManager>();
        const Vector3 from = car.root->transform().position();
        stick->manualControlActive = true;
        // The manual value counts only while manual control is on. Both are put back after the
        // run, so the stick does not stay forward for the next step of the test.
        stick->manualMovementVerticalInput = 1;
        step(60);
        stick->manualMovementVerticalInput = 0;
        stick->manualControlActive = false;
        // Read before the 60 frames that follow, so the roll after the stick is let go is not
        // counted. Those frames let the car slow down before the next measurement.
        const Vector3 to = car.root->transform().position();
        step(60);
        // Height is left out, so a car bobbing on the spot does not count as driven.
        return Vector3(to.x - from.x, 0, to.z - from.z).magnitude();
    }

    content::CarParts buildCarBeside() {
        return content::buildCar(player->transform().position() + Vector3(3, 0.6f, 4),
                                 engine::Quaternion::identity(), nullptr);
    }
};

TEST_F(VehiclesKeys, TheEngineKeyStopsTheEngineAndStartsItAgain) {
    content::CarParts car = buildCarBeside();
    getIn(*car.root, *car.rider);
    // One key both stops and starts the engine, so the taps below mean what they say only if it is
    // running here.
    ASSERT_TRUE(car.car->isTurnedOn) << "the engine starts as the driver gets on";

    tap(content::kVehicleEngineKey);
    EXPECT_FALSE(car.car->isTurnedOn);
    EXPECT_LT(throttleDistance(car), 0.05f) << "the throttle moved a car whose engine is off";

    tap(content::kVehicleEngineKey);
    EXPECT_TRUE(car.car->isTurnedOn);
    EXPECT_GT(throttleDistance(car), 0.4f) << "the engine started again does not drive the car";
}

TEST_F(VehiclesKeys, TheBoatsBallastKeysSinkItAndLiftItWithinItsBounds) {
    content::BoatParts boat = content::buildBoat(
        player->transform().position() + Vector3(3, 0.6f, 5), engine::Quaternion::identity());
    auto* floating = boat.root->getComponent<FloatingObject>();
    ASSERT_NE(floating, nullptr);
    getIn(*boat.root, *boat.rider);
    // Taken after the driver is seated, as the base for the single step checked next. A higher
    // density makes the boat sit lower.
    const float start = floating->getDensity();

    tap(content::kBoatRideLowerKey);
    EXPECT_NEAR(floating->getDensity(), start + boat.boat->densityChangeAmount, 1e-4f);
    // Eleven taps down in all, enough to reach the upper bound only while the steps cover the
    // range from the start. With a smaller densityChangeAmount more taps may be needed here.
    for (int i = 0; i < 10; ++i) tap(content::kBoatRideLowerKey);
    EXPECT_NEAR(floating->getDensity(), boat.boat->densityClampValues.y, 1e-4f)
        << "ballast beyond the boat's heaviest";

    // These start from the heaviest end, so twelve steps must span the whole range between the
    // bounds.
    for (int i = 0; i < 12; ++i) tap(content::kBoatRideHigherKey);
    EXPECT_NEAR(floating->getDensity(), boat.boat->densityClampValues.x, 1e-4f)
        << "ballast let go beyond the boat's lightest";
}

TEST_F(VehiclesKeys, TheRoadCarsGravityKeysFlyItAlongItsHeadingAndLetItFallBack) {
    content::CarParts car = buildCarBeside();
    content::giveCarGravityControl(car);
    getIn(*car.root, *car.rider);
    auto& keys = engine::InputSystem::current()->scripted();
    // Taken once, before the flight. Distances are projected on this fixed direction, so drifting
    // sideways or rising adds nothing and going backwards counts as negative.
    const Vector3 heading = car.root->transform().forward();
    auto flown = [&](int frames) {
        const Vector3 from = car.root->transform().position();
        step(frames);
        return Vector3::dot(car.root->transform().position() - from, heading);
    };

    tap(content::kCarGravityOnKey);
    EXPECT_TRUE(car.car->usingGravityControl) << "the car still drives on the world's gravity";
    const float slow = flown(30);
    EXPECT_GT(slow, 0.1f) << "the car did not set off along its heading";
    // Pressed and released by hand because the key must stay down for the whole run, which lasts
    // the same 30 frames as the slow one so that the distances compare directly.
    keys.pressKey(content::kCarGravityFastKey);
    const float fast = flown(30);
    keys.releaseKey(content::kCarGravityFastKey);
    EXPECT_GT(fast, slow) << "the held key did not speed the flight up";

    tap(content::kCarGravityOffKey);
    step(30);
    EXPECT_FALSE(car.car->usingGravityControl);
    const float heightBefore = car.root->transform().position().y;
    step(60);
    // An upper bound only: a car already back on the ground passes too, with 0.05 left for small
    // movements at rest.
    EXPECT_LE(car.root->transform().position().y, heightBefore + 0.05f)
        << "the car does not come down on the world's gravity";
}

}  // namespace
