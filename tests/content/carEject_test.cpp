// The car's eject key, played by hand: seated at the wheel with the use key, the eject key
// puts the player out of the car at once; thrown clear, he has to reach the car again to use
// it, and it has no driver.
#include <gtest/gtest.h>

#include "content/scenes/levelNames.h"
#include "content/scenes/vehicleKeys.h"
#include "content/vehicles/carTemplate.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "src/character/controller/playerController.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::Vector3;

class CarEject : public testing_support::PlayedByHand {
  protected:
    CarEject() : PlayedByHand(content::kCourseLevel, {"no area"}) {}
};

TEST_F(CarEject, TheEjectKeyThrowsTheDriverOutOfTheCar) {
    content::CarParts car = content::buildCar(player->transform().position() + Vector3(3, 0.6f, 4),
                                              engine::Quaternion::identity(), nullptr);
    step(30);
    const Vector3 door =
        car.rider->IKVehiclePassengersList[0].vehicleSeatInfo.leftGetOffPosition->position();
    player->transform().setPosition(Vector3(door.x, player->transform().position().y, door.z));
    auto* devices = part<usingDevicesSystem>();
    for (int i = 0; i < 60 && devices->getCurrentDeviceToUse() != car.root; ++i) step(1);
    ASSERT_EQ(devices->getCurrentDeviceToUse(), car.root);
    tap(engine::KeyCode::E);
    auto* motor = part<playerController>();
    for (int i = 0; i < 120 && !motor->driving; ++i) step(1);
    ASSERT_TRUE(motor->driving);
    step(30);

    tap(content::kVehicleEjectKey);
    step(10);
    EXPECT_FALSE(motor->driving);
    EXPECT_FALSE(car.rider->isPassengerAboard(player));
    EXPECT_FALSE(car.hub->isBeingDriven);
    EXPECT_NE(devices->getCurrentDeviceToUse(), car.root) << "the car is still in his reach";
}

}  // namespace
