// The touch path on a simulated touch platform: a touch button fires its action, the sticks
// drive the axes, and the panels follow the control scheme.
#include "engine/ui/pointerEventData.h"
#include "engine/ui/rectTransform.h"
#include "src/input/playerInputPanelSystem.h"
#include "src/input/touch/touchButtonListener.h"
#include "src/input/touch/touchJoystick.h"
#include "tests/src/input/inputScene.h"

TEST_F(InputScene, TouchButtonFiresItsActionOnATouchPlatform) {
    engine::Application::setPlatform(engine::Platform::Android);
    auto& panels = hero_panels();
    SceneObject& panel = object("Main Panel");
    auto& button = object("Jump Button", &panel.transform()).addComponent<touchButtonListener>();
    panels.touchPanelsInfoList = {{"Main", &panel}};
    buildLevel([](inputManager& m) {
        m.multiAxesList[0].axes[0].touchButtonPanelIndex = 1;
        m.multiAxesList[0].axes[0].touchButtonIndex = 0;
    });
    hero.input->mainPlayerInputPanelSystem = &panels;
    step(1);
    ASSERT_EQ(table->numberOfTouchControls, 1);
    EXPECT_TRUE(table->usingTouchControls);
    passInitialWait();

    engine::PointerEventData pointer;
    // The event system delivers the pointer-down in the frame the finger touches down.
    scripted().touchDown(3, {100, 100});
    button.onPointerDown(pointer);
    EXPECT_TRUE(button.pressedDown && button.pressed);
    step(1);
    EXPECT_EQ(handlers->calls, (std::vector<std::string>{"jump"}));
    step(2);
    EXPECT_FALSE(button.pressedDown);  // cleared by the 0.001 s task
    EXPECT_TRUE(button.pressed);
    button.onPointerUp(pointer);
    EXPECT_TRUE(button.pressedUp);
    EXPECT_FALSE(button.pressed);
    step(2);
    EXPECT_FALSE(button.pressedUp);
    EXPECT_EQ(handlers->calls.size(), 1u);

    // Disabling a held button clears every flag.
    button.onPointerDown(pointer);
    button.setEnabled(false);
    EXPECT_FALSE(button.pressed || button.pressedDown || button.pressedUp);
}

// An action naming a button its panel does not have (a button added after the lists were
// collected, or a wrong index) reads no button, not the first one of the list.
TEST_F(InputScene, AnActionWithAMissingTouchButtonReadsNoButton) {
    engine::Application::setPlatform(engine::Platform::Android);
    auto& panels = hero_panels();
    SceneObject& panel = object("Main Panel");
    auto& button = object("Jump Button", &panel.transform()).addComponent<touchButtonListener>();
    panels.touchPanelsInfoList = {{"Main", &panel}};
    buildLevel([](inputManager& m) {
        m.multiAxesList[0].axes[0].touchButtonPanelIndex = 1;
        m.multiAxesList[0].axes[0].touchButtonIndex = 0;
        m.multiAxesList[0].axes[1].touchButtonPanelIndex = 1;
        m.multiAxesList[0].axes[1].touchButtonIndex = 1;       // the panel has one button
        m.multiAxesList[1].axes[0].touchButtonPanelIndex = 2;  // there is one panel
    });
    hero.input->mainPlayerInputPanelSystem = &panels;
    step(1);
    ASSERT_EQ(table->numberOfTouchControls, 1);
    EXPECT_EQ(table->multiAxesList[0].axes[1].currentTouchButtonIndex, -1);
    EXPECT_EQ(table->multiAxesList[1].axes[0].currentTouchButtonIndex, -1);
    passInitialWait();

    engine::PointerEventData pointer;
    scripted().touchDown(3, {100, 100});
    button.onPointerDown(pointer);
    step(1);
    EXPECT_EQ(handlers->calls, (std::vector<std::string>{"jump"}));
}

