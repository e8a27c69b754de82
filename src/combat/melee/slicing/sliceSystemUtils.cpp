/*
 * Does the cutting work that cutters share: it turns a world-space plane into the mesh's own
 * space, splits the mesh into two new objects, and then gives these their markers, bodies, forces
 * and colliders. sliceObject or cutObjectInOwnSpace makes the pieces and leaves the source alone;
 * setUpSlicedPieces has to follow, and destroys the source as its last step. A second entry,
 * processObjectToSlice, takes a position and axes instead of plane points and runs the whole
 * sequence, with a ragdoll step for living characters. The functions pass their state through
 * arguments and keep none between calls.
 */
#include "src/combat/melee/slicing/sliceSystemUtils.h"

#include <algorithm>
#include <limits>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collider.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/meshCollider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/melee/slicing/cutRecord.h"
#include "src/combat/melee/slicing/simpleSliceSystem.h"
#include "src/combat/melee/slicing/surfaceToSlice.h"

using engine::Debug;

namespace {
// The object's own filter wins over one on a child. The result may therefore sit on another
// transform than the object, which is why callers take the mesh's pose and renderer from the
// filter.
engine::MeshFilter* meshFilterOf(SceneObject& object) {
    if (auto* filter = object.getComponent<engine::MeshFilter>()) return filter;
    return object.getComponentInChildren<engine::MeshFilter>();
}

// One half of a cut: a new object at the source's pose, drawing `mesh`.
SceneObject& makePiece(const std::string& name, const Transform& source, engine::Mesh& mesh,
                       const engine::MeshRenderer* sourceRenderer, Material* crossSectionMaterial) {
    SceneObject& piece = SceneObject::create(name);
    piece.transform().setPosition(source.position());
    piece.transform().setRotation(source.rotation());
    // The world scale goes in as the local scale, which is right as long as the piece has no
    // parent; setUpSlicedPieces attaches a parent only later.
    piece.transform().setLocalScale(source.lossyScale());
    piece.addComponent<engine::MeshFilter>().setSharedMesh(&mesh);
    auto& renderer = piece.addComponent<engine::MeshRenderer>();
    std::vector<Ref<Material>> materials;
    // Only the source's first material is carried over.
    if (sourceRenderer && !sourceRenderer->sharedMaterials().empty())
        materials.push_back(sourceRenderer->sharedMaterials().front());
    if (crossSectionMaterial) {
        // The cross-section material has to land in the second slot. When the source has no
        // material, it fills the first slot as well, so that the order holds.
        if (materials.empty()) materials.emplace_back(crossSectionMaterial);
        materials.emplace_back(crossSectionMaterial);
    }
    renderer.setSharedMaterials(std::move(materials));
    return piece;
}
}  // namespace

// Takes the plane in world space; cutDirection is its normal and need not have length 1. The
// outputs are cleared first, so a caller sees false and two null pointers on every early return:
// no object, no mesh, or a mesh whose data cannot be read.
void sliceSystemUtils::sliceObject(Vector3 slicePosition, SceneObject* objectToSlice,
                                   Vector3 cutDirection, Material* crossSectionMaterial,
                                   bool& objectSliced, SceneObject*& object1,
                                   SceneObject*& object2) {
    objectSliced = false;
    object1 = nullptr;
    object2 = nullptr;
    if (!objectToSlice) return;
    engine::MeshFilter* filter = meshFilterOf(*objectToSlice);
    const engine::Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh || !mesh->isReadable) return;
    // The plane in the mesh's own space: a normal follows the inverse transpose of the
    // transform, which for rotation and scale is the inverse rotation then the scale.
    const Transform& t = filter->transform();
    // The point goes through the full inverse transform, position and scale included, while the
    // direction is only turned and then scaled by hand. With no rotation and scale (2,1,1), the
    // world normal (1,1,0) becomes (2,1,0): the world plane x + y = 0 is 2x + y = 0 in mesh units.
    const Vector3 localPoint = t.inverseTransformPoint(slicePosition);
    const Vector3 scale = t.lossyScale();
    const Vector3 localDirection = t.inverseTransformDirection(cutDirection);
    const Vector3 localNormal(localDirection.x * scale.x, localDirection.y * scale.y,
                              localDirection.z * scale.z);
    objectSliced = cutObjectInOwnSpace(objectToSlice, localPoint, localNormal, crossSectionMaterial,
                                       object1, object2);
}

