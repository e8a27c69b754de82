/*
 * Turns contacts of an attack trigger into damage, pushes and messages. A contact runs through
 * `checkTriggerInfo`, which needs an open window, then `checkObjectDetected`, which filters it,
 * consults the multi-hit list, applies damage and finally pushes. `setCurrentState` opens and
 * closes the window, but outside multi-hit mode the first damaging hit closes it from inside
 * `activateDamage`. Call `getOwner` before the window opens: the owner is excluded from hits,
 * named as the attacker, and is the default receiver of reports.
 */
#include "src/combat/damage/hitCombat.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/messageArgument.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "src/combat/damage/applyDamage.h"

using engine::Debug;

// This is where the window is enforced; `checkObjectDetected` does not test `currentlyEnabled`
// itself, so a direct call to it works on a closed trigger too.
void hitCombat::checkTriggerInfo(engine::Collider* col, bool isEnter) {
    if (!currentlyEnabled || !isEnter || !col) return;
    checkObjectDetected(&col->sceneObject(), col->isTrigger());
}

bool hitCombat::checkObjectDetection(SceneObject* objectDetected, bool isTrigger) {
    if (!objectDetected) return false;
    if (useIgnoreTags && tagsToIgnoreList) {
        const auto& tags = *tagsToIgnoreList;
        if (std::find(tags.begin(), tags.end(), objectDetected->tag()) != tags.end()) return false;
    }
    if (!layerMask.contains(objectDetected->layer())) return false;
    // The owner is matched by identity, one object only. With no owner set the test rejects
    // nothing, because `objectDetected` is known to be non-null here.
    if (objectDetected == currentPlayer.get()) return false;
    return !isTrigger || checkTriggerSurfaces;
}

void hitCombat::checkObjectDetected(SceneObject* objectDetected, bool isTrigger) {
    if (!checkObjectDetection(objectDetected, isTrigger)) return;
    if (storeDetectedObjectOnList) {
        // Contacts are keyed by the character or vehicle they belong to, so an arm and a leg of
        // one character count as a single target. An object with neither is stored as itself,
        // without a search for an earlier entry.
        SceneObject* owner = applyDamage::getCharacterOrVehicle(objectDetected);
        if (!owner) {
            detectedObjectList.emplace_back(objectDetected);
        } else {
            const bool listed =
                std::any_of(detectedObjectList.begin(), detectedObjectList.end(),
                            [owner](const Ref<SceneObject>& o) { return o.get() == owner; });
            if (!listed) {
                detectedObjectList.emplace_back(owner);
            } else if (!ignoreDetectedObjectsOnList) {
                if (showDebugPrint) Debug::log("already detected " + owner->name(), this);
                return;
            }
        }
    }
    if (showDebugPrint) Debug::log("current object to process " + objectDetected->name(), this);
    // Stored before the damage call because that call sends the reports, and a receiver may ask
    // `getLastSurfaceDetected` for the object.
    lastSurfaceDetected = objectDetected;
    activateDamage(objectDetected);
    if (usePushCharacter || pushCharacterOnce) pushCharacterStep(objectDetected);
    if (!ignoreForcesToApplyOnAttackActive) pushStep(objectDetected);
    // Fires for the next contact that passes the filter, whether or not it took damage. The flag
    // is cleared after the handlers have run, so a handler that sets it again has no lasting
    // effect.
    if (detectSurfaceStateActive) {
        eventOnDetectSurfaceStateActive.invoke();
        detectSurfaceStateActive = false;
    }
}

