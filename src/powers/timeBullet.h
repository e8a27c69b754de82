// Bullet time: slows the game clock to a time scale, for a while or until switched off. Applying
// a scale also scales the physics step (0.02 s times the scale), so physics keeps its pace per
// real second.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class timeBullet : public engine::Behaviour {
  public:
    // Master switch of the toggle.
    bool timeBulletEnabled = false;
    // The time scale the toggle slows to.
    float timeBulletTimeSpeed = 0.1f;
    // Run-time state.
    bool timeBulletActivated = false;
    float currentTimeScale = 1;
    float originalTimeBulletTimeSpeed = 0.1f;

    void awake() override { originalTimeBulletTimeSpeed = timeBulletTimeSpeed; }
    // Toggles slow motion at `timeBulletTimeSpeed`; nothing while the game is paused (the
    // frame's time step is 0) or while the toggle is switched off.
    void activateTime();
    void setNewTimeBulletTimeSpeedValue(float newValue) { timeBulletTimeSpeed = newValue; }
    void setOriginalTimeBulletTimeSpeed() { timeBulletTimeSpeed = originalTimeBulletTimeSpeed; }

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
