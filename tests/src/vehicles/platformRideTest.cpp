// A car on a moving platform: standing on the deck it rides under the platform with its camera
// rig, and driving off the deck lets both go. A car driven onto a jump pad is launched by it:
// straight up, along the pad's arc, or given the pad's jump power while it stands on it.
#include <gtest/gtest.h>

#include <algorithm>

#include "src/devices/platforms/jumpPlatform.h"
#include "src/devices/platforms/waypointPlatform.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "tests/src/vehicles/vehicleScene.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class PlatformRideTest : public VehicleScene {};

TEST_F(PlatformRideTest, TheCarAndItsCameraRideTheDeckUntilTheCarDrivesOff) {
    buildCar();
    engine::SceneObject& deck = object("Deck");
    deck.transform().setPosition(Vector3(0, 0.5f, 0));
    // A trigger only reports overlap and holds nothing up. Centred at height 0.5 and 3 high, it
    // reaches from -1 to 2, so a car standing on the ground inside it counts as on the deck.
    deck.addComponent<engine::BoxCollider>(Vector3(6, 3, 8)).setIsTrigger(true);
    deck.addComponent<engine::Rigidbody>().setIsKinematic(true);
    deck.addComponent<waypointPlatform>();
    steps(5);
    ASSERT_NE(parts.camera, nullptr);
    EXPECT_EQ(parts.root->transform().parent(), &deck.transform());
    EXPECT_EQ(parts.camera->transform().parent(), &deck.transform());
    EXPECT_TRUE(parts.hub->isVehicletAsChildOfParent());

    // Ends at the first step that leaves the car without a parent. The cap of 400 turns a car that
    // never gets off into failed checks below instead of an endless loop.
    for (int i = 0; i < 400 && parts.root->transform().parent(); ++i) {
        driveByRequests(Vector2(0, 1));
        steps(1);
    }
    EXPECT_EQ(parts.root->transform().parent(), nullptr);
    EXPECT_EQ(parts.camera->transform().parent(), nullptr);
    EXPECT_FALSE(parts.hub->isVehicletAsChildOfParent());
}

// up needs no switch on the pad; the other two each turn one on in the test body.
enum class Pad { up, arc, jumpPower };

class JumpPadDriveTest : public VehicleScene, public testing::WithParamInterface<Pad> {};

TEST_P(JumpPadDriveTest, ACarDrivenOntoThePadIsLaunchedByIt) {
    buildCar();
    engine::SceneObject& padObject = object("Pad");
    padObject.transform().setPosition(Vector3(0, 0.5f, 8));
    // Centred at z 8 and 2 deep, the trigger spans z 7 to 9, straight ahead of the car.
    padObject.addComponent<engine::BoxCollider>(Vector3(4, 1, 2)).setIsTrigger(true);
    padObject.addComponent<engine::Rigidbody>().setIsKinematic(true);
    auto& pad = padObject.addComponent<jumpPlatform>();
    pad.useWithVehicles = true;
    pad.jumpForce = 8;
    engine::SceneObject& landing = object("Landing");
    // 20 beyond the pad's centre: 28 - 8.
    landing.transform().setPosition(Vector3(0, 0, 28));
    if (GetParam() == Pad::arc) {
        pad.useParableLaunch = true;
        pad.targetPosition = &landing.transform();
        pad.jumpForce = 1;
    }
    if (GetParam() == Pad::jumpPower) pad.useKeyToJumpWithVehicles = true;
    // Read before the drive, so the last check can show that 800 was not already the car's own
    // value.
    const float jumpPower = parts.car->vehicleControllerSettings.jumpPower;

    float highest = 0;
    bool onPad = false;
    for (int i = 0; i < 300; ++i) {
        driveByRequests(Vector2(0, 0.6f));
        steps(1);
        // The peak is kept because upward speed fades in flight and may be gone when the loop
        // ends.
        highest = std::max(highest, parts.root->getComponent<engine::Rigidbody>()->velocity().y);
        // Latched, since a launched car leaves the pad's list long before step 300.
        onPad = onPad || pad.isListed(parts.root);
        // Stops while the car is still listed, so the jump power read below is the one it has on
        // the pad.
        if (GetParam() == Pad::jumpPower && onPad) break;
    }
    ASSERT_TRUE(onPad);
    if (GetParam() == Pad::jumpPower) {
        EXPECT_FLOAT_EQ(parts.car->vehicleControllerSettings.jumpPower, 8 * 100);
        EXPECT_LT(highest, 2.0f) << "standing on the pad only changes the jump";
        EXPECT_NE(jumpPower, 8 * 100);
    } else {
        EXPECT_GT(highest, 3.0f) << "thrown up from the pad";
    }
}

// A new Pad value needs its own branch here: it would otherwise also be named JumpPower, and gtest
// demands unique names.
INSTANTIATE_TEST_SUITE_P(Pads, JumpPadDriveTest, testing::Values(Pad::up, Pad::arc, Pad::jumpPower),
                         [](const testing::TestParamInfo<Pad>& p) {
                             return p.param == Pad::up    ? "Up"
                                    : p.param == Pad::arc ? "Arc"
                                                          : "JumpPower";
                         });

}  // namespace
