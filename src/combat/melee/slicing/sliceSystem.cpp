/*
 * Cuts whatever lies in an oriented box. activateCut fixes the cut values, collects the colliders
 * in the box and passes their objects to processObject, which chooses between cutting, damage with
 * or without a push, and doing nothing. Box and plane are kept in the current cut fields, which
 * must be filled before the overlap query and are read again by the character task at the end of
 * the frame. A living character takes a detour: it is ragdolled, one body part is picked, the
 * character is killed, and that part goes through processObject again.
 */
#include "src/combat/melee/slicing/sliceSystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/melee/slicing/simpleSliceSystem.h"
#include "src/combat/melee/slicing/sliceSystemUtils.h"
#include "src/combat/melee/slicing/surfaceToSlice.h"

using engine::Debug;

namespace {
// A cut this long after the previous one starts afresh: a flag set from outside is stale.
constexpr float kCutMemory = 0.7f;
}  // namespace

// Adds this class's entries to a copy of the base table. The table is a function-local static,
// built on the first call and shared by the instances, so nothing belonging to one object may go
// into it. Callers find the methods by these strings, so renaming a method must leave its string
// alone.
const engine::MessageTable* sliceSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activateCut", &sliceSystem::activateCut)
            .add("activateCutExternally", &sliceSystem::activateCutExternally)
            .add("setCustomSliceTransformValues", &sliceSystem::setCustomSliceTransformValues);
    return &table;
}

// Takes a snapshot of the transforms, so that the whole cut works with one pose. A reference that
// is not set leaves the value of the previous cut in place instead of clearing it.
void sliceSystem::takeOwnCutValues() {
    if (Transform* t = cutPositionTransform.get()) {
        currentCutPosition = t->position();
        currentCutRotation = t->rotation();
        currentCutUp = t->up();
        currentCutForward = t->forward();
    }
    if (cutDirectionTransform) currentCutDirection = cutDirectionTransform->right();
    if (planeDefiner1) currentPlaneDefiner1 = planeDefiner1->position();
    if (planeDefiner2) currentPlaneDefiner2 = planeDefiner2->position();
    if (planeDefiner3) currentPlaneDefiner3 = planeDefiner3->position();
    currentCutOverlapBoxSize = cutOverlapBoxSize;
}

// The average of three points lies in their plane, so it can anchor it: (0,0,0), (3,0,0) and
// (0,0,3) give (1,0,1).
Vector3 sliceSystem::planePosition() const {
    return (currentPlaneDefiner1 + currentPlaneDefiner2 + currentPlaneDefiner3) / 3.0f;
}

// The order of the points decides which way the normal faces: (0,0,0), (1,0,0), (0,0,1) give
// (0,-1,0), and swapping the last two gives (0,1,0). The length is twice the triangle's area, not
// 1, and it is zero when the points lie on one line.
Vector3 sliceSystem::planeNormal() const {
    return Vector3::cross(currentPlaneDefiner2 - currentPlaneDefiner1,
                          currentPlaneDefiner3 - currentPlaneDefiner1);
}

void sliceSystem::activateCutExternally() {
    currentSliceActivatedExternally = true;
    activateCut();
}

void sliceSystem::activateCut() {
    const float now = engine::Time::time();
    if (lastTimeSliceActivated > 0 && now > lastTimeSliceActivated + kCutMemory) {
        currentSliceActivatedExternally = false;
        lastTimeSliceActivated = 0;
    }
    // Cleared before the loop because processObject raises it again when it hands an object over
    // to be cut.
    objectsDetectedOnLastSlice = false;
    // Custom values last for one cut: the flag is dropped as it is used, so the next cut reads the
    // cutter's own transforms unless new custom values are set first.
    if (usingCustomCutValues)
        usingCustomCutValues = false;
    else
        takeOwnCutValues();
    // The list stays filled after the cut: characterTask uses it to recognise colliders that were
    // already in the box, and getLastCollidersListDetected builds its answer from it.
    hits.clear();
    for (engine::Collider* c : engine::Physics::overlapBox(
             currentCutPosition, currentCutOverlapBoxSize, currentCutRotation, targetToDamageLayer))
        hits.emplace_back(c);
    // Copied: cutting destroys objects, and a body part may start the character task.
    const std::vector<Ref<engine::Collider>> cutHits = hits;
    // Each reference is tested when its turn comes, since an earlier cut may have destroyed the
    // object, for example one with two colliders in the box. The point passed on is the one on the
    // collider's bounds closest to the cut.
    for (const Ref<engine::Collider>& hit : cutHits)
        if (engine::Collider* c = hit.get())
            processObject(&c->sceneObject(), c, c->closestPointOnBounds(currentCutPosition));
    collidersListSent = false;
    lastTimeSliceActivated = now;
}

