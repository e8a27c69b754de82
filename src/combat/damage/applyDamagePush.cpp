// Pushes and impact bodies through the damage entry point: which rigid body an impact or an
// explosion moves (the player's living limbs never), pushes of characters and ragdolls, the
// ragdoll's body-collider layers, and objects (arrows, knives, spears) stuck to the surface or
// body part they hit.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/character/parentAssignedSystem.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/damage/characterDamageReceiver.h"
#include "src/combat/health/health.h"
#include "src/vehicles/manager/vehicleDamageReceiver.h"
#include "src/vehicles/manager/vehicleHUDManager.h"

namespace {

// The match is exact and case-sensitive: "Player" counts, "player" does not.
bool isCharacterTag(const std::string& tag) {
    return tag == "Player" || tag == "enemy" || tag == "friend";
}

// Goes from the health component to its linked ragdoll. The haveRagdoll setting is a gate of its
// own: when it is off the answer is null even if a ragdoll is linked. The push methods built on
// this do nothing on null.
ragdollActivator* ragdollOfHealth(SceneObject* character) {
    auto* h = character ? character->getComponent<health>() : nullptr;
    if (!h || !h->advancedSettings.haveRagdoll) return nullptr;
    return h->ragdollManager.get();
}

// The vehicle's body: its hub's main rigid body, or, for a vehicle without a hub, the rigid body
// of the object its damage receiver names as the vehicle.
Rigidbody* vehicleBody(SceneObject* object) {
    // The fallback to the owner is for vehicles without a hub only. A hub whose main rigid body is
    // unset gives null and the owner is not tried.
    Rigidbody* body = nullptr;
    if (vehicleHUDManager* vehicle = applyDamage::getVehicleHUDManager(object))
        body = vehicle->mainRigidbody.get();
    else if (SceneObject* owner = applyDamage::getCharacterOrVehicle(object))
        body = owner->getComponent<Rigidbody>();
    // A kinematic body does not respond to forces, so it counts as no body at all.
    return body && !body->isKinematic() ? body : nullptr;
}

// A character's damage receiver rules the object out before isVehicle is asked, so a body part is
// never pushed as if it were the vehicle.
bool isVehiclePart(SceneObject* object) {
    return !object->getComponent<characterDamageReceiver>() && applyDamage::isVehicle(object);
}

}  // namespace

// A stricter yes-or-no test than applyForce: a body part of a tagged character is refused whether
// that character is alive, dead or in ragdoll state, because neither health nor ragdoll is looked
// at.
bool applyDamage::canApplyForce(SceneObject* objectToCheck) {
    if (!objectToCheck) return false;
    Rigidbody* body = objectToCheck->getComponent<Rigidbody>();
    if (!body || body->isKinematic()) return false;
    // A part with no character set, or whose character has another tag, falls through and may be
    // pushed.
    if (auto* part = objectToCheck->getComponent<characterDamageReceiver>())
        if (SceneObject* character = part->character.get();
            character && isCharacterTag(character->tag()))
            return false;
    return true;
}

// Returns the rigid body that an impact should move, or null for none. It may differ from the body
// on the object that was hit: a vehicle part leads to the vehicle's body, and a part of an
// untagged character to the character's own body.
Rigidbody* applyDamage::applyForce(SceneObject* objectToCheck) {
    if (!objectToCheck) return nullptr;
    Rigidbody* body = objectToCheck->getComponent<Rigidbody>();
    // Without a rigid body of its own, the object can only pass the force on to a vehicle.
    if (!body) return isVehicle(objectToCheck) ? vehicleBody(objectToCheck) : nullptr;
    if (body->isKinematic()) return nullptr;
    if (auto* part = objectToCheck->getComponent<characterDamageReceiver>()) {
        health* owner = part->getHealthManager();
        // Death is tested before the tag, so a dead player's limb can be moved while a living
        // player's limb is refused below.
        if (owner && owner->dead) return body;
        SceneObject* character = part->character.get();
        const std::string tag = character ? character->tag() : std::string();
        if (tag == "Player") return nullptr;
        // A living enemy or friend gives up the limb only while in ragdoll state.
        if (tag == "enemy" || tag == "friend")
            return part->characterIsOnRagdollState() ? body : nullptr;
        Rigidbody* own = character ? character->getComponent<Rigidbody>() : nullptr;
        return own;
    }
    // The vehicle's body is preferred even when the part that was hit has a rigid body too.
    if (isVehicle(objectToCheck)) return vehicleBody(objectToCheck);
    return body;
}