TEST_F(InputScene, TouchSticksDriveTheAxes) {
    engine::Application::setPlatform(engine::Platform::Android);
    SceneObject& stickObject = object("Move Stick");
    auto& stick = stickObject.addComponent<touchJoystick>();
    SceneObject& base = object("Base", &stickObject.transform());
    auto& baseRect = base.addComponent<engine::RectTransform>();
    baseRect.sizeDelta = {220, 220};
    SceneObject& knob = object("Knob", &base.transform());
    stick.stickBase = &base;
    stick.stick = &knob;
    stick.baseRectTransform = &baseRect;
    stick.snapsToFinger = false;
    stick.enableSmoothing = false;
    stick.enableDynamicSpeed = false;
    buildLevel();
    hero.input->touchMovementControl = &stick;
    passInitialWait();
    EXPECT_TRUE(table->usingTouchControls);

    scripted().touchDown(1, {1000, 0});
    step(1);
    stick.setHoverState(true);
    scripted().touchMove(1, {1200, 0});
    step(2);
    // Far outside the base the value saturates at exactly 1 and the router follows at once.
    EXPECT_NEAR(stick.currentAxisValue.x, 1.0f, 1e-5f);
    EXPECT_NEAR(hero.input->getPlayerMovementAxis().x, 1.0f, 1e-5f);
    EXPECT_EQ(hero.input->getPlayerRawMovementAxis(), Vector2(1, 0));
    EXPECT_TRUE(hero.input->areTouchJoysticksPressed());

    scripted().touchUp(1, {1200, 0});
    step(2);
    EXPECT_FALSE(stick.touching);
    EXPECT_EQ(hero.input->getPlayerMovementAxis(), Vector2::zero());
}

TEST_F(InputScene, TheStickMeasuresTheFingerFromItsRingsLaidOutPlace) {
    // The ring is anchored at a fifth of its area: its place comes from the layout, which its
    // transform does not hold before the first layout.
    engine::Application::setPlatform(engine::Platform::Android);
    SceneObject& area = object("Stick Area");
    area.addComponent<engine::RectTransform>().sizeDelta = {1000, 1000};
    SceneObject& stickObject = object("Move Stick", &area.transform());
    auto& stick = stickObject.addComponent<touchJoystick>();
    SceneObject& base = object("Base", &area.transform());
    auto& baseRect = base.addComponent<engine::RectTransform>();
    baseRect.anchorMin = baseRect.anchorMax = {0.2f, 0.2f};
    stick.stickBase = &base;
    stick.baseRectTransform = &baseRect;
    stick.snapsToFinger = false;
    stick.enableSmoothing = false;
    stick.enableDynamicSpeed = false;
    buildLevel();
    hero.input->touchMovementControl = &stick;
    passInitialWait();

    // Fifty pixels right of the ring's centre (-300, -300): a small push to the right.
    scripted().touchDown(1, {-250, -300});
    step(1);
    stick.setHoverState(true);
    step(2);
    EXPECT_GT(stick.currentAxisValue.x, 0.05f);
    EXPECT_LT(stick.currentAxisValue.x, 0.95f);
    EXPECT_NEAR(stick.currentAxisValue.y, 0.0f, 1e-4f);
    scripted().touchUp(1, {-250, -300});
    step(2);
}

TEST_F(InputScene, TheStickTiltsWithTheFingersTravelAcrossTheRing) {
    // A 220-unit ring on a 1920 x 1080 screen, as the levels lay it out: the stick leans by
    // the finger's travel, reaching full tilt after about a hundred pixels across and about
    // sixty up (the offset is measured against each side of the screen).
    engine::Application::setPlatform(engine::Platform::Android);
    SceneObject& area = object("Stick Area");
    area.addComponent<engine::RectTransform>().sizeDelta = {1000, 1000};
    SceneObject& stickObject = object("Move Stick", &area.transform());
    auto& stick = stickObject.addComponent<touchJoystick>();
    SceneObject& base = object("Base", &area.transform());
    auto& baseRect = base.addComponent<engine::RectTransform>();
    baseRect.sizeDelta = {220, 220};
    SceneObject& knob = object("Knob", &base.transform());
    auto& knobRect = knob.addComponent<engine::RectTransform>();
    stick.stickBase = &base;
    stick.stick = &knob;
    stick.baseRectTransform = &baseRect;
    stick.stickRectTransform = &knobRect;
    stick.showJoystick = true;
    stick.snapsToFinger = false;
    stick.enableSmoothing = false;
    stick.enableDynamicSpeed = false;
    buildLevel();
    hero.input->touchMovementControl = &stick;
    passInitialWait();
    baseRect.applyLayout();
    const Vector3 centre = base.transform().position();

    scripted().touchDown(1, {centre.x, centre.y});
    step(1);
    stick.setHoverState(true);
    step(1);
    ASSERT_TRUE(stick.touching);
    struct Case {
        Vector2 travel;
        Vector2 axis;
    };
    // Axis = the offset's share of the travel limit (12 units), less the 0.07 dead zone.
    const Case cases[] = {
        {{1, 0}, {0, 0}},            // a pixel is inside the dead zone
        {{30, 0}, {0.2328f, 0}},     // 30 / 1920 x 220 = 3.44 units of 12
        {{60, 0}, {0.5408f, 0}},     // 6.88 units
        {{-60, 0}, {-0.5408f, 0}},   // the same to the left
        {{0, 30}, {0, 0.4724f}},     // 30 / 1080 x 220 = 6.11 units
        {{106, 0}, {1, 0}},          // the limit: full tilt
        {{400, 0}, {1, 0}},          // far beyond it, still exactly 1
        {{0, -400}, {0, -1}},
    };
    for (const Case& c : cases) {
        scripted().touchMove(1, {centre.x + c.travel.x, centre.y + c.travel.y});
        step(1);
        EXPECT_NEAR(stick.currentAxisValue.x, c.axis.x, 1e-3f) << c.travel.x << "," << c.travel.y;
        EXPECT_NEAR(stick.currentAxisValue.y, c.axis.y, 1e-3f) << c.travel.x << "," << c.travel.y;
    }
    // The knob leans from the ring's centre by the offset, up to the travel limit.
    EXPECT_NEAR((knobRect.anchoredPosition - baseRect.anchoredPosition).y, -12.0f, 1e-3f);
    scripted().touchUp(1, {centre.x, centre.y - 400});
    step(2);
    EXPECT_FALSE(stick.touching);
    EXPECT_EQ(stick.currentAxisValue, Vector2::zero());
}