// Does the actual split, with a plane already given in the mesh's own space. It repeats the checks
// of sliceObject because it can also be called directly. On success the caller owns the next step:
// the source object still exists, and the pieces have no body, collider or marker yet.
bool sliceSystemUtils::cutObjectInOwnSpace(SceneObject* objectToSlice, Vector3 localPoint,
                                           Vector3 localNormal, Material* crossSectionMaterial,
                                           SceneObject*& object1, SceneObject*& object2) {
    object1 = nullptr;
    object2 = nullptr;
    if (!objectToSlice) return false;
    engine::MeshFilter* filter = meshFilterOf(*objectToSlice);
    const engine::Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh || !mesh->isReadable) return false;
    const Transform& t = filter->transform();
    engine::Mesh* above = engine::Mesh::create(mesh->name() + " piece 1");
    engine::Mesh* below = engine::Mesh::create(mesh->name() + " piece 2");
    // The last argument asks for a cut face only when there is a material to draw it with. If the
    // cut fails, both new meshes are destroyed here, since no object has taken them yet.
    if (!cutMesh(*mesh, localPoint, localNormal, *above, *below, crossSectionMaterial != nullptr)) {
        engine::Object::destroy(above);
        engine::Object::destroy(below);
        return false;
    }
    // The renderer comes from the filter's object, which may be a child, so that the pieces get
    // the materials of the mesh that was cut.
    const auto* renderer = filter->sceneObject().getComponent<engine::MeshRenderer>();
    object1 =
        &makePiece(objectToSlice->name() + " piece 1", t, *above, renderer, crossSectionMaterial);
    object2 =
        &makePiece(objectToSlice->name() + " piece 2", t, *below, renderer, crossSectionMaterial);
    // The halves are of the same kind as the whole, so the cutters that took it take them.
    for (SceneObject* piece : {object1, object2}) {
        piece->setLayer(objectToSlice->layer());
        piece->setTag(objectToSlice->tag());
    }
    // The cut is noted in mesh space, so the entry does not depend on where the object stood.
    // Objects without a marker, or whose marker has no record, are cut without a note.
    if (const auto* surface = objectToSlice->getComponent<surfaceToSlice>())
        if (cutRecord* record = surface->cutsRecord.get())
            record->noteObjectCut(*objectToSlice, localPoint, localNormal, *object1, *object2);
    return true;
}

