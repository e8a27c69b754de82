// What a collision of the vehicle's body does: the gravity control hears of it, the vehicle
// takes damage by the impact speed, what it hits takes damage, and the seated bodies are jolted.
#include <algorithm>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/projectiles/audioClipBip.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/physics/updateRigidbodyStateInsideRigidbodySystem.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/vehicles/controllers/vehicleController.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

using engine::Debug;

namespace {
// A vector no longer than 0.00001 gives zero instead of being normalized, so a contact right at
// the vehicle's origin yields no direction rather than a division by almost nothing. For example
// (3, 0, 4) becomes (0.6, 0, 0.8).
Vector3 directionOrZero(Vector3 v) {
    return v.magnitude() > 0.00001f ? v.normalized() : Vector3::zero();
}
}  // namespace

// Empty refs are dropped before the search, and an object already in the list is not added twice.
// Passing null adds nothing but still runs the cleanup.
void vehicleHUDManager::addObjectToIgnoreCollision(SceneObject* object) {
    std::erase_if(objectsToIgnoreCollisions, [](const Ref<SceneObject>& r) { return !r; });
    if (object && std::none_of(objectsToIgnoreCollisions.begin(), objectsToIgnoreCollisions.end(),
                               [&](const Ref<SceneObject>& r) { return r.get() == object; }))
        objectsToIgnoreCollisions.push_back(object);
    // Recomputed from the list rather than set to true, because a null argument after the cleanup
    // can leave the list empty. onCollisionEnter tests this flag before it searches the list, so
    // both must change together.
    objectsToIgnoreOnCollisionsActive = !objectsToIgnoreCollisions.empty();
}

// Empty refs go out along with the object. An object that is not in the list leaves the other live
// entries as they were.
void vehicleHUDManager::removeObjectToIgnoreCollision(SceneObject* object) {
    std::erase_if(objectsToIgnoreCollisions,
                  [&](const Ref<SceneObject>& r) { return !r || r.get() == object; });
    objectsToIgnoreOnCollisionsActive = !objectsToIgnoreCollisions.empty();
}

