/*
 * Turns a projectile contact into a cut, a shatter, or damage with a push. A contact enters at
 * checkObjectDetected and goes to processObject, which picks the outcome from the object's
 * surfaceToSlice; cutObject then splits the object, shatters it or starts cutCharacter for a
 * living character. cutCharacter kills its victim and feeds the nearest character collider back
 * into processObject, where the body now counts as dead. objectsDetected and currentNumberOfCuts
 * remember what the current flight has done, so they must be emptied before the projectile is
 * reused.
 */
#include "src/combat/projectiles/plasmaCutterProjectile.h"

#include <algorithm>
#include <limits>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collider.h"
#include "engine/physics/meshCollider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/meshFilter.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/melee/slicing/simpleSliceSystem.h"
#include "src/combat/melee/slicing/sliceSystemUtils.h"
#include "src/combat/melee/slicing/surfaceToSlice.h"
#include "src/core/audio/AudioPlayer.h"

namespace {
// A mask holds one bit per layer number: layer 8 is tested as 1 << 8 = 256.
bool onLayer(const SceneObject& o, LayerMask mask) {
    return (mask.value & (1 << o.layer())) != 0;
}
bool contains(const std::vector<Ref<SceneObject>>& list, const SceneObject* object) {
    return std::any_of(list.begin(), list.end(),
                       [&](const Ref<SceneObject>& r) { return r.get() == object; });
}
}  // namespace

Transform& plasmaCutterProjectile::cutTransform() {
    return cutPositionTransform ? *cutPositionTransform : transform();
}
Transform& plasmaCutterProjectile::directionTransform() {
    return cutDirectionTransform ? *cutDirectionTransform : transform();
}

void plasmaCutterProjectile::resetProjectile() {
    // The base state is cleared first, then the cutter's own. Leftover cuts would shorten the next
    // flight, and leftover entries in objectsDetected would make it pass through objects it has
    // not touched yet.
    projectileSystem::resetProjectile();
    currentNumberOfCuts = 0;
    objectsDetected.clear();
}

void plasmaCutterProjectile::checkObjectDetected(Collider* col) {
    if (!canActivateEffect(col)) return;
    // Re-armed for each accepted contact, because shatterObject refuses to run while this flag is
    // set.
    objectShattered = false;
    if (currentProjectileInfo.impactAudioElement.clip)
        Trelvik::Audio::AudioPlayer::PlayOneShot(&currentProjectileInfo.impactAudioElement,
                                                 &sceneObject(), 1);
    objectToDamage = &col->sceneObject();
    processObject(objectToDamage.get(), col, cutTransform().position());
    // Returning here leaves the projectile unspent, so it flies on. With useCutLimit on and
    // cutLimit 3, the counts 1 and 2 pass this test and the third cut ends the flight.
    if (cutMultipleTimesActive && currentNumberOfCuts < cutLimit) return;
    // These states come before destroyProjectile because a pooled projectile is reset in there.
    // Set afterwards, they would mark the next shot as already used and paused.
    projectileUsed = true;
    setKinematicState(true);
    projectilePaused = true;
    destroyProjectile();
}

