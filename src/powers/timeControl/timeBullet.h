// Bullet time: slows the game clock to a time scale, by toggle, by a set scale, or for a while,
// and is suspended while the game is paused and resumed after. Applying a scale also scales the
// physics step (0.02 s times the scale), so physics keeps its pace per real second.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class timeBullet : public engine::Behaviour {
  public:
    // Master switch of the toggle and of `setTimeValues`.
    bool timeBulletEnabled = false;
    // The time scale the toggle slows to.
    float timeBulletTimeSpeed = 0.1f;
    // Every audio source gets pitch 1 when time returns to normal or is set.
    bool restoreAudioPitch = false;
    bool timeBulletByInputEnabled = true;
    // Duration, in real seconds, of the one-argument timed bullet time.
    float customTimeBulletDuration = 0;

    // Run-time state.
    // The time scale last applied.
    float timeBulletTime = 1;
    bool timeBulletActivated = false;
    // Bullet time was on when `disableTimeBullet` suspended it.
    bool previouslyActivated = false;
    float originalTimeBulletTimeSpeed = 0.1f;
    engine::TaskHandle timeCoroutine;
    engine::TaskHandle timeBulletXSecondsCoroutine;

    void awake() override { originalTimeBulletTimeSpeed = timeBulletTimeSpeed; }
    const engine::MessageTable* messageTable() const override;

    void inputActivateBulletTime();
    // Toggles slow motion at `timeBulletTimeSpeed`; nothing while the game is paused (the
    // frame's time step is 0) or while the toggle is switched off.
    void activateTime();
    // Switches bullet time on at `timeScale` or off; ignored while the game is paused.
    void setBulletTimeState(bool state, float timeScale);
    void setTimeValues(bool state, float timeScale);
    // The pause menu's pair: drop to normal time remembering bullet time, and bring it back
    // one tick after the game runs again.
    void disableTimeBullet();
    void disableTimeBulletTotally();
    void reActivateTime();
    void stopReactivateTime() { stopTask(timeCoroutine); }

    // Slows time to `timeScale` for about `timeBulletDuration` real seconds, restarting a
    // running timed bullet time.
    void activateTimeBulletXSeconds(float timeBulletDuration, float timeScale);
    // The one-argument form: the argument is the scale, `customTimeBulletDuration` the length.
    void activateTimeBulletXSeconds(float timeScale);
    void setCustomTimeBulletDuration(float timeScale) { customTimeBulletDuration = timeScale; }
    void setNewTimeBulletTimeSpeedValue(float newValue) { timeBulletTimeSpeed = newValue; }
    void setOriginalTimeBulletTimeSpeed() { timeBulletTimeSpeed = originalTimeBulletTimeSpeed; }
    void setTimeBulletByInputEnabledState(bool state) { timeBulletByInputEnabled = state; }

  private:
    engine::Task reActivateTimeCoroutine();
    engine::Task activateTimeBulletXSecondsCoroutine(float gameSeconds, bool realSeconds,
                                                     float timeScale);
    void applyTimeScale(float timeScale);
    void changeAudioPitch();
};