// Fills the same fields as takeOwnCutValues but does not cut; a call to activateCut has to follow.
// A null transform keeps whatever the last cut left in its fields, so a caller wanting a fully new
// plane must pass all three plane points.
void sliceSystem::setCustomCutTransformValues(Vector3 newCutOverlapBoxSize,
                                              Transform* newcutPositionTransform,
                                              Transform* newCutDirectionTransform,
                                              Transform* newPlaneDefiner1,
                                              Transform* newPlaneDefiner2,
                                              Transform* newPlaneDefiner3) {
    if (newcutPositionTransform) {
        currentCutPosition = newcutPositionTransform->position();
        currentCutRotation = newcutPositionTransform->rotation();
        currentCutUp = newcutPositionTransform->up();
        currentCutForward = newcutPositionTransform->forward();
    }
    if (newCutDirectionTransform) currentCutDirection = newCutDirectionTransform->right();
    if (newPlaneDefiner1) currentPlaneDefiner1 = newPlaneDefiner1->position();
    if (newPlaneDefiner2) currentPlaneDefiner2 = newPlaneDefiner2->position();
    if (newPlaneDefiner3) currentPlaneDefiner3 = newPlaneDefiner3->position();
    currentCutOverlapBoxSize = newCutOverlapBoxSize;
    usingCustomCutValues = true;
}

void sliceSystem::setCustomSliceTransformValues(const std::string& sliceInfoName) {
    // The first entry with the name decides. If it is disabled the search ends without a cut, even
    // when a later entry of the same name is enabled.
    for (const sliceTransformValuesInfo& info : sliceTransformValuesInfoList) {
        if (info.Name != sliceInfoName) continue;
        Debug::log(info.Name, this);
        if (!info.sliceInfoEnabled) return;
        setCustomCutTransformValues(info.cutOverlapBoxSize, info.cutPositionTransform.get(),
                                    info.cutDirectionTransform.get(), info.planeDefiner1.get(),
                                    info.planeDefiner2.get(), info.planeDefiner3.get());
        activateCut();
        return;
    }
}

// Returns the objects whose colliders were in the box, whether they were cut, damaged or left
// alone. A second call before the next cut finds the sent flag up and returns an empty list.
// Destroyed objects are left out, and an object with two colliders in the box appears twice.
std::vector<SceneObject*> sliceSystem::getLastCollidersListDetected() {
    collidersListDetected.clear();
    if (!collidersListSent)
        for (const Ref<engine::Collider>& hit : hits)
            if (hit) collidersListDetected.emplace_back(&hit->sceneObject());
    collidersListSent = true;
    std::vector<SceneObject*> out;
    for (const Ref<SceneObject>& o : collidersListDetected)
        if (o) out.push_back(o.get());
    return out;
}

