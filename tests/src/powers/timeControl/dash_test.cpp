// The dash: double taps, the cool-down, the ground rule, the third-person direction sectors and
// their callbacks, paused states and stamina, and the first-person dash's speed and end.
#include <gtest/gtest.h>

#include "src/powers/meters/staminaSystem.h"
#include "src/powers/timeControl/dashSystem.h"
#include "tests/src/character/motorScene.h"

namespace {

using sector = dashSystem::thirdPersonStrafeDashDirection;

TEST(DashSectors, InputAnglesFallIntoTheirSectors) {
    struct Case {
        Vector2 input;
        float angle;
        sector eight;
        sector four;
    };
    // Angles are measured from straight ahead, positive to the right, and straight back is 180,
    // not -180. The diagonals lie on the border of two of the four wide sectors: 45 counts as
    // forward and -135 as left.
    const Case cases[] = {
        {{1, 1}, 45, sector::forwardRight, sector::forward},
        {{-1, -1}, -135, sector::backwardLeft, sector::left},
        {{0, -1}, 180, sector::backward, sector::backward},
        {{1, 0}, 90, sector::right, sector::right},
        {{-1, 0}, -90, sector::left, sector::left},
        {{0, 1}, 0, sector::forward, sector::forward},
    };
    for (const Case& c : cases) {
        const float a = dashSystem::inputAngle(c.input);
        EXPECT_NEAR(a, c.angle, 0.01f) << c.input.x << "," << c.input.y;
        EXPECT_EQ(dashSystem::directionSector(a, true), c.eight) << c.angle;
        EXPECT_EQ(dashSystem::directionSector(a, false), c.four) << c.angle;
    }
}

class Dash : public MotorScene {
  protected:
    dashSystem* dash = nullptr;
    staminaSystem* stamina = nullptr;
    std::vector<std::string> lines;

