// The player's device user lists vehicles in every level: in the harbour, reached through the
// level door and built again from a slot, a car set out beside him is offered at its door and
// the use key seats him at its wheel.
#include <gtest/gtest.h>

#include "content/vehicles/carTemplate.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "src/character/controller/playerController.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "tests/content/arrivedInTheHarbour.h"

namespace {

using engine::Vector3;

class PlayerGetsOnVehicles : public testing_support::ArrivedInTheHarbour {};

TEST_F(PlayerGetsOnVehicles, TheUseKeyAtACarsDoorSeatsHimAtTheWheel) {
    content::CarParts car = content::buildCar(player->transform().position() + Vector3(3, 0.6f, 4),
                                              engine::Quaternion::identity(), nullptr);
    step(30);
    const Vector3 door =
        car.rider->IKVehiclePassengersList[0].vehicleSeatInfo.leftGetOffPosition->position();
    player->transform().setPosition(Vector3(door.x, player->transform().position().y, door.z));
    auto* devices = part<usingDevicesSystem>();
    for (int i = 0; i < 60 && devices->getCurrentDeviceToUse() != car.root; ++i) step(1);
    ASSERT_EQ(devices->getCurrentDeviceToUse(), car.root) << "the car is not offered at its door";

    tap(engine::KeyCode::E);
    for (int i = 0; i < 120 && !part<playerController>()->driving; ++i) step(1);
    EXPECT_TRUE(car.rider->isPassengerAboard(player));
    EXPECT_TRUE(part<playerController>()->driving);
}

}  // namespace
