// Query narrow phase: exact ray tests for boxes, spheres, capsules and convex hulls, Bullet's
// ray test for triangle meshes and terrain, Bullet sweeps and pair tests for the rest. The
// broadphase picks candidates; filtering (layers, triggers, start inside) is per collider.
#include "engine/physics/physicsQueries.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/bulletConvert.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine::detail {

namespace {

// Answers ray, sweep and overlap queries in two stages: a walk of the broadphase's query trees
// yields proxies, which forColliders unfolds into colliders, and a test per collider then decides.
// A RayQuery must first be filled by set(), because the ray tests rely on its unit direction to
// read t as a distance. rayAgainst turns the ray into shape space for the simple convex shapes and
// leaves meshes and terrain to rayConcave. raycastFirst shortens the walk as hits come in, while
// raycastAll and the longer sweeps test each candidate the walk yields. Trees give no useful
// order, so results are sorted or compared by distance and then by instance id.
bool finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Shared output of the four shape-space ray tests, which write it when they return true and leave
// it alone on a miss.
struct LocalHit {
    float t;
    btVector3 normal;  // shape space
    int triangle = -1;
};

// Takes the smaller root of t² + 2bt + c = 0, the point of entry, which holds for a unit d. With r
// = 1, o = (0, 0, -5) and d = (0, 0, 1), b is -5, c is 24 and disc is 1, so t is 4 and the normal
// (0, 0, -1). A sphere behind the origin gives a negative t and is a miss.
bool raySphere(const btVector3& o, const btVector3& d, float r, float len, LocalHit& h) {
    const float b = o.dot(d), c = o.dot(o) - r * r;
    if (c < 0) return false;  // starts inside
    const float disc = b * b - c;
    if (disc < 0) return false;
    const float t = -b - std::sqrt(disc);
    if (t < 0 || t > len) return false;
    h.t = t;
    h.normal = (o + d * t) / r;
    return true;
}

// Slab test: the ray is inside the box while it is between the two planes of all three axes, so it
// enters at the largest near crossing and leaves at the smallest far one. With half = (1, 1, 1), o
// = (-3, 0, 0) and d = (1, 0, 0), x gives 2 and 4, y and z are parallel and within, so t is 2 with
// normal (-1, 0, 0).
bool rayBox(const btVector3& o, const btVector3& d, const btVector3& half, float len, LocalHit& h) {
    // The comparisons are strict, so a ray that starts on a face and heads inward still hits at
    // distance 0.
    if (std::abs(o.x()) < half.x() && std::abs(o.y()) < half.y() && std::abs(o.z()) < half.z())
        return false;
    float tmin = -std::numeric_limits<float>::infinity(),
          tmax = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of planes cannot cross them; it either misses outright or
        // leaves the interval as it is. Dividing by such a small component would give huge or
        // undefined crossings.
        if (std::abs(d[i]) < 1e-12f) {
            if (std::abs(o[i]) > half[i]) return false;
            continue;
        }
        float t1 = (-half[i] - o[i]) / d[i], t2 = (half[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        // The axis of the latest entry names the face that was hit, and the sign turns its normal
        // against the ray. On an exact edge the earlier axis keeps the hit.
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = d[i] > 0 ? -1.0f : 1.0f;
        }
        tmax = std::min(tmax, t2);
    }
    // A negative tmin means that the box was entered behind the origin, which covers a box wholly
    // behind the ray and a start on a face heading outward.
    if (axis < 0 || tmin > tmax || tmin < 0 || tmin > len) return false;
    h.t = tmin;
    h.normal = btVector3(0, 0, 0);
    h.normal[axis] = sign;
    return true;
}

btVector3 closestOnSegment(const btVector3& p, const btVector3& a, const btVector3& b) {
    const btVector3 ab = b - a;
    const float l2 = ab.length2();
    // A segment of no length has no direction to project on, and dividing by l2 would give NaN.
    if (l2 <= 0) return a;
    const float t = std::clamp((p - a).dot(ab) / l2, 0.0f, 1.0f);
    return a + ab * t;
}

// Tests the infinite cylinder around the segment pa-pb first, then the spheres at its ends. The
// terms are scaled by baba, the squared segment length, which saves a square root. With axis y, hh
// = 1, r = 0.5, o = (-3, 0, 0) and d = (1, 0, 0), a is 4, b is -12, c is 35 and disc is 4, so t is
// 2.5.
bool rayCapsule(const btVector3& o, const btVector3& d, int axis, float hh, float r, float len,
                LocalHit& h) {
    btVector3 pa(0, 0, 0), pb(0, 0, 0);
    pa[axis] = -hh;
    pb[axis] = hh;
    if ((o - closestOnSegment(o, pa, pb)).length2() < r * r) return false;  // starts inside
    // With no cylinder part, baba would be 0 and the quadratic below would lose all its terms, so
    // the capsule is tested as a sphere.
    if (hh <= 0) return raySphere(o, d, r, len, h);
    const btVector3 ba = pb - pa, oa = o - pa;
    const float baba = ba.dot(ba), bard = ba.dot(d), baoa = ba.dot(oa), rdoa = d.dot(oa),
                oaoa = oa.dot(oa);
    const float a = baba - bard * bard;
    float b = baba * rdoa - baoa * bard;
    float c = baba * oaoa - baoa * baoa - r * r * baba;
    float disc = b * b - a * c;
    float t = -1;
    // A ray that misses the infinite cylinder also misses both caps, which lie within it, so a
    // negative disc needs no cap test.
    if (disc >= 0) {
        if (a > 1e-12f) {
            t = (-b - std::sqrt(disc)) / a;
            // Position of the hit along the segment, scaled by baba: 0 is at pa and baba at pb.
            // Outside that range the point lies on the infinite cylinder but not on the capsule's
            // side.
            const float y = baoa + t * bard;
            if (!(y > 0 && y < baba)) t = -1;
        }
        // Reached when the ray runs along the axis, when the side hit lies past an end, and when
        // it lies behind the origin, as for a ray that starts within the infinite cylinder but
        // beyond a cap.
        if (t < 0) {
            // The end caps.
            float best = -1;
            for (const btVector3& centre : {pa, pb}) {
                const btVector3 oc = o - centre;
                const float bb = d.dot(oc), cc = oc.dot(oc) - r * r, hc = bb * bb - cc;
                if (hc < 0) continue;
                const float tc = -bb - std::sqrt(hc);
                if (tc >= 0 && (best < 0 || tc < best)) best = tc;
            }
            t = best;
        }
    }
    if (t < 0 || t > len) return false;
    h.t = t;
    const btVector3 p = o + d * t;
    // The nearest point of the core segment gives the right normal for side and caps alike, so the
    // branch that found t does not matter here.
    h.normal = (p - closestOnSegment(p, pa, pb)).normalized();
    return true;
}

// Clips the ray against the half spaces of the face planes, whose normals point outward with the
// offset in p[3], so that p.dot(x) + p[3] is negative inside. The ray enters the hull at the last
// plane it crosses inward and leaves at the first it crosses outward.
bool rayHull(const std::vector<btVector3>& planes, const btVector3& o, const btVector3& d,
             float len, LocalHit& h) {
    bool inside = true;
    // A point on a face counts as outside, which lets a ray starting there hit at 0. With no
    // planes at all the flag would stay true, hence the test for empty below.
    for (const btVector3& p : planes)
        if (p.dot(o) + p[3] >= 0) inside = false;
    if (inside || planes.empty()) return false;
    float enter = -std::numeric_limits<float>::infinity(),
          exit = std::numeric_limits<float>::infinity();
    btVector3 normal(0, 1, 0);
    for (const btVector3& p : planes) {
        const float denom = p.dot(d), dist = p.dot(o) + p[3];
        if (std::abs(denom) < 1e-12f) {
            if (dist > 0) return false;
            continue;
        }
        const float t = -dist / denom;
        if (denom < 0) {
            if (t > enter) {
                enter = t;
                normal = btVector3(p.x(), p.y(), p.z());
            }
        } else {
            exit = std::min(exit, t);
        }
    }
    // If no plane faces the ray, enter is still minus infinity and is rejected here, so the
    // placeholder normal does not reach the caller.
    if (enter > exit || enter < 0 || enter > len) return false;
    h.t = enter;
    h.normal = normal;
    return true;
}

// Keeps the nearest hit of one rayTestSingle call. Returning the fraction tells Bullet to ignore
// triangles farther along the ray.
struct ClosestRay : btCollisionWorld::RayResultCallback {
    btVector3 normal;
    int triangle = -1;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r,
                             bool normalInWorldSpace) override {
        m_closestHitFraction = r.m_hitFraction;
        // hasHit() of the base class looks at this pointer, so rayConcave would see a miss if it
        // were not set.
        m_collisionObject = r.m_collisionObject;
        normal = normalInWorldSpace
                     ? r.m_hitNormalLocal
                     : m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return r.m_hitFraction;
    }
};

