/*
 * Flies a trail object from its current place to a target, then lets the trail run out. Arriving
 * does not end the flight phase: update holds the object at the target until stopTrailMovement is
 * called or the optional time limit passes.
 */
#include "src/combat/projectiles/fakeProjectileTrailSystem.h"

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/trailRenderer.h"

void fakeProjectileTrailSystem::instantiateFakeProjectileTrail(Vector3 target) {
    if (!trailEnabled) {
        setActiveState(false);
        return;
    }
    setActiveState(true);
    originalPosition = transform().position();
    transform().setParent(nullptr);
    trailActive = true;
    // A target at the start point gives no direction to look along, so the old rotation is kept.
    if ((target - originalPosition).sqrMagnitude() > 1e-10f)
        transform().setRotation(Quaternion::lookRotation(target - originalPosition));
    targetPosition = target;
    lastTimeInstantiated = engine::Time::time();
}

void fakeProjectileTrailSystem::resetFakeProjectileTrail() {
    if (!trailActive) return;
    trailActive = false;
    if (engine::TrailRenderer* trail = mainTrail.get()) {
        trail->time = 1;
        // Drops the old points, which would otherwise be drawn when a pooled tracer is used again.
        trail->clear();
    }
    timerSpeed = 0;
    movementActive = true;
    destroyTrailAfterTime = false;
}

void fakeProjectileTrailSystem::setActiveState(bool state) {
    if (sceneObject().activeSelf() != state) sceneObject().setActive(state);
}

void fakeProjectileTrailSystem::finish() {
    if (disableInsteadOfDestroyActive) {
        setActiveState(false);
        resetFakeProjectileTrail();
    } else {
        destroy(&sceneObject());
    }
}

void fakeProjectileTrailSystem::update() {
    if (!trailActive) return;
    const float dt = engine::Time::deltaTime();
    if (movementActive) {
        // A flight time of 0 arrives at once.
        timerSpeed = speedMultiplier > 0 ? timerSpeed + dt / speedMultiplier : 1;
        // timerSpeed is the share of the path covered: with speedMultiplier 0.5 a frame of 0.1 s
        // adds 0.2, so five frames reach the target.
        transform().setPosition(
            Vector3::lerp(originalPosition, targetPosition, engine::Mathf::clamp01(timerSpeed)));
    } else if (engine::TrailRenderer* trail = mainTrail.get()) {
        trail->time -= dt * reduceTrailTimeSpeed;
        if (trail->time <= 0) {
            finish();
            // Returning here keeps the time limit below from calling finish twice in one frame.
            return;
        }
    } else {
        finish();
        return;
    }
    if (destroyTrailAfterTime && engine::Time::time() > lastTimeInstantiated + maxSpawnTime)
        finish();
}
