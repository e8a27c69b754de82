/*
 * Turns a blade's trigger contacts into cuts, damage or pushes while the blade is armed. A contact
 * on a target layer first stores the blade's pose, then processObject looks for a surface marker
 * and chooses between a cut and plain damage. Ordinary objects are split at once; a living
 * character goes to a task that pushes it, waits, kills it and sends the colliders found back
 * through processObject, where the dead branch cuts. These steps share the stored pose, the
 * current surface and the list of fresh pieces, which disarming clears.
 */
#include "src/combat/melee/slicing/sliceObject.h"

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
// The blade stays armed this long after a contact, before `disableTimeAfterCollision`.
constexpr float kDisarmDelay = 0.5f;
}  // namespace

// The table is built on the first call from a copy of the base table, so the base's messages stay
// available beside these three. Being static, it outlives the returned pointer's use.
const engine::MessageTable* sliceObject::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setSliceActiveState", &sliceObject::setSliceActiveState)
            .add("disableSliceActiveWithDelay", &sliceObject::disableSliceActiveWithDelay)
            .add("stopDisableSliceActiveWithDelay", &sliceObject::stopDisableSliceActiveWithDelay);
    return &table;
}

void sliceObject::onTriggerEnter(engine::Collider& other) {
    if (!sliceActive) return;
    SceneObject& obj = other.sceneObject();
    if (targetToDamageLayer.contains(obj.layer())) {
        setCurrentCutTransformValues();
        processObject(&obj, &other, currentCutPosition);
    }
    // This sits outside the layer test, so touching any collider starts the countdown. The blade
    // stays armed until it ends, and each further contact restarts it.
    if (disableSliceAfterFirstCutEnabled) disableSliceActiveWithDelay();
}

// Keeps a copy of the pose because characterTask reads it after a wait, when the blade may have
// moved on. A transform that is not set leaves its earlier values in place.
void sliceObject::setCurrentCutTransformValues() {
    Transform* position =
        cutPositionTransform ? cutPositionTransform.get() : cutDirectionTransform.get();
    if (position) {
        currentCutPosition = position->position();
        currentCutRotation = position->rotation();
        currentCutUp = position->up();
        currentCutForward = position->forward();
    }
    if (cutDirectionTransform) currentCutDirection = cutDirectionTransform->right();
    if (planeDefiner1) currentPlaneDefiner1 = planeDefiner1->position();
    if (planeDefiner2) currentPlaneDefiner2 = planeDefiner2->position();
    if (planeDefiner3) currentPlaneDefiner3 = planeDefiner3->position();
    currentCutOverlapBoxSize = cutOverlapBoxSize;
}

// The centroid of the three stored points: heights of 0, 1 and 2 give a plane position at height
// 1.
Vector3 sliceObject::planePosition() const {
    return (currentPlaneDefiner1 + currentPlaneDefiner2 + currentPlaneDefiner3) / 3.0f;
}

// The order of the points decides which way the normal faces; swapping the second and third flips
// it. The result is not unit length: perpendicular edges of 2 and 3 give a length of 6.
Vector3 sliceObject::planeNormal() const {
    return Vector3::cross(currentPlaneDefiner2 - currentPlaneDefiner1,
                          currentPlaneDefiner3 - currentPlaneDefiner1);
}