// Meshes and terrain: Bullet's ray test on the part of the ray inside the shape's bounds, so
// very long rays keep their precision.
bool rayConcave(const ColliderState& c, const btTransform& pose, const RayQuery& q,
                RaycastHit& hit) {
    btVector3 mn, mx;
    c.shape->getAabb(pose, mn, mx);
    // Clips the ray to the shape's world bounds, starting from its own range of 0 to q.length, so
    // that t0 is not negative even when the ray starts within them.
    float t0 = 0, t1 = q.length;
    for (int i = 0; i < 3; ++i) {
        const float o = q.from[i], d = q.dir[i];
        if (std::abs(d) < 1e-12f) {
            if (o < mn[i] || o > mx[i]) return false;
            continue;
        }
        float a = (mn[i] - o) / d, b = (mx[i] - o) / d;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    }
    if (t0 > t1) return false;
    // The small padding keeps surfaces that lie right on the bounds, such as a flat mesh, off the
    // very ends of the tested part. It is cut back to the query's own range.
    const float start = std::max(0.0f, t0 - 0.01f), end = std::min(q.length, t1 + 0.01f);
    const btVector3 from = q.from + q.dir * start, to = q.from + q.dir * end;
    ClosestRay cb;
    // Triangle meshes are hit from their front side; terrain goes without the flag and can be hit
    // from below too.
    if (c.shape->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE)
        cb.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    // A collider has an object of its own or shares its body's. Bullet wants one for the result,
    // while the shape and pose to test are passed separately.
    const btCollisionObject* owner = c.object ? c.object.get() : c.body->worldObject();
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to),
                                    const_cast<btCollisionObject*>(owner), c.shape.get(), pose, cb);
    if (!cb.hasHit()) return false;
    // The fraction refers to the clipped part and is mapped back to the whole ray. For bounds
    // entered at 400 and left at 410, the part runs from 399.99 to 410.01, and a fraction of 0.5
    // gives 405.
    const float t = start + cb.m_closestHitFraction * (end - start);
    if (t > q.length) return false;
    hit.distance = t;
    hit.point = toEngine(q.from + q.dir * t);
    hit.normal = toEngine(pose.getBasis() * (pose.getBasis().transpose() * cb.normal).normalized());
    hit.triangleIndex = cb.triangle;
    hit.barycentricCoordinate = Vector3::zero();
    // buildShape fills meshIndices for triangle meshes, not for terrain, so terrain hits keep zero
    // weights.
    if (cb.triangle >= 0 && !c.meshIndices.empty() &&
        size_t(cb.triangle) * 3 + 2 < c.meshIndices.size()) {
        // Weights of the hit on the triangle's corners, in the unscaled mesh space.
        const btVector3 scaling = c.shape->getLocalScaling();
        // The vertices are stored unscaled and the scale sits on the shape, so it has to be
        // divided out before the point can be compared with them.
        const btVector3 local = (pose.inverse() * toBt(hit.point)) / scaling;
        auto vertex = [&](int k) {
            const int i = c.meshIndices[size_t(cb.triangle) * 3 + size_t(k)];
            return btVector3(c.meshVertices[size_t(i) * 3], c.meshVertices[size_t(i) * 3 + 1],
                             c.meshVertices[size_t(i) * 3 + 2]);
        };
        const btVector3 a = vertex(0), b = vertex(1), cc = vertex(2);
        const btVector3 v0 = b - a, v1 = cc - a, v2 = local - a;
        const float d00 = v0.dot(v0), d01 = v0.dot(v1), d11 = v1.dot(v1), d20 = v2.dot(v0),
                    d21 = v2.dot(v1);
        // The weights solve local = a + v * v0 + w * v1 by dot products. For corners (0, 0, 0),
        // (2, 0, 0), (0, 2, 0) and the point (0.5, 0.5, 0), den is 16 and v and w are 0.25, which
        // leaves 0.5 for the first corner. A triangle without area has den near 0 and keeps zero
        // weights.
        const float den = d00 * d11 - d01 * d01;
        if (std::abs(den) > 1e-20f) {
            const float v = (d11 * d20 - d01 * d21) / den, w = (d00 * d21 - d01 * d20) / den;
            hit.barycentricCoordinate = Vector3(1 - v - w, v, w);
        }
    }
    return true;
}

