// The clock of the current engine. Scaled time stops at time scale 0 (no physics steps then);
// unscaled time goes on. Inside a physics step `deltaTime` reads the step and `time` reads the
// step's time.
#pragma once

#include <cstdint>

namespace engine {

struct Clock {
    // Every game-time deadline (timed waits, delayed destruction, physics steps) is met when the
    // clock is within this of it, so that sums of float frame steps land on the frame a caller
    // expects (0.1 s at 0.02 s steps is met after five steps, not six) and deadlines that are
    // equal fall on the same frame.
    static constexpr double deadlineTolerance = 1e-6;

    double time = 0;  // scaled game time at the start of this frame
    double unscaledTime = 0;
    double fixedTime = 0;  // time of the last physics step
    double realtimeSinceStartup = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float smoothDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

class Time {
  public:
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float smoothDeltaTime();
    static float fixedTime();
    static float fixedDeltaTime();
    static float fixedUnscaledDeltaTime();
    static float timeScale();
    static float maximumDeltaTime();
    static float realtimeSinceStartup();
    static std::int64_t frameCount();
    static bool inFixedTimeStep();

    static void setTimeScale(float scale);
    static void setFixedDeltaTime(float seconds);
    static void setMaximumDeltaTime(float seconds);
};

}  // namespace engine