TEST_F(InputScene, TouchOutsideTheZoneOrScreenSideIsNotCaptured) {
    engine::Application::setPlatform(engine::Platform::Android);
    auto& stick = objectWith<touchJoystick>("Camera Pad");
    stick.clampJoystickToScreenSide = true;
    stick.joystickOnRightScreenSide = true;
    step(1);
    scripted().touchDown(2, {100, 100});  // left half
    step(1);
    stick.setHoverState(true);
    EXPECT_FALSE(stick.touching);
    EXPECT_TRUE(stick.joystickClampedToScreenSideActive);
    // A finger already down when the stick is entered is not captured either.
    scripted().touchMove(2, {1000, 100});
    step(1);
    stick.setHoverState(true);
    EXPECT_FALSE(stick.touching);
}

TEST(touchJoystickSettings, DeadZoneAndClampedSetters) {
    EXPECT_EQ(touchJoystick::ApplyDeadZone({0.05f, 0}, 0.07f), Vector2::zero());
    EXPECT_NEAR(touchJoystick::ApplyDeadZone({1, 0}, 0.07f).x, 1.0f, 1e-6f);
    engine::Engine engine;
    auto& stick = engine::SceneObject::create("Stick").addComponent<touchJoystick>();
    stick.SetSensitivity(10);
    stick.SetSmoothing(0);
    stick.SetDeadZone(-1);
    stick.SetJitterThreshold(1);
    EXPECT_EQ(stick.sensitivityMultiplier, 7);
    EXPECT_EQ(stick.smoothingFactor, 0.2f);
    EXPECT_EQ(stick.deadZone, 0);
    EXPECT_EQ(stick.jitterThreshold, 0.1f);
}

TEST_F(InputScene, ControlSchemesShowTheirPanels) {
    auto& panels = hero_panels();
    SceneObject& foot = object("Foot Panel");
    SceneObject& car = object("Car Panel");
    panels.touchPanelsInfoList = {{"Foot", &foot}, {"Car", &car}};
    playerInputPanelSystem::touchPanelsSchemesInfo onFoot;
    onFoot.Name = "On Foot";
    onFoot.enabledPanels = {&foot};
    onFoot.isMainGameTouchPanel = true;
    playerInputPanelSystem::touchPanelsSchemesInfo driving;
    driving.Name = "Driving";
    driving.enabledPanels = {&car};
    panels.touchPanelsSchemesInfoList = {onFoot, driving};

    panels.enableTouchPanelSchemeByName("On Foot");
    panels.enableTouchPanelSchemeByName("Driving");
    EXPECT_FALSE(foot.activeSelf());
    EXPECT_TRUE(car.activeSelf());
    panels.enablePreviousTouchPanelScheme();
    EXPECT_TRUE(foot.activeSelf());
    EXPECT_FALSE(car.activeSelf());
    panels.enablePreviousTouchPanelScheme();
    EXPECT_TRUE(car.activeSelf());
    EXPECT_TRUE(panels.touchPanelsSchemesInfoList[0].mainGameTouchPanelActive);
}

TEST_F(InputScene, SwitchingTheSchemeShowsOrHidesTheTouchControls) {
    buildLevel();
    SceneObject& touchRoot = object("Touch Controls");
    hero.input->touchPanel = &touchRoot;
    step(1);
    table->setKeyboardControls(true);
    EXPECT_FALSE(game->useTouchControls);
    EXPECT_FALSE(touchRoot.activeSelf());
    table->setKeyboardControls(false);
    EXPECT_TRUE(game->useTouchControls);
    EXPECT_TRUE(touchRoot.activeSelf());
    step(1);
    EXPECT_TRUE(table->usingTouchControls);
}
