// A driver on touch controls: the car imposes its movement mode and its own touch controls while
// driven, and the ramps give way to the touch axes.
#include "engine/io/application.h"
#include "src/input/touch/touchJoystick.h"
#include "tests/src/inputVehicle/vehicleScene.h"

namespace {

// There is no SetUp here: car, stick and pad stay null until a test calls buildTouchCar as its
// first step.
class VehicleTouch : public VehicleScene {
  protected:
    touchJoystick* stick = nullptr;
    touchJoystick* pad = nullptr;

    void buildTouchCar() {
        // Chosen before buildCar creates the input components, so the driver starts on a touch
        // platform; the assertion that ends this function checks that it did.
        engine::Application::setPlatform(engine::Platform::Android);
        buildCar();
        stick = &objectWith<touchJoystick>("Move Stick");
        pad = &objectWith<touchJoystick>("Camera Pad");
        hero.input->touchMovementControl = stick;
        hero.input->touchCameraControl = pad;
        // Bound by name through carHandlers::messageTable, so both events leave their mark in
        // carCalls->calls, in the order they fire.
        car->eventToActivateTouchControlsOnExternalVehicle.addPersistentListener(
            *carCalls, "showTouchControls");
        car->eventToDeactivateTouchControlsOnExternalVehicle.addPersistentListener(
            *carCalls, "hideTouchControls");
        passInitialWait();
        ASSERT_TRUE(hero.input->isUsingTouchControls());
    }
    bool stickShown() const { return stick->sceneObject().activeSelf(); }
    bool padShown() const { return pad->sceneObject().activeSelf(); }
};

TEST_F(VehicleTouch, GettingInImposesTheCarsModeAndGettingOutRestoresTheDrivers) {
    buildTouchCar();
    // Set to the opposite of the driver's own mode, so that both the change on getting in and the
    // return to true on getting out are visible.
    car->usingTouchMovementJoystick = false;
    seatHero();
    EXPECT_FALSE(hero.input->usingTouchMovementJoystick);
    EXPECT_FALSE(stickShown()) << "arrow buttons replace the stick";
    EXPECT_TRUE(carCalls->calls.empty()) << "the car's own touch controls are not used";

    unseatHero();
    EXPECT_TRUE(hero.input->usingTouchMovementJoystick);
    EXPECT_TRUE(stickShown());

    // Without enableTouchJoysticks the driver keeps its mode and the movement control hides.
    car->enableTouchJoysticks = false;
    seatHero();
    EXPECT_TRUE(hero.input->usingTouchMovementJoystick);
    EXPECT_FALSE(stickShown());
    unseatHero();
    EXPECT_TRUE(stickShown());
}

TEST_F(VehicleTouch, TheCarsOwnTouchControlsReplaceTheDriversSticks) {
    buildTouchCar();
    car->useExternalVehicleTouchControlsEnabled = true;
    car->disableTouchJoysticksOnExternalVehicleEnabled = true;
    seatHero();
    EXPECT_EQ(carCalls->calls, std::vector<std::string>{"show touch"});
    EXPECT_FALSE(stickShown());
    EXPECT_FALSE(padShown());
    unseatHero();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(carCalls->calls, (std::vector<std::string>{"show touch", "hide touch"}));
    EXPECT_TRUE(stickShown());
    EXPECT_TRUE(padShown());
}

TEST_F(VehicleTouch, TouchAxesBypassTheRamps) {
    buildTouchCar();
    car->useAxisAsHorizontalMovementInput = false;
    car->useAxisAsVerticalMovementInput = false;
    seatHero();
    // Written straight into the stick. Both numbers are exact in binary floating point, so the
    // comparison below needs no tolerance.
    stick->currentAxisValue = {0.5f, -0.25f};
    // Pushes both ramps towards 1. Were they still running, their values would leave 0 and the
    // axis would stop matching the stick's (0.5, -0.25).
    car->setPositiveVerticalMovementAxisValue(1);
    car->setPositiveHorizontalMovementAxisValue(1);
    step(2);
    EXPECT_TRUE(car->isUsingTouchControls);
    EXPECT_EQ(car->getPlayerMovementAxis(), Vector2(0.5f, -0.25f));
    EXPECT_EQ(car->currentVerticalMovementAxisValue, 0.0f);
    EXPECT_EQ(car->currentHorizontalMovementAxisValue, 0.0f);
}

}  // namespace
