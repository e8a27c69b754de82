/*
 * Turns the height of a movable plate into one call when it goes down and one when it comes up.
 * The trigger callbacks keep a list of the bodies on it and, through a short task, switch
 * `usingPlate`, which decides whether `update` looks at the plate at all. The list never decides
 * that the plate is pressed; only the height does.
 */
#include "src/devices/doors/pressurePlate.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

void pressurePlate::start() {
    for (Collider* c : sceneObject().getComponentsInChildren<Collider>()) colliders.push_back(c);
    // The moving plate must not rest on or push against the plate's own frame and triggers.
    Collider* plateCollider = plate ? plate->getComponent<Collider>() : nullptr;
    if (!plateCollider) return;
    for (const Ref<Collider>& c : colliders)
        if (c && c.get() != plateCollider) engine::Physics::ignoreCollision(*plateCollider, *c);
}

bool pressurePlate::counts(const Collider& other) const {
    // Only objects with a rigidbody count, and those with an ignored tag are left out.
    const SceneObject& o = other.sceneObject();
    if (!o.getComponent<Rigidbody>()) return false;
    return std::find(tagsToIgnore.begin(), tagsToIgnore.end(), o.tag()) == tagsToIgnore.end();
}

void pressurePlate::onTriggerEnter(Collider& other) {
    if (!counts(other)) return;
    checkCoroutine(true);
    SceneObject* o = &other.sceneObject();
    const bool listed = std::any_of(objects.begin(), objects.end(),
                                    [&](const Ref<SceneObject>& e) { return e.get() == o; });
    // The plate's own body is kept out; listed, it could stop the list from ever becoming empty.
    if (!listed && o != plate.get()) objects.push_back(o);
}

void pressurePlate::onTriggerExit(Collider& other) {
    if (!counts(other)) return;
    SceneObject* o = &other.sceneObject();
    const auto found = std::find_if(objects.begin(), objects.end(),
                                    [&](const Ref<SceneObject>& e) { return e.get() == o; });
    if (found != objects.end()) objects.erase(found);
    // Objects destroyed while on the plate are cleared here, otherwise they would keep it
    // occupied.
    std::erase_if(objects, [](const Ref<SceneObject>& e) { return !e; });
    if (objects.empty()) checkCoroutine(false);
}

void pressurePlate::checkCoroutine(bool state) {
    // Cancels a pending switch-off, so something stepping on within the second keeps the plate
    // watched.
    stopTask(setPlateState);
    setPlateState = startTask(enableOrDisablePlate(state));
}

engine::Task pressurePlate::enableOrDisablePlate(bool state) {
    if (state) {
        usingPlate = true;
        co_return;
    }
    // Still watched for a second, so a plate that rises meanwhile is released.
    co_await engine::waitForSeconds(1);
    usingPlate = false;
}

void pressurePlate::update() {
    if (!usingPlate || !plate || !finalPosition) return;
    // Signed heights: the plate counts as pressed below its marker or within `minDistance`
    // above it, on either side of the world's zero height.
    const float plateHeight = plate->transform().position().y;
    const float markerHeight = finalPosition->position().y;
    // With the marker at 2 and `minDistance` 0.1, a plate at 2.05 or 1.5 is pressed and one at 2.3
    // is not.
    const bool pressed = plateHeight < markerHeight || plateHeight - markerHeight < minDistance;
    // `activeFunctionCalled` remembers the last state, so each call is made on a change and not on
    // every frame.
    if (pressed && !activeFunctionCalled) {
        activeFunctionCalled = true;
        disableFunctionCalled = false;
        if (unlockFunctionCall.hasBoundCallbacks()) unlockFunctionCall.invoke();
    } else if (!pressed && activeFunctionCalled) {
        activeFunctionCalled = false;
        disableFunctionCalled = true;
        if (lockFunctionCall.hasBoundCallbacks()) lockFunctionCall.invoke();
    }
}
