// Bullet time: slows the game clock to a time scale, for a while or until switched off.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class timeBullet : public engine::Behaviour {
  public:
    // Run-time state.
    bool timeBulletActivated = false;
    float currentTimeScale = 1;

    // Slows time to `timeScale` for `timeBulletDuration` seconds, restarting a running one.
    void activateTimeBulletXSeconds(float timeBulletDuration, float timeScale);
    // Switches bullet time on at `timeScale` or off; ignored while the game is paused (the
    // frame's time step is 0).
    void setBulletTimeState(bool state, float timeScale);

  private:
    engine::Task timeBulletForDuration(float timeBulletDuration, float timeScale);
    void applyTimeScale(bool state, float timeScale);

    engine::TaskHandle timeBulletTask;
};
