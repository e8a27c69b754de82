/*
 * A contact that passes the layer and distance tests records the object and the time, then starts
 * a task that pushes the body once per physics step. The task ends itself on timeout, on the
 * controller touching ground, or on distance. The in-process flag is shared by both sides and must
 * be cleared whenever the push ends, or the same object would be refused later.
 */
#include "src/core/physics/preventCharacterCollisionOnTop.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"

void preventCharacterCollisionOnTop::onCollisionEnter(const engine::Collision& collision) {
    if (!collisionCheckEnabled) return;
    SceneObject* other = collision.sceneObject();
    if (!other || !mainRigidbody) return;
    Transform& otherTransform = other->transform();
    // Repeated contacts with the same object neither extend the time limit nor restart the task; a
    // different object takes over the push.
    if (pushInProcess && lastTransformDetected.get() == &otherTransform) return;
    if (!layerToIgnore.contains(other->layer())) return;

    const float distance = Vector3::distance(mainRigidbody->position(), otherTransform.position());
    if (showDebugPrint) Debug::log("distance to target " + std::to_string(distance));
    // Measured between positions, not surfaces: with the default 1.5, an object 1.8 away starts a
    // push and one 1.2 away does not.
    if (distance < minDistanceToPushCharacter) return;

    // The task reads the time and the object, so both are set before it starts.
    lastTimeObjectDetected = Time::time();
    lastTransformDetected = &otherTransform;
    pushInProcess = true;
    updateSystemCoroutine();
    if (showDebugPrint) Debug::log("push activated");
}

void preventCharacterCollisionOnTop::updateSystemCoroutine() {
    stopTask(updateCoroutine);
    updateCoroutine = startTask(pushTask());
}

void preventCharacterCollisionOnTop::stopUpdateCoroutine() {
    stopTask(updateCoroutine);
    pushInProcess = false;
}

void preventCharacterCollisionOnTop::stopPush(const char* reason) {
    // Only the flag changes here, since the calling task finishes itself with co_return.
    pushInProcess = false;
    if (showDebugPrint) Debug::log(reason);
}

engine::Task preventCharacterCollisionOnTop::pushTask() {
    for (;;) {
        // With the default of 1, a contact at 12.0 s ends the push at the first check after 13.0
        // s.
        if (Time::time() > lastTimeObjectDetected + minTimeToPushCharacter) {
            stopPush("stop push for time");
            co_return;
        }
        if (mainPlayerController && mainPlayerController->playerOnGround) {
            stopPush("stop push for character on ground");
            co_return;
        }
        // The object or the body gone ends the push as a reached distance would.
        if (!mainRigidbody || !lastTransformDetected ||
            Vector3::distance(mainRigidbody->position(), lastTransformDetected->position()) <
                0.6f) {
            stopPush("stop push for distance");
            co_return;
        }

        // Away from the object, sideways in the body's own frame, and a little down.
        Transform& bodyTransform = mainRigidbody->transform();
        Vector3 direction = mainRigidbody->position() - lastTransformDetected->position();
        Vector3 local = bodyTransform.inverseTransformDirection(direction);
        local.y = 0;
        direction = bodyTransform.transformDirection(local).normalized();
        // Subtracted after normalizing, so it adds to the sideways push: for an upright body, a
        // local offset of (0.3, 1.8, 0.4) becomes (0.6, 0, 0.8), then (0.6, -1, 0.8), and a force
        // of 10 gives (6, -10, 8).
        if (pushDownExtraForce > 0) direction -= bodyTransform.up() * pushDownExtraForce;
        mainRigidbody->addForce(direction * pushForce, pushForceMode);

        co_await engine::waitForFixedUpdate();
    }
}
