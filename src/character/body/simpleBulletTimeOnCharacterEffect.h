// The character moves faster than the slowed world: its speed factor raised, time optionally
// slowed, and a trail of frozen copies of its meshes left behind while it moves.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class playerController;
class timeBullet;
namespace engine {
class Material;
class SkinnedMeshRenderer;
class Task;
}  // namespace engine

class simpleBulletTimeOnCharacterEffect : public engine::Behaviour {
  public:
    bool effectEnabled = true;
    float characterAnimationSpeed = 1.6f;
    bool setNewTimeScale = false;
    float newTimeScale = 0;
    bool useModelMeshTrailEffectEnabled = true;
    float modelMeshTrailRefreshRate = 0.3f;
    Ref<engine::Material> meshTrailMaterial;
    int meshTrailMaxNumber = 50;
    // The trimming block: the copies of one refresh when it equals the number of meshes.
    int numberOfModelMeshes = 7;
    bool effectActive = false;
    Ref<playerController> mainPlayerController;
    Ref<Transform> playerTransform;
    Ref<timeBullet> mainTimeBullet;
    std::vector<Ref<engine::SkinnedMeshRenderer>> mainSkinnedMeshRenderer;
    // Oldest first.
    std::vector<Ref<SceneObject>> meshTrailCopiesList;
    engine::TaskHandle updateCoroutine;
    float lastTimeModelMeshCreated = -1;

    void enableOrDisableEffect(bool state);
    void stopUpdateCoroutine() { stopTask(updateCoroutine); }
    // One run of the trail: copies of the meshes when moving and due, then the trimming.
    void updateTrail();

  private:
    void destroyTrail();
    engine::Task trailTask();
};
