// The slicing entry points that need no component of their own: the projectile impact path,
// the character path without waiting, and the mesh operations. `sliceObject` cuts an object's
// mesh in two along a plane and returns two new objects with closed halves (the cut faces
// filled); `shatterObject` breaks it into closed pieces around a point, by planes through it;
// `sliceCharacter` severs the limb of a body a cut crosses. The other mesh operations (finding a
// surface elsewhere, clean-up of a character's pieces) have no mesh work here and give their
// neutral results.
#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/physics/physicsTypes.h"
#include "src/prelude.h"

class cutRecord;
class surfaceToSlice;
class simpleSliceSystem;
namespace engine {
class Mesh;
class Collider;
}  // namespace engine

class sliceSystemUtils {
  public:
    // What a cutter does to an object it touches without cutting it.
    struct sliceHitSettings {
        bool activateDamageOnSlice = false;
        float damageAmountToApplyOnSlice = 0;
        bool ignoreShieldOnDamage = true;
        bool canActivateReactionSystemTemporally = false;
        int damageReactionID = -1;
        int damageTypeID = -1;
        bool applyForcesOnObjectsDetected = false;
        float addForceMultiplier = 0;
        bool applyImpactForceToVehicles = false;
        float impactForceToVehiclesMultiplier = 0;
        bool checkObjectLayerAndTagToApplyForces = false;
        LayerMask targetToApplyForceLayer;
        std::vector<std::string> tagetToApplyForceTagList;
        engine::ForceMode forceMode = engine::ForceMode::Force;
    };
    // Damages (and, with `push`, pushes) an object a cut touched without cutting: the damage
    // comes from `source` and is owned by `owner`, along minus `cutForward` at `cutPosition`;
    // the push is `cutDirection` x the multiplier x the body's mass.
    static void damageAndPushObject(SceneObject* source, SceneObject* owner, SceneObject* obj,
                                    bool push, const sliceHitSettings& settings,
                                    Vector3 cutPosition, Vector3 cutForward, Vector3 cutDirection);
    // How a cutter treats the two pieces of a cut.
    struct slicedPiecesSettings {
        float forceToApplyToCutPart = 0;
        engine::ForceMode forceMode = engine::ForceMode::Force;
        float forceRadius = 0;
        float forceUp = 0;
        bool activateRigidbodiesOnNewObjects = true;
        bool updateLastObjectSpeed = false;
        // A cut made again (a level rebuilt from a save): no event on cut and no slowed time.
        bool madeAgain = false;
    };
    // Places the two pieces where the cut object was, gives them markers inheriting the cut
    // surface, bodies, colliders, layer and tag, pushes them apart from `forcePosition` and
    // destroys the cut object.
    static void setUpSlicedPieces(surfaceToSlice& surface, SceneObject& cutObject,
                                  SceneObject& piece1, SceneObject& piece2, Vector3 forcePosition,
                                  const slicedPiecesSettings& settings);
    // The world centre of a piece's mesh bounds (its position without a mesh).
    static Vector3 meshCentre(SceneObject& piece);

    // Splits `source` (in its own space) by the plane through `planePoint` with normal
    // `planeNormal`: `above` gets the part on the normal's side, `below` the rest, each closed
    // by a cap over the cut. The sides keep the source's sub-meshes; the cap goes into
    // sub-mesh 1 (with the cut faces of earlier cuts) when `capAsSubMesh` is set, else into
    // sub-mesh 0. A mesh with vertex colours gives the cap's vertices `capColour`. False (both
    // left empty) when the plane misses the mesh or the normal is zero.
    static bool cutMesh(const engine::Mesh& source, Vector3 planePoint, Vector3 planeNormal,
                        engine::Mesh& above, engine::Mesh& below, bool capAsSubMesh,
                        engine::Color capColour = engine::Color::white());
    // Breaks `source` (in its own space) into closed pieces around `point`: three planes through
    // it, turned `turn` radians about it, each cut every piece made so far (up to eight). False
    // (`pieces` empty) when no plane meets the mesh.
    static bool shatterMesh(const engine::Mesh& source, Vector3 point, float turn,
                            bool capAsSubMesh, std::vector<engine::Mesh>& pieces);