// Decides what the blade does to one object. With no marker it is damaged and pushed; with an
// enabled marker it is cut, or damaged and pushed if its delay has not passed; with a disabled
// marker it is damaged without a push, or left alone if the marker says so.
void sliceSystem::processObject(SceneObject* obj, engine::Collider* objectCollider,
                                Vector3 slicePosition) {
    if (!obj) return;
    if (useObjectsToIgnoreList && std::find(objectsToIgnoreList.begin(), objectsToIgnoreList.end(),
                                            Ref<SceneObject>(obj)) != objectsToIgnoreList.end())
        return;
    surfaceToSlice* surface = obj->getComponent<surfaceToSlice>();
    // sliceCurrentObject reads the marker from this field, so it has to be set before that call,
    // and it is overwritten for the next object.
    currentSurfaceToSlice = surface;
    if (showDebugPrint) Debug::log("processing object " + obj->name(), this);

    sliceSystemUtils::sliceHitSettings hit;
    hit.activateDamageOnSlice = activateDamageOnSlice;
    hit.damageAmountToApplyOnSlice = damageAmountToApplyOnSlice;
    hit.ignoreShieldOnDamage = ignoreShieldOnDamage;
    hit.canActivateReactionSystemTemporally = canActivateReactionSystemTemporally;
    hit.damageReactionID = damageReactionID;
    hit.damageTypeID = damageTypeID;
    hit.applyForcesOnObjectsDetected = applyForcesOnObjectsDetected;
    hit.addForceMultiplier = addForceMultiplier;
    hit.applyImpactForceToVehicles = applyImpactForceToVehicles;
    hit.impactForceToVehiclesMultiplier = impactForceToVehiclesMultiplier;
    hit.checkObjectLayerAndTagToApplyForces = checkObjectLayerAndTagToApplyForces;
    hit.targetToApplyForceLayer = targetToApplyForceLayer;
    hit.tagetToApplyForceTagList = tagetToApplyForceTagList;
    hit.forceMode = forceMode;
    SceneObject* owner = playerGameObject ? playerGameObject.get() : &sceneObject();

    if (!surface) {
        if (showDebugPrint) Debug::log("Surface to slice not found on " + obj->name(), this);
        sliceSystemUtils::damageAndPushObject(&sceneObject(), owner, obj, true, hit,
                                              currentCutPosition, currentCutForward,
                                              currentCutDirection);
        return;
    }
    const bool canSlice = surface->sliceCanBeActivated(minDelayToSliceSameObject);
    if (showDebugPrint)
        Debug::log(std::string("Surface cut enabled state ") +
                       (surface->cutSurfaceEnabled ? "True" : "False") + " can activate slice " +
                       (canSlice ? "True" : "False"),
                   this);
    if (surface->cutSurfaceEnabled && canSlice) {
        sliceCurrentObject(obj, objectCollider, slicePosition);
        // Raised once the object is handed over, even if the plane then misses its mesh and no
        // pieces come out.
        objectsDetectedOnLastSlice = true;
        return;
    }
    if (!surface->cutSurfaceEnabled && surface->ignoreRegularDamageIfCutSurfaceNotEnabled) return;
    // The push argument is the marker's enabled state: an object cut too recently is still pushed,
    // one with cutting switched off is only damaged.
    sliceSystemUtils::damageAndPushObject(&sceneObject(), owner, obj, surface->cutSurfaceEnabled,
                                          hit, currentCutPosition, currentCutForward,
                                          currentCutDirection);
}