    // Called by each test and not from SetUp, because the view has to be chosen before the
    // components are added and run their first frames.
    void build(bool firstPerson) {
        addFloor();
        addCharacter({0, 0, 0}, false);
        motor->firstPersonActive = firstPerson;
        stamina = &character->addComponent<staminaSystem>();
        stamina->staminaAmount = 100;
        stamina->UIElementsAssigned = false;
        dash = &character->addComponent<dashSystem>();
        dash->mainPlayerController = motor;
        dash->mainStaminaSystem = stamina;
        dash->useDashOnThirdPerson = true;
        // A gap of 0.3 s is 18 frames, the figure to compare with the pauses in the double-tap
        // test.
        dash->maxTimeBetweenInputPress = 0.3f;
        dash->dashDuration = 0.5f;
        dash->dashSpeed = 9;
        dashSystem::dashInfo state;
        state.Name = "Roll";
        // The third-person roll has its own length, 24 frames, apart from the 0.5 s of
        // dashDuration above.
        state.dashDurationOnThirdPerson = 0.4f;
        state.useDoubleTapToDashOnThirdPersonEnabled = true;
        state.useStamina = true;
        state.amountOfStaminaToUse = 20;
        state.eventOnDashOnThirdPerson.addListener([this] { lines.push_back("dash"); });
        // A strafing dash calls the listener of its direction in place of the general one, so a
        // dash adds one line either way.
        state.eventOnDashOnThirdPersonForwardRight.addListener(
            [this] { lines.push_back("forward right"); });
        state.eventOnDashOnThirdPersonBackward.addListener([this] { lines.push_back("backward"); });
        dash->dashInfoList.push_back(std::move(state));
        step(10);
    }
    // Sets the raw and the processed axis alike. The values stay in place after the frames have
    // run, so a release needs its own call with zero.
    void hold(Vector2 axis, int frames) {
        motor->unroutedRawMovementAxis = axis;
        motor->unroutedMovementAxis = axis;
        step(frames);
    }
};

TEST_F(Dash, DoubleTapWithinTheGapDashesOnceAndASlowTapOnlyArms) {
    build(false);
    hold({1, 0}, 5);
    // The release lasts 5 frames, under 0.1 s and well within the gap, so the next press completes
    // the double tap.
    hold({0, 0}, 5);
    hold({1, 0}, 2);
    EXPECT_EQ(lines, (std::vector<std::string>{"dash"}));
    EXPECT_TRUE(dash->dashActive);
    // One roll costs 20 of the 100. A dash started twice would leave 60.
    EXPECT_FLOAT_EQ(stamina->staminaAmount, 80);
    hold({0, 0}, 60);  // the 0.4 s dash ends; the release is counted after it
    EXPECT_FALSE(dash->dashActive);
    hold({1, 0}, 5);
    hold({0, 0}, 30);  // half a second: too slow
    // This press comes too late to be a second tap and counts as a new first one, so no line is
    // added.
    hold({1, 0}, 5);
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(Dash, StrafingPicksTheSectorAndACustomDirectionIsUsedOnce) {
    build(false);
    dash->setOverrideStrafeModeActiveStateResult(true);
    // x and y are read like a movement input: (1, 1) is 45 degrees, the forward right sector of
    // the eight.
    dash->activateDashStateWithCustomDirection({1, 1, 0});
    EXPECT_EQ(lines, (std::vector<std::string>{"forward right"}));
    EXPECT_EQ(dash->thirdPersonStrafeDashDirectionResult, sector::forwardRight);
    // The custom direction is dropped as soon as it is used, or it would steer the following
    // dashes too.
    EXPECT_FALSE(dash->customDashDirectionActive);
    // Half a second outlasts the 0.4 s roll, so the next dash does not meet one still running.
    step(30);
    dash->activateDashStateWithCustomDirection({0, -1, 0});
    EXPECT_EQ(lines.back(), "backward");
}

TEST_F(Dash, CoolDownRefusesASecondDashSoonAfterTheFirstStart) {
    build(false);
    dash->useDashCoolDown = true;
    dash->dashCoolDownTime = 1;
    step(60);  // the cool-down counts from the last start, at first time 0
    dash->inputActivateDashState();
    // The roll is over after 30 frames but the 1 s cool-down is not, so only the cool-down can
    // refuse the next request.
    step(30);
    EXPECT_FALSE(dash->dashActive);
    dash->inputActivateDashState();
    EXPECT_EQ(lines.size(), 1u);
    // With the 30 frames before, this is about 1.17 s after the start of the first dash.
    step(40);
    dash->inputActivateDashState();
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(Dash, ThirdPersonInTheAirNeedsTheGroundCheckPaused) {
    build(false);
    motor->setPlayerOnGroundState(false);
    EXPECT_FALSE(dash->canUseDash());
    dash->activateDashStateWithoutGroundCheck();
    EXPECT_TRUE(dash->dashActive);
    // The ground check is paused for this one dash only; left paused, it would allow every later
    // dash in the air.
    EXPECT_FALSE(dash->checkGroundPaused);
}

TEST_F(Dash, APausedStateStaysActiveSilentlyForItsDuration) {
    build(false);
    // A paused state still occupies its 0.4 s as an active dash, but calls no listener and takes
    // no stamina.
    dash->pauseByStaminaDashInfoOnThirdPerson("Roll");
    dash->inputActivateDashState();
    EXPECT_TRUE(dash->dashActive);
    EXPECT_TRUE(lines.empty());
    EXPECT_FLOAT_EQ(stamina->staminaAmount, 100);
    step(30);
    EXPECT_FALSE(dash->dashActive);
}

TEST_F(Dash, FirstPersonDashGoesStraightAheadAtDashSpeedThenRestores) {
    build(true);
    // A speed other than the dash's 9 shows that the old value is put back, not some default.
    motor->setNoAnimatorSpeedValue(3);
    dash->inputActivateDashState();
    // No axis is held, so the dash falls back to straight ahead.
    EXPECT_EQ(dash->dashMovementDirection, Vector2(0, 1));
    EXPECT_FLOAT_EQ(motor->noAnimatorSpeed, 9);
    // Forty frames are about 0.67 s, past the 0.5 s of dashDuration.
    step(40);
    EXPECT_FALSE(dash->dashActive);
    EXPECT_FLOAT_EQ(motor->noAnimatorSpeed, 3);
}

}  // namespace