// Calls f(collider) for each collider behind a broadphase proxy.
template <typename F>
void forColliders(const btCollisionObject* o, F&& f) {
    // The user index tells which type the user pointer holds, so the tag and the pointer must be
    // set together; a wrong pair would make the cast read the wrong type. Objects with neither tag
    // are passed over.
    if (o->getUserIndex() == kColliderTag) {
        f(*static_cast<const ColliderState*>(o->getUserPointer()));
    } else if (o->getUserIndex() == kBodyTag) {
        for (const ColliderState* c : static_cast<const BodyState*>(o->getUserPointer())->solids)
            f(*c);
    }
}

// Passes the colliders of each proxy Bullet's tree walk reaches to f. The base class fields set
// here are inputs of that walk and must be ready before rayTest is called.
template <typename F>
struct RayVisitor : btBroadphaseRayCallback {
    F f;
    explicit RayVisitor(const RayQuery& q, F fn) : f(std::move(fn)) {
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = q.dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / q.dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = q.length;
    }
    bool process(const btBroadphaseProxy* proxy) override {
        forColliders(static_cast<const btCollisionObject*>(proxy->m_clientObject), f);
        return true;
    }
};

template <typename F>
struct AabbVisitor : btBroadphaseAabbCallback {
    F f;
    explicit AabbVisitor(F fn) : f(std::move(fn)) {}
    bool process(const btBroadphaseProxy* proxy) override {
        forColliders(static_cast<const btCollisionObject*>(proxy->m_clientObject), f);
        return true;
    }
};