// Finishes the two pieces in a fixed order: events, placing and markers, bodies and forces,
// colliders, layer and tag, and last the end of the cut object. Callers must not use cutObject or
// its marker afterwards.
void sliceSystemUtils::setUpSlicedPieces(surfaceToSlice& surface, SceneObject& cutObject,
                                         SceneObject& piece1, SceneObject& piece2,
                                         Vector3 forcePosition,
                                         const slicedPiecesSettings& settings) {
    // Pieces that are made again skip the events and the time effect, which belong to the first
    // cut.
    if (!settings.madeAgain) {
        surface.checkEventOnCut();
        surface.checkTimeBulletOnCut();
    }
    Transform& cut = cutObject.transform();
    SceneObject* pieces[2] = {&piece1, &piece2};
    for (SceneObject* piece : pieces) {
        // The parent is attached first and the world pose set after it, so the parent's own pose
        // does not shift the piece.
        if (Transform* parent = cut.parent()) piece->transform().setParent(parent, true);
        piece->transform().setPosition(cut.position());
        piece->transform().setRotation(cut.rotation());
        // Each piece gets a marker with the source's settings, so it can be cut again in its turn.
        surfaceToSlice& marker = piece->addComponent<surfaceToSlice>();
        surface.copySurfaceInfo(marker);
        marker.checkDestroySlicedPartsAfterDelay();
    }
    // A force set on the surface replaces the cutter's force; the two are not added.
    const float force =
        surface.useCustomForceAmount ? surface.customForceAmount : settings.forceToApplyToCutPart;
    const engine::Rigidbody* cutBody = cutObject.getComponent<engine::Rigidbody>();
    // Read once, before any piece is given a body, so both pieces start from the same speed.
    const Vector3 lastVelocity = cutBody ? cutBody->velocity() : Vector3();
    auto addBody = [&](SceneObject& piece, bool keepVelocity) {
        auto& body = piece.addComponent<engine::Rigidbody>();
        // Each piece gets half the mass whatever its size: a 10 kg object gives 5 kg and 5 kg even
        // if the cut only takes off a corner. If the source had no body, the new body keeps its
        // default mass.
        if (cutBody) body.setMass(cutBody->mass() * 0.5f);
        if (keepVelocity && settings.updateLastObjectSpeed && lastVelocity.sqrMagnitude() > 0)
            body.setVelocity(lastVelocity);
        // The force spreads from the cut plane's position, so pieces on opposite sides of it are
        // driven apart.
        body.addExplosionForce(force, forcePosition, settings.forceRadius, settings.forceUp,
                               settings.forceMode);
    };
    // An object that had a body was free to move, so both pieces are too. The setting extends this
    // to objects that had none.
    if (cutBody || settings.activateRigidbodiesOnNewObjects) {
        addBody(piece1, true);
        addBody(piece2, true);
    } else {
        // Only the piece farther from where the object stood falls away.
        const Vector3 origin = cut.position();
        // Squared distances are enough for a comparison. For a post 4 units high with its origin
        // at the foot, cut at height 1, the centres are at 0.5 and 2.5, so the squares are 0.25
        // and 6.25: the top falls and the stump stays fixed. On a tie piece1 falls.
        const float d1 = (meshCentre(piece1) - origin).sqrMagnitude();
        const float d2 = (meshCentre(piece2) - origin).sqrMagnitude();
        addBody(d2 > d1 ? piece2 : piece1, false);
    }
    for (SceneObject* piece : pieces) {
        auto* filter = piece->getComponent<engine::MeshFilter>();
        const engine::Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
        // A piece without a mesh still gets a box, with the collider's default size, because there
        // are no bounds to fit it to.
        if (surface.useBoxCollider || !mesh) {
            auto& box = piece->addComponent<engine::BoxCollider>();
            if (mesh) {
                box.setCenter(mesh->bounds().center);
                box.setSize(mesh->bounds().size());
            }
        } else {
            auto& hull = piece->addComponent<engine::MeshCollider>();
            // The hull is convex because a moving body cannot use a concave mesh collider. A
            // hollow or bent piece therefore collides as if its hollows were filled.
            hull.setConvex(true);
            hull.setMesh(mesh->vertices(), mesh->triangles());
        }
        if (surface.setNewLayerOnCut) {
            // An unknown layer name gives a negative number and is skipped; the piece then keeps
            // the layer it took from the source.
            const int layer = engine::LayerMask::nameToLayer(surface.newLayerOnCut);
            if (layer >= 0) piece->setLayer(layer);
        }
        if (surface.setNewTagOnCut) piece->setTag(surface.newTagOnCut);
    }
    // This has to stay last: surface is a component of cutObject in the callers here, and cutBody
    // and cut belong to it too.
    engine::Object::destroy(&cutObject);
}

// The centre of the mesh's bounds in world space. The pieces share one position, so their
// transforms alone could not tell them apart; the bounds can. Without a mesh the position has to
// do.
Vector3 sliceSystemUtils::meshCentre(SceneObject& piece) {
    auto* filter = piece.getComponent<engine::MeshFilter>();
    const engine::Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh) return piece.transform().position();
    return piece.transform().transformPoint(mesh->bounds().center);
}

// Damage comes first and does not depend on push; the push has its own switches. cutForward is
// turned round to give the damage direction, and cutDirection is the way the object is pushed.
void sliceSystemUtils::damageAndPushObject(SceneObject* source, SceneObject* owner,
                                           SceneObject* obj, bool push,
                                           const sliceHitSettings& settings, Vector3 cutPosition,
                                           Vector3 cutForward, Vector3 cutDirection) {
    if (!obj) return;
    if (settings.activateDamageOnSlice) {
        // For something already dead the damage is placed at the object itself instead of at the
        // cut.
        const Vector3 position =
            applyDamage::checkIfDead(obj) ? obj->transform().position() : cutPosition;
        applyDamage::checkCanBeDamaged(source, obj, settings.damageAmountToApplyOnSlice,
                                       cutForward * -1.0f, position, owner, true, true,
                                       settings.ignoreShieldOnDamage, false, true,
                                       settings.canActivateReactionSystemTemporally,
                                       settings.damageReactionID, settings.damageTypeID);
    }
    if (!push || !settings.applyForcesOnObjectsDetected) return;
    // With this check on, both layer and tag must match, so an empty tag list stops every push.
    // The damage above has already been dealt by then.
    if (settings.checkObjectLayerAndTagToApplyForces) {
        if (!settings.targetToApplyForceLayer.contains(obj->layer())) return;
        const auto& tags = settings.tagetToApplyForceTagList;
        if (std::find(tags.begin(), tags.end(), obj->tag()) == tags.end()) return;
    }
    Vector3 force = cutDirection * settings.addForceMultiplier;
    engine::Rigidbody* body = nullptr;
    // The two branches find the body in different ways. The vehicle multiplier counts in the first
    // one alone, and only for vehicles; other objects there get the plain force.
    if (settings.applyImpactForceToVehicles) {
        body = applyDamage::applyForce(obj);
        if (body && applyDamage::isVehicle(obj))
            force = force * settings.impactForceToVehiclesMultiplier;
    } else if (applyDamage::canApplyForce(obj)) {
        body = obj->getComponent<engine::Rigidbody>();
    }
    // Multiplying by the mass makes light and heavy objects react alike in the Force and Impulse
    // modes: a force of 3 on a mass of 20 is applied as 60, and 60 / 20 gives 3 again.
    if (body) body->addForce(force * body->mass(), settings.forceMode);
}

