// The clock of the current engine. Scaled time stops at time scale 0 (no physics steps then);
// unscaled time goes on. Inside a physics step `deltaTime` reads the step and `time` reads the
// step's time.
#pragma once

#include <cstdint>

namespace engine {

struct Clock {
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
