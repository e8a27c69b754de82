/*
 * Turns a collision into remote events, a force on a loose body and then a kill, a push or damage
 * on the object hit. All of it happens inside onCollisionEnter, in that order, after the speed
 * filters have passed. The force does not depend on the damage settings, while a kill takes the
 * place of both push and speed-based damage.
 */
#include "src/devices/props/damageCharacterOnCollision.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/events/remoteEventSystem.h"

void damageCharacterOnCollision::onCollisionEnter(const engine::Collision& collision) {
    if (!damageEnabled) return;
    const float speed = collision.relativeVelocity.magnitude();
    // Without this switch every impact counts, and the minimum speed on the main body is not
    // checked either.
    if (useMinimumCollisionSpeed) {
        if (showDebugPrint) Debug::log("collision magnitude " + std::to_string(speed));
        bool counts = speed >= minimumCollisionSpeed;
        // A second condition, tested only once the impact itself was fast enough: this object's
        // own body must be moving too. With a minimum of 3, something that runs at 5 into the
        // resting object does not count. An object without a Rigidbody fails the test.
        if (counts && checkMinimumSpeedOnMainRigidbody) {
            if (!mainRigidbody) mainRigidbody = sceneObject().getComponent<Rigidbody>();
            counts = mainRigidbody &&
                     mainRigidbody->velocity().magnitude() >= minimumSpeedOnMainRigidbody;
        }
        if (showDebugPrint)
            Debug::log(std::string("can activate collision reaction result ") +
                       (counts ? "True" : "False"));
        if (!counts) return;
    }
    SceneObject* hit = collision.sceneObject();
    if (!hit || collision.contacts.empty()) return;
    // Stored for the push direction and the damage position below; the check above guarantees that
    // a first contact exists.
    currentContact = collision.contacts.front();
    collisionObject = hit;

    if (useRemoteEventOnObjectsFound)
        if (auto* events = hit->getComponent<remoteEventSystem>())
            for (const std::string& name : remoteEventNameList) events->callRemoteEvent(name);

    // The force needs both the approval of canApplyForce and a rigidbody in the collision, so
    // static geometry is passed over.
    if (addForceToRigidbodies && applyDamage::canApplyForce(hit))
        if (Rigidbody* body = collision.rigidbody.get())
            body->addExplosionForce(
                forceAmountToRigidbodies,
                collision.transform ? collision.transform->position() : hit->transform().position(),
                100);

    float amount = 0;
    // The target's whole current health becomes the amount, and no push is given.
    if (killCharacterOnCollision) {
        amount = applyDamage::getCurrentHealthAmount(hit);
    } else {
        if (pushCharacterOnCollision) {
            // A contact at this object's own position yields a zero direction and so no push,
            // whatever the strength.
            Vector3 direction = currentContact.point - transform().position();
            direction = direction.magnitude() > 0 ? direction.normalized() : Vector3::zero();
            const float strength = extraForceOnCollision > 0 ? extraForceOnCollision : 1;
            applyDamage::pushCharacter(hit, direction * strength);
        }
        // Despite its name this switch gates the damage with or without a push. The push comes
        // before it, so a character can be pushed and take no damage.
        if (!applyDamageWhenPushCharacter) return;
        // Speed 8 with a multiplier of 0.5 gives 4; a fixed value ignores the speed.
        amount = applyFixedDamageValue ? fixedDamageValue : speed * damageMultiplier;
        if (showDebugPrint) Debug::log("apply damage " + std::to_string(amount));
    }
    applyDamage::checkHealth(&sceneObject(), hit, amount, transform().forward(),
                             currentContact.point, &sceneObject(), false, true, ignoreShield, false,
                             damageCanBeBlocked, canActivateReactionSystemTemporally,
                             damageReactionID, damageTypeID);
}

const engine::MessageTable* damageCharacterOnCollision::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setDamageEnabledState", &damageCharacterOnCollision::setDamageEnabledState)
            .add("enableDamage", &damageCharacterOnCollision::enableDamage)
            .add("disableDamage", &damageCharacterOnCollision::disableDamage);
    return &table;
}