// mn and mx are the bounds of a swept shape relative to the ray's start. Bullet widens the tree
// boxes by them, so a thin ray stands in for the moving box; plain rays leave them at zero.
template <typename F>
void visitRay(WorldState& s, const RayQuery& q, F f, const btVector3& mn = btVector3(0, 0, 0),
              const btVector3& mx = btVector3(0, 0, 0)) {
    RayVisitor<F> v(q, std::move(f));
    s.broadphase->queries().rayTest(q.from, q.from + q.dir * q.length, v, mn, mx);
}

// The query trees walked along the ray, with a limit the caller may lower as nearer hits
// are found: subtrees whose box the ray enters beyond the limit are skipped. (Bullet's own
// walk takes its limit once, at the start.) Of two children the ray enters, the nearer is
// walked first, so that a hit in it shortens the ray before the farther one is opened.
template <typename F>
void walkRayShortening(WorldState& s, const RayQuery& q, const float& limit, F f) {
    btVector3 inverse;
    unsigned signs[3];
    for (int i = 0; i < 3; ++i) {
        // Same convention as RayVisitor: a large number replaces the division by zero for an axis
        // the ray does not move along.
        inverse[i] = q.dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / q.dir[i];
        signs[i] = inverse[i] < 0;
    }
    // Where the ray enters a node's box; false when it misses it within the limit.
    auto enters = [&](const btDbvtNode* node, btScalar& enter) {
        const btVector3 bounds[2] = {node->volume.Mins(), node->volume.Maxs()};
        enter = 0;
        // limit is read through the reference at each call, so a hit recorded by f narrows the box
        // tests that follow, in this tree and in the next.
        return btRayAabb2(q.from, inverse, signs, bounds, enter, 0, limit);
    };
    struct Entry {
        const btDbvtNode* node;
        btScalar enter;
    };
    // Kept between calls to avoid allocating for each ray. A nested walk pushes above base and
    // pops back down to it, which leaves the outer walk's entries in place.
    static thread_local std::vector<Entry> stack;
    const std::size_t base = stack.size();  // a callback may query again
    for (int tree = 0; tree < QueryTree::treeCount; ++tree) {
        const btDbvtNode* root = s.broadphase->queries().root(tree);
        btScalar enter;
        if (!root || !enters(root, enter)) continue;
        stack.push_back({root, enter});
        while (stack.size() > base) {
            // Copied, not referenced, because later pushes, here or in a nested query, may move
            // the vector's storage.
            const Entry e = stack.back();
            stack.pop_back();
            if (!(e.enter < limit)) continue;  // a hit found since it was listed is nearer
            if (e.node->isinternal()) {
                btScalar enter0, enter1;
                const bool in0 = enters(e.node->childs[0], enter0);
                const bool in1 = enters(e.node->childs[1], enter1);
                // The stack is last in, first out, so the nearer child is pushed last. If the
                // boxes are entered at 3 and 8 and the nearer one yields a hit at 5, the other is
                // dropped when it is popped.
                if (in0 && in1 && enter1 < enter0) {
                    stack.push_back({e.node->childs[0], enter0});
                    stack.push_back({e.node->childs[1], enter1});
                } else {
                    if (in1) stack.push_back({e.node->childs[1], enter1});
                    if (in0) stack.push_back({e.node->childs[0], enter0});
                }
            } else {
                const auto* proxy = static_cast<const btBroadphaseProxy*>(e.node->data);
                forColliders(static_cast<const btCollisionObject*>(proxy->m_clientObject), f);
            }
        }
    }
}

