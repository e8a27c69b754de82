/*
 * Turns a spawn request into placed copies. `activateSpawnObject` chooses the templates and hands
 * each to `createObject`, which passes the chance gate and the cap, computes a pose, obtains a
 * copy, adjusts it, records it and then raises events. `raycastNormal` links two of these steps:
 * `getPositionToSpawnObject` writes it and the surface alignment reads it, so the position must be
 * computed first. The cap relies on `spawnedObjectList`, which is swept of dead entries before
 * each count.
 */
#include "src/core/behaviours/lifetime/spawnObject.h"

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/pooling/QRN_PoolingElement.h"
#include "src/core/pooling/QRN_PoolingSystem.h"

namespace {

const char* const noObjectWarning =
    "WARNING: There is no any object to spawn configured in the spawn objects component, make "
    "sure to apply the proper settings to spawn the object.";

// Compares the squared length with a small tolerance, so a vector holding only rounding noise
// still counts as zero.
bool isZero(const Vector3& v) {
    return v.sqrMagnitude() < Vector3::kEqualSqrEpsilon;
}

}  // namespace

void spawnObject::start() {
    if (spawnObjectsOnStart) activateSpawnObject();
}

void spawnObject::activateSpawnObject() {
    if (!spawnObjectEnabled) return;

    // List mode ignores `objectToSpawn` and the amount settings; each entry is spawned once.
    if (spawnObjectList) {
        // A missing entry is reported and skipped; the rest of the list still spawns.
        for (std::size_t i = 0; i < objectListToSpawn.size(); ++i) {
            SceneObject* entry = objectListToSpawn[i].get();
            if (entry) {
                createObject(entry);
            } else {
                engine::Debug::logWarning(noObjectWarning, this);
            }
        }
        return;
    }

    SceneObject* single = objectToSpawn.get();
    if (!single) {
        engine::Debug::logWarning(noObjectWarning, this);
        return;
    }
    // An amount of zero or less spawns nothing, so switching on `spawnAmountOfSameObject` also
    // needs a positive amount.
    const int amount = spawnAmountOfSameObject ? amountOfSameObjectToSpawn : 1;
    for (int i = 0; i < amount; ++i) createObject(single);
}

bool spawnObject::chanceGateAllowsSpawn() const {
    // A whole number 0..100 is drawn and a chance above the draw blocks the spawn: a higher
    // value means fewer spawns (0 always spawns, 100 on one draw in 101, above 100 never).
    // Scene data is authored against this reading.
    const int draw = engine::Random::range(0, 101);
    // With a chance of 30, a draw of 29 blocks the spawn and a draw of 30 lets it through.
    return !(possibilityToSpawn > static_cast<float>(draw));
}

void spawnObject::createObject(SceneObject* objectToCreate) {
    if (!objectToCreate) {
        engine::Debug::logWarning(noObjectWarning, this);
        return;
    }
    // The draw is made for each copy, so a request for five copies makes five independent draws
    // and may yield fewer than five.
    if (useRandomPossibilityToSpawn && !chanceGateAllowsSpawn()) return;

    if (useSpawnLimitAmount) {
        // Sweeping first frees the places of copies that have gone. The cap counts stored copies
        // only, so it depends on `storeSpawnedObjects` being on.
        checkIfSpawnObjectsListNull();
        if (currentNumberOfSpawnObjects >= spawnLimitAmount) return;
    }

    // The fallback is kept in the field, so later spawns use this object's own transform too.
    if (!spawnPosition) spawnPosition = &transform();

    const Vector3 position = getPositionToSpawnObject();
    const Quaternion rotation = getRotationToSpawnObject();

    SceneObject* copy = nullptr;
    if (spawnObjectFromPoolingSystem) {
        copy = QRN_PoolingSystem::Spawn(objectToCreate, position, rotation);
        if (copy && checkQRN_PoolingElementOnSpawnedObject) {
            if (auto* element = copy->getComponentInChildren<QRN_PoolingElement>())
                element->spawnPoolObject();
        }
    } else {
        copy = &engine::instantiate(*objectToCreate, position, rotation);
    }
    // The pool may hand back no copy; nothing is recorded and no event is raised then.
    if (!copy) return;

    copy->setName(objectToCreate->name());

    // The parent is set before the local pose and scale below, because those values are relative
    // to the parent.
    if (setSpawnedObjectParent) copy->transform().setParent(spawnedObjectParent.get(), true);

    // Local values are copied from the reference, so the copy takes the same place under its own
    // parent as the reference has under its parent. This replaces the position and rotation
    // computed above.
    if (useSpawnReferencePosition) {
        if (Transform* reference = spawnReferencePosition.get())
            copy->transform().setLocalPositionAndRotation(reference->localPosition(),
                                                          reference->localRotation());
    }

    if (setObjectScale) copy->transform().setLocalScale(newObjectScale);

    // A copy that is still inactive is switched on only after its name, parent, pose and scale are
    // in place.
    if (!copy->activeSelf()) copy->setActive(true);

    // A zero normal means that the ray was off or met nothing, and the copy keeps its rotation.
    // Otherwise its up axis is turned to the normal while its right axis guides the heading: right
    // (1, 0, 0) and normal (0, 1, 0) give forward (0, 0, 1). This runs after the reference pose,
    // which would overwrite it.
    if (adjustSpawnedObjectToSurfaceNormal && !isZero(raycastNormal)) {
        const Vector3 forward = Vector3::cross(copy->transform().right(), raycastNormal);
        copy->transform().setRotation(Quaternion::lookRotation(forward, raycastNormal));
    }

    if (storeSpawnedObjects) {
        spawnedObjectList.emplace_back(copy);
        lastObjectSpawned = copy;
    }

    // The new copy is already in the list, so the recount includes it: with a cap of 3, the third
    // copy raises the reached event.
    if (useSpawnLimitAmount) {
        checkIfSpawnObjectsListNull();
        checkEventsOnSpawnLimits();
    }

    if (sendSpawnedObjectOnEvent) eventToSendSPawnedObject.invoke(copy);

    checkRemoteEventsOnObject(copy);

    // Cleared so that this surface's normal does not outlive the spawn.
    raycastNormal = Vector3::zero();
}

