// Freezes the character's pose for a while: the bones held at snapshots taken a few times a
// second (a stop-motion look), or the animator's speed set to zero through the controller.
#pragma once

#include <map>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/math/vector3.h"
#include "src/prelude.h"

class playerController;
namespace engine {
class Animator;
class Task;
}  // namespace engine

class pauseAnimationSystem : public engine::Behaviour {
  public:
    struct Snapshot {
        Ref<Transform> currentTransform;
        Vector3 localPosition;
        Vector3 localEulerAngles;
        Snapshot() = default;
        explicit Snapshot(Transform& t);
        void UpdateTransformValues();
    };

    bool pauseAnimationEnabled = true;
    bool pauseAnimatorStateInsteadOfReduceFrames = false;
    // Snapshots per second.
    int numberOfFrames = 1;
    bool pauseAnimationActive = false;
    bool storeTransformListOnStart = false;
    std::vector<Ref<Transform>> transformList;
    bool showDebugPrint = false;
    bool transformListStored = false;
    Ref<playerController> mainPlayerController;
    Ref<engine::Animator> animator;
    std::map<int, Snapshot> snapshots;
    float updateTime = 0;
    engine::TaskHandle pauseCoroutine;
    Ref<Transform> currentSaveSnapshotTarget;

    void start() override;
    void lateUpdate() override;

    void activatPauseAnimationXSeconds(float newDuration);
    void setPauseAnimationActiveState(bool state);
    void setNumberOfFrames(int newValue) { numberOfFrames = newValue; }
    void storeCharacterBones();
    void updateComponent() {}

  private:
    engine::Task freezeFor(float duration);
};