bool hitCombat::activateDamage(SceneObject* objectToDamage) {
    // A `hitDamage` of 5 with a multiplier of 1.5 deals 7.5. `setCurrentExtraDamageValue` turns
    // zero or negative input into 1, so it cannot cancel the damage.
    const float amount = hitDamage * damageMultiplier;
    const bool damaged = applyDamage::checkCanBeDamaged(
        &sceneObject(), objectToDamage, amount, -transform().forward(), transform().position(),
        currentPlayer.get(), configureDamageAsConstant, true, ignoreShield, false,
        damageCanBeBlocked, canActivateReactionSystemTemporally, damageReactionID, damageTypeID);
    if (damaged) {
        // The single-hit window closes before the report goes out, so a receiver that reopens it
        // with `setCurrentState` does not have that undone here. In multi-hit mode the window
        // stays open for further targets.
        if (!storeDetectedObjectOnList) {
            currentlyEnabled = false;
            ignoreForcesToApplyOnAttackActive = false;
        }
        if (showDebugPrint)
            Debug::log("Object detected " + objectToDamage->name() + " " +
                           (objectToDamage == &sceneObject() ? "True" : "False") +
                           " damage: " + std::to_string(amount),
                       this);
        damageAppliedInLastAttack = true;
        if (sendMessageOnDamageDetected)
            sendReport(messageOnDamageDetectedName, engine::MessageArgument(triggerId));
    } else if (sendMessageOnSurfaceWithNoDamageDetected) {
        // This report carries the object that was hit, while the damage report carries the integer
        // `triggerId`; receivers have to expect different argument types.
        sendReport(messageOnSurfaceWithNoDamageDetectedName,
                   engine::MessageArgument(Ref<SceneObject>(objectToDamage)));
    }
    return damaged;
}

void hitCombat::sendReport(const std::string& message, const engine::MessageArgument& argument) {
    // There is no fallback: with `useCustomObjectToSendMessage` on and no custom object set, the
    // message is dropped rather than sent to the owner.
    SceneObject* receiver =
        useCustomObjectToSendMessage ? customObjectToSendMessage.get() : currentPlayer.get();
    currentObjectToSendMessage = receiver;
    if (receiver) receiver->sendMessage(message, argument);
}

void hitCombat::pushCharacterStep(SceneObject* object) {
    if (showDebugPrint) Debug::log("Use push character on " + object->name(), this);
    SceneObject* character = applyDamage::getCharacterOrVehicle(object);
    // Leaving here keeps `pushCharacterOnce` armed, so hitting a wall does not use up the push
    // meant for the next character.
    if (!character) return;
    const Vector3 forward =
        currentPlayer ? currentPlayer->transform().forward() : transform().forward();
    character->sendMessage(pushCharacterFunctionName, engine::MessageArgument(forward));
    pushCharacterOnce = false;
}

void hitCombat::pushStep(SceneObject* object) {
    objectToDamageRigidbody = object->getComponent<engine::Rigidbody>();
    Vector3 direction;
    // A custom direction shorter than about 0.00001 counts as unset. The default, up plus forward,
    // is not normalised: its length is about 1.41, which strengthens the push by that factor.
    if (customForceDirection.sqrMagnitude() < 1e-10f) {
        const Transform& owner = currentPlayer ? currentPlayer->transform() : transform();
        direction = owner.up() + owner.forward();
    } else {
        direction = customForceDirection;
        // A custom direction serves one push only; later pushes return to the default unless it is
        // set again.
        customForceDirection = Vector3::zero();
    }
    // Zero means "not set" for the custom amount, so it cannot be used to suppress a push while
    // `addForceMultiplier` is non-zero.
    const float amount = customForceAmount != 0 ? customForceAmount : addForceMultiplier;
    if (amount == 0) return;
    engine::Rigidbody* body = nullptr;
    float scale = amount;
    if (applyImpactForceToVehicles) {
        body = applyDamage::applyForce(object);
        if (!body) return;
        // Vehicles get a reduced share: an amount of 10 with the default multiplier 0.2 becomes 2.
        // A custom multiplier of 0 again means "not set".
        if (applyDamage::isVehicle(object))
            scale *= customForceToVehiclesMultiplier != 0 ? customForceToVehiclesMultiplier
                                                          : impactForceToVehiclesMultiplier;
    } else {
        // Only a loose, non-kinematic body of an object that is not a living character moves.
        if (!applyDamage::canApplyForce(object)) return;
        body = objectToDamageRigidbody.get();
        if (!body) return;
    }
    const engine::ForceMode mode = customForceModeActive ? customForceMode : forceMode;
    // Multiplying by the mass cancels it out in the Force and Impulse modes, so light and heavy
    // bodies gain the same speed. An impulse with scale 2 along the default direction adds about
    // 2.8 units per second.
    body->addForce(direction * scale * body->mass(), mode);
}

// Sets the owner despite its name. It also stops the owner's own collider from colliding with the
// trigger; a null owner is stored, but no collision pair is changed.
void hitCombat::getOwner(SceneObject* ownerObject) {
    currentPlayer = ownerObject;
    if (!mainCollider) assignMainCollider();
    if (!ownerObject || !mainCollider) return;
    if (auto* ownCollider = ownerObject->getComponent<engine::Collider>())
        engine::Physics::ignoreCollision(*ownCollider, *mainCollider);
}

