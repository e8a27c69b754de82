// Scripted frames through the whole path: device -> action table -> router -> bound handler ->
// axes, on desktop with keyboard and gamepad.
#include "engine/input/input.h"
#include "tests/src/input/inputScene.h"

using engine::GamepadAxis;
using engine::KeyCode;

// Drives the input path with scripted devices: a test presses a key or moves a stick, steps a
// frame, then checks which handlers ran and what the axes read. The table holds the groups of
// actions with their keys, the hero's router holds entries that refer to them by index, and
// handlers->calls records the bound handlers in the order they ran. buildLevel has to come first,
// and passInitialWait before a test that expects handlers, because earlier presses fire nothing. A
// key stays down until it is released, so a repeated press needs a release and a frame in between.
TEST_F(InputScene, KeyPressFiresItsHandlerOnlyAfterTheInitialWait) {
    buildLevel();
    step(2);
    scripted().pressKey(KeyCode::Space);
    step(1);
    scripted().releaseKey(KeyCode::Space);
    step(1);
    EXPECT_TRUE(handlers->calls.empty());

    passInitialWait();
    scripted().pressKey(KeyCode::Space);
    scripted().pressKey(KeyCode::F);
    step(1);
    // Several entries in one frame fire in group then entry order.
    EXPECT_EQ(handlers->calls, (std::vector<std::string>{"jump", "fire"}));
    // Both keys are still held in this frame, yet no call is added: a press counts once, however
    // long it lasts.
    step(1);
    EXPECT_EQ(handlers->calls.size(), 2u);
    // Starting up has also left the binding file on disk, although nothing was rebound.
    EXPECT_TRUE(engine::Files::exists(bindingFilePath()));
}