Vector3 spawnObject::getPositionToSpawnObject() {
    Transform* origin = spawnPosition ? spawnPosition.get() : &transform();

    Vector3 position;
    // A custom position replaces the origin for every spawn until it is changed. The height offset
    // applies only together with it.
    if (isZero(customPositionToSpawn)) {
        position = origin->position();
    } else {
        position = customPositionToSpawn;
        if (customPositionOffsetYToSpawn != 0)
            position += Vector3::up() * customPositionOffsetYToSpawn;
    }

    // The scatter is horizontal: the circle's y goes to world z, and height stays as it was. With
    // radius 5, a draw of (0.6, -0.4) moves the point by 3 in x and -2 in z. It comes before the
    // raycast so that each scattered point finds its own surface.
    if (radiusToSpawn > 0) {
        const Vector2 scatter = engine::Random::insideUnitCircle();
        position.x += scatter.x * radiusToSpawn;
        position.z += scatter.y * radiusToSpawn;
    }

    // Reset before the ray, so a miss cannot leave the normal of an earlier hit.
    raycastNormal = Vector3::zero();

    if (useRaycastToSpawnObject) {
        // Without the down setting the ray follows the origin's own downward axis, so a tilted
        // origin casts at a tilt.
        const Vector3 direction = launchRaycastToDownDirection ? Vector3::down() : -origin->up();
        const float length =
            useInfiniteRaycastDistance ? engine::Physics::infinity : raycastDistance;
        engine::RaycastHit hit;
        bool found = engine::Physics::raycast(position, direction, hit, length, layerToSpawnObject);
        // A body in the way (a crate, a character) is looked through once. The second ray
        // starts on that body's surface, so the body itself is passed over; whatever it meets
        // next is accepted, another body included.
        if (found && ignoreRigidbodiesOnRaycast && hit.rigidbody) {
            const Ref<Rigidbody> firstBody = hit.rigidbody;
            const Vector3 from = hit.point;
            found = false;
            // The second ray has the full length again: with length 10 and a first hit at 4, it
            // reaches 14 from the start. The first entry in the returned order that is not the
            // same body is taken. If there is none, `found` stays false and the point is left
            // where it was before the ray.
            for (const engine::RaycastHit& next :
                 engine::Physics::raycastAll(from, direction, length, layerToSpawnObject)) {
                if (next.rigidbody && next.rigidbody == firstBody) continue;
                hit = next;
                found = true;
                break;
            }
        }
        if (found) {
            // The copy is lifted 0.1 along the normal: a hit on flat ground at height 2 gives 2.1,
            // before the configured offset is added.
            position = hit.point + hit.normal * 0.1f + raycastSpawnObjectOffset;
            raycastNormal = hit.normal;
        }
    }
    return position;
}

Quaternion spawnObject::getRotationToSpawnObject() const {
    // Identity replaces the template's own rotation as well; it is not a request to keep it.
    if (!setObjectRotation) return Quaternion::identity();
    const Transform* origin = spawnPosition ? spawnPosition.get() : &transform();
    return origin->rotation();
}