// Looks for the damage receiver on this very object, so a character's root without one answers
// false even while its ragdoll is active.
bool applyDamage::isRagdollActive(SceneObject* objectToCheck) {
    auto* part = objectToCheck ? objectToCheck->getComponent<characterDamageReceiver>() : nullptr;
    return part && part->characterIsOnRagdollState();
}

bool applyDamage::checkIfCharacterCanBePushedOnExplosions(SceneObject* character) {
    auto* h = character ? character->getComponent<health>() : nullptr;
    return h && h->advancedSettings.haveRagdoll &&
           h->advancedSettings.allowPushCharacterOnExplosions;
}

// A character without health, or with its ragdoll setting off, is left alone silently.
void applyDamage::pushCharacter(SceneObject* character, Vector3 direction) {
    if (ragdollActivator* ragdoll = ragdollOfHealth(character)) ragdoll->pushCharacter(direction);
}

void applyDamage::pushCharacterWithoutForce(SceneObject* character) {
    if (ragdollActivator* ragdoll = ragdollOfHealth(character))
        ragdoll->pushCharacterWithoutForce();
}

// The layer flag is set before the push so that it is already in force while the push runs.
// Getting up is paused after it, once the character has been sent into the push.
void applyDamage::pushCharacterWithoutForceAndPauseGetUp(SceneObject* character) {
    if (ragdollActivator* ragdoll = ragdollOfHealth(character)) {
        ragdoll->forceRegularLayerState = true;
        ragdoll->pushCharacterWithoutForce();
        ragdoll->setCheckGetUpPausedState(true);
    }
}

// Takes the ragdoll straight from the object, so neither the health component nor its haveRagdoll
// setting has a say, unlike in pushCharacter.
void applyDamage::pushRagdoll(SceneObject* character, Vector3 direction) {
    if (auto* ragdoll = character ? character->getComponent<ragdollActivator>() : nullptr)
        ragdoll->pushCharacter(direction);
}

// Sends one push to one target and stops there: a vehicle's body, a dead character's limb, a
// living character's ragdoll, or the object's own body. pushCharacterRagdollForce scales the
// ragdoll pushes and pushCharacterForce the plain impulses.
void applyDamage::pushAnyCharacter(SceneObject* character, float pushCharacterForce,
                                   float pushCharacterRagdollForce, Vector3 direction) {
    if (!character) return;
    // Multiplying by the mass cancels the mass in the impulse, so light and heavy bodies gain the
    // same speed. With a unit direction and a force of 5, an 80 kg body gets an impulse of 400 and
    // gains 5 m/s.
    const auto impulse = [&](Rigidbody* body) {
        if (body)
            body->addForce(direction * body->mass() * pushCharacterForce,
                           engine::ForceMode::Impulse);
    };
    Rigidbody* body = character->getComponent<Rigidbody>();
    // With no rigid body here, only a vehicle part can still pass the push on.
    if (!body) {
        if (isVehiclePart(character)) impulse(vehicleBody(character));
        return;
    }
    // This comes before the character cases, so a kinematic body on the object that was hit stops
    // the ragdoll pushes too.
    if (body->isKinematic()) return;
    // A dead character's limb takes the impulse itself, while a living one passes the push to the
    // whole ragdoll. The return covers both cases, so a living character without a ragdoll does
    // not have its limb pushed instead.
    if (auto* part = character->getComponent<characterDamageReceiver>()) {
        health* owner = part->getHealthManager();
        if (owner && owner->dead) {
            impulse(body);
        } else if (ragdollActivator* ragdoll = ragdollOfHealth(part->character.get())) {
            ragdoll->pushCharacter(direction * pushCharacterRagdollForce);
        }
        return;
    }
    // A dead character, or an object with health that is not a character, skips this block and is
    // treated as a vehicle part or a plain body below.
    if (auto* h = character->getComponent<health>(); h && !h->dead && h->objectIsCharacter) {
        // A living character without its ragdoll is not pushed.
        if (!h->advancedSettings.haveRagdoll) return;
        if (ragdollActivator* ragdoll = h->ragdollManager.get())
            ragdoll->pushCharacter(direction * pushCharacterRagdollForce);
        return;
    }
    if (isVehiclePart(character)) {
        impulse(vehicleBody(character));
        return;
    }
    impulse(body);
}