// The order of the steps matters. Ignored objects and those on the moving platform's list leave
// first, before anything hears of the collision. The vehicle controller and the gravity control
// are told next, even when there are no contact points. The launch of the occupants, the two kinds
// of damage and the jolt come last, since they work from a contact.
void vehicleHUDManager::onCollisionEnter(const engine::Collision& collision) {
    // Stays null when the collision carries no collider. The two ignore checks and the damage to
    // the other object are then skipped, while the vehicle can still take damage itself.
    SceneObject* other = collision.collider ? &collision.collider->sceneObject() : nullptr;
    if (objectsToIgnoreOnCollisionsActive && other &&
        std::any_of(objectsToIgnoreCollisions.begin(), objectsToIgnoreCollisions.end(),
                    [&](const Ref<SceneObject>& r) { return r.get() == other; }))
        return;
    // A hit on something the platform system already lists is dropped whole, just like one on an
    // ignored object: no damage, no launch and no notice to the controllers.
    if (useMainUpdateRigidbodyStateInsideRigidbodySystem && other)
        if (const updateRigidbodyStateInsideRigidbodySystem* platform =
                mainUpdateRigidbodyStateInsideRigidbodySystem.get();
            platform && platform->checkIfObjectOnList(other))
            return;
    if (vehicleController* controller = mainVehicleController.get())
        controller->setCollisionDetected(collision);
    // A launch of the gravity power may turn toward what the vehicle touched.
    if (vehicleGravityControl* gravity = vehicleGravitymanager.get())
        gravity->setCollisionDetected(collision);
    // The steps below read the first contact, so an empty list has to stop here.
    if (collision.contacts.empty()) return;
    currentContact = collision.contacts.front().point;
    if (showDebugLogCollisions) {
        Debug::log("collision contacts " + std::to_string(collision.contacts.size()), this);
        for (const engine::ContactPoint& c : collision.contacts)
            Debug::log(
                (c.thisCollider ? c.thisCollider->sceneObject().name() : std::string()) + " " +
                    (c.otherCollider ? c.otherCollider->sceneObject().name() : std::string()),
                this);
    }
    // This is the speed between the two bodies, not the vehicle's own: a standing vehicle struck
    // at 20 has an impact speed of 20 as well.
    const float impactSpeed = collision.relativeVelocity.magnitude();
    // A local copy keeps the later steps on one point, even if code called from here changes the
    // member.
    const Vector3 contact = currentContact;
    const Vector3 origin = transform().position();
    Rigidbody* body = mainRigidbody.get();

    // A hard impact throws the occupants out, toward the contact.
    if (passengersOnVehicle && launchDriverOnCollision && impactSpeed > minCollisionVelocityToLaunch) {
        // The launch offset is written in the vehicle's own axes and turned into world space here.
        // An offset of (0, 1, 0) aims the throw at a point one unit from the contact along the
        // vehicle's up axis, however the vehicle is tilted.
        const Transform& t = transform();
        const Vector3 offset = launchDirectionOffset == Vector3::zero()
                                   ? Vector3::zero()
                                   : t.right() * launchDirectionOffset.x +
                                         t.up() * launchDirectionOffset.y +
                                         t.forward() * launchDirectionOffset.z;
        // The direction has length one, so the factor alone sets the strength. An
        // extraCollisionForce below 1 counts as 1: 0.5 pushes with 1, and 8 pushes with 8. The
        // impact speed goes along because it may serve as the damage to each occupant.
        launchCharacterOnVehicleCollision(
            directionOrZero(contact + offset - origin) * std::max(extraCollisionForce, 1.0f),
            impactSpeed);
    }

    // The vehicle's own damage from the impact.
    if (receiveDamageFromCollision && impactSpeed >= minVelocityToDamageCollision) {
        // Either of the two filters below can call off the damage. The second is not tried once
        // the first has done so.
        bool skip = false;
        if (checkMinVerticalDistanceToGetDamageFromCollision)
            if (const Transform* floor =
                    minVerticalDistanceTransformToGetDamageFromCollision.get()) {
                if (showDebugLogCollisions)
                    Debug::log(
                        std::to_string(contact.y) + " " + std::to_string(floor->position().y),
                        this);
                // Both heights are world heights. With the reference at 0.5, a contact at 0.3 is
                // spared, while one at exactly 0.5 still does damage.
                skip = contact.y < floor->position().y;
            }
        if (!skip && useColliderListToIgnoreDamageFromCollision) {
            // One ignored collider among the contacts is enough to cancel the damage, even when
            // other parts of the vehicle touched something in the same collision.
            for (const engine::ContactPoint& c : collision.contacts)
                for (const Ref<Collider>& ignored : colliderListToIgnoreDamageFromCollision)
                    if (ignored && c.thisCollider.get() == ignored.get()) skip = true;
            if (skip && showDebugLogCollisions)
                Debug::log("detected impact on a collider to ignore, cancelling damage on vehicle",
                           this);
        }
        if (!skip) {
            // With the speed used as damage, an impact of 15 and a multiplier of 2 give 30. A
            // multiplier of zero or less is not applied, so the damage stays 15 instead of falling
            // to nothing.
            float damage = useCurrentVelocityAsDamage ? impactSpeed : defaultDamageCollision;
            if (collisionDamageMultiplier > 0) damage *= collisionDamageMultiplier;
            SceneObject* self = &sceneObject();
            // The vehicle stands in the second argument too, the place where the call further down
            // puts the object that was hit.
            applyDamage::checkHealth(self, self, damage, directionOrZero(contact - origin), contact,
                                     self, false, true, false, false, false, false, -1, -1);
            if (showDebugLogCollisions) {
                Debug::log(
                    "Getting damage from collision into the vehicle: " + std::to_string(damage),
                    this);
                Debug::log("Vehicle Velocity: " +
                               std::to_string(body ? body->velocity().magnitude() : 0.0f),
                           this);
            }
        }
    }

    // Damage to what the vehicle hit.
    if (damageObjectsOnCollision && body && other) {
        // The vehicle's own speed is needed besides the impact speed. Something that rams a
        // standing vehicle takes no damage here, as long as the minimum vehicle speed is not
        // negative.
        const float speed = body->velocity().magnitude();
        if (showDebugLogCollisions) {
            Debug::log("Collision Relative Velocity: " + std::to_string(impactSpeed), this);
            Debug::log("Vehicle Velocity: " + std::to_string(speed), this);
        }
        // Both limits must be exceeded, whereas the vehicle's own damage already starts at an
        // impact equal to its minimum.
        if (impactSpeed > minCollisionVelocityToDamage && speed > minVehicleVelocityToDamage) {
            // An impact of 12 with a multiplier of 1.5 deals 18. Unlike above, a multiplier of
            // zero does bring the damage to zero.
            const float damage = impactSpeed * damageMultiplierOnCollision;
            if (showDebugLogCollisions)
                Debug::log("Collision Damage To Apply: " + std::to_string(damage), this);
            SceneObject* self = &sceneObject();
            applyDamage::checkHealth(self, other, damage, collision.contacts.front().normal,
                                     contact, self, false, true, ignoreShieldOnCollision, false,
                                     damageCanBeBlocked, false, -1, damageTypeID);
            // The events go out only after both speed limits were passed, and the component must
            // sit on the object that was hit, as its parents and children are not searched.
            if (useRemoteEventOnObjectsFound)
                if (auto* events = other->getComponent<remoteEventSystem>())
                    for (const std::string& name : remoteEventNameList)
                        events->callRemoteEvent(name);
        }
    }

    // The seated bodies are jolted along the line from the vehicle's origin to the contact, by
    // the impact speed.
    if (passengersOnVehicle)
        if (IKDrivingSystem* rider = IKDrivingManager.get();
            rider && rider->addCollisionForceDirectionToPassengers)
            rider->setCollisionForceDirectionToPassengers(directionOrZero(contact - origin) *
                                                          impactSpeed);
}