void sliceSystem::sliceCurrentObject(SceneObject* obj, engine::Collider* objectCollider,
                                     Vector3 slicePosition) {
    surfaceToSlice* surface = currentSurfaceToSlice.get();
    if (!surface || !obj) return;
    if (showDebugPrint)
        Debug::log(std::string("CHECKING IF OBJECT IS CHARACTER ") +
                       (surface->objectIsCharacter ? "True" : "False"),
                   this);
    // Characters are not cut by the general mesh path below. A living one goes to processCharacter
    // and comes back later as a dead one; a dead one is cut by its simpleSliceSystem, if the
    // marker has one.
    if (surface->objectIsCharacter) {
        SceneObject* character = applyDamage::getCharacter(obj);
        // A part that belongs to no character counts as dead, so it is cut at once.
        const bool dead = !character || applyDamage::checkIfDead(character);
        if (!dead) {
            if (showDebugPrint)
                Debug::log("CONFIRMED " + obj->name() +
                               " can be sliced and is not dead, PROCESSING CHARACTER",
                           this);
            processCharacter(character);
            return;
        }
        if (showDebugPrint)
            Debug::log("SLICING " + obj->name() + " is character True is dead True", this);
        // The speed is read before the cut, while the body part still has its own body; without a
        // body it is zero.
        const auto* body = obj->getComponent<engine::Rigidbody>();
        const Vector3 lastSpeed = body ? body->velocity() : Vector3();
        if (simpleSliceSystem* data = surface->getMainSimpleSliceSystem())
            data->activateSlice(objectCollider, planeNormal(), planePosition(), slicePosition,
                                updateLastObjectSpeed, lastSpeed);
        surface->checkEventOnCut();
        if (currentSliceActivatedExternally || !ignoreTimeBulletOnRegularSlice)
            surface->checkTimeBulletOnCut();
        return;
    }
    Material* material = surface->getCrossSectionMaterial();
    if (!material) material = defaultSliceMaterial.get();
    bool sliced = false;
    SceneObject* piece1 = nullptr;
    SceneObject* piece2 = nullptr;
    sliceSystemUtils::sliceObject(planePosition(), obj, planeNormal(), material, sliced, piece1,
                                  piece2);
    // No pieces means the object stays whole, with no events and no forces.
    if (!sliced || !piece1 || !piece2) return;
    sliceSystemUtils::slicedPiecesSettings pieces;
    pieces.forceToApplyToCutPart = forceToApplyToCutPart;
    pieces.forceMode = forceMode;
    pieces.forceRadius = forceRadius;
    pieces.forceUp = forceUp;
    pieces.activateRigidbodiesOnNewObjects = activateRigidbodiesOnNewObjects;
    pieces.updateLastObjectSpeed = updateLastObjectSpeed;
    sliceSystemUtils::setUpSlicedPieces(*surface, *obj, *piece1, *piece2, planePosition(), pieces);
}

// One character task runs at a time: when several body parts of a living character are in the box,
// each call stops the task of the one before, so the character is not processed once per part.
void sliceSystem::processCharacter(SceneObject* currentCharacter) {
    if (!currentCharacter) return;
    stopTask(characterCoroutine);
    characterCoroutine = startTask(characterTask(Ref<SceneObject>(currentCharacter)));
}

engine::Task sliceSystem::characterTask(Ref<SceneObject> character) {
    applyDamage::pushCharacterWithoutForceAndPauseGetUp(character.get());
    // The ragdoll's colliders are in place only at the end of the frame.
    co_await engine::waitForEndOfFrame();
    // The character may have been destroyed while the task waited, so the reference is tested
    // again before use.
    if (!character) co_return;
    // The box is queried anew because the first query saw the colliders from before the ragdoll.
    const std::vector<engine::Collider*> found = engine::Physics::overlapBox(
        currentCutPosition, currentCutOverlapBoxSize, currentCutRotation, targetToDamageLayer);
    if (showDebugPrint) {
        Debug::log("activating ragdoll on " + character->name(), this);
        Debug::log("", this);
    }
    engine::Collider* nearest = nullptr;
    // Also the search limit: a collider whose transform is 1000 units or more from the cut is not
    // picked. The distance is to the transform's position, not to the collider's surface.
    float nearestDistance = 1000;
    for (engine::Collider* c : found) {
        const bool known =
            std::find(hits.begin(), hits.end(), Ref<engine::Collider>(c)) != hits.end();
        if (showDebugPrint)
            Debug::log("checking " + c->sceneObject().name() +
                           (known ? " already on temporal hist list" : " body part when killing"),
                       this);
        // Colliders of the first query are skipped, since activateCut has already dealt with them;
        // what remains are those that the ragdoll brought in.
        if (known || !applyDamage::isCharacter(&c->sceneObject())) continue;
        const float d = (c->transform().position() - currentCutPosition).magnitude();
        if (d < nearestDistance) {
            nearestDistance = d;
            nearest = c;
        }
    }
    // With no new body part in the box the character stays ragdolled and is not killed here.
    if (!nearest) co_return;
    // The kill must come before processObject: sliceCurrentObject then finds a dead character and
    // cuts the part, where a living one would start this task all over again.
    applyDamage::killCharacter(character.get());
    processObject(&nearest->sceneObject(), nearest, currentCutPosition);
}
