// The car's router reads the seated driver's devices through the driver's own router.
#include "engine/input/input.h"
#include "tests/src/inputVehicle/vehicleScene.h"

using engine::KeyCode;

namespace {

using calls = std::vector<std::string>;

TEST_F(VehicleScene, SeatedDriversKeysDriveTheCarsHandlersAndAxes) {
    buildCar();
    passInitialWait();
    tap(KeyCode::Space);
    EXPECT_TRUE(carCalls->calls.empty()) << "no driver, no input";

    seatHero();
    EXPECT_TRUE(car->inputActivated);
    EXPECT_EQ(car->playerInput.get(), hero.input);
    EXPECT_EQ(car->input.get(), table);
    handlers->calls.clear();
    tap(KeyCode::Space);
    EXPECT_EQ(carCalls->calls, calls{"horn"});
    // The character's own router answers the same key too: both read one device.
    EXPECT_EQ(handlers->calls, calls{"jump"});

    // A held entry fires every frame.
    carCalls->calls.clear();
    scripted().pressKey(KeyCode::F);
    step(3);
    EXPECT_EQ(carCalls->calls, (calls{"accelerate", "accelerate", "accelerate"}));
    scripted().releaseKey(KeyCode::F);

    scripted().pressKey(KeyCode::W);
    scripted().pressKey(KeyCode::A);
    step(2);
    EXPECT_EQ(car->getPlayerRawMovementAxis(), Vector2(-1, 1));
    EXPECT_EQ(car->getPlayerMovementAxis(), hero.input->getPlayerMovementAxis());
    EXPECT_GT(car->getPlayerMovementAxis().y, 0.0f);
    scripted().releaseKey(KeyCode::A);

    // Getting out: no more actions, the getters return zero and the values stay as they were.
    carCalls->calls.clear();
    const Vector2 lastRaw = car->rawMovementAxis;
    unseatHero();
    EXPECT_FALSE(car->inputActivated);
    tap(KeyCode::Space);
    EXPECT_TRUE(carCalls->calls.empty());
    EXPECT_EQ(car->getPlayerRawMovementAxis(), Vector2::zero());
    EXPECT_EQ(car->getPlayerMovementAxis(), Vector2::zero());
    EXPECT_EQ(car->rawMovementAxis, lastRaw);
}

TEST_F(VehicleScene, TheCarsInputRunsWhileTheTimeScaleIsZero) {
    buildCar();
    passInitialWait();
    seatHero();
    engine::Time::setTimeScale(0);
    const float frozenClock = engine::Time::time();
    tap(KeyCode::Space);
    tap(KeyCode::Mouse1);
    EXPECT_EQ(carCalls->calls, (calls{"horn", "camera"}));
    scripted().pressKey(KeyCode::W);
    step(2);
    EXPECT_EQ(car->getPlayerRawMovementAxis(), Vector2(0, 1));
    EXPECT_EQ(engine::Time::time(), frozenClock);

    // The ramps follow the scaled frame time, so they hold still while time is frozen.
    car->useAxisAsHorizontalMovementInput = false;
    car->setPositiveHorizontalMovementAxisValue(1);
    step(5);
    EXPECT_EQ(car->getPlayerMovementAxis().x, 0.0f);
    engine::Time::setTimeScale(1);
}

TEST_F(VehicleScene, MenuAndExternalPauseOfTheDriver) {
    buildCar();
    passInitialWait();
    seatHero();
    scripted().pressKey(KeyCode::W);
    step(2);
    ASSERT_EQ(car->getPlayerRawMovementAxis(), Vector2(0, 1));

    // With the player menu open only the paused-game entry fires and the getters return zero.
    hero.input->setUsingPlayerMenuState(true);
    tap(KeyCode::Space);
    tap(KeyCode::Mouse1);
    EXPECT_EQ(carCalls->calls, calls{"camera"});
    EXPECT_FALSE(car->inputCurrentlyActive);
    EXPECT_EQ(car->getPlayerRawMovementAxis(), Vector2::zero());
    EXPECT_EQ(car->getPlayerMouseAxis(), Vector2::zero());
    hero.input->setUsingPlayerMenuState(false);
    step(1);
    EXPECT_EQ(car->getPlayerRawMovementAxis(), Vector2(0, 1));

    // Paused by another component: nothing fires, zero is served, the values are kept.
    carCalls->calls.clear();
    hero.input->setInputPausedForExternalComponentsState(true);
    scripted().releaseKey(KeyCode::W);
    tap(KeyCode::Space);
    tap(KeyCode::Mouse1);
    EXPECT_TRUE(carCalls->calls.empty());
    EXPECT_TRUE(car->inputPaused);
    EXPECT_EQ(car->getPlayerMovementAxis(), Vector2::zero());
    EXPECT_EQ(car->rawMovementAxis, Vector2(0, 1));
    hero.input->setInputPausedForExternalComponentsState(false);
    step(1);
    EXPECT_EQ(car->getPlayerRawMovementAxis(), Vector2::zero());

    // The driver's own blocks reach the car through the per-action query.
    hero.input->inputEnabled = false;
    tap(KeyCode::Space);
    EXPECT_TRUE(carCalls->calls.empty());
    hero.input->inputEnabled = true;

    // An inactive group and a disabled entry never fire; the debug log names a firing entry.
    car->multiAxesList[1].currentlyActive = false;
    car->multiAxesList[0].axes[0].actionEnabled = false;
    tap(KeyCode::Space);
    tap(KeyCode::Mouse1);
    EXPECT_TRUE(carCalls->calls.empty());
    car->multiAxesList[0].axes[0].actionEnabled = true;
    car->showDebugActions = true;
    log.clear();
    tap(KeyCode::Space);
    EXPECT_EQ(carCalls->calls, calls{"horn"});
    EXPECT_TRUE(log.contains("Jump"));
}

TEST_F(VehicleScene, RampedButtonsMoveTowardTheirTarget) {
    buildCar();
    addVerticalRampButtons();
    passInitialWait();
    seatHero();

    // Up held: the target is 1 and y grows by at most 5 units per second.
    scripted().pressKey(KeyCode::F);
    step(1);
    EXPECT_EQ(car->currentVerticalMovementAxisValue, 1.0f);
    EXPECT_NEAR(car->getPlayerMovementAxis().y, 5 * frame, 1e-6f);
    EXPECT_EQ(car->getPlayerRawMovementAxis().y, 1.0f);
    step(4);
    EXPECT_NEAR(car->getPlayerMovementAxis().y, 25 * frame, 1e-5f);
    step(20);
    EXPECT_EQ(car->getPlayerMovementAxis().y, 1.0f) << "lands on the target, no overshoot";

    // Down pressed while Up is held takes over; releasing Down hands back to Up.
    scripted().pressKey(KeyCode::Space);
    step(1);
    EXPECT_EQ(car->currentVerticalMovementAxisValue, -1.0f);
    EXPECT_NEAR(car->getPlayerMovementAxis().y, 1 - 5 * frame, 1e-5f);
    scripted().releaseKey(KeyCode::Space);
    step(1);
    EXPECT_EQ(car->currentVerticalMovementAxisValue, 1.0f);

    // Both released: the ramp returns to 0 and the raw axis goes to 0 near it.
    scripted().releaseKey(KeyCode::F);
    step(1);
    EXPECT_EQ(car->currentVerticalMovementAxisValue, 0.0f);
    step(60);
    EXPECT_EQ(car->getPlayerMovementAxis().y, 0.0f);
    EXPECT_EQ(car->getPlayerRawMovementAxis().y, 0.0f);
    // The horizontal component still follows the driver's axis.
    scripted().pressKey(KeyCode::D);
    step(1);
    EXPECT_EQ(car->getPlayerRawMovementAxis(), Vector2(1, 0));
}

TEST_F(VehicleScene, DirectionButtonsHandOverToTheOneStillHeld) {
    buildCar();
    inputActionManager& c = *car;
    struct Step {
        bool positive;
        int value;
        float target;
    } steps[] = {
        {true, 1, 1},     // positive pressed
        {false, -1, -1},  // negative pressed: the last one wins
        {false, 0, 1},    // negative released while positive is held
        {false, -1, -1},  // negative again
        {true, 0, -1},    // positive released while negative has taken over
        {false, 0, 0},    // nothing held
    };
    for (const Step& s : steps) {
        if (s.positive)
            c.setPositiveVerticalMovementAxisValue(s.value);
        else
            c.setNegativeVerticalMovementAxisValue(s.value);
        EXPECT_EQ(c.currentVerticalMovementAxisValue, s.target);
    }
    c.setNegativeHorizontalMovementAxisValue(-1);
    c.setPositiveHorizontalMovementAxisValue(1);
    c.setPositiveHorizontalMovementAxisValue(0);
    EXPECT_EQ(c.currentHorizontalMovementAxisValue, -1.0f);
    EXPECT_EQ(c.currentVerticalMovementAxisValue, 0.0f);
}

TEST_F(VehicleScene, ComputerDriverOverridesWithoutADriver) {
    buildCar();
    passInitialWait();
    car->mouseAxis = {0.25f, 0.5f};
    car->overrideInputValues({0.4f, -0.2f}, 0.7f, 1, true);
    EXPECT_EQ(car->getPlayerMovementAxis(), Vector2(0.4f, -0.2f));
    EXPECT_EQ(car->getPlayerRawMovementAxis(), Vector2(1, -1));
    EXPECT_EQ(car->manualControlAxisValues, Vector2(1, -1));
    EXPECT_EQ(car->getPlayerMouseAxis(), Vector2(0.25f, 0.5f));
    EXPECT_EQ(car->getFootBrakeValue(), 0.7f);
    EXPECT_EQ(car->getHandBrakeValue(), 1.0f);
    car->overrideInputValues({0, 0.5f}, 0, 0, true);
    EXPECT_EQ(car->getPlayerRawMovementAxis(), Vector2(0, 1)) << "the sign of 0 is 0";

    // Manual control wins over the override; per component it serves the manual or the
    // computed value.
    car->movementAxis = {0.9f, 0.8f};
    car->rawMovementAxis = {1, 1};
    car->manualControlActive = true;
    car->manualHorizontalInput = -0.3f;
    car->manualVerticalInput = 0.6f;
    car->manualMouseHorizontalInput = 2;
    car->manualMouseVerticalInput = 3;
    car->setAutomaticValuesOnHorizontalInput = false;
    car->setAutomaticValuesOnVerticalVerticalInput = false;
    EXPECT_EQ(car->getPlayerMovementAxis(), Vector2(0.9f, 0.6f));
    EXPECT_EQ(car->getPlayerRawMovementAxis(), Vector2(1, 1));
    EXPECT_EQ(car->getPlayerMouseAxis(), Vector2(2, 0.5f));
    car->setAutomaticValuesOnHorizontalInput = true;
    EXPECT_EQ(car->getPlayerRawMovementAxis(), Vector2(-1, 1));

    // Nothing active and nobody seated: zero.
    car->manualControlActive = false;
    car->overrideInputValuesActive = false;
    EXPECT_EQ(car->getPlayerMovementAxis(), Vector2::zero());
    EXPECT_EQ(car->getPlayerMouseAxis(), Vector2::zero());
}

TEST_F(VehicleScene, AComputerDriverTakesOverAfterAPausedDriverLeaves) {
    buildCar();
    passInitialWait();
    seatHero();
    hero.input->setInputPausedForExternalComponentsState(true);
    hero.input->setUsingPlayerMenuState(true);
    step(1);
    ASSERT_TRUE(car->inputPaused);
    unseatHero();
    car->overrideInputValues({0, 1}, 0, 0, true);
    EXPECT_EQ(car->getPlayerMovementAxis(), Vector2(0, 1));
}

TEST_F(VehicleScene, DriversWithoutARouterAndDriversThatVanish) {
    buildCar();
    passInitialWait();
    SceneObject& crate = object("Crate");
    car->enableOrDisableInput(true, &crate);
    EXPECT_FALSE(car->inputActivated);
    EXPECT_TRUE(log.contains(
        "WARNING: The driver Crate has no player input manager; the input of Car stays off"));
    car->enableOrDisableInput(true, nullptr);
    EXPECT_FALSE(car->inputActivated);
    car->enableOrDisableInput(false, nullptr);

    // A driver passed as the character's root is found through its children.
    car->enableOrDisableInput(true, hero.root);
    EXPECT_EQ(car->playerInput.get(), hero.input);

    scripted().pressKey(KeyCode::W);
    step(2);
    ASSERT_EQ(car->getPlayerRawMovementAxis(), Vector2(0, 1));
    log.clear();
    engine::Object::destroy(hero.root);
    step(2);
    EXPECT_FALSE(car->inputActivated);
    EXPECT_EQ(car->getPlayerRawMovementAxis(), Vector2::zero());
    EXPECT_TRUE(log.contains("WARNING: The driver of Car is gone; its input is switched off"));
}

TEST_F(VehicleScene, GettingInAndOutStartsOneTaskAndFindsTheTable) {
    buildCar();
    passInitialWait();
    EXPECT_FALSE(car->isGameManagerPaused());
    seatHero();
    seatHero();  // a second seating replaces the task instead of adding one
    tap(KeyCode::Space);
    EXPECT_EQ(carCalls->calls, calls{"horn"});
    table->gameManagerPaused = true;
    EXPECT_TRUE(car->isGameManagerPaused());
    table->gameManagerPaused = false;

    car->stopUpdateCoroutine();
    tap(KeyCode::Space);
    EXPECT_EQ(carCalls->calls, calls{"horn"});
}

}  // namespace