void plasmaCutterProjectile::processObject(SceneObject* object, Collider* col,
                                           Vector3 slicePosition) {
    if (!object) return;
    // In a flight with several cuts, the remembered objects, including the halves of an earlier
    // cut, are passed over so that they are not cut or damaged again.
    if (cutMultipleTimesActive && contains(objectsDetected, object)) return;
    surfaceToSlice* surface = object->getComponent<surfaceToSlice>();
    if (!surface) surface = sliceSystemUtils::getSurfaceToSlice(object);
    currentSurfaceToSlice = surface;
    bool push = true;
    if (surface) {
        if (surface->cutSurfaceEnabled) {
            // A surface that refuses because of the minimum delay falls through to the ordinary
            // damage and push below.
            if (surface->sliceCanBeActivated(minDelayToSliceSameObject)) {
                Material* material = surface->crossSectionMaterial
                                         ? surface->crossSectionMaterial.get()
                                         : defaultSliceMaterial.get();
                cutObject(object, col, *surface, material, slicePosition);
                return;
            }
        } else {
            // A surface with cutting switched off either swallows the hit completely or, without
            // this option, takes damage but no push.
            if (surface->ignoreRegularDamageIfCutSurfaceNotEnabled) return;
            push = false;
        }
    }
    if (activateDamageOnSlice) {
        // A target that is already dead is reported at its own position, a living one at the point
        // of the cut.
        const Vector3 position =
            applyDamage::checkIfDead(object) ? object->transform().position() : slicePosition;
        applyDamage::checkCanBeDamaged(
            &sceneObject(), object, damageAmountToApplyOnSlice, -cutTransform().forward(), position,
            currentProjectileInfo.owner.get(), true, true, ignoreShieldOnDamage, false, true,
            canActivateReactionSystemTemporally, damageReactionID, damageTypeID);
    }
    if (!push || !applyForcesOnObjectsDetected) return;
    // Layer and tag must both match. An empty tag list matches nothing, so with this check on no
    // object is pushed until a tag is listed.
    if (checkObjectLayerAndTagToApplyForces &&
        (!onLayer(*object, targetToApplyForceLayer) ||
         std::find(tagetToApplyForceTagList.begin(), tagetToApplyForceTagList.end(),
                   object->tag()) == tagetToApplyForceTagList.end()))
        return;
    Rigidbody* body = nullptr;
    float factor = 1;
    if (applyImpactForceToVehicles) {
        body = applyDamage::applyForce(object);
        if (applyDamage::isVehicle(object)) factor = impactForceToVehiclesMultiplier;
    } else if (applyDamage::canApplyForce(object)) {
        body = object->getComponent<Rigidbody>();
    }
    // The force grows with the mass, so in the default Force mode the resulting acceleration does
    // not depend on it: with a multiplier of 50, bodies of mass 2 and 80 get forces of 100 and
    // 4000 and both accelerate by 50 (factor 1).
    if (body)
        body->addForce(directionTransform().forward() * addForceMultiplier * body->mass() * factor,
                       forceMode);
}

void plasmaCutterProjectile::cutObject(SceneObject* object, Collider* col, surfaceToSlice& surface,
                                       Material* material, Vector3 slicePosition) {
    // Counted before the outcome is known, so an attempt that slices nothing uses up a cut as
    // well.
    if (useCutLimit) currentNumberOfCuts++;
    if (surface.objectIsCharacter) {
        SceneObject* character = applyDamage::getCharacterOrVehicle(object);
        if (character && !applyDamage::checkIfDead(character)) {
            // A living character leaves here before the cut events below; they run when
            // cutCharacter sends the killed body back through this method.
            startTask(cutCharacter(character));
            return;
        }
        // A dead body is cut by its own slicer, along the cutter's plane.
        if (simpleSliceSystem* slicer = surface.getMainSimpleSliceSystem()) {
            const Rigidbody* body = object->getComponent<Rigidbody>();
            slicer->activateSlice(col, directionTransform().up(), transform().position(),
                                  slicePosition, updateLastObjectSpeed,
                                  body ? body->velocity() : Vector3::zero());
        }
        surface.checkEventOnCut();
        surface.checkTimeBulletOnCut();
        return;
    }
    // Shattering replaces the plane cut. It returns before the cut events and the custom force of
    // the surface are looked at.
    if (shatterObjectActive) {
        shatterObject(object, material);
        return;
    }
    SceneObject* first = nullptr;
    SceneObject* second = nullptr;
    bool sliced = false;
    // The plane passes through the projectile's own position, with the up axis of the direction
    // transform as its normal. Turning that transform therefore tilts the cut.
    sliceSystemUtils::sliceObject(transform().position(), object, directionTransform().up(),
                                  material, sliced, first, second);
    if (!sliced) {
        // Nothing was cut: the object stays whole, and nothing more happens to it in this
        // flight (its next contacts would otherwise fall through to damage).
        if (cutMultipleTimesActive) objectsDetected.push_back(object);
        return;
    }
    surface.checkEventOnCut();
    surface.checkTimeBulletOnCut();
    const float force =
        surface.useCustomForceAmount ? surface.customForceAmount : forceToApplyToCutPart;
    // Remembered from the whole object, so that halves of something that could move can move too,
    // even when both options for adding bodies are off.
    const bool hadBody = object->getComponent<Rigidbody>() != nullptr;
    for (SceneObject* piece : {first, second}) {
        if (!piece) continue;
        // The halves take over the parent and the pose of the original, so they appear exactly
        // where it stood.
        piece->transform().setParent(object->transform().parent());
        piece->transform().setPosition(object->transform().position());
        piece->transform().setRotation(object->transform().rotation());
        // The half receives the settings of the original surface before its delayed removal is
        // checked on the next line.
        surface.copySurfaceInfo(piece->addComponent<surfaceToSlice>());
        if (auto* s = piece->getComponent<surfaceToSlice>()) s->checkDestroySlicedPartsAfterDelay();
        if (hadBody || activateRigidbodiesOnNewObjects || addRigidbodyToBothSlicedObjects) {
            auto& body = piece->addComponent<Rigidbody>();
            body.addExplosionForce(force, transform().position(), 10, 1, forceMode);
        }
        if (surface.useBoxCollider) piece->addComponent<engine::BoxCollider>();
        if (surface.setNewLayerOnCut)
            piece->setLayer(engine::LayerMask::nameToLayer(surface.newLayerOnCut));
        if (surface.setNewTagOnCut) piece->setTag(surface.newTagOnCut);
        // Keeps the rest of this flight from cutting the fresh halves, which lie right in its
        // path.
        if (cutMultipleTimesActive) objectsDetected.push_back(piece);
    }
    (void)col;
    // The original is switched off rather than destroyed, and this comes last because its pose,
    // parent and components are read in the loop above.
    object->setActive(false);
}