void sliceObject::processObject(SceneObject* obj, engine::Collider* objectCollider,
                                Vector3 slicePosition) {
    if (!obj) return;
    // The list holds pieces made since the blade was last disarmed, so a swing that cuts
    // repeatedly does not cut its own pieces again unless ignoreObjectsAlreadySlice is set.
    if (cutMultipleTimesActive && !ignoreObjectsAlreadySlice &&
        std::find(objectsDetected.begin(), objectsDetected.end(), Ref<SceneObject>(obj)) !=
            objectsDetected.end())
        return;
    // With a wait of 0.5 and a last slice at time 10, a contact at 10.25 is dropped and one at
    // 10.5 passes. Only completed cuts move lastTimeSlice, so plain damage does not start the
    // wait.
    if (minWaitTimeToActivateSlice > 0 &&
        engine::Time::time() < lastTimeSlice + minWaitTimeToActivateSlice)
        return;
    if (showDebugPrint) Debug::log("processing object " + obj->name(), this);
    surfaceToSlice* surface = obj->getComponent<surfaceToSlice>();
    if (!surface) surface = sliceSystemUtils::getSurfaceToSlice(obj);
    // sliceCurrentObject reads the surface from this field instead of taking a parameter, so it
    // must be set before that call, even when the result is null.
    currentSurfaceToSlice = surface;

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
    SceneObject* blade = &sceneObject();

    if (!surface) {
        if (showDebugPrint) Debug::log("Surface to slice not found on " + obj->name(), this);
        // An object without a marker can't be cut, but it still takes the damage and push settings
        // gathered above.
        sliceSystemUtils::damageAndPushObject(blade, blade, obj, true, hit, slicePosition,
                                              currentCutForward, currentCutDirection);
        return;
    }
    const bool canSlice = surface->sliceCanBeActivated(minDelayToSliceSameObject);
    if (showDebugPrint)
        Debug::log(std::string("Surface cut enabled state ") +
                       (surface->cutSurfaceEnabled ? "True" : "False") + " can activate slice " +
                       (canSlice ? "True" : "False"),
                   this);
    if (surface->cutSurfaceEnabled && canSlice) {
        // The surface's own material takes precedence; the blade's default fills in when it has
        // none.
        Material* material = surface->getCrossSectionMaterial();
        if (!material) material = defaultSliceMaterial.get();
        sliceCurrentObject(obj, objectCollider, material, slicePosition);
        return;
    }
    if (!surface->cutSurfaceEnabled && surface->ignoreRegularDamageIfCutSurfaceNotEnabled) return;
    // Reached by a disabled surface that still accepts regular damage, and by an enabled one that
    // refused this slice, for which the delay is passed to sliceCanBeActivated.
    sliceSystemUtils::damageAndPushObject(blade, blade, obj, surface->cutSurfaceEnabled, hit,
                                          slicePosition, currentCutForward, currentCutDirection);
}

void sliceObject::sliceCurrentObject(SceneObject* obj, engine::Collider* objectCollider,
                                     Material* crossSectionMaterial, Vector3 slicePosition) {
    surfaceToSlice* surface = currentSurfaceToSlice.get();
    if (!surface || !obj) return;
    if (surface->objectIsCharacter) {
        SceneObject* character = applyDamage::getCharacter(obj);
        // A part with no character behind it counts as dead, so it is cut straight away instead of
        // going through the kill task.
        const bool dead = !character || applyDamage::checkIfDead(character);
        if (!dead) {
            // lastTimeSlice is left alone here, so the minimum wait can't block the second pass
            // that the task makes once the character is dead.
            processCharacter(character);
            return;
        }
        if (showDebugPrint)
            Debug::log("SLICING " + obj->name() + " is character True is dead" +
                           (dead ? " True" : " False"),
                       this);
        // The speed is read before the cut and handed on with it; a part without a rigid body
        // passes zero.
        const auto* body = obj->getComponent<engine::Rigidbody>();
        const Vector3 lastSpeed = body ? body->velocity() : Vector3();
        if (simpleSliceSystem* data = surface->getMainSimpleSliceSystem())
            data->activateSlice(objectCollider, planeNormal(), planePosition(), slicePosition,
                                updateLastObjectSpeed, lastSpeed);
        surface->checkEventOnCut();
        if (!ignoreTimeBulletOnRegularSlice) surface->checkTimeBulletOnCut();
        lastTimeSlice = engine::Time::time();
        return;
    }
    bool sliced = false;
    SceneObject* piece1 = nullptr;
    SceneObject* piece2 = nullptr;
    // The plane comes from the blade's own position and the stored up direction; slicePosition and
    // the three plane points serve only the character branch.
    sliceSystemUtils::sliceObject(transform().position(), obj, currentCutUp, crossSectionMaterial,
                                  sliced, piece1, piece2);
    // A cut that yields no two pieces ends here without touching lastTimeSlice, so the next
    // contact may try again at once.
    if (!sliced || !piece1 || !piece2) return;
    sliceSystemUtils::slicedPiecesSettings pieces;
    pieces.forceToApplyToCutPart = forceToApplyToCutPart;
    pieces.forceMode = forceMode;
    pieces.forceRadius = forceRadius;
    pieces.forceUp = forceUp;
    pieces.activateRigidbodiesOnNewObjects = activateRigidbodiesOnNewObjects;
    pieces.updateLastObjectSpeed = updateLastObjectSpeed;
    sliceSystemUtils::setUpSlicedPieces(*surface, *obj, *piece1, *piece2, transform().position(),
                                        pieces);
    if (cutMultipleTimesActive) {
        objectsDetected.emplace_back(piece1);
        objectsDetected.emplace_back(piece2);
    }
    if (showDebugPrint) Debug::log("cut " + obj->name() + " in two", this);
    lastTimeSlice = engine::Time::time();
}

