// Sprinting on the stamina meter: the sprint drains the meter at its state's rate, the run
// stops when the meter runs dry and cannot start again until it has refilled.
#include <gtest/gtest.h>

#include "content/player/playerTraversalMoves.h"
#include "src/powers/meters/staminaSystem.h"
#include "tests/src/character/motorScene.h"

namespace {

class SprintStamina : public MotorScene {
  protected:
    staminaSystem* stamina = nullptr;

    void SetUp() override {
        addFloor();
        addCharacter({0, 0.02f, 0}, false);
        // Without an animator the run is the motor's own speed, allowed here.
        motor->noAnimatorCanRun = true;
        stamina = &character->addComponent<staminaSystem>();
        stamina->staminaAmount = 50;
        stamina->refillStaminaRate = 25;
        stamina->refillStaminaDelayAfterUse = 1;
        stamina->waitToStaminaFilledToUseAgain = true;
        stamina->UIElementsAssigned = false;
        staminaSystem::staminaStateInfo sprint;
        sprint.Name = "Sprint";
        sprint.staminaUseRate = 20;
        stamina->staminaStateInfoList.push_back(std::move(sprint));
        content::bindSprintStamina(*motor, *stamina, "Sprint");
        step(20);
        motor->unroutedMovementAxis = engine::Vector2(0, 1);
        motor->unroutedRawMovementAxis = engine::Vector2(0, 1);
        step(2);
    }
    // Holds the run input for `frames` frames.
    void holdRun(int frames) {
        for (int i = 0; i < frames; ++i) {
            motor->inputStartToRun();
            step(1);
        }
    }
};

TEST_F(SprintStamina, DrainsAtTheStateRateStopsWhenDryAndRefillsBeforeTheNextSprint) {
    holdRun(60);
    ASSERT_TRUE(motor->isPlayerRunning());
    // One second of sprinting at 20 a second, counted in physics steps.
    EXPECT_NEAR(stamina->getCurrentStaminaAmount(), 30, 0.5f);
    holdRun(60);
    EXPECT_NEAR(stamina->getCurrentStaminaAmount(), 10, 0.5f);
    holdRun(40);  // dry after 2.5 s; the run stops a frame later, the run input held
    EXPECT_EQ(stamina->getCurrentStaminaAmount(), 0);
    EXPECT_FALSE(motor->isPlayerRunning());
    EXPECT_FALSE(motor->sprintEnabled);
    // Held on, the input does not start the run while the meter refills.
    holdRun(90);
    EXPECT_FALSE(motor->isPlayerRunning());
    EXPECT_GT(stamina->getCurrentStaminaAmount(), 0);
    // Full again two seconds into the refill (which waits the second after use): sprint back.
    holdRun(120);
    EXPECT_TRUE(motor->sprintEnabled);
    EXPECT_TRUE(motor->isPlayerRunning());
}

TEST_F(SprintStamina, StoppingTheSprintStopsTheDrainAndTheMeterRefills) {
    holdRun(30);
    ASSERT_TRUE(motor->isPlayerRunning());
    motor->forceStopRun();
    const float left = stamina->getCurrentStaminaAmount();
    EXPECT_NEAR(left, 40, 0.5f);
    EXPECT_FALSE(stamina->usingStamina);
    step(50);  // within the delay after use nothing changes
    EXPECT_FLOAT_EQ(stamina->getCurrentStaminaAmount(), left);
    step(60);
    EXPECT_FLOAT_EQ(stamina->getCurrentStaminaAmount(), 50);
}

}  // namespace