// Works as a switch: the first call starts the countdown, and a call during the countdown stops it
// and silences the beep. Callers that only want to start it must test selfDestructionActivated
// first.
void vehicleHUDManager::activateSelfDestruction() {
    if (selfDestructionActivated) {
        // Only the wait is cut short. Occupants whom the task has already sent out are not brought
        // back.
        stopTask(selfDestructTask_);
        selfDestructionActivated = false;
        if (audioClipBip* bip = selfDestructAudioClipBipManager.get()) bip->disableBip();
        return;
    }
    selfDestructTask_ = startTask(selfDestructVehicle());
}

engine::Task vehicleHUDManager::selfDestructVehicle() {
    // Raised by the task itself, before its first wait, so the next call of
    // activateSelfDestruction sees a running countdown and cancels it.
    selfDestructionActivated = true;
    if (selfDestructDelay > 0 && !avoidActivateSelfDestructBipActive) {
        // The beeper is searched for among the children once and then kept. If none is found, the
        // countdown runs without sound.
        if (!selfDestructAudioClipBipManager)
            selfDestructAudioClipBipManager = sceneObject().getComponentInChildren<audioClipBip>();
        if (audioClipBip* bip = selfDestructAudioClipBipManager.get())
            bip->increasePlayTime(selfDestructDelay);
    }
    // Ejection wins when both options are set; the plain getting off is the fallback.
    if (ejectPassengerOnSelfDestruct) {
        ejectFromVehicle();
    } else if (getOffPassengersOnSelfDestruct) {
        if (const IKDrivingSystem* rider = IKDrivingManager.get()) {
            // The loop runs over a copy, because useDevice can make a passenger leave and so
            // change the rider system's list while it is being walked.
            const std::vector<Ref<SceneObject>> aboard = rider->passengerGameObjectList;
            for (const Ref<SceneObject>& passenger : aboard)
                if (SceneObject* p = passenger.get())
                    if (auto* devices = p->getComponent<usingDevicesSystem>()) devices->useDevice();
        }
    }
    // The occupants were dealt with before this wait, so the delay is also their time to get clear
    // of the vehicle.
    co_await engine::waitForSeconds(selfDestructDelay);
    destroyVehicle();
}

// The driver's own input is shut off first, so inputSelfDestruct can no longer cancel the
// countdown. The beep and the plain getting off are switched off, while the ejection option keeps
// its setting.
void vehicleHUDManager::activateSelfDestructionOnVehicleExternally(float newSelfDestructDelayTime) {
    canUseSelfDestruct = false;
    selfDestructDelay = newSelfDestructDelayTime;
    avoidActivateSelfDestructBipActive = true;
    getOffPassengersOnSelfDestruct = false;
    // activateSelfDestruction would cancel a countdown that is already running, hence the test.
    if (!selfDestructionActivated) activateSelfDestruction();
}

void vehicleHUDManager::inputSelfDestruct() {
    if (isBeingDriven && canUseSelfDestruct) activateSelfDestruction();
}

// A new effect replaces the running one instead of adding to it, and its delay starts from the
// beginning. The last argument is not used.
void vehicleHUDManager::setDamageTargetOverTimeState(float damageOverTimeDelay,
                                                     float damageOverTimeDuration,
                                                     float damageOverTimeAmount,
                                                     float damageOverTimeRate,
                                                     bool damageOverTimeToDeath, int) {
    stopTask(damageOverTime_);
    damageOverTime_ = startTask(damageOverTimeTask(damageOverTimeDelay, damageOverTimeDuration,
                                                   damageOverTimeAmount, damageOverTimeRate,
                                                   damageOverTimeToDeath));
}

engine::Task vehicleHUDManager::damageOverTimeTask(float delay, float duration, float amount,
                                                   float rate, bool toDeath) {
    co_await engine::waitForSeconds(delay);
    const float begin = Time::time();
    // Starting from the begin time puts the first hit one full interval after the delay. With a
    // rate of 1 and a duration of 5, hits fall just after seconds 1, 2, 3 and 4.
    float lastHit = begin;
    // With toDeath set, the loop goes on past the duration until the vehicle is marked destroyed.
    while (Time::time() < begin + duration || (toDeath && !destroyed)) {
        if (Time::time() > lastHit + rate) {
            lastHit = Time::time();
            // The vehicle is named as the source of its own damage, and the hit point lies 1.5
            // units from its origin along its up axis.
            setDamage(amount, transform().forward(),
                      transform().position() + transform().up() * 1.5f, &sceneObject(),
                      &sceneObject(), true, false, false);
        }
        co_await engine::nextFrame();
    }
}

// Works on colliderParts, from which setColliderList leaves out triggers. True makes the pairs
// pass through each other and false lets them collide again. A collider that is itself a part of
// the vehicle is not paired with itself.
void vehicleHUDManager::ignoreCollisionWithSolidVehicleColliderList(Collider* colliderToIgnore,
                                                                    bool state) {
    if (!colliderToIgnore) return;
    for (Ref<Collider>& part : colliderParts)
        if (Collider* c = part.get(); c && c != colliderToIgnore)
            engine::Physics::ignoreCollision(*c, *colliderToIgnore, state);
}
