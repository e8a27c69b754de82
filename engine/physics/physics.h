// Scene queries and global settings of the current engine's physics world.
//
// Common rules for every query:
// - `layerMask` selects colliders by their object's layer (bit n = layer n); the default is
//   every layer except "Ignore Raycast" (layer 2).
// - Trigger colliders are reported unless the interaction says Ignore (UseGlobal follows
//   `queriesHitTriggers`, true by default). Disabled colliders are never reported.
// - Transform writes made since the last step are applied before the query runs.
// - Rays and casts do not report a collider that contains their start (rays) or that the swept
//   shape already overlaps where it starts (first-hit casts). "All" casts report such colliders
//   with distance 0, point = the cast's start and normal = -direction.
// - A cast of length 0 reports what the shape overlaps where it stands, at distance 0.
// - An infinite length is accepted (clamped to 1e6 m); negative lengths, NaN or infinite
//   coordinates and zero directions report nothing.
// - "All" results are sorted by distance (ties by collider creation order); overlaps come in
//   collider creation order. Each collider appears at most once.
#pragma once

#include <limits>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"
#include "engine/physics/physicsTypes.h"
#include "engine/physics/raycastHit.h"

namespace engine {

class Collider;

class Physics {
  public:
    static constexpr int defaultRaycastLayers = ~(1 << 2);
    static constexpr int allLayers = ~0;
    static constexpr float infinity = std::numeric_limits<float>::infinity();

    static Vector3 gravity();
    static void setGravity(const Vector3& g);
    // Whether physics worlds made from now on take articulations (see
    // CharacterJoint::articulated); off by default. Such a world steps rigid bodies bit for bit
    // as the default one while it holds no articulation; while it holds one, every contact
    // gets two friction directions (the default world's one is not enough for the links).
    static bool articulatedRagdolls();
    static void setArticulatedRagdolls(bool on);
    // Whether physics worlds made from now on solve their simulation islands on the engine's
    // worker threads; off by default. The results are bit for bit those of one thread; the
    // hand-off to the threads costs more than small islands (a ragdoll each) take to solve, so
    // it is worth it only where measured so.
    static bool parallelIslands();
    static void setParallelIslands(bool on);
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool hit);

    // Layer collision matrix (all pairs collide by default) and per-collider-pair ignores. A pair
    // ignore also silences triggers between the two and is kept until undone, whatever happens
    // to the colliders meanwhile (disable, re-enable, trigger changes).
    static void ignoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool getIgnoreLayerCollision(int layer1, int layer2);
    static void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool getIgnoreCollision(const Collider& a, const Collider& b);

    // Applies pending transform writes now (queries and steps do it themselves).
    static void syncTransforms();

    static bool raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = infinity, int layerMask = defaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = infinity, int layerMask = defaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = infinity,
                        int layerMask = defaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> raycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = infinity,
        int layerMask = defaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Fills `results` (up to its size) without allocating; returns the count. Nearest first.
    static int raycastNonAlloc(
        const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& results,
        float maxDistance = infinity, int layerMask = defaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                         int layerMask = defaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool linecast(const Vector3& start, const Vector3& end,
                         int layerMask = defaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static bool sphereCast(const Vector3& origin, float radius, const Vector3& direction,
                           RaycastHit& hit, float maxDistance = infinity,
                           int layerMask = defaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> sphereCastAll(
        const Vector3& origin, float radius, const Vector3& direction, float maxDistance = infinity,
        int layerMask = defaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool capsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                            const Vector3& direction, RaycastHit& hit, float maxDistance = infinity,
                            int layerMask = defaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> capsuleCastAll(
        const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
        float maxDistance = infinity, int layerMask = defaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool boxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                        RaycastHit& hit, const Quaternion& orientation = Quaternion::identity(),
                        float maxDistance = infinity, int layerMask = defaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> boxCastAll(
        const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
        const Quaternion& orientation = Quaternion::identity(), float maxDistance = infinity,
        int layerMask = defaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static std::vector<Collider*> overlapSphere(
        const Vector3& position, float radius, int layerMask = allLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> overlapBox(
        const Vector3& center, const Vector3& halfExtents,
        const Quaternion& orientation = Quaternion::identity(), int layerMask = allLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> overlapCapsule(
        const Vector3& point0, const Vector3& point1, float radius, int layerMask = allLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool checkSphere(const Vector3& position, float radius,
                            int layerMask = defaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool checkCapsule(const Vector3& start, const Vector3& end, float radius,
                             int layerMask = defaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool checkBox(const Vector3& center, const Vector3& halfExtents,
                         const Quaternion& orientation = Quaternion::identity(),
                         int layerMask = defaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Whether two colliders, placed at the given poses, overlap; if so the direction and distance
    // to move `a` by to separate them.
    static bool computePenetration(const Collider& a, const Vector3& positionA,
                                   const Quaternion& rotationA, const Collider& b,
                                   const Vector3& positionB, const Quaternion& rotationB,
                                   Vector3& direction, float& distance);
    // The point of `collider`, placed at the given pose, nearest to `point`.
    static Vector3 closestPoint(const Vector3& point, const Collider& collider,
                                const Vector3& position, const Quaternion& rotation);
};

}  // namespace engine
