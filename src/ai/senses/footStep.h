// A foot's step trigger: each time it touches the ground (no sooner than the walk or run wait
// after the last step) it asks the character's footstep manager for the surface's sound, which
// also places the print and makes the step's noise, and plays it.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class footStepManager;
class playerController;

namespace Trelvik::Audio {
struct AudioElement;
}

class footStep : public engine::Behaviour {
  public:
    enum class footType { left = 0, right = 1, center = 2 };

    bool footStepEnabled = true;
    LayerMask layer;
    footType footSide = footType::left;
    float waitTimeBetweenWalkSteps = 0.4f;
    float waitTimeBetwennRunSteps = 0.1f;
    Ref<footStepManager> mainFootStepManager;
    Ref<engine::AudioSource> audioSource;
    Ref<playerController> playerControllerManager;
    Vector2 volumeRange = Vector2(0.8f, 1.2f);

    // ---- run-time state ----
    bool playerControllerManagerAssigned = false;
    bool touching = false;
    Ref<SceneObject> currentSurface;
    float lastTimeStep = 0;
    bool running = false;
    // The last sound the manager gave this foot.
    Trelvik::Audio::AudioElement* soundEffect = nullptr;

    void onTriggerEnter(engine::Collider& other) override;
    // The trigger entry itself; true when a step was taken.
    bool checkStep(SceneObject& touched);

    void playSound(Trelvik::Audio::AudioElement* clip);
    void setStepVolumeRange(Vector2 range) { volumeRange = range; }
    void setOriginalStepVolume();
    void enableOrDisableFootStep(bool state) { footStepEnabled = state; }
    void setFooStepStateWithDelay(bool state, float delayAmount);

  private:
    engine::Task footStepStateWithDelay(bool state, float delayAmount);
    engine::TaskHandle delayCoroutine;
};
