/*
 * Turns a collision of this object into up to two damage calls, one on the object hit and one on
 * this object's own health component. onCollisionEnter filters the collision, stores its first
 * contact, fires the events and then runs both damage steps, which read the stored contact point.
 * The steps share one impact speed, but each has its own switches for a kill, a fixed amount or
 * speed times a multiplier.
 */
#include "src/devices/props/checkCollisionToApplyDamage.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/healthManagement.h"
#include "src/core/events/remoteEventSystem.h"

namespace {
// The push of a hit character: from this object toward the contact, at least strength 1.
Vector3 pushFrom(const Transform& self, Vector3 contact, float extraForce) {
    // A contact exactly at this object's position gives no direction, so the push is zero instead
    // of a division by zero length. Only an extraForce of 0 or less falls back to 1: 0.5 pushes
    // with 0.5, 8 with 8.
    Vector3 direction = contact - self.position();
    direction = direction.magnitude() > 0 ? direction.normalized() : Vector3::zero();
    return direction * (extraForce > 0 ? extraForce : 1);
}
}  // namespace

void checkCollisionToApplyDamage::onCollisionEnter(const engine::Collision& collision) {
    if (!damageEnabled) return;
    const float speed = collision.relativeVelocity.magnitude();
    // The threshold is inclusive: with a minimum of 5, an impact at 5 counts and one at 4.9 ends
    // here, before any event or damage.
    if (useMinimumCollisionSpeed) {
        const bool counts = speed >= minimumCollisionSpeed;
        if (showDebugPrint)
            Debug::log(std::string("canActivateCollisionReaction result ") +
                       (counts ? "True" : "False"));
        if (!counts) return;
    }
    SceneObject* hit = collision.sceneObject();
    // front() below needs at least one contact.
    if (!hit || collision.contacts.empty()) return;
    currentContact = collision.contacts.front();
    collisionObject = hit;
    if (useRemoteEventOnCollision)
        if (auto* events = hit->getComponent<remoteEventSystem>())
            for (const std::string& name : remoteEventNameList) events->callRemoteEvent(name);
    if (useEventOnCollision) eventOnCollision.invoke();
    // The two steps are independent: an early return in the first does not stop the second.
    damageDetectedObject(hit, speed);
    damageThisObject(hit, speed);
}

void checkCollisionToApplyDamage::damageDetectedObject(SceneObject* hit, float speed) {
    float amount = 0;
    // A kill passes the target's whole current health as the amount, so the damage switch, the
    // push and the multiplier play no part.
    if (killDetectedObject) {
        amount = applyDamage::getCurrentHealthAmount(hit);
    } else {
        // The push below also depends on this switch.
        if (!applyDamageOnDetectedObject) return;
        if (pushCharacterDetected)
            applyDamage::pushCharacter(
                hit, pushFrom(transform(), currentContact.point, extraForceOnObjectDetected));
        // At speed 6 with a multiplier of 2 the amount is 12; a fixed value ignores the speed.
        amount = applyFixedDamageValueOnObjectDetected ? fixedDamageValueOnObjectDetected
                                                       : speed * damageMultiplierOnObjectDetected;
    }
    applyDamage::checkHealth(&sceneObject(), hit, amount, transform().forward(),
                             currentContact.point, &sceneObject(), false, true,
                             ignoreShieldOnObjectDetected, false, damageCanBeBlocked,
                             canActivateReactionSystemTemporallyOnObjectDetected,
                             damageReactionIDOnObjectDetected, damageTypeIDOnObjectDetected);
}

void checkCollisionToApplyDamage::damageThisObject(SceneObject* hit, float speed) {
    // Looked up on the first collision that finds no receiver set, then kept. Without one this
    // step does nothing, its push included.
    if (!mainHealthManagement)
        mainHealthManagement = sceneObject().getComponent<healthManagement>();
    healthManagement* receiver = mainHealthManagement.get();
    if (!receiver) return;
    float amount = 0;
    if (killObjectOnCollision) {
        amount = receiver->getCurrentHealthAmount();
    } else {
        if (!applyDamageOnObject) return;
        if (pushCharacterOnCollision)
            applyDamage::pushCharacter(
                hit, pushFrom(transform(), currentContact.point, extraForceOnCollision));
        amount = applyFixedDamageValue ? fixedDamageValue : speed * damageMultiplier;
        if (showDebugPrint) Debug::log("applyDamageOnObject " + std::to_string(amount));
    }
    receiver->setDamageWithHealthManagement(
        amount, transform().forward(), currentContact.point, &sceneObject(), &sceneObject(), false,
        true, ignoreShield, false, damageCanBeBlocked, canActivateReactionSystemTemporally,
        damageReactionID, damageTypeID);
}

const engine::MessageTable* checkCollisionToApplyDamage::messageTable() const {
    // Built once, on the first call, and shared by all instances; it starts from the base table so
    // that the inherited messages stay reachable.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setDamageEnabledState", &checkCollisionToApplyDamage::setDamageEnabledState)
            .add("enableDamage", &checkCollisionToApplyDamage::enableDamage)
            .add("disableDamage", &checkCollisionToApplyDamage::disableDamage);
    return &table;
}