namespace {

TEST_F(VehicleScene, BindingByNameFillsIndexesAndTheControlsMenuKey) {
    buildCar();
    inputActionManager::multiAxes missing;
    missing.axesName = "Flying";
    car->multiAxesList.push_back(missing);
    car->multiAxesList[0].multiAxesStringIndex = 5;
    car->multiAxesList[0].axes = {carEntry("Fire", 0, inputManager::buttonType::getKey),
                                  carEntry("Boost", 0, inputManager::buttonType::getKey)};
    log.clear();
    car->updateMultiAxesList();
    EXPECT_EQ(car->multiAxesList[0].multiAxesStringIndex, 0);
    EXPECT_EQ(car->multiAxesList[2].multiAxesStringIndex, -1);
    EXPECT_EQ(car->multiAxesList[0].multiAxesStringList,
              (std::vector<std::string>{"Movements", "Camera"}));
    EXPECT_TRUE(log.contains("MOVEMENTS updated with index 0"));
    EXPECT_TRUE(log.contains("CAMERA keeps the same index 1"));
    EXPECT_TRUE(
        log.contains("WARNING: Multi axes called FLYING hasn't been found, make sure to configure "
                     "a multi axes with that name in the main input manager"));

    car->updateAxesList(0);
    const auto& entries = car->multiAxesList[0].axes;
    EXPECT_EQ(entries[0].axesStringIndex, 1);
    EXPECT_EQ(entries[0].keyButton, "F");
    EXPECT_EQ(entries[1].axesStringIndex, -1);
    EXPECT_TRUE(entries[1].keyButton.empty());
    EXPECT_TRUE(log.contains(
        "WARNING: Action called BOOST hasn't been found, make sure to configure an action with "
        "that name in the main input manager"));
    car->updateAxesList(7);  // out of range: nothing

    car->setAllAxesList(1);
    ASSERT_EQ(car->multiAxesList[1].axes.size(), 1u);
    EXPECT_EQ(car->multiAxesList[1].axes[0].Name, "Aim");
    car->setAllAxesList(2);  // a group bound to nothing is left empty
    EXPECT_TRUE(car->multiAxesList[2].axes.empty());

    // New groups and entries offer the global names to choose from.
    car->addNewAxes();
    EXPECT_EQ(car->multiAxesList.back().multiAxesStringList,
              (std::vector<std::string>{"Movements", "Camera"}));
    car->addNewAction(0);
    inputActionManager::Axes& added = car->multiAxesList[0].axes.back();
    EXPECT_EQ(added.axesStringList, (std::vector<std::string>{"Jump", "Fire"}));
    added.axesStringIndex = 1;
    car->setAxesActionName(0, 2);
    EXPECT_EQ(added.actionName, "Fire");
    added.axesStringIndex = -1;
    car->setAxesActionName(0, 2);
    EXPECT_TRUE(log.contains(
        "WARNING: Action no properly configured, make sure the Multi Axes exist on the Input "
        "Manager and inside of it,there is an action configured for this current element"));
}

}  // namespace