void plasmaCutterProjectile::shatterObject(SceneObject* object, Material* material) {
    if (objectShattered) return;
    objectShattered = true;
    // Detached first, so the object no longer moves with its former parent or depends on it while
    // it is being broken up.
    object->transform().setParent(nullptr);
    objectsToShatter = {object};
    // Each pass breaks the results of the one before: if every piece gives 4 shards, two passes
    // leave 16. With a shatterAmount of 0 the object stays whole.
    for (int pass = 0; pass < shatterAmount; ++pass) {
        std::vector<Ref<SceneObject>> next;
        for (const Ref<SceneObject>& ref : objectsToShatter) {
            SceneObject* current = ref.get();
            if (!current) continue;
            // Without shards the object stays whole and is kept for the next pass.
            std::vector<SceneObject*> shards = sliceSystemUtils::shatterObject(
                current, current->transform().position(), material, false);
            // An unbreakable piece goes into the next list unchanged, still active.
            if (shards.empty()) {
                next.push_back(ref);
                continue;
            }
            current->setActive(false);
            for (SceneObject* shard : shards) {
                // A hull of its own, so that the shard lands instead of falling through.
                if (auto* filter = shard->getComponent<engine::MeshFilter>())
                    if (const engine::Mesh* mesh = filter->sharedMesh()) {
                        auto& hull = shard->addComponent<engine::MeshCollider>();
                        hull.setConvex(true);
                        hull.setMesh(mesh->vertices(), mesh->triangles());
                    }
                auto& body = shard->addComponent<Rigidbody>();
                if (applyForceOnShatter)
                    body.addExplosionForce(forceToApplyToCutPart, current->transform().position(),
                                           10, 1, forceMode);
                // With a surface of its own, a shard can be found and cut by a later hit, and
                // shows the same material on its cut faces.
                if (addSliceComponentToPieces)
                    shard->addComponent<surfaceToSlice>().crossSectionMaterial = material;
                next.push_back(shard);
            }
        }
        // Replaced after the inner loop, which is still iterating over the old list while the new
        // one grows.
        objectsToShatter = next;
    }
}

engine::Task plasmaCutterProjectile::cutCharacter(Ref<SceneObject> character) {
    if (SceneObject* c = character.get()) applyDamage::pushCharacterWithoutForceAndPauseGetUp(c);
    Transform& box = cutTransform();
    const Vector3 centre = box.position();
    Collider* nearest = nullptr;
    // Also the upper limit of the search: a collider 1000 units away or farther is not taken.
    float nearestDistance = 1000;
    for (Collider* found :
         engine::Physics::overlapBox(centre, cutOverlapBoxSize, directionTransform().rotation(),
                                     currentProjectileInfo.targetToDamageLayer.value)) {
        if (!applyDamage::isCharacter(&found->sceneObject())) continue;
        const float d = Vector3::distance(found->transform().position(), centre);
        if (d < nearestDistance) nearestDistance = d, nearest = found;
    }
    if (nearest) {
        // The kill has to come before processObject. With the character still alive, cutObject
        // would start this task again instead of reaching the body's slicer.
        if (SceneObject* c = character.get()) applyDamage::killCharacter(c);
        processObject(&nearest->sceneObject(), nearest, centre);
    }
    co_await engine::nextFrame();
}

const engine::MessageTable* plasmaCutterProjectile::messageTable() const {
    // Built once, on the first call, and shared by all instances. The names are plain strings, so
    // a renamed method needs its entry checked by hand.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("checkObjectDetected", &plasmaCutterProjectile::checkObjectDetected)
            .add("setShatterObjectActiveState",
                 &plasmaCutterProjectile::setShatterObjectActiveState);
    return &table;
}
