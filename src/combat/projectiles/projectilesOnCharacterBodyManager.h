// Removes the projectiles stuck in a character's body so that bodies do not collect them without
// end: after a first delay the newest one goes, then one more at each interval until none is left.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class projectilesOnCharacterBodyManager : public engine::Behaviour {
  public:
    float timeToRemoveProjectiles = 5;
    float waitTimeBetweenProjectileRemoving = 2;
    // Oldest first.
    std::vector<Ref<SceneObject>> projectilesGameObjectList;
    engine::TaskHandle removeCoroutine;
    float currentRemoveProjectileWaitTime = 0;

    void addProjectileToCharacterBody(SceneObject* projectile);
    void activateProjectileRemove();
    void stopRemoveProjectilesCoroutine();

  private:
    engine::Task removeProjectiles();
};