// Returns a pointer to one static list that the next successful call refills, so copy it before
// asking about a second character. Null means no ragdoll, which differs from a ragdoll with an
// empty list.
std::vector<int>* applyDamage::getBodyColliderLayerList(SceneObject* character) {
    static std::vector<int> layers;
    auto* ragdoll = character ? character->getComponent<ragdollActivator>() : nullptr;
    if (!ragdoll) return nullptr;
    layers.clear();
    // A missing collider is stored as layer 0 instead of being skipped. Positions then stay in
    // step with the collider list, as setBodyColliderLayerList needs when it puts the layers back.
    for (const Ref<Collider>& c : ragdoll->getBodyColliderList())
        layers.push_back(c ? c->sceneObject().layer() : 0);
    return &layers;
}

// Matches layers to colliders by position, so the list should come from the same ragdoll through
// getBodyColliderLayerList. The shorter list sets the end: 3 layers for 5 colliders change the
// first 3 and leave the other 2.
void applyDamage::setBodyColliderLayerList(SceneObject* character,
                                           const std::vector<int>& newLayerList) {
    auto* ragdoll = character ? character->getComponent<ragdollActivator>() : nullptr;
    if (!ragdoll) return;
    const auto& colliders = ragdoll->getBodyColliderList();
    for (size_t i = 0; i < colliders.size() && i < newLayerList.size(); ++i)
        if (colliders[i]) colliders[i]->sceneObject().setLayer(newLayerList[i]);
}

// Overwrites the layers without keeping the old ones. A caller that wants them back must read and
// copy them first.
void applyDamage::setBodyColliderLayerList(SceneObject* character, int newLayer) {
    auto* ragdoll = character ? character->getComponent<ragdollActivator>() : nullptr;
    if (!ragdoll) return;
    for (const Ref<Collider>& c : ragdoll->getBodyColliderList())
        if (c) c->sceneObject().setLayer(newLayer);
}

// True means that the object was attached to a body part. False does not mean it was left loose:
// it may have been parented to the surface, a vehicle or the character's root.
bool applyDamage::attachObjectToSurfaceFound(Transform* surfaceFound, Transform* objectToAttach,
                                             Vector3 positionToCheck, bool checkRagdoll,
                                             Vector3 customObjectToAttachPosition) {
    if (!surfaceFound || !objectToAttach) return false;
    SceneObject& surface = surfaceFound->sceneObject();
    auto* part = surface.getComponent<characterDamageReceiver>();
    // A surface without a rigid body is handled by kind: a body part goes through
    // checkParentToAssign, which may redirect the parent, and a vehicle part leads to the vehicle.
    // On anything else the object keeps its present parent.
    if (!surface.getComponent<Rigidbody>()) {
        if (part)
            checkParentToAssign(objectToAttach, surfaceFound);
        else if (isVehicle(&surface))
            if (SceneObject* vehicle = getVehicle(&surface))
                objectToAttach->setParent(&vehicle->transform(), true);
        return false;
    }
    if (!part) {
        objectToAttach->setParent(surfaceFound, true);
        return false;
    }
    Transform* found = nullptr;
    if (checkRagdoll) {
        SceneObject* character = part->character.get();
        auto* ragdoll = character ? character->getComponent<ragdollActivator>() : nullptr;
        // A zero custom position means "not given", and the object's own position is used instead.
        // The limit of 1e-10 is on the squared length, so anything shorter than 0.00001 counts as
        // zero.
        const Vector3 from =
            (customObjectToAttachPosition - Vector3::zero()).sqrMagnitude() < 1e-10f
                ? objectToAttach->position()
                : customObjectToAttachPosition;
        float best = 0;
        // Keeps the body part whose origin is nearest, skipping entries without a transform.
        // positionToCheck plays no part in this branch; it is used only when checkRagdoll is off.
        if (ragdoll)
            for (const ragdollActivator::bodyPart& b : ragdoll->getBodyPartsList()) {
                Transform* t = b.transform.get();
                if (!t) continue;
                const float d = Vector3::distance(t->position(), from);
                if (!found || d < best) {
                    found = t;
                    best = d;
                }
            }
    } else {
        found = part->getTransformToAttachWeaponsByClosestPosition(positionToCheck);
    }
    if (found) {
        objectToAttach->setParent(found, true);
        return true;
    }
    // With no body part found, the object still follows the character by its root, but the answer
    // stays false.
    if (SceneObject* character = part->character.get())
        objectToAttach->setParent(&character->transform(), true);
    return false;
}

