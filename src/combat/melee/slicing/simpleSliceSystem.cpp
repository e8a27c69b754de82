/*
 * Holds what a cut on a character needs and passes the cut itself to sliceSystemUtils, adding
 * particles at the contact. The model defaults to the component's own object; initializeSlice
 * fills that in once, and the methods that may run before it repeat the fallback. The severables
 * list is rebuilt either from the model's rigid bodies or from a ragdoll builder's bones, and
 * tagging works on whichever was gathered last. Neither identifier setter replaces an existing
 * value, and destroying pieces by identifier relies on that value.
 */
#include "src/combat/melee/slicing/simpleSliceSystem.h"

#include <cstring>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/body/genericRagdollBuilder.h"
#include "src/combat/melee/slicing/cutRecord.h"
#include "src/combat/melee/slicing/sliceSystemUtils.h"
#include "src/combat/melee/slicing/surfaceToSlice.h"
#include "src/core/pooling/QRN_PoolingSystem.h"

void simpleSliceSystem::awake() {
    if (sliceEnabled) initializeSlice();
}

// The body runs once, however many of awake, enabling and the hackable set-up reach it; a model
// assigned beforehand is kept.
void simpleSliceSystem::initializeSlice() {
    if (sliceInitialized) return;
    sliceInitialized = true;
    if (!objectToSlice) objectToSlice = &sceneObject();
}

void simpleSliceSystem::activateSlice(engine::Collider* objectCollider,
                                      Vector3 newNormalInWorldSpaceValue,
                                      Vector3 positionInWorldSpace, Vector3 slicePosition,
                                      bool updateLastObjectSpeed, Vector3 lastSpeed) {
    if (!sliceEnabled) return;
    SceneObject* model = objectToSlice ? objectToSlice.get() : &sceneObject();
    // With a collider, the cut point is the plane position brought onto that collider's bounds;
    // without one, the contact position serves directly.
    const Vector3 point =
        objectCollider ? objectCollider->closestPointOnBounds(positionInWorldSpace) : slicePosition;
    // A missing marker is allowed: the cut goes ahead, with no cut record and no particles.
    surfaceToSlice* marker = mainSurfaceToSlice.get();
    sliceSystemUtils::sliceCharacter(model, point, newNormalInWorldSpaceValue,
                                     updateLastObjectSpeed, lastSpeed,
                                     marker ? marker->cutsRecord.get() : nullptr);
    if (surfaceToSlice* surface = mainSurfaceToSlice.get())
        if (surface->useParticlesOnSlice && surface->particlesOnSlicePrefab)
            QRN_PoolingSystem::Spawn(surface->particlesOnSlicePrefab.get(), slicePosition,
                                     Quaternion::lookRotation(newNormalInWorldSpaceValue));
    if (showDebugPrint) engine::Debug::log("Activate Slice on Character " + model->name(), this);
}

void simpleSliceSystem::initializeValuesOnHackableComponent() {
    sliceSystemUtils::initializeValuesOnHackableComponent(&sceneObject(), this);
    initializeSlice();
}

void simpleSliceSystem::setSliceEnabledState(bool state) {
    sliceEnabled = state;
    if (state) initializeSlice();
}

void simpleSliceSystem::setRandomString(const std::string& newValue) {
    if (randomString.empty()) randomString = newValue;
}

void simpleSliceSystem::setRandomString() {
    if (!setCustomIDOnSliceSpieces || !randomString.empty()) return;
    const int count = engine::Random::range(10, 20);
    const int glyphCount = static_cast<int>(std::strlen(glyphs));
    // The 26 letters and 10 digits make 36 glyphs, so the index runs from 0 to 35; the upper bound
    // is excluded.
    for (int i = 0; i < count; ++i) randomString += glyphs[engine::Random::range(0, glyphCount)];
}

void simpleSliceSystem::destroyAllSlicedPiecesByRandomString() {
    if (setCustomIDOnSliceSpieces && !randomString.empty())
        sliceSystemUtils::destroyAllSlicedPiecesByRandomString(randomString, &sceneObject());
}

void simpleSliceSystem::setDestructionPending(bool state) {
    sliceSystemUtils::setDestructionPending(&sceneObject(), state);
}

void simpleSliceSystem::searchBodyParts() {
    severables.clear();
    SceneObject* model = objectToSlice ? objectToSlice.get() : &sceneObject();
    for (engine::Rigidbody* body : model->getComponentsInChildren<engine::Rigidbody>(true)) {
        SceneObject& part = body->sceneObject();
        // The model's own body is skipped so that the whole character is not listed as one of its
        // parts.
        if (&part == model) continue;
        for (engine::Collider* collider : part.getComponents<engine::Collider>())
            if (!collider->isTrigger()) {
                severables.emplace_back(&part.transform());
                // One solid collider is enough: a part with three of them is still listed once.
                break;
            }
    }
}

void simpleSliceSystem::setTagOnBodyParts(const std::string& newTag) {
    for (const Ref<Transform>& part : severables)
        if (part) part->sceneObject().setTag(newTag);
}

// A null object or one without a builder leaves the current list untouched; otherwise the list is
// replaced, leaving out bones that have no anchor.
void simpleSliceSystem::setNewSeverablesList(SceneObject* newObject) {
    if (!newObject) return;
    auto* builder = newObject->getComponent<genericRagdollBuilder>();
    if (!builder) return;
    severables.clear();
    for (const genericRagdollBuilder::BoneInfo& bone : builder->bones)
        if (bone.anchor) severables.push_back(bone.anchor);
}