TEST_F(InputScene, ListenersAddedByCodeRunWithTheBoundOnesAndMayEditTheListsTheyRunFrom) {
    buildLevel();
    passInitialWait();
    playerInputManager::Axes& jump = hero.input->multiAxesList[0].axes[0];
    std::vector<std::string> order;
    engine::ListenerToken second;
    // The first run-time listener adds another and takes itself away; the one added runs from
    // the next press on, and the bound handler still runs first each time.
    engine::ListenerToken first;
    first = jump.buttonEvent.addListener([&] {
        order.push_back("first");
        second = jump.buttonEvent.addListener([&] { order.push_back("second"); });
        jump.buttonEvent.removeListener(first);
    });
    // The first press runs "first", which swaps itself for "second" in the middle of the dispatch;
    // "second" must not run in that same press. The second press then runs "second" alone, so each
    // name appears once.
    for (int press = 0; press < 2; ++press) {
        scripted().pressKey(KeyCode::Space);
        step(1);
        scripted().releaseKey(KeyCode::Space);
        step(1);
    }
    EXPECT_EQ(handlers->calls, (std::vector<std::string>{"jump", "jump"}));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(InputScene, BlockingSwitchesStopTheHandlers) {
    buildLevel();
    passInitialWait();
    // Each row turns one switch to its blocking side when given true, which for the switches named
    // "false" means storing !on. Jump is expected to fire in just two rows: ignoreAllAxisInput,
    // which leaves the actions alone, and the dead character.
    struct Case {
        const char* name;
        void (*apply)(playerInputManager&, bool);
        bool fires;
    } cases[] = {
        {"inputEnabled false", [](playerInputManager& r, bool on) { r.inputEnabled = !on; }, false},
        {"inputPaused", [](playerInputManager& r, bool on) { r.inputPaused = on; }, false},
        {"ignoreAllActionsInput",
         [](playerInputManager& r, bool on) { r.ignoreAllActionsInput = on; }, false},
        {"ignoreAllAxisInput", [](playerInputManager& r, bool on) { r.ignoreAllAxisInput = on; },
         true},
        {"avoidInputActive", [](playerInputManager& r, bool on) { r.avoidInputActive = on; },
         false},
        {"inputCurrentlyActive false",
         [](playerInputManager& r, bool on) { r.inputCurrentlyActive = !on; }, false},
        {"ignoreCheckInputActive",
         [](playerInputManager& r, bool on) { r.multiAxesList[0].ignoreCheckInputActive = on; },
         false},
        {"dead character",
         [](playerInputManager& r, bool on) { r.playerControllerManager->isDead = on; }, true},
    };
    for (const Case& c : cases) {
        handlers->calls.clear();
        c.apply(*hero.input, true);
        scripted().pressKey(KeyCode::Space);
        step(1);
        scripted().releaseKey(KeyCode::Space);
        step(1);
        EXPECT_EQ(!handlers->calls.empty(), c.fires) << c.name;
        // Puts the switch back, so that the next row is tested with its own switch alone.
        c.apply(*hero.input, false);
    }
    // A dead character's handlers fire from the loop, but the per-action query says no.
    hero.controller->isDead = true;
    step(1);
    scripted().pressKey(KeyCode::Space);
    step(1);
    // The query asks for getKey with Space held down, so it would say yes for a living character;
    // the refusal comes from isDead.
    EXPECT_FALSE(
        hero.input->checkPlayerInputButtonWithoutEvents(0, 0, inputManager::buttonType::getKey));
}

TEST_F(InputScene, StaleIndexesReportFalseWithTheirWarnings) {
    buildLevel();
    passInitialWait();
    // Start-up messages are dropped here, because the warnings are counted further down.
    log.clear();
    // An action added to the live list after start-up is still beyond the fixed count.
    table->multiAxesList[1].axes.push_back(
        action("Late", KeyCode::L, inputManager::joystickButtons::None));
    // The key of the late action is really down, so the false below comes from the index and not
    // from an idle key.
    scripted().pressKey(KeyCode::L);
    step(1);
    EXPECT_FALSE(table->checkPlayerInputButtonFromMultiAxesList(
        1, 1, inputManager::buttonType::getKey, 1, false, false));
    EXPECT_TRUE(log.contains(
        "WARNING: The input manager is trying to access to an action which has changed or has "
        "been removed in the Group of actions called Camera \n Please, check the Player Input "
        "Manager to configure properly this group of actions according to the settings in the "
        "main custom Input Manager of QRN\n Use the Update Input List button on Player Input "
        "Manager and make sure to remove any removed action from it where the Axe field appears "
        "as empty.\n\n"));
    // The level has two groups, so 2 is one past the end and -1 lies below the start. Both are
    // answered with false instead of reaching into the list.
    EXPECT_FALSE(table->checkPlayerInputButtonFromMultiAxesList(
        2, 0, inputManager::buttonType::getKey, 1, false, false));
    EXPECT_FALSE(table->checkPlayerInputButtonFromMultiAxesList(
        -1, 0, inputManager::buttonType::getKey, 1, false, false));
    std::vector<std::string> warnings;
    for (const std::string& m : log.messages())
        if (m.rfind("WARNING: The input manager is trying", 0) == 0) warnings.push_back(m);
    // One warning for each refused query: action 1 of group 1, group 2 and group -1.
    EXPECT_EQ(warnings.size(), 3u);
    // The switch silences the warning only; the query for group 5 is still refused. The text
    // looked for is the one logged earlier for group 2, which was also past the end.
    table->showMissingInputWarningMessagesEnabled = false;
    log.clear();
    EXPECT_FALSE(table->checkPlayerInputButtonFromMultiAxesList(
        5, 0, inputManager::buttonType::getKey, 1, false, false));
    EXPECT_FALSE(log.contains(warnings[1]));
}

TEST_F(InputScene, GamepadButtonsAndAxisLatches) {
    buildLevel();
    scripted().connectGamepad(0, "Pad");
    passInitialWait();
    EXPECT_EQ(table->numberOfGamepads, 1);
    EXPECT_TRUE(table->usingGamepad);
    EXPECT_FALSE(table->usingKeyBoard);

    scripted().pressGamepadButton(0, 0);  // A: Jump
    step(1);
    EXPECT_EQ(handlers->calls, (std::vector<std::string>{"jump"}));
    EXPECT_TRUE(table->lastButtonPressedOnGamepad);
    // While a gamepad is in use, the name returned is that of the gamepad control and not of the
    // keyboard key.
    EXPECT_EQ(table->getButtonKey("Fire"), "RightTrigger");

    // D-pad left fires Aim once, and again only after the pad came back.
    handlers->calls.clear();
    scripted().setGamepadAxis(0, GamepadAxis::DPadX, -1);
    // Three frames with the axis held at -1 give one call, since the axis is latched as pressed
    // until it is seen back at 0.
    step(3);
    EXPECT_EQ(handlers->calls, (std::vector<std::string>{"aim"}));
    scripted().setGamepadAxis(0, GamepadAxis::DPadX, 0);
    step(1);
    scripted().setGamepadAxis(0, GamepadAxis::DPadX, -1);
    step(1);
    EXPECT_EQ(handlers->calls, (std::vector<std::string>{"aim", "aim"}));

    // Without allowKeyboardAndGamepad the keyboard does not answer while a gamepad is used.
    handlers->calls.clear();
    // Space is Jump's key and fires it when no gamepad is in use, so the empty list is due to the
    // gamepad.
    scripted().pressKey(KeyCode::Space);
    step(1);
    EXPECT_TRUE(handlers->calls.empty());

    // Unplugging the only gamepad falls back to the keyboard at the next poll.
    scripted().disconnectGamepad(0);
    step(1);
    EXPECT_EQ(table->numberOfGamepads, 0);
    EXPECT_TRUE(table->usingKeyBoard);
    EXPECT_FALSE(table->usingGamepad);
}

// The pad sits in slot 1 with slot 0 empty. It is still the first entry of the list and gets
// number 1, not 2, because only connected pads are counted; the names of its axes end in that same
// number.
TEST_F(InputScene, EmptyGamepadSlotsAreNotNumbered) {
    buildLevel();
    scripted().connectGamepad(1, "Second slot");
    step(2);
    ASSERT_EQ(table->gamepadList.size(), 1u);
    EXPECT_EQ(table->gamepadList[0].gamepadNumber, 1);
    EXPECT_EQ(
        table->gamepadList[0].axisButtonStringList,
        (std::vector<std::string>{"Left Trigger 1", "Right Trigger 1", "DPad X1", "DPad Y1"}));
}

TEST_F(InputScene, AxesFromKeyboardMouseAndGamepad) {
    buildLevel();
    hero.input->compensateCameraInputByFps = false;
    passInitialWait();
    scripted().pressKey(KeyCode::D);
    step(1);
    EXPECT_EQ(hero.input->getPlayerRawMovementAxis(), Vector2(1, 0));
    // After one frame the raw axis is already at its full 1, while this one is only required to
    // have left zero.
    EXPECT_GT(hero.input->getPlayerMovementAxis().x, 0.0f);
    EXPECT_TRUE(hero.input->lastKeyPressedOnKeyboard);

    // Inversion applies only while no menu is open.
    hero.input->useMovementOrientation = true;
    // False reverses the horizontal direction, so D, which gave 1 above, now gives -1.
    hero.input->setHorizontalMovementOrientationValue(false);
    step(1);
    EXPECT_EQ(hero.input->getPlayerRawMovementAxis(), Vector2(-1, 0));
    hero.controller->playerMenuActive = true;
    step(1);
    EXPECT_EQ(hero.input->getPlayerRawMovementAxis(), Vector2(1, 0));
    hero.controller->playerMenuActive = false;
    hero.input->useMovementOrientation = false;
    // D is let go so that the movement measured next can come from the stick alone.
    scripted().releaseKey(KeyCode::D);

    scripted().connectGamepad(0, "Pad");
    scripted().setGamepadAxis(0, GamepadAxis::LeftX, 1);
    // The stick's 1 times a sensitivity of 2 is read back as 2, so the result is not limited to 1.
    hero.input->leftGamepadJoystickSensitivity = 2;
    step(1);
    // The keyboard step no longer runs: the stick alone, times the gamepad sensitivity.
    EXPECT_NEAR(hero.input->getPlayerMovementAxis().x, 2.0f, 1e-5f);
    EXPECT_TRUE(hero.input->lastButtonPressedOnGamepad);
}

TEST_F(InputScene, OverrideManualAndPauseOfTheAxes) {
    buildLevel();
    passInitialWait();
    hero.input->overrideInputValues({0.3f, -0.7f}, true);
    // With input disabled the plain getter returns zero, while the getters that skip the check
    // still show the override. The raw one turns each part into a whole step by its sign: 0.3
    // becomes 1 and -0.7 becomes -1.
    hero.input->inputEnabled = false;
    step(1);
    EXPECT_EQ(hero.input->getPlayerMovementAxis(), Vector2::zero());
    EXPECT_EQ(hero.input->getPlayerMovementAxisWithoutCheckingEnabled(), Vector2(0.3f, -0.7f));
    EXPECT_EQ(hero.input->getPlayerRawMovementAxisWithoutCheckingEnabled(), Vector2(1, -1));
    // Ending the override clears its movement even though no device is read meanwhile.
    hero.input->overrideInputValues(Vector2::zero(), false);
    step(1);
    EXPECT_EQ(hero.input->getPlayerMovementAxisWithoutCheckingEnabled(), Vector2::zero());
    EXPECT_EQ(hero.input->getPlayerRawMovementAxisWithoutCheckingEnabled(), Vector2::zero());
    // The override is started again because the manual values below are to be laid over a running
    // one.
    hero.input->overrideInputValues({0.3f, -0.7f}, true);
    step(1);

    // Manual values win over the override for the movement axis, and the override's own movement
    // can still be read from the auxiliary axis.
    hero.input->setManuaInputValues({0, 1}, {2, 3});
    step(1);
    EXPECT_EQ(hero.input->getPlayerMovementAxisWithoutCheckingEnabled(), Vector2(0, 1));
    EXPECT_EQ(hero.input->getAuxMovementAxis(), Vector2(0.3f, -0.7f));

    hero.input->setAxisInputPausedState(true);
    step(1);
    EXPECT_EQ(hero.input->getPlayerMovementAxisWithoutCheckingEnabled(), Vector2::zero());
    // From here on the router leaves movementAxis as it finds it, so a value written straight into
    // the field survives the next frame although the axes are still paused.
    hero.input->setIgnoreOverrideInputState(true);
    hero.input->movementAxis = {0.5f, 0.5f};
    step(1);
    EXPECT_EQ(hero.input->getPlayerMovementAxisWithoutCheckingEnabled(), Vector2(0.5f, 0.5f));
}

// The multiplier is exactly 1 at 120 frames a second, rises for slower frames (1.12 at 30) and
// falls for faster ones (0.9649 at 240). A single frame of the new length is enough to change it.
TEST_F(InputScene, CameraCompensationByFrameRate) {
    buildLevel();
    struct Case {
        float seconds;
        float expected;
    } cases[] = {{1.0f / 30, 1.12f},
                 {1.0f / 60, 1.0497f},
                 {1.0f / 120, 1.0f},
                 {1.0f / 240, 0.9649f},
                 {1.0f / 10, 1.22f}};
    for (const Case& c : cases) {
        step(1, c.seconds);
        EXPECT_NEAR(hero.input->getCameraInputCompensationMultiplier(), c.expected, 1e-3f)
            << c.seconds;
    }
}

TEST_F(InputScene, GroupSwitchesByName) {
    buildLevel();
    step(1);
    // The group is called "Movements", so group names match whatever their case. Action names do
    // not: "jump" finds nothing and logs a warning, while "Jump" is found even though its group is
    // now off.
    table->disableMultiAxesInputByName("movements");
    EXPECT_FALSE(table->multiAxesList[0].currentlyActive);
    EXPECT_EQ(table->getButtonKey("jump"), "");
    EXPECT_TRUE(log.contains("WARNING: no input key found for the action called jump"));
    EXPECT_EQ(table->getButtonKey("Jump"), "Space");
    // False is also the answer for an unknown name, so the return value alone cannot tell a
    // missing group from one that was already off.
    EXPECT_FALSE(hero.input->setPlayerInputMultiAxesStateAndGetPreviousState(false, "Nothing"));
    EXPECT_TRUE(hero.input->setPlayerInputMultiAxesStateAndGetPreviousState(false, "Camera"));
    EXPECT_FALSE(hero.input->getPlayerInputMultiAxesState("Camera"));
    // Decreasing with no touch button pressed leaves the count at 0 and does not take it below.
    table->decreaseCurrentNumberOfTouchButtonsPressed();
    EXPECT_EQ(table->getCurrentNumberOfTouchButtonsPressed(), 0);
}

TEST_F(InputScene, DelayedEnableWaitsForTheLastCall) {
    buildLevel();
    step(1);
    hero.input->setPlayerInputEnabledStateWithDelay(false);
    hero.input->setPlayerInputEnabledStateWithDelay(true);
    step(12);  // 0.2 s
    // Each call restarts the delay. After 12 more frames 0.4 s have passed since the previous call
    // but only 0.2 s since this one, so input is still off; 7 further frames make about 0.32 s and
    // it comes on.
    hero.input->setPlayerInputEnabledStateWithDelay(true);
    step(12);
    EXPECT_FALSE(hero.input->inputEnabled);
    step(7);
    EXPECT_TRUE(hero.input->inputEnabled);
}

TEST_F(InputScene, AGroupAddedAfterTheFirstFrameIsReadAndRestoredLikeTheOthers) {
    buildLevel();
    passInitialWait();
    // This snapshot is taken before the late group exists, so the one taken later has to make room
    // for one more group.
    hero.input->updateCurrentActiveInputList();
    // A group an area adds once the level runs: its own action in the table, its entry on the
    // router, bound by name.
    inputManager::multiAxes late;
    late.axesName = "Late";
    late.axes = {action("Late Aim", KeyCode::L, inputManager::joystickButtons::None)};
    table->multiAxesList.push_back(late);
    table->loadOption = inputManager::loadType::loadEditorConfig;
    // Loading again is what makes the table count the new group; an action merely pushed onto the
    // live list is refused as out of range.
    table->loadButtonsInput();
    playerInputManager::multiAxes routed;
    routed.axesName = "Late";
    // The group's place in the table, right after the two the level starts with.
    routed.multiAxesStringIndex = 2;
    routed.axes = {entry("Late Aim", 0, inputManager::buttonType::getKeyDown)};
    routed.axesCount = 1;
    hero.input->multiAxesList.push_back(routed);
    // Binding goes by name, so it comes after the group has been put on the router.
    hero.input->bindInputHandler("Late", "Late Aim", *handlers, "inputAim");

    scripted().pressKey(KeyCode::L);
    step(1);
    scripted().releaseKey(KeyCode::L);
    step(1);
    EXPECT_EQ(handlers->calls, (std::vector<std::string>{"aim"}));

    // Its state is kept and given back with the others'.
    hero.input->updateCurrentActiveInputList();
    hero.input->setPlayerInputMultiAxesState(false, "Late");
    hero.input->setPlayerInputMultiAxesState(false, "Movements");
    // Gives back the states of the latest snapshot, in which both groups were on, and so undoes
    // the two switches above.
    hero.input->setCurrentActiveInputList();
    EXPECT_TRUE(hero.input->getPlayerInputMultiAxesState("Late"));
    EXPECT_TRUE(hero.input->getPlayerInputMultiAxesState("Movements"));
}