// A parentAssignedSystem on the new parent can name another transform to use instead. If it names
// none, the given parent is kept.
void applyDamage::checkParentToAssign(Transform* objectToCheck, Transform* newParent) {
    if (!objectToCheck || !newParent) return;
    if (auto* assigned = newParent->sceneObject().getComponent<parentAssignedSystem>())
        if (Transform* t = assigned->getAssignedParentTransform()) newParent = t;
    objectToCheck->setParent(newParent, true);
}

// True means that the surface is of a kind handled here, not that a new parent was set: a body
// part without a character or a vehicle without an aim place also gives true. Surfaces with a
// rigid body are handled first, then vehicles, then surfaces with an assigned parent.
bool applyDamage::setObjectParentOnDetectedSurface(Transform* objectToSet, bool attachToLimbs,
                                                   Transform* surfaceDetected,
                                                   bool ignoreCollisionsOnObjects) {
    if (!objectToSet || !surfaceDetected) return false;
    SceneObject& surface = surfaceDetected->sceneObject();
    // Without a collider of its own the object has nothing to exempt, so each collision step below
    // also tests this pointer.
    Collider* own = objectToSet->sceneObject().getComponent<Collider>();
    if (surface.getComponent<Rigidbody>()) {
        auto* ragdoll = surface.getComponent<ragdollActivator>();
        // Limbs are used only when the surface object itself carries the ragdoll and the caller
        // asked for them. Otherwise the checks below choose the parent.
        if (ragdoll && attachToLimbs) {
            Transform* closest = nullptr;
            float best = 0;
            for (const ragdollActivator::bodyPart& b : ragdoll->getBodyPartsList()) {
                Transform* t = b.transform.get();
                if (!t) continue;
                const float d = Vector3::distance(t->position(), objectToSet->position());
                if (!closest || d < best) {
                    closest = t;
                    best = d;
                }
                // Done inside the loop for every body part, not just the closest, so the stuck
                // object does not collide with the neighbouring limbs either.
                if (ignoreCollisionsOnObjects && own)
                    if (Collider* c = t->sceneObject().getComponent<Collider>())
                        engine::Physics::ignoreCollision(*own, *c);
            }
            if (closest) objectToSet->setParent(closest, true);
            return true;
        }
        if (auto* part = surface.getComponent<characterDamageReceiver>()) {
            // Here the parent is the character's root, not the limb that was hit, and only the
            // root's collider is exempted.
            if (SceneObject* character = part->character.get()) {
                objectToSet->setParent(&character->transform(), true);
                if (ignoreCollisionsOnObjects && own)
                    if (Collider* c = character->getComponent<Collider>())
                        engine::Physics::ignoreCollision(*own, *c);
            }
            return true;
        }
        objectToSet->setParent(surfaceDetected, true);
        return true;
    }
    if (isVehicle(&surface)) {
        if (Transform* aim = getPlaceToShoot(&surface)) objectToSet->setParent(aim, true);
        // What sticks in a vehicle no longer collides with the vehicle's solid colliders.
        if (ignoreCollisionsOnObjects && own) {
            // A part of the vehicle answers through its receiver, the body through its hub.
            if (auto* receiver = surface.getComponent<vehicleDamageReceiver>())
                receiver->ignoreCollisionWithSolidVehicleColliderList(own, true);
            else if (vehicleHUDManager* vehicle = getVehicleHUDManager(&surface))
                vehicle->ignoreCollisionWithSolidVehicleColliderList(own, true);
        }
        return true;
    }
    // The surface stands in for another object: the parent it names takes the stuck object, and it
    // is that parent's collider which is exempted.
    if (auto* assigned = surface.getComponent<parentAssignedSystem>()) {
        Transform* parent = assigned->getAssignedParentTransform();
        if (parent) {
            objectToSet->setParent(parent, true);
            if (ignoreCollisionsOnObjects && own)
                if (Collider* c = parent->sceneObject().getComponent<Collider>())
                    engine::Physics::ignoreCollision(*own, *c);
        }
        return true;
    }
    // Nothing was recognised, so parent and collisions are unchanged and the caller can decide
    // what to do.
    return false;
}