void sliceObject::processCharacter(SceneObject* currentCharacter) {
    if (!currentCharacter) return;
    // There is one task slot: a new living character replaces a task still waiting for its end of
    // frame.
    stopTask(characterCoroutine);
    characterCoroutine = startTask(characterTask(Ref<SceneObject>(currentCharacter)));
}

engine::Task sliceObject::characterTask(Ref<SceneObject> character) {
    // The push comes before the wait so that the overlap query below finds the ragdoll's colliders
    // and not just the standing character's.
    applyDamage::pushCharacterWithoutForceAndPauseGetUp(character.get());
    // The ragdoll's colliders are in place only at the end of the frame.
    co_await engine::waitForEndOfFrame();
    // The character may have been destroyed during the wait, so the reference is tested again
    // before use.
    if (!character) co_return;
    const std::vector<engine::Collider*> found = engine::Physics::overlapBox(
        currentCutPosition, currentCutOverlapBoxSize, currentCutRotation, targetToDamageLayer);
    if (showDebugPrint) Debug::log("activating ragdoll on " + character->name(), this);
    for (engine::Collider* c : found) {
        if (!c) continue;
        if (showDebugPrint) Debug::log("checking " + c->sceneObject().name(), this);
        // Taken before the kill and the cut, which can change the object's state; the answer then
        // decides whether the loop ends.
        const bool partOfCharacter = applyDamage::isCharacter(&c->sceneObject());
        // The kill must precede processObject: a character still alive there would be sent back to
        // processCharacter, which stops this very task.
        applyDamage::killCharacter(character.get());
        if (showDebugPrint) Debug::log(c->sceneObject().name() + " body part when killing", this);
        processObject(&c->sceneObject(), c, currentCutPosition);
        // One body part per contact is enough. Colliders that belong to no character are processed
        // and the search goes on.
        if (partOfCharacter) break;
    }
}

void sliceObject::setSliceActiveState(bool state) {
    // Cancelling first keeps a countdown left from the previous swing from disarming a blade that
    // has just been armed again.
    stopDisableSliceActiveWithDelay();
    sliceActive = state;
    if (state) {
        // While armed, the blade swaps its main collider for the trigger, which is what delivers
        // contacts to onTriggerEnter.
        if (mainCollider) mainCollider->setEnabled(false);
        if (triggerCollider) triggerCollider->setEnabled(true);
    } else {
        cleanUp();
    }
}

// Restarts the countdown instead of adding a second one, so the delay is measured from the latest
// call.
void sliceObject::disableSliceActiveWithDelay() {
    stopDisableSliceActiveWithDelay();
    disableSliceCoroutine = startTask(disableSliceTask());
}

void sliceObject::stopDisableSliceActiveWithDelay() {
    stopTask(disableSliceCoroutine);
}

engine::Task sliceObject::disableSliceTask() {
    co_await engine::waitForSeconds(kDisarmDelay);
    // The two waits add up: a disableTimeAfterCollision of 1 disarms the blade 1.5 seconds after
    // the countdown starts.
    co_await engine::waitForSeconds(disableTimeAfterCollision);
    if (mainCollider) mainCollider->setEnabled(true);
    sliceActive = false;
    cleanUp();
}

// Used by both ways of disarming. Emptying the list lets the next swing cut pieces made by this
// one.
void sliceObject::cleanUp() {
    if (triggerCollider) triggerCollider->setEnabled(false);
    objectsDetected.clear();
}