// Order of the result lists. Equal distances are settled by instance id, so the result does not
// depend on the shape of the tree; a missing collider sorts as 0.
bool byDistance(const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    const Collider* ca = a.collider.get();
    const Collider* cb = b.collider.get();
    return (ca ? ca->instanceId() : 0) < (cb ? cb->instanceId() : 0);
}

// Keeps the nearest contact of a sweep against one collider, which may report several, for example
// one for each triangle of a mesh.
struct SweepResult : btCollisionWorld::ConvexResultCallback {
    btVector3 normal, point;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r,
                             bool normalInWorldSpace) override {
        if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        normal = normalInWorldSpace
                     ? r.m_hitNormalLocal
                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Bullet gives this point in world space despite its name, so sweepAgainst uses it without
        // a transform.
        point = r.m_hitPointLocal;
        return r.m_hitFraction;
    }
};

// Moves the shape along q without turning it and tests one collider. The caller must have dealt
// with shapes that overlap at the start, and q.length must be above 0 for the fraction to mean
// anything.
bool sweepAgainst(WorldState& s, const btConvexShape& shape, const btTransform& pose,
                  const RayQuery& q, const ColliderState& c, RaycastHit& hit) {
    SweepResult r;
    const btTransform to(pose.getBasis(), pose.getOrigin() + q.dir * q.length);
    const btCollisionObject* owner = c.object ? c.object.get() : c.body->worldObject();
    btCollisionWorld::objectQuerySingle(&shape, pose, to, const_cast<btCollisionObject*>(owner),
                                        c.shape.get(), WorldState::shapeWorld(c), r, 0);
    // For sweeps hasHit() means a fraction below 1, so a contact exactly at the end of the path is
    // a miss.
    if (!r.hasHit()) return false;
    hit.distance = r.m_closestHitFraction * q.length;
    hit.point = toEngine(r.point);
    hit.normal = toEngine(r.normal.safeNormalize());
    hit.triangleIndex = -1;
    fillOwner(c, hit);
    return true;
}

}  // namespace

// Normalises the direction, so that distances along the ray are in world units whatever length the
// caller passed. Direction (0, 0, 2) with an infinite maxDistance gives dir (0, 0, 1) and length
// 1e6. On failure the fields keep their old values, so the result must be checked before the query
// is used.
bool RayQuery::set(const Vector3& origin, const Vector3& direction, float maxDistance) {
    if (!finite(origin) || !finite(direction) || std::isnan(maxDistance) || maxDistance < 0)
        return false;
    const float m = direction.magnitude();
    if (!(m > 1e-5f)) return false;
    from = toBt(origin);
    dir = toBt(direction / m);
    length = std::min(maxDistance, kMaxQueryDistance);
    return true;
}

// Must come before the narrow tests in the world queries: it weeds out colliders without a shape,
// which those tests would dereference.
bool QueryFilter::accepts(const ColliderState& c) const {
    if (!c.shape) return false;
    // The mask has one bit per layer; 5, binary 101, accepts layers 0 and 2. The & 31 keeps the
    // shift within the width of an int.
    if (!((layerMask >> (c.layer & 31)) & 1)) return false;
    if (c.trigger && !hitTriggers) return false;
    // The null check matters: without it, an unset skipBody would match colliders that have no
    // body.
    if (skipBody && c.body == skipBody) return false;
    return true;
}

QueryFilter makeFilter(const WorldState& s, int layerMask, QueryTriggerInteraction triggers) {
    QueryFilter f;
    f.layerMask = layerMask;
    f.hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                    (triggers == QueryTriggerInteraction::UseGlobal && s.queriesHitTriggers);
    return f;
}

// Under a rigid body the hit reports the body's transform, which may belong to a parent of the
// collider's object; otherwise it reports the collider's own.
void fillOwner(const ColliderState& c, RaycastHit& hit) {
    hit.collider = c.collider;
    Rigidbody* rb = c.body ? c.body->rb : nullptr;
    hit.rigidbody = rb;
    hit.transform = rb ? &rb->transform() : c.transform;
}

