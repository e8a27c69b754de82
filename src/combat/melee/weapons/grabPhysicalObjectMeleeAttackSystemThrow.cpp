// The melee weapon's side of a throw: its start and end callbacks, its trail in flight and its
// own collider, which the thrower switches off while the weapon flies back to the hand.
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/trailRenderer.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"

// The throw's and the return's start and end callbacks, then the trail in flight.
void grabPhysicalObjectMeleeAttackSystem::checkEventOnThrow(bool state) {
    if (useEventsOnThrowReturn) {
        if (state)
            eventOnThrowStart.invoke();
        else
            eventOnThrowEnd.invoke();
    }
    if (useTrailOnThrowReturn) setTrailActiveState(state);
}

void grabPhysicalObjectMeleeAttackSystem::checkEventOnReturn(bool state) {
    if (useEventsOnThrowReturn) {
        if (state)
            eventOnReturnStart.invoke();
        else
            eventOnReturnEnd.invoke();
    }
    if (useTrailOnThrowReturn) setTrailActiveState(state);
}

void grabPhysicalObjectMeleeAttackSystem::setTrailActiveState(bool state) {
    stopDisableTrailCoroutine();
    engine::TrailRenderer* trail = mainTraileRenderer.get();
    if (!trail) return;
    if (state) {
        trail->setEnabled(true);
        trail->time = 1;
    } else if (enabled()) {
        trail->setEnabled(false);
    } else {
        // A task refused to a component that cannot run one leaves no trail behind either.
        trailCoroutine = startTask(trailFade());
        if (trailCoroutine.empty()) trail->setEnabled(false);
    }
}

engine::Task grabPhysicalObjectMeleeAttackSystem::trailFade() {
    // The trail shortens by a growing step each frame, then goes on the frame after it ran out.
    float t = 0;
    while (true) {
        engine::TrailRenderer* trail = mainTraileRenderer.get();
        if (!trail) co_return;
        t += engine::Time::deltaTime() / trailSpeed;
        trail->time -= t;
        if (trail->time <= 0) break;
        co_await engine::nextFrame();
    }
    co_await engine::nextFrame();
    if (engine::TrailRenderer* trail = mainTraileRenderer.get()) trail->setEnabled(false);
}

void grabPhysicalObjectMeleeAttackSystem::setMainObjectColliderEnabledState(bool state) {
    if (engine::Collider* collider = mainObjectCollider.get()) collider->setEnabled(state);
}
