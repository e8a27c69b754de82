// Getting on and off through the seat's animated actions: a slow vehicle is braked to a stop
// before the character climbs out, a fast one is jumped out of; a get-on leaves the driven state
// to the end of the action; using the vehicle again while still walking to it gives the seat
// back, and a vehicle that drives off too fast cancels the entering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "src/actions/playerActionSystem.h"
#include "src/core/events/remoteEventSystem.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::Vector3;

namespace {

class EnterExitActionsTest : public VehicleScene {
  protected:
    engine::SceneObject* hero = nullptr;
    playerController* motor = nullptr;
    int cancels = 0;
    void SetUp() override {
        buildCar();
        hero = &character("Hero", Vector3(-2, 0.9f, 0));
        motor = hero->getComponent<playerController>();
    }
    IKDrivingSystem::seatInfo& driverSeat() {
        return parts.rider->IKVehiclePassengersList[0].vehicleSeatInfo;
    }
    void useActions() {
        for (auto& seat : parts.rider->IKVehiclePassengersList)
            seat.vehicleSeatInfo.useActionSystemToEnterExitSeat = true;
        driverSeat().eventToCancelActionEnterAndExit.addListener([this] { ++cancels; });
    }
    bool aboard() const { return parts.rider->isPassengerAboard(hero); }
    Rigidbody& body() { return *parts.car->mainRigidbody; }
};

TEST_F(EnterExitActionsTest, AGetOnLeavesTheDrivenStateToTheEndOfTheAction) {
    useActions();
    motor->actionActive = true;  // the enter action is playing
    use(*hero);
    EXPECT_TRUE(aboard());  // the seat is taken from the start
    EXPECT_FALSE(driverSeat().seatIsFree);
    EXPECT_TRUE(driverSeat().enterExitActionInProcess);
    EXPECT_TRUE(motor->isActionToGetOnVehicleActive());
    EXPECT_EQ(motor->getTemporalVehicle(), parts.root);
    EXPECT_FALSE(parts.hub->isBeingDriven);
    steps(10);
    EXPECT_FALSE(parts.hub->isBeingDriven);
    // Not held on the seat while the action plays.
    EXPECT_GT(Vector3::distance(hero->transform().position(),
                                driverSeat().seatTransform->position()),
              1);
    motor->actionActive = false;  // the character has climbed in
    steps(3);
    EXPECT_FALSE(driverSeat().enterExitActionInProcess);
    EXPECT_FALSE(motor->isActionToGetOnVehicleActive());
    EXPECT_TRUE(parts.hub->isBeingDriven);
    EXPECT_TRUE(motor->driving);
}

TEST_F(EnterExitActionsTest, LeavingASlowVehicleBrakesItToAStopFirstAFastOneIsJumpedOutOf) {
    use(*hero);
    steps(2);
    ASSERT_TRUE(parts.hub->isBeingDriven);
    useActions();
    // 5 m/s: 15 in the car's unit, under the jump speed of 30.
    body().setVelocity(Vector3(0, 0, 5));
    steps(1);
    use(*hero);
    EXPECT_TRUE(parts.car->externalBrakeActive);
    EXPECT_TRUE(aboard());
    for (int i = 0; i < 500 && aboard(); ++i) steps(1);
    EXPECT_FALSE(aboard());
    EXPECT_LT(body().velocity().magnitude(), 0.5f);
    EXPECT_FALSE(parts.car->externalBrakeActive);
    EXPECT_TRUE(driverSeat().seatIsFree);

    // 15 m/s, 45 in the car's unit: a jump, without braking.
    use(*hero);
    steps(3);
    ASSERT_TRUE(aboard());
    body().setVelocity(Vector3(0, 0, 15));
    steps(1);
    use(*hero);
    EXPECT_FALSE(parts.car->externalBrakeActive);
    steps(2);
    EXPECT_FALSE(aboard());
}

TEST_F(EnterExitActionsTest, UsingTheVehicleAgainWhileWalkingToItGivesTheSeatBack) {
    useActions();
    motor->actionActive = true;
    use(*hero);
    ASSERT_TRUE(aboard());
    steps(5);
    use(*hero);
    steps(2);
    EXPECT_FALSE(aboard());
    EXPECT_TRUE(driverSeat().seatIsFree);
    EXPECT_FALSE(driverSeat().enterExitActionInProcess);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(parts.hub->isBeingDriven);
}

TEST_F(EnterExitActionsTest, AVehicleDrivingOffTooFastCancelsTheEnteringWithTheOutsideEvent) {
    auto& remote = hero->addComponent<remoteEventSystem>();
    std::vector<std::string> heard;
    remoteEventSystem::eventInfo outsideEvent;
    outsideEvent.Name = "Cancel Action Enter Exit Outside Vehicle";
    remote.eventInfoList.push_back(outsideEvent);
    remote.eventInfoList.back().eventToActive.addListener([&] { heard.push_back("outside"); });
    // Still walking to the door.
    auto& actions = hero->addComponent<playerActionSystem>();
    actions.walkingToDirectionActive = true;
    useActions();
    motor->actionActive = true;
    use(*hero);
    ASSERT_TRUE(aboard());
    body().setVelocity(Vector3(0, 0, 45));
    steps(1);
    EXPECT_FALSE(aboard());
    EXPECT_TRUE(driverSeat().seatIsFree);
    EXPECT_FALSE(driverSeat().enterExitActionInProcess);
    EXPECT_FALSE(motor->isActionToGetOnVehicleActive());
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(heard, std::vector<std::string>{"outside"});
}

}  // namespace