// Writes to hit only when it returns true, so a caller may reuse one RaycastHit over many
// colliders.
bool rayAgainst(const ColliderState& c, const RayQuery& q, RaycastHit& hit) {
    if (!c.shape) return false;
    const btTransform pose = WorldState::shapeWorld(c);
    const int type = c.shape->getShapeType();
    if (type == TRIANGLE_MESH_SHAPE_PROXYTYPE || type == TERRAIN_SHAPE_PROXYTYPE) {
        if (!rayConcave(c, pose, q, hit)) return false;
        fillOwner(c, hit);
        return true;
    }
    const btMatrix3x3& basis = pose.getBasis();
    // The transpose undoes the rotation, as the basis carries no scale. Lengths are therefore
    // equal in both spaces, and the t found in shape space is valid along the world ray.
    const btVector3 o = basis.transpose() * (q.from - pose.getOrigin());
    const btVector3 d = basis.transpose() * q.dir;
    LocalHit h{};
    bool found = false;
    switch (type) {
        case SPHERE_SHAPE_PROXYTYPE:
            found = raySphere(o, d, static_cast<const btSphereShape&>(*c.shape).getRadius(),
                              q.length, h);
            break;
        case BOX_SHAPE_PROXYTYPE:
            found =
                rayBox(o, d, static_cast<const btBoxShape&>(*c.shape).getHalfExtentsWithMargin(),
                       q.length, h);
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& cap = static_cast<const btCapsuleShape&>(*c.shape);
            found = rayCapsule(o, d, cap.getUpAxis(), cap.getHalfHeight(), cap.getRadius(),
                               q.length, h);
            break;
        }
        case CONVEX_HULL_SHAPE_PROXYTYPE:
            found = rayHull(c.hullPlanes, o, d, q.length, h);
            break;
        default:
            return false;
    }
    if (!found) return false;
    hit.distance = h.t;
    hit.point = toEngine(q.from + q.dir * h.t);
    hit.normal = toEngine(basis * h.normal);
    hit.triangleIndex = -1;
    hit.barycentricCoordinate = Vector3::zero();
    fillOwner(c, hit);
    return true;
}

// Needs a collider with a shape. A point inside a convex shape is returned as it is; the pose is
// passed in, so it need not be the collider's current one.
Vector3 closestPointOn(const ColliderState& c, const btTransform& pose, const Vector3& point) {
    const btVector3 p = pose.inverse() * toBt(point);
    btVector3 local = p;
    switch (c.shape->getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            const float r = static_cast<const btSphereShape&>(*c.shape).getRadius();
            // Beyond the radius p cannot be zero, so normalising it is well defined. The capsule
            // case below relies on the same test.
            if (p.length2() > r * r) local = p.normalized() * r;
            break;
        }
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 h = static_cast<const btBoxShape&>(*c.shape).getHalfExtentsWithMargin();
            for (int i = 0; i < 3; ++i) local[i] = std::clamp(p[i], -h[i], h[i]);
            break;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& cap = static_cast<const btCapsuleShape&>(*c.shape);
            btVector3 a(0, 0, 0), b(0, 0, 0);
            a[cap.getUpAxis()] = -cap.getHalfHeight();
            b[cap.getUpAxis()] = cap.getHalfHeight();
            const btVector3 s = closestOnSegment(p, a, b);
            const float r = cap.getRadius();
            if ((p - s).length2() > r * r) local = s + (p - s).normalized() * r;
            break;
        }
        case CONVEX_HULL_SHAPE_PROXYTYPE: {
            // Inside: the point itself; outside: the nearest point found by a pair test.
            bool inside = true;
            for (const btVector3& pl : c.hullPlanes)
                if (pl.dot(p) + pl[3] > 0) inside = false;
            if (inside) break;
            // The pair test runs in a throwaway collision world, as this function has no
            // WorldState to borrow one from. The point takes part as a sphere of radius 0.
            btSphereShape dot(0);
            btCollisionObject a, b;
            a.setCollisionShape(&dot);
            a.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(point)));
            b.setCollisionShape(c.shape.get());
            b.setWorldTransform(pose);
            struct Nearest : btCollisionWorld::ContactResultCallback {
                btVector3 at;
                float best = BT_LARGE_FLOAT;
                btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int,
                                         int, const btCollisionObjectWrapper*, int, int) override {
                    if (cp.getDistance() < best) {
                        best = cp.getDistance();
                        at = cp.getPositionWorldOnB();
                    }
                    return 0;
                }
            } cb;
            // By default the pair test drops pairs that are apart, which is the very case here, so
            // the threshold is opened wide.
            cb.m_closestDistanceThreshold = BT_LARGE_FLOAT;
            btDefaultCollisionConfiguration config;
            btCollisionDispatcher dispatcher(&config);
            btDbvtBroadphase bp;
            btCollisionWorld w(&dispatcher, &bp, &config);
            w.contactPairTest(&a, &b, cb);
            if (cb.best < BT_LARGE_FLOAT) return toEngine(cb.at);
            break;
        }
        // Meshes and terrain answer with the nearest point of their world bounds, not of their
        // surface.
        default: {
            btVector3 mn, mx;
            c.shape->getAabb(pose, mn, mx);
            return Bounds::fromMinMax(toEngine(mn), toEngine(mx)).closestPoint(point);
        }
    }
    return toEngine(pose * local);
}