// Opening and closing both reset `damageAppliedInLastAttack`, so read it before calling this. A
// single hit that closes the window in `activateDamage` leaves the flag set for that purpose.
void hitCombat::setCurrentState(bool value) {
    currentlyEnabled = value;
    damageAppliedInLastAttack = false;
    if (storeDetectedObjectOnList) detectedObjectList.clear();
    if (!value) {
        pushCharacterOnce = false;
        ignoreForcesToApplyOnAttackActive = false;
    }
}

engine::Collider* hitCombat::getMainCollider() {
    if (!mainCollider) assignMainCollider();
    return mainCollider.get();
}

void hitCombat::assignMainCollider() {
    mainCollider = sceneObject().getComponent<engine::Collider>();
}

void hitCombat::setMainColliderEnabledState(bool state) {
    // The lookup is repeated on each call until a collider is found, so one added later is still
    // picked up.
    if (!mainColliderLocated) {
        mainColliderLocated = getMainCollider() != nullptr;
        if (!mainColliderLocated) return;
    }
    engine::Collider* c = mainCollider.get();
    if (c && c->enabled() != state) c->setEnabled(state);
}

// Ends with the collider enabled even if it was disabled beforehand.
void hitCombat::reloadMainColliderEnabled() {
    setMainColliderEnabledState(false);
    setMainColliderEnabledState(true);
}

void hitCombat::setUseCastAllDamageDetectionState(bool state) {
    useCastAllDamageDetection = state;
    if (!state) return;
    std::vector<engine::Collider*> found;
    const auto triggers = engine::QueryTriggerInteraction::Collide;
    if (engine::SphereCollider* sphere = mainSphereCollider.get()) {
        const Vector3 scale = transform().lossyScale();
        // A sphere has one radius, so the largest absolute axis scale is used: radius 0.5 under
        // scale (1, -3, 2) gives 1.5.
        const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
        found = engine::Physics::overlapSphere(transform().transformPoint(sphere->center()),
                                               sphere->radius() * largest, layerMask, triggers);
    } else if (engine::BoxCollider* box = mainBoxCollider.get()) {
        // The query covers the box itself: half its size, scaled, around its centre.
        const Vector3 scale = transform().lossyScale();
        const Vector3 half = Vector3::scale(box->size(), scale) * 0.5f;
        found = engine::Physics::overlapBox(transform().transformPoint(box->center()), half,
                                            transform().rotation(), layerMask, triggers);
    }
    // In single-hit mode the first object damaged closes the window, and `checkTriggerInfo` then
    // drops the rest of the results.
    for (engine::Collider* c : found)
        if (!c->isTrigger() || checkTriggerSurfaces) checkTriggerInfo(c, true);
    useCastAllDamageDetection = false;
}

void hitCombat::setCustomDamageCanBeBlockedState(bool state) {
    damageCanBeBlocked = state;
    if (showDebugPrint)
        Debug::log(std::string("setting can be blocked state ") + (state ? "True" : "False"), this);
}

void hitCombat::setCustomTagsToIgnore(std::shared_ptr<std::vector<std::string>> list) {
    if (list) {
        useIgnoreTags = true;
        tagsToIgnoreList = std::move(list);
    } else {
        useIgnoreTags = false;
        // A fresh empty list takes the place of the shared one, so the pointer stays non-null and
        // the caller's list keeps its contents.
        tagsToIgnoreList = std::make_shared<std::vector<std::string>>();
    }
}

// The radius is in the collider's local units; `setUseCastAllDamageDetectionState` applies the
// scale when it queries.
void hitCombat::setNewSphereColliderTriggerRadius(float radius) {
    if (auto* sphere = mainSphereCollider.get()) sphere->setRadius(radius);
}

void hitCombat::setNewBoxColliderTriggerSize(Vector3 size) {
    if (auto* box = mainBoxCollider.get()) box->setSize(size);
}

void hitCombat::setCustomObjectToSendMessage(SceneObject* object) {
    customObjectToSendMessage = object;
}

// Keeps its value across windows, since `setCurrentState` does not clear it.
SceneObject* hitCombat::getLastSurfaceDetected() const {
    return lastSurfaceDetected.get();
}

void hitCombat::setLastSurfaceDetected(SceneObject* object) {
    lastSurfaceDetected = object;
}
