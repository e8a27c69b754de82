// Footstep and head-bob states: the walk states sent to the footstep manager and the head bob,
// and the idle timers.
#pragma once

#include <functional>
#include <string>

#include "src/prelude.h"

struct playerControllerFootStepsState {
    // ---- types ----
    enum class footStepState : int {
        None = 0,
        Air_Landing = 1,
        Running = 2,
        Run_Crouching = 3,
        Crouching = 4,
        Walking = 5,
        Jumping = 6
    };
    enum class headbobState : int {
        None = 0,
        Jump_Start = 1,
        Jump_End = 2,
        Air = 3,
        Run_Crouching = 4,
        Running = 5,
        Crouching = 6,
        Walking = 7,
        Dynamic_Idle = 8,
        Static_Idle = 9
    };

    // ---- settings (scene data), with their start values ----
    bool updateFootStepStateActive = true;
    bool updateHeadbobState = false;

    // ---- run-time state ----
    float lastTimeMoved = 0;
    bool setHeadbodStatesPaused = false;
    bool footStepManagerPaused = false;

    // Receivers of the state names, called on each change (the footstep manager and the head
    // bob subscribe here when they are present).
    std::function<void(const std::string&)> onFootStepStateChanged;
    std::function<void(const std::string&)> onHeadbobStateChanged;
    bool headBobPaused = false;
    footStepState currentFootStepState = footStepState::None;
    headbobState currentHeadbobState = headbobState::None;
    std::string currentFootStepStateName;
    std::string currentHeadbobStateName;
};