// Finds the nearest accepted hit. The callback and the walk share limit by reference: each better
// hit lowers it, and the walk then drops boxes that begin beyond it. For a hit at 10 the limit
// becomes about 10.00011.
bool raycastFirst(WorldState& s, const RayQuery& q, const QueryFilter& f, RaycastHit& out) {
    bool found = false;
    const ColliderState* bestCollider = nullptr;
    RaycastHit h;
    // Boxes entered beyond the nearest hit cannot hold a nearer one; a margin keeps boxes that
    // could tie with it (ties go to the lower instance id).
    float limit = q.length;
    walkRayShortening(s, q, limit, [&](const ColliderState& c) {
        if (!f.accepts(c)) return;
        if (!rayAgainst(c, q, h)) return;
        // The order of the walk depends on the tree, so an exact tie is settled by instance id to
        // give the same answer each time.
        const bool better = !found || h.distance < out.distance ||
                            (h.distance == out.distance &&
                             c.collider->instanceId() < bestCollider->collider->instanceId());
        if (better) {
            out = h;
            bestCollider = &c;
            found = true;
            limit = std::min(limit, out.distance * (1 + 1e-5f) + 1e-5f);
        }
    });
    return found;
}

void raycastAll(WorldState& s, const RayQuery& q, const QueryFilter& f,
                std::vector<RaycastHit>& out) {
    out.clear();
    RaycastHit h;
    visitRay(s, q, [&](const ColliderState& c) {
        if (f.accepts(c) && rayAgainst(c, q, h)) out.push_back(h);
    });
    std::sort(out.begin(), out.end(), byDistance);
}

// Wraps the shapes in temporary objects and asks Bullet for their contacts, so neither has to be
// in the world. depth and normal are written only on an overlap and may be null.
bool shapesOverlap(WorldState& s, const btCollisionShape& a, const btTransform& pa,
                   const btCollisionShape& b, const btTransform& pb, float* depth,
                   btVector3* normal) {
    btCollisionObject oa, ob;
    oa.setCollisionShape(const_cast<btCollisionShape*>(&a));
    oa.setWorldTransform(pa);
    ob.setCollisionShape(const_cast<btCollisionShape*>(&b));
    ob.setWorldTransform(pb);
    struct Deepest : btCollisionWorld::ContactResultCallback {
        float best = BT_LARGE_FLOAT;
        btVector3 n{0, 1, 0};
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            if (cp.getDistance() < best) {
                best = cp.getDistance();
                n = cp.m_normalWorldOnB;
            }
            return 0;
        }
    } cb;
    s.world->contactPairTest(&oa, &ob, cb);
    // Distances are negative in penetration, so touching at exactly 0 counts as an overlap.
    // Without any contact, best is still the large start value and the answer is false.
    if (!(cb.best <= 0)) return false;
    if (depth) *depth = -cb.best;
    if (normal) *normal = cb.n;
    return true;
}

namespace {

// A sphere query against a sphere or capsule collider, decided without the pair test where the
// answer is clear: the pair test measures the distance between the shapes' cores (a point, a
// segment) less both margins, so a distance well past zero either way is its answer too. Near
// zero, or with the cores touching (where it turns to a penetration solver), it is left to the
// pair test: -1 undecided, else 0 or 1.
int sphereOverlapAtSight(const btVector3& centre, float margin, const ColliderState& c) {
    const int type = c.shape->getShapeType();
    btVector3 core;
    const btTransform pose = WorldState::shapeWorld(c);
    if (type == SPHERE_SHAPE_PROXYTYPE) {
        core = pose.getOrigin();
    } else if (type == CAPSULE_SHAPE_PROXYTYPE) {
        const auto& cap = static_cast<const btCapsuleShape&>(*c.shape);
        // Capsules take their radius as margin; another margin is left to the pair test.
        if (cap.getMargin() != cap.getRadius()) return -1;
        btVector3 pa(0, 0, 0), pb(0, 0, 0);
        pa[cap.getUpAxis()] = -cap.getHalfHeight();
        pb[cap.getUpAxis()] = cap.getHalfHeight();
        // The nearest core point is found in the capsule's space, where its axis is a coordinate
        // axis, and then brought back to compare with the world-space centre.
        core = pose * closestOnSegment(pose.invXform(centre), pa, pb);
    } else {
        return -1;
    }
    const float between = (centre - core).length();
    const float clearance = between - margin - c.shape->getMargin();
    // The undecided band widens with the sizes involved, as float rounding does. For two radii of
    // 0.5 it is about 0.0011: centres 0.9 apart have a clearance of -0.1 and overlap, while 1.0005
    // apart is left to the pair test.
    const float band = 1e-3f + 1e-4f * (between + margin);
    if (between < band || std::abs(clearance) < band) return -1;
    return clearance < 0 ? 1 : 0;
}

}  // namespace