void spawnObject::checkIfSpawnObjectsListNull() {
    // Walks backwards so that an erase shifts only entries already examined. Going forwards, the
    // entry after an erased one would be skipped.
    for (int i = static_cast<int>(spawnedObjectList.size()) - 1; i >= 0; --i) {
        SceneObject* entry = spawnedObjectList[i].get();
        // The null test comes first, so the death check receives only an existing object.
        const bool gone = !entry || (checkIfObjectsSpawnedAreDead &&
                                     applyDamage::checkIfDeadOnObjectChilds(entry));
        if (gone) spawnedObjectList.erase(spawnedObjectList.begin() + i);
    }
    currentNumberOfSpawnObjects = static_cast<int>(spawnedObjectList.size());
}

void spawnObject::checkEventsOnSpawnLimits() {
    // Uses the count as it stands, so the list must be swept first. One of the two events is
    // raised on every call, not only when the state changes.
    if (currentNumberOfSpawnObjects < spawnLimitAmount) {
        eventOnLimitNotReached.invoke();
    } else {
        eventOnLimitReached.invoke();
    }
}

void spawnObject::checkRemoteEventsOnObject(SceneObject* objectToCheck) {
    if (!sendSpawnedObjectOnRemoteEvent || !objectToCheck) return;
    auto* remoteEvents = objectToCheck->getComponent<remoteEventSystem>();
    if (!remoteEvents) return;

    // The two modes exclude each other: the single event carries the spawner, while the listed
    // events are sent by name alone.
    if (!useRemoveEventList) {
        // The spawner itself is passed, so the copy learns who made it.
        remoteEvents->callRemoteEventWithGameObject(remoteEventToSendObject, &sceneObject());
        return;
    }
    for (const remoteEventInfo& entry : removeEventNameList) {
        if (entry.remoteEventEnabled) remoteEvents->callRemoteEvent(entry.remoteEventName);
    }
}

void spawnObject::removeSpawnedObjectFromList(SceneObject* objectToRemove) {
    // One forward pass; the entry that moves into a removed slot is not examined.
    for (std::size_t i = 0; i < spawnedObjectList.size(); ++i) {
        if (spawnedObjectList[i].get() == objectToRemove)
            spawnedObjectList.erase(spawnedObjectList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    currentNumberOfSpawnObjects = static_cast<int>(spawnedObjectList.size());
}

void spawnObject::destroySpawnedObjects() {
    if (!storeSpawnedObjects) return;
    for (const Ref<SceneObject>& entry : spawnedObjectList) {
        // Stored copies may already have gone by other means, so empty references are skipped.
        if (SceneObject* copy = entry.get()) engine::Object::destroy(copy);
    }
    spawnedObjectList.clear();
}

void spawnObject::enableRemovetEventState(const std::string& eventName) {
    enableOrDisableRemoteEventState(eventName, true);
}

void spawnObject::disableRemovetEventState(const std::string& eventName) {
    enableOrDisableRemoteEventState(eventName, false);
}

void spawnObject::enableOrDisableRemoteEventState(const std::string& eventName, bool state) {
    // Only the first entry with this name changes; an unknown name changes nothing.
    for (remoteEventInfo& entry : removeEventNameList) {
        if (entry.remoteEventName == eventName) {
            entry.remoteEventEnabled = state;
            return;
        }
    }
}

void spawnObject::enableOrDisableAllRemovetEventStates(bool state) {
    for (remoteEventInfo& entry : removeEventNameList) entry.remoteEventEnabled = state;
}

const engine::MessageTable* spawnObject::messageTable() const {
    using S = spawnObject;
    // `createObject` and the two-argument `enableOrDisableRemoteEventState` are not in this table,
    // so they have to be called directly.
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("activateSpawnObject", &S::activateSpawnObject)
            .add("destroySpawnedObjects", &S::destroySpawnedObjects)
            .add("setAmountOfSameObjectToSpawn", &S::setAmountOfSameObjectToSpawn)
            .add("setSpawnObjectEnabledState", &S::setSpawnObjectEnabledState)
            .add("setCustomPositionToSpawn", &S::setCustomPositionToSpawn)
            .add("setCustomPositionOffsetYToSpawn", &S::setCustomPositionOffsetYToSpawn)
            .add("enableRemovetEventState", &S::enableRemovetEventState)
            .add("disableRemovetEventState", &S::disableRemovetEventState)
            .add("enableOrDisableAllRemovetEventStates", &S::enableOrDisableAllRemovetEventStates);
    return &table;
}
