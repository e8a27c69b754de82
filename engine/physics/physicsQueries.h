// Narrow-phase query helpers shared by Physics, colliders and wheels. Internal.
#pragma once

#include <functional>
#include <vector>

#include "engine/physics/physicsTypes.h"
#include "engine/physics/physicsWorldState.h"
#include "engine/physics/raycastHit.h"

namespace engine::detail {

// Longest query distance: "unlimited" rays and casts stop here.
constexpr float kMaxQueryDistance = 1e6f;

struct RayQuery {
    btVector3 from, dir;
    float length = 0;
    // False (no hit possible) for NaN, infinite origins, zero directions or negative lengths.
    bool set(const Vector3& origin, const Vector3& direction, float maxDistance);
};

// Which colliders a query considers.
struct QueryFilter {
    int layerMask = ~0;
    bool hitTriggers = true;
    const BodyState* skipBody = nullptr;
    bool accepts(const ColliderState& c) const;
};
QueryFilter makeFilter(const WorldState& s, int layerMask, QueryTriggerInteraction triggers);

// Point, normal, distance, triangle data of a ray against one collider (owner fields too).
bool rayAgainst(const ColliderState& c, const RayQuery& q, RaycastHit& hit);
void fillOwner(const ColliderState& c, RaycastHit& hit);
Vector3 closestPointOn(const ColliderState& c, const btTransform& pose, const Vector3& point);

// World queries. Results are one per collider.
bool raycastFirst(WorldState& s, const RayQuery& q, const QueryFilter& f, RaycastHit& hit);
void raycastAll(WorldState& s, const RayQuery& q, const QueryFilter& f,
                std::vector<RaycastHit>& out);
// Colliders overlapping `shape` at `pose`, in creation order.
void overlap(WorldState& s, const btConvexShape& shape, const btTransform& pose,
             const QueryFilter& f, std::vector<ColliderState*>& out);
// Sweeps `shape` from `pose` along q. First: nearest, skipping start overlaps. All: every hit,
// start overlaps at distance 0.
bool sweepFirst(WorldState& s, const btConvexShape& shape, const btTransform& pose,
                const RayQuery& q, const QueryFilter& f, RaycastHit& hit);
void sweepAll(WorldState& s, const btConvexShape& shape, const btTransform& pose, const RayQuery& q,
              const QueryFilter& f, std::vector<RaycastHit>& out);
// Overlap test of two shapes; depth and normal (from b toward a) of the deepest point.
bool shapesOverlap(WorldState& s, const btCollisionShape& a, const btTransform& pa,
                   const btCollisionShape& b, const btTransform& pb, float* depth = nullptr,
                   btVector3* normal = nullptr);

}  // namespace engine::detail