// Bounds pick the candidates, then the quick sphere answer or the pair test decides. The list is
// replaced, not added to.
void overlap(WorldState& s, const btConvexShape& shape, const btTransform& pose,
             const QueryFilter& f, std::vector<ColliderState*>& out) {
    out.clear();
    btVector3 mn, mx;
    shape.getAabb(pose, mn, mx);
    const bool sphere = shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    const float sphereMargin = shape.getMargin();
    auto visit = [&](const ColliderState& c) {
        if (!f.accepts(c)) return;
        const int clear = sphere ? sphereOverlapAtSight(pose.getOrigin(), sphereMargin, c) : -1;
        if (clear == 1 ||
            (clear == -1 && shapesOverlap(s, shape, pose, *c.shape, WorldState::shapeWorld(c))))
            out.push_back(const_cast<ColliderState*>(&c));
    };
    AabbVisitor<decltype(visit)> v(visit);
    s.broadphase->queries().aabbTest(mn, mx, v);
    // Sorting puts entries for the same collider side by side, which the unique call below needs
    // to drop repeats.
    std::sort(out.begin(), out.end(), [](const ColliderState* a, const ColliderState* b) {
        return a->collider->instanceId() < b->collider->instanceId();
    });
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

bool sweepFirst(WorldState& s, const btConvexShape& shape, const btTransform& pose,
                const RayQuery& q, const QueryFilter& f, RaycastHit& out) {
    // A sweep of no length has no path to test, so the colliders overlapped at the start are the
    // answer here, and the first one has the lowest instance id.
    if (q.length <= 0) {
        std::vector<RaycastHit> all;
        sweepAll(s, shape, pose, q, f, all);
        if (all.empty()) return false;
        out = all.front();
        return true;
    }
    btVector3 mn, mx;
    // The bounds are taken with the shape at the origin, since visitRay adds them to the ray,
    // which already starts at the shape's position. With the full pose the offset would count
    // twice.
    shape.getAabb(btTransform(pose.getBasis()), mn, mx);
    bool found = false;
    RaycastHit h;
    visitRay(
        s, q,
        [&](const ColliderState& c) {
            if (!f.accepts(c)) return;
            // Must precede the sweep, which expects shapes that start apart. A collider overlapped
            // at the start is left out, even if it would be the nearest.
            if (shapesOverlap(s, shape, pose, *c.shape, WorldState::shapeWorld(c))) return;
            if (!sweepAgainst(s, shape, pose, q, c, h)) return;
            if (!found || byDistance(h, out)) out = h, found = true;
        },
        mn, mx);
    return found;
}

void sweepAll(WorldState& s, const btConvexShape& shape, const btTransform& pose, const RayQuery& q,
              const QueryFilter& f, std::vector<RaycastHit>& out) {
    out.clear();
    auto startOverlap = [&](const ColliderState& c) {
        RaycastHit h;
        h.distance = 0;
        h.point = toEngine(pose.getOrigin());
        h.normal = toEngine(-q.dir);
        fillOwner(c, h);
        out.push_back(h);
    };
    // overlap() has already ordered the colliders by instance id and all distances are 0, so no
    // sort is needed before returning.
    if (q.length <= 0) {
        std::vector<ColliderState*> found;
        overlap(s, shape, pose, f, found);
        for (ColliderState* c : found) startOverlap(*c);
        return;
    }
    btVector3 mn, mx;
    shape.getAabb(btTransform(pose.getBasis()), mn, mx);
    RaycastHit h;
    visitRay(
        s, q,
        [&](const ColliderState& c) {
            if (!f.accepts(c)) return;
            if (shapesOverlap(s, shape, pose, *c.shape, WorldState::shapeWorld(c))) {
                startOverlap(c);
            } else if (sweepAgainst(s, shape, pose, q, c, h)) {
                out.push_back(h);
            }
        },
        mn, mx);
    std::sort(out.begin(), out.end(), byDistance);
}

}  // namespace engine::detail
