/*
 * Deals damage when a thrown object hits something. Collision and trigger callbacks both pass into
 * checkObjectDetected, which damages the target, pushes it if it is a vehicle, and may call remote
 * events. activateCollision ends the throw by letting the object and its thrower collide again
 * and, if so configured, removing this component. A hit on something that takes no damage delays
 * that step through timer, which update counts down.
 */
#include "src/powers/powerEffects/launchedObjects.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/utils/QRN_Utils.h"

void launchedObjects::update() {
    // A timer at zero or below means that no countdown is running.
    if (!checkCollisionsEnabled || timer <= 0) return;
    timer -= engine::Time::deltaTime();
    if (timer < 0) activateCollision();
}

void launchedObjects::onCollisionEnter(const engine::Collision& collision) {
    if (!checkCollisionsEnabled || !collision.collider) return;
    const Vector3 point =
        collision.contactCount() > 0 ? collision.getContact(0).point : transform().position();
    checkObjectDetected(collision.collider.get(), collision.relativeVelocity.magnitude(), point,
                        false);
}

void launchedObjects::onTriggerEnter(Collider& other) {
    if (!checkCollisionsEnabled || !checkOnTriggerEnterEnabled) return;
    if (!layermaskToCheckOnTriggerEnter.contains(other.sceneObject().layer())) return;
    // A trigger callback carries no contact speed, so this object's own speed stands in; without a
    // body it is 0.
    const Rigidbody* body = sceneObject().getComponent<Rigidbody>();
    checkObjectDetected(&other, body ? body->velocity().magnitude() : 0, transform().position(),
                        true);
}

void launchedObjects::checkObjectDetected(Collider* colliderDetected, float collisionVelocity,
                                          Vector3 collisionPosition, bool checkIfIsTrigger) {
    if (!colliderDetected) return;
    // Trigger colliders count only when the hit came from onTriggerEnter.
    if (colliderDetected->isTrigger() && !checkIfIsTrigger) return;
    SceneObject* hit = &colliderDetected->sceneObject();
    float amount = customDamageAmount;
    if (!useCustomDamageAmount) {
        // By the speed of the hit: the contact is reported after it is resolved, so a body
        // stopped by what it hit has lost its speed already; the contact's own speed keeps it.
        const Rigidbody* body = sceneObject().getComponent<Rigidbody>();
        // Damage equals speed one to one: a body stopped dead by a hit at 12 units per second
        // reads 0 itself, and the contact's 12 is used.
        amount = std::max(body ? body->velocity().magnitude() : 0.0f, collisionVelocity);
    }
    // Something that takes no damage: the thrower's collisions come back a second later.
    if (!applyDamage::objectCanBeDamaged(hit)) {
        // Each further hit of this kind sets the full second again.
        timer = 1;
        return;
    }
    if (searchPlayerAsDamageAttacker && !currentPlayer)
        currentPlayer = QRN_Utils::findMainPlayerOnScene();
    if (amount > 0)
        applyDamage::checkHealth(
            &sceneObject(), hit, amount, -transform().forward(), transform().position(),
            currentPlayer.get(), false, true, ignoreShield, false, damageCanBeBlocked,
            canActivateReactionSystemTemporally, damageReactionID, damageTypeID);
    if (applyDamage::isVehicle(hit))
        if (Rigidbody* pushed = applyDamage::applyForce(hit)) {
            const Vector3 toPoint = collisionPosition - transform().position();
            // Trigger hits pass this object's own position, so toPoint is zero and no push
            // results.
            const Vector3 direction =
                toPoint.magnitude() < 1e-5f ? Vector3::zero() : toPoint.normalized();
            // Multiplying the impulse by mass makes the change in speed equal to amount: 12 on a
            // mass of 1000 is an impulse of 12000, which adds 12.
            pushed->addForce(direction * amount * pushed->mass(), engine::ForceMode::Impulse);
        }
    activateCollision();
    if (useRemoteEventOnObjectsFound)
        if (auto* events = hit->getComponent<remoteEventSystem>())
            for (const std::string& name : remoteEventNameList) events->callRemoteEvent(name);
}

void launchedObjects::activateCollision() {
    if (!mainCollider) mainCollider = sceneObject().getComponent<Collider>();
    if (Collider* thrower = currentPlayerCollider.get())
        if (Collider* own = mainCollider.get())
            engine::Physics::ignoreCollision(*thrower, *own, false);
    if (removeComponentOnCollisionEnabled) engine::Object::destroy(this);
}
