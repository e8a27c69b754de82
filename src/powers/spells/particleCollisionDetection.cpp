/*
 * Passes a particle hit through the enabled switch, an empty check, the layer filter and the hit
 * limit, in that order, then sends the first hit point and the object struck to the callbacks that
 * are switched on.
 */
#include "src/powers/spells/particleCollisionDetection.h"

#include <cstdio>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"

const engine::MessageTable* particleCollisionDetection::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setDetectionEnabledState", &particleCollisionDetection::setDetectionEnabledState);
    return &table;
}

void particleCollisionDetection::onParticleCollision(
    SceneObject& other, const std::vector<particleCollisionEvent>& hits) {
    if (!detectionEnabled) return;
    collisionEvents = hits;
    if (debugCollisionPrintActive) Debug::log(std::to_string(collisionEvents.size()), this);
    if (collisionEvents.empty()) return;
    if (useLayermaskOnObjectsDetected && !layermaskToCheck.contains(other.layer())) return;
    // Counted only after the layer filter, and once per call rather than per record: with a limit
    // of 2, two calls with five records each use it up.
    if (useCollisionMaxAmount) {
        if (currentCollisionCounter >= collisionMaxAmount) return;
        ++currentCollisionCounter;
    }
    // The empty check above makes front() valid.
    const Vector3 point = collisionEvents.front().intersection;
    if (useEventOnCollision) eventOnCollision.invoke(point);
    if (useEventOnCollisionWithGameObject) eventOnCollisionWithGameObject.invoke(&other);
    if (debugCollisionPrintActive) {
        char text[96];
        std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", point.x, point.y, point.z);
        Debug::log(text, this);
        Debug::log("Particle Collision Detected with object " + other.name(), this);
    }
}