// ---- mesh operations with no mesh work here ----

surfaceToSlice* sliceSystemUtils::getSurfaceToSlice(SceneObject*) {
    return nullptr;
}

void sliceSystemUtils::destroyAllSlicedPiecesByRandomString(const std::string&, SceneObject*) {}

void sliceSystemUtils::initializeValuesOnHackableComponent(SceneObject*, simpleSliceSystem*) {}

void sliceSystemUtils::setDestructionPending(SceneObject*, bool) {}

// ---- the projectile path ----

void sliceSystemUtils::processObjectToSlice(
    SceneObject* objectToCheck, engine::Collider* objectCollider, Vector3 slicePosition,
    Quaternion sliceRotation, float minDelayToSliceSameObject, Vector3 sliceUpDirection,
    Vector3 sliceRightDirection, Vector3 sliceForwardDirection, float forceToApplyToCutPart,
    LayerMask targetToDamageLayer, bool randomSliceDirection, bool showSliceGizmo,
    bool activateRigidbodiesOnNewObjects) {
    // Nothing happens to an object that cannot be cut now: unlike sliceSystem, this path has no
    // damage or push to fall back on. The null material passed on makes sliceCurrentObject ask the
    // surface for its own.
    if (!objectToCheck) return;
    surfaceToSlice* surface = objectToCheck->getComponent<surfaceToSlice>();
    if (!surface || !surface->cutSurfaceEnabled ||
        !surface->sliceCanBeActivated(minDelayToSliceSameObject))
        return;
    sliceCurrentObject(surface, objectToCheck, objectCollider, nullptr, slicePosition,
                       sliceRotation, sliceUpDirection, sliceRightDirection, sliceForwardDirection,
                       forceToApplyToCutPart, minDelayToSliceSameObject, targetToDamageLayer,
                       randomSliceDirection, showSliceGizmo, activateRigidbodiesOnNewObjects);
}

