// The visible tracer of a ray-cast shot: a trail-rendering object that flies from the muzzle to
// the hit point in `speedMultiplier` seconds, then, once its movement is stopped, shrinks its trail
// and disappears (switched off and reset when pooled, destroyed otherwise).
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class TrailRenderer;
}

class fakeProjectileTrailSystem : public engine::Behaviour {
  public:
    bool trailEnabled = true;
    float reduceTrailTimeSpeed = 4;
    bool movementActive = true;
    bool disableInsteadOfDestroyActive = false;
    float speedMultiplier = 0;
    float maxSpawnTime = 5;
    bool destroyTrailAfterTime = false;
    bool trailActive = false;
    Vector3 targetPosition;
    Vector3 originalPosition;
    Ref<engine::TrailRenderer> mainTrail;
    float timerSpeed = 0;
    float lastTimeInstantiated = 0;
    // The trail's time when the tracer starts; the shrinking starts from it.
    float originalTrailTime = 1;

    void instantiateFakeProjectileTrail(Vector3 target);
    void resetFakeProjectileTrail();
    void setSpeedMultiplier(float value) { speedMultiplier = value; }
    void stopTrailMovement() { movementActive = false; }
    void setDestroyTrailAfterTimeState(bool state) { destroyTrailAfterTime = state; }
    void changeDestroyForSetActiveFunction(bool state) { disableInsteadOfDestroyActive = state; }
    void setActiveState(bool state);

    void update() override;

  private:
    void finish();
};