    // Cuts the object's mesh by the plane through `slicePosition` whose normal is
    // `cutDirection` (world space). On a cut: `objectSliced` true and two new active objects
    // at the cut object's pose, with its layer and tag, each with a mesh filter and a renderer
    // (the cut faces drawn with `crossSectionMaterial` when given); the cut object itself is
    // left as it is.
    static void sliceObject(Vector3 slicePosition, SceneObject* objectToSlice, Vector3 cutDirection,
                            Material* crossSectionMaterial, bool& objectSliced,
                            SceneObject*& object1, SceneObject*& object2);
    // The same cut with its plane in the space of the object's mesh (through `localPoint`
    // across `localNormal`): false, with no pieces, when the object has no readable mesh or the
    // plane misses it. A cut of an object whose marker keeps a cut record is noted there.
    static bool cutObjectInOwnSpace(SceneObject* objectToSlice, Vector3 localPoint,
                                    Vector3 localNormal, Material* crossSectionMaterial,
                                    SceneObject*& object1, SceneObject*& object2);
    // Breaks the object's mesh around `shatterPosition` (world space) into new active objects
    // at its pose, each with its layer and tag, a mesh filter and a renderer (the cut faces
    // drawn with `crossSectionMaterial` when given) and its origin in the middle of its piece.
    // None when the object has no readable mesh or the point's planes miss it. With
    // `shaterActive` the whole is switched off; else the caller takes it away.
    static std::vector<SceneObject*> shatterObject(SceneObject* obj, Vector3 shatterPosition,
                                                   Material* crossSectionMaterial,
                                                   bool shaterActive);
    // Severs the character's limb that the cut through `point` across the normal crosses
    // nearest the point: on a skinned body of blocks bound to bones, the block is cut, its half
    // at its bone's joint stays with a wound-coloured cap, and the rest of it with the blocks of
    // the bones below falls as the piece "<character> <bone>" (a body, a hull, the last speed
    // when asked); a body of plain meshes loses the part beyond the cut of the mesh it crosses,
    // on the far side from where that mesh hangs. Nothing when the cut crosses no limb.
    // With `record`, the sever is noted there.
    static void sliceCharacter(SceneObject* objectToSlice, Vector3 point,
                               Vector3 newNormalInWorldSpaceValue, bool updateLastObjectSpeed,
                               Vector3 lastSpeed, cutRecord* record = nullptr);
    // Severs the character's `part` (a bone of a skinned body, or -1 - the number of a mesh of
    // a body of plain meshes, as a cut record keeps it) along the plane through `point` across
    // `normal`, both in that part's mesh space, as a record noted it: the limb piece, or null
    // when the part is not there or the plane misses it. With `record`, the sever is noted.
    static SceneObject* severCharacterPart(SceneObject* objectToSlice, int part, Vector3 point,
                                           Vector3 normal, cutRecord* record = nullptr);
    // A sliceable marker for an object that has none of its own: none.
    static surfaceToSlice* getSurfaceToSlice(SceneObject* currentSurface);
    static void destroyAllSlicedPiecesByRandomString(const std::string& stringValue,
                                                     SceneObject* mainObjectToIgnore);
    static void initializeValuesOnHackableComponent(SceneObject* objectToUse,
                                                    simpleSliceSystem* currentSimpleSliceSystem);
    static void setDestructionPending(SceneObject* objectToUse, bool state);

    // Projectile impacts: cuts the object when it carries an enabled marker that may be cut now.
    static void processObjectToSlice(SceneObject* objectToCheck, engine::Collider* objectCollider,
                                     Vector3 slicePosition, Quaternion sliceRotation,
                                     float minDelayToSliceSameObject, Vector3 sliceUpDirection,
                                     Vector3 sliceRightDirection, Vector3 sliceForwardDirection,
                                     float forceToApplyToCutPart, LayerMask targetToDamageLayer,
                                     bool randomSliceDirection, bool showSliceGizmo,
                                     bool activateRigidbodiesOnNewObjects);
    static void sliceCurrentObject(surfaceToSlice* currentSurfaceToSlice,
                                   SceneObject* objectToCheck, engine::Collider* objectCollider,
                                   Material* crossSectionMaterial, Vector3 slicePosition,
                                   Quaternion sliceRotation, Vector3 sliceUpDirection,
                                   Vector3 sliceRightDirection, Vector3 sliceForwardDirection,
                                   float forceToApplyToCutPart, float minDelayToSliceSameObject,
                                   LayerMask targetToDamageLayer, bool randomSliceDirection,
                                   bool showSliceGizmo, bool activateRigidbodiesOnNewObjects);
    // Ragdolls a living character, finds its body part nearest the cut, kills it and cuts that
    // part, all at once.
    static void processCharacter(SceneObject* currentCharacter, Vector3 slicePosition,
                                 Quaternion sliceRotation, float minDelayToSliceSameObject,
                                 Vector3 sliceUpDirection, Vector3 sliceRightDirection,
                                 Vector3 sliceForwardDirection, float forceToApplyToCutPart,
                                 LayerMask targetToDamageLayer, bool randomSliceDirection,
                                 bool showSliceGizmo, bool activateRigidbodiesOnNewObjects);
};