// Cuts a character's body part through its simpleSliceSystem and anything else through the mesh
// path. The random direction affects the mesh path alone; the part of a dead character is cut
// along the given axes.
void sliceSystemUtils::sliceCurrentObject(
    surfaceToSlice* currentSurfaceToSlice, SceneObject* objectToCheck,
    engine::Collider* objectCollider, Material* crossSectionMaterial, Vector3 slicePosition,
    Quaternion sliceRotation, Vector3 sliceUpDirection, Vector3 sliceRightDirection,
    Vector3 sliceForwardDirection, float forceToApplyToCutPart, float minDelayToSliceSameObject,
    LayerMask targetToDamageLayer, bool randomSliceDirection, bool showSliceGizmo,
    bool activateRigidbodiesOnNewObjects) {
    if (!currentSurfaceToSlice || !objectToCheck) return;
    surfaceToSlice& surface = *currentSurfaceToSlice;
    if (surface.objectIsCharacter) {
        SceneObject* character = applyDamage::getCharacterOrVehicle(objectToCheck);
        // No character found counts as dead, so the part is cut directly.
        if (character && !applyDamage::checkIfDead(character)) {
            processCharacter(character, slicePosition, sliceRotation, minDelayToSliceSameObject,
                             sliceUpDirection, sliceRightDirection, sliceForwardDirection,
                             forceToApplyToCutPart, targetToDamageLayer, randomSliceDirection,
                             showSliceGizmo, activateRigidbodiesOnNewObjects);
            return;
        }
        const auto* body = objectToCheck->getComponent<engine::Rigidbody>();
        const Vector3 lastSpeed = body ? body->velocity() : Vector3();
        // Three points to the left, behind and to the right span the plane of the right and
        // forward axes through slicePosition. With right (1,0,0) and forward (0,0,1) the normal is
        // (0,-0.08,0), facing against up and not of length 1, and the average lies 0.067 behind
        // slicePosition, still in the plane.
        const Vector3 p1 = slicePosition - sliceRightDirection * 0.2f;
        const Vector3 p2 = slicePosition - sliceForwardDirection * 0.2f;
        const Vector3 p3 = slicePosition + sliceRightDirection * 0.2f;
        const Vector3 planePosition = (p1 + p2 + p3) / 3.0f;
        const Vector3 planeNormal = Vector3::cross(p2 - p1, p3 - p1);
        if (simpleSliceSystem* data = surface.getMainSimpleSliceSystem())
            data->activateSlice(objectCollider, planeNormal, planePosition, slicePosition, false,
                                lastSpeed);
        surface.checkEventOnCut();
        surface.checkTimeBulletOnCut();
        return;
    }
    Vector3 cutDirection = sliceUpDirection;
    if (randomSliceDirection) {
        // The angle times the forward vector gives euler angles: forward (0,0,1) and 90 make
        // (0,0,90), a quarter turn about z that lays the up vector on its side.
        const float angle = static_cast<float>(engine::Random::range(0, 361));
        cutDirection = Quaternion::euler(sliceForwardDirection * angle) * sliceUpDirection;
    }
    // A material given by the caller wins over the surface's. If neither exists it stays null, and
    // the pieces are made without a material for the cut.
    Material* material =
        crossSectionMaterial ? crossSectionMaterial : surface.getCrossSectionMaterial();
    bool sliced = false;
    SceneObject* piece1 = nullptr;
    SceneObject* piece2 = nullptr;
    sliceObject(slicePosition, objectToCheck, cutDirection, material, sliced, piece1, piece2);
    if (!sliced || !piece1 || !piece2) return;
    // The fields not set here keep the defaults of slicedPiecesSettings.
    slicedPiecesSettings pieces;
    pieces.forceToApplyToCutPart = forceToApplyToCutPart;
    pieces.activateRigidbodiesOnNewObjects = activateRigidbodiesOnNewObjects;
    setUpSlicedPieces(surface, *objectToCheck, *piece1, *piece2, slicePosition, pieces);
}

// Ragdolls the living character, picks the body part nearest the cut, kills the character and cuts
// that part, all within the one call. sliceSystem has a version that waits for the end of the
// frame between the first two steps.
void sliceSystemUtils::processCharacter(SceneObject* currentCharacter, Vector3 slicePosition,
                                        Quaternion sliceRotation, float minDelayToSliceSameObject,
                                        Vector3 sliceUpDirection, Vector3 sliceRightDirection,
                                        Vector3 sliceForwardDirection, float forceToApplyToCutPart,
                                        LayerMask targetToDamageLayer, bool randomSliceDirection,
                                        bool showSliceGizmo, bool activateRigidbodiesOnNewObjects) {
    if (!currentCharacter) return;
    applyDamage::pushCharacterWithoutForceAndPauseGetUp(currentCharacter);
    const std::vector<engine::Collider*> found = engine::Physics::overlapBox(
        slicePosition, Vector3(0.2f, 0.2f, 0.2f), sliceRotation, targetToDamageLayer);
    // From here on, finding no body part leaves the character ragdolled but not killed.
    if (found.empty()) return;
    if (showSliceGizmo) {
        Debug::log("objects detected amount " + std::to_string(found.size()));
        for (const engine::Collider* c : found) Debug::log(c->sceneObject().name());
    }
    engine::Collider* nearest = nullptr;
    // Doubles as the search limit: a part 1000 units away or more is not taken. Distances go to
    // the collider's transform, not to its surface.
    float nearestDistance = 1000;
    for (engine::Collider* c : found) {
        if (!applyDamage::isCharacter(&c->sceneObject())) continue;
        const float d = (c->transform().position() - slicePosition).magnitude();
        if (d < nearestDistance) {
            nearestDistance = d;
            nearest = c;
        }
    }
    if (!nearest) return;
    // The kill must come before the next call, which ends in sliceCurrentObject again: a character
    // still alive there would be sent back here.
    applyDamage::killCharacter(currentCharacter);
    if (showSliceGizmo) Debug::log("body part detected " + nearest->sceneObject().name());
    // The part has to pass the marker's checks like any other object, so a character can be killed
    // without a part being cut off.
    processObjectToSlice(&nearest->sceneObject(), nearest, slicePosition, sliceRotation,
                         minDelayToSliceSameObject, sliceUpDirection, sliceRightDirection,
                         sliceForwardDirection, forceToApplyToCutPart, targetToDamageLayer,
                         randomSliceDirection, showSliceGizmo, activateRigidbodiesOnNewObjects);
}
