/*
 * Runs scene queries and changes settings on the current physics world, which is looked up anew on
 * each call instead of being held here. A query checks its shape, fetches the world with pending
 * transform writes applied, turns its arguments into a ray or a Bullet shape with a pose, and
 * hands these with a layer and trigger filter to the query functions in `detail`. Without a world,
 * queries report nothing and world settings read as defaults. Two switches for worlds yet to be
 * made live in file variables, so they can be set before a world exists.
 */
#include "engine/physics/physics.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/transform.h"
#include "engine/physics/bulletConvert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physicsQueries.h"
#include "engine/physics/physicsWorld.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using namespace detail;

namespace {

// The current world, synced for a query of the layers in `layerMask`, or null when there is
// no engine.
WorldState* queryWorld(int layerMask = ~0) {
    PhysicsWorld* w = currentPhysicsWorld();
    if (!w) return nullptr;
    // The sync has to come before the state is used, or a query would see objects where they stood
    // before the latest transform writes. It is given the query's own mask, so callers must pass
    // the same mask here and to makeFilter.
    w->syncTransforms(layerMask);
    return &w->state();
}

bool finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

std::vector<RaycastHit> sweepAllWith(const btConvexShape& shape, const btTransform& pose,
                                     const Vector3& direction, float maxDistance, int mask,
                                     QueryTriggerInteraction t) {
    std::vector<RaycastHit> out;
    WorldState* s = queryWorld(mask);
    // The sweep is described as a ray from the shape's origin. `q.set` refuses an unusable
    // direction or length, and the empty list is then the answer.
    RayQuery q;
    if (!s || !q.set(toEngine(pose.getOrigin()), direction, maxDistance)) return out;
    sweepAll(*s, shape, pose, q, makeFilter(*s, mask, t), out);
    return out;
}

bool sweepFirstWith(const btConvexShape& shape, const btTransform& pose, const Vector3& direction,
                    RaycastHit& hit, float maxDistance, int mask, QueryTriggerInteraction t) {
    // The world is fetched before the ray is checked, so pending transforms are applied even when
    // the ray turns out to be unusable. `hit` is handed on only after both checks pass.
    WorldState* s = queryWorld(mask);
    RayQuery q;
    if (!s || !q.set(toEngine(pose.getOrigin()), direction, maxDistance)) return false;
    return sweepFirst(*s, shape, pose, q, makeFilter(*s, mask, t), hit);
}

std::vector<Collider*> overlapWith(const btConvexShape& shape, const btTransform& pose, int mask,
                                   QueryTriggerInteraction t) {
    std::vector<Collider*> out;
    WorldState* s = queryWorld(mask);
    if (!s) return out;
    // The query yields internal records; callers get the public colliders in the same order. The
    // pointers carry no ownership.
    std::vector<ColliderState*> found;
    overlap(*s, shape, pose, makeFilter(*s, mask, t), found);
    for (ColliderState* c : found) out.push_back(c->collider);
    return out;
}

// A capsule between two points: Bullet's Y capsule turned onto the segment.
struct CapsuleQuery {
    // Null until `set` has returned true, so callers must check that result before they
    // dereference it.
    std::unique_ptr<btConvexShape> shape;
    btTransform pose;
    bool set(const Vector3& p0, const Vector3& p1, float radius) {
        if (!finite(p0) || !finite(p1) || !std::isfinite(radius) || radius < 0) return false;
        // Bullet's capsule height is the distance between the cap centres, without the caps.
        // Points (0,0,0) and (0,0,2) with radius 0.5 give height 2, centre (0,0,1) and a turn from
        // Y to Z; the capsule measures 3 from end to end.
        const Vector3 axis = p1 - p0;
        const float length = axis.magnitude();
        const Vector3 mid = (p0 + p1) * 0.5f;
        // Points that coincide leave no axis to divide by or turn onto. The capsule then keeps its
        // Y orientation, which does not matter because at near zero height it is practically a
        // sphere.
        const Quaternion q = length > 1e-6f
                                 ? Quaternion::fromToRotation(Vector3::up(), axis / length)
                                 : Quaternion::identity();
        shape = std::make_unique<btCapsuleShape>(radius, length);
        pose = toBt(mid, q);
        return true;
    }
};

bool validRadius(float r) {
    // NaN and infinity fail here; a radius of zero is allowed and makes the shape a point.
    return std::isfinite(r) && r >= 0;
}
bool validBox(const Vector3& c, const Vector3& h, const Quaternion& q) {
    // Zero half extents pass, so flat boxes are allowed. The quaternion need not be of unit
    // length, as callers normalise it, but one of almost zero length holds no rotation to recover
    // and is refused.
    return finite(c) && finite(h) && h.x >= 0 && h.y >= 0 && h.z >= 0 && std::isfinite(q.x) &&
           std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w) && q.magnitude() > 1e-6f;
}

}  // namespace

Vector3 Physics::gravity() {
    PhysicsWorld* w = currentPhysicsWorld();
    // Without a world the answer is this fixed default, not a value given to setGravity earlier.
    return w ? w->state().gravity : Vector3(0, -9.81f, 0);
}

void Physics::setGravity(const Vector3& g) {
    // One NaN or infinite component would spread into the velocities and positions of the bodies,
    // so the old value stays.
    if (!finite(g)) {
        Debug::logWarning("Physics::setGravity: gravity must be finite; kept as it was");
        return;
    }
    PhysicsWorld* w = currentPhysicsWorld();
    if (!w) return;
    WorldState& s = w->state();
    // The engine's copy, which gravity() reads, and Bullet's own are written together so that they
    // agree.
    s.gravity = g;
    s.world->setGravity(toBt(g));
    // Settings are applied again to each body that has a Bullet object. The forced activation
    // matters because Bullet does not move sleeping bodies: a resting stack would otherwise ignore
    // the new gravity until something touched it.
    for (auto& b : s.bodies)
        if (b->body) s.applyBodySettings(*b), b->body->activate(true);
}

namespace {
// How physics worlds made from now on are built.
bool articulatedWorlds = false;
bool parallelIslandWorlds = false;
}  // namespace

bool Physics::articulatedRagdolls() {
    return articulatedWorlds;
}

void Physics::setArticulatedRagdolls(bool on) {
    // Only the switch changes; the current world is left as it was built.
    articulatedWorlds = on;
}

bool Physics::parallelIslands() {
    return parallelIslandWorlds;
}

void Physics::setParallelIslands(bool on) {
    parallelIslandWorlds = on;
}

bool Physics::queriesHitTriggers() {
    PhysicsWorld* w = currentPhysicsWorld();
    return w ? w->state().queriesHitTriggers : true;
}

void Physics::setQueriesHitTriggers(bool hit) {
    // The flag is part of the world's state, so without a world the call has no effect.
    if (PhysicsWorld* w = currentPhysicsWorld()) w->state().queriesHitTriggers = hit;
}

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
    // The layer numbers are used as array indices and shift counts, so they are checked before
    // either use.
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Debug::logWarning("Physics::ignoreLayerCollision: layers must be between 0 and 31");
        return;
    }
    PhysicsWorld* w = currentPhysicsWorld();
    if (!w) return;
    WorldState& s = w->state();
    if (ignore) {
        // The matrix is kept symmetric: ignoring layers 3 and 8 clears bit 8 in row 3 and bit 3 in
        // row 8. With equal layers both lines touch the same bit.
        s.layerCollides[a] &= ~(1u << b);
        s.layerCollides[b] &= ~(1u << a);
    } else {
        s.layerCollides[a] |= 1u << b;
        s.layerCollides[b] |= 1u << a;
    }
    // Refiltering waits until both rows are written, so it works from a matrix that agrees in both
    // directions.
    s.refilterAll();
}

bool Physics::getIgnoreLayerCollision(int a, int b) {
    // Layers out of range read as not ignored, without a warning.
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    PhysicsWorld* w = currentPhysicsWorld();
    return w && !w->state().layersCollide(a, b);
}

void Physics::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    PhysicsWorld* w = currentPhysicsWorld();
    if (!w) return;
    WorldState& s = w->state();
    // The pair is recorded before anything is refiltered, and also when a collider has no physics
    // state at present.
    s.setPairIgnored(a, b, ignore);
    for (Collider* c : {&a, &b}) {
        ColliderState* st = c->physicsState();
        if (!st) continue;
        // A collider either has a Bullet object of its own or is part of a body, and the object
        // that represents it is the one to refilter.
        if (st->object && st->inWorld)
            s.refilter(st->object.get());
        else if (st->body && (st->body->inWorld || st->body->articulation)) {
            // An articulation is dissolved before its part's body is refiltered. The state is read
            // anew for the second collider, since the first turn may have dissolved an
            // articulation both belong to.
            if (st->body->articulation) s.dissolve(*st->body->articulation);
            s.refilter(st->body->body.get());
        }
    }
}

bool Physics::getIgnoreCollision(const Collider& a, const Collider& b) {
    PhysicsWorld* w = currentPhysicsWorld();
    return w && w->state().pairIgnored(a, b);
}

void Physics::syncTransforms() {
    if (PhysicsWorld* w = currentPhysicsWorld()) w->syncTransforms();
}

bool Physics::raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    WorldState* s = queryWorld(layerMask);
    RayQuery q;
    if (!s || !q.set(origin, direction, maxDistance)) return false;
    return raycastFirst(*s, q, makeFilter(*s, layerMask, triggers), hit);
}

bool Physics::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::raycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    WorldState* s = queryWorld(layerMask);
    RayQuery q;
    if (!s || !q.set(origin, direction, maxDistance)) return out;
    // The qualifier is needed: inside this class a plain `raycastAll` would find the member
    // function and hide the one in `detail`.
    detail::raycastAll(*s, q, makeFilter(*s, layerMask, triggers), out);
    return out;
}

int Physics::raycastNonAlloc(const Vector3& origin, const Vector3& direction,
                             std::vector<RaycastHit>& results, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
    // The vector's size is its capacity for hits and is never changed here.
    if (results.empty()) return 0;
    if (results.size() == 1) {
        return raycast(origin, direction, results[0], maxDistance, layerMask, triggers) ? 1 : 0;
    }
    const std::vector<RaycastHit> all =
        raycastAll(origin, direction, maxDistance, layerMask, triggers);
    // With 8 slots and 3 hits, slots 0 to 2 are written and 3 is returned. Slots 3 to 7 keep their
    // old contents, so callers must go by the count.
    const size_t n = std::min(all.size(), results.size());
    for (size_t i = 0; i < n; ++i) results[i] = all[i];
    return int(n);
}

bool Physics::linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction triggers) {
    const Vector3 d = end - start;
    const float length = d.magnitude();
    // Written as a negated comparison so that a NaN length is refused too, along with segments too
    // short to give a direction.
    if (!(length > 1e-5f)) return false;
    // The length both normalises the direction and limits the ray, so nothing beyond `end` counts.
    // From (0,0,0) to (0,3,4) the direction is (0,0.6,0.8) and the limit 5.
    return raycast(start, d / length, hit, length, layerMask, triggers);
}

bool Physics::linecast(const Vector3& start, const Vector3& end, int layerMask,
                       QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return linecast(start, end, hit, layerMask, triggers);
}

bool Physics::sphereCast(const Vector3& origin, float radius, const Vector3& direction,
                         RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
    if (!validRadius(radius) || !finite(origin)) return false;
    // The shape lives on the stack, which is enough because the sweep finishes before this call
    // returns. A sphere looks the same from every side, so identity serves as its rotation.
    btSphereShape shape(radius);
    return sweepFirstWith(shape, btTransform(btQuaternion::getIdentity(), toBt(origin)), direction,
                          hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::sphereCastAll(const Vector3& origin, float radius,
                                               const Vector3& direction, float maxDistance,
                                               int layerMask, QueryTriggerInteraction triggers) {
    if (!validRadius(radius) || !finite(origin)) return {};
    btSphereShape shape(radius);
    return sweepAllWith(shape, btTransform(btQuaternion::getIdentity(), toBt(origin)), direction,
                        maxDistance, layerMask, triggers);
}

bool Physics::capsuleCast(const Vector3& p1, const Vector3& p2, float radius,
                          const Vector3& direction, RaycastHit& hit, float maxDistance,
                          int layerMask, QueryTriggerInteraction triggers) {
    CapsuleQuery c;
    // Bad points or a bad radius end the call here, before the world is looked up or synced.
    if (!c.set(p1, p2, radius)) return false;
    return sweepFirstWith(*c.shape, c.pose, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::capsuleCastAll(const Vector3& p1, const Vector3& p2, float radius,
                                                const Vector3& direction, float maxDistance,
                                                int layerMask, QueryTriggerInteraction triggers) {
    CapsuleQuery c;
    if (!c.set(p1, p2, radius)) return {};
    return sweepAllWith(*c.shape, c.pose, direction, maxDistance, layerMask, triggers);
}

bool Physics::boxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                      RaycastHit& hit, const Quaternion& orientation, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    if (!validBox(center, halfExtents, orientation)) return false;
    // Bullet also takes half extents: (1,2,3) makes a box of 2 by 4 by 6.
    btBoxShape shape(toBt(halfExtents));
    // The pose needs a unit quaternion; (0,0,0,2), for one, passes validBox and becomes the
    // identity here.
    return sweepFirstWith(shape, toBt(center, orientation.normalized()), direction, hit,
                          maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::boxCastAll(const Vector3& center, const Vector3& halfExtents,
                                            const Vector3& direction, const Quaternion& orientation,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    if (!validBox(center, halfExtents, orientation)) return {};
    btBoxShape shape(toBt(halfExtents));
    return sweepAllWith(shape, toBt(center, orientation.normalized()), direction, maxDistance,
                        layerMask, triggers);
}

std::vector<Collider*> Physics::overlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    if (!validRadius(radius) || !finite(position)) return {};
    btSphereShape shape(radius);
    return overlapWith(shape, btTransform(btQuaternion::getIdentity(), toBt(position)), layerMask,
                       triggers);
}

std::vector<Collider*> Physics::overlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
    if (!validBox(center, halfExtents, orientation)) return {};
    btBoxShape shape(toBt(halfExtents));
    return overlapWith(shape, toBt(center, orientation.normalized()), layerMask, triggers);
}

std::vector<Collider*> Physics::overlapCapsule(const Vector3& p0, const Vector3& p1, float radius,
                                               int layerMask, QueryTriggerInteraction triggers) {
    CapsuleQuery c;
    if (!c.set(p0, p1, radius)) return {};
    return overlapWith(*c.shape, c.pose, layerMask, triggers);
}

bool Physics::checkSphere(const Vector3& position, float radius, int layerMask,
                          QueryTriggerInteraction triggers) {
    // Runs the whole overlap query and asks only whether it found anything, so invalid input reads
    // as no overlap. The mask is passed on explicitly because the default of overlapSphere covers
    // more layers than the default here.
    return !overlapSphere(position, radius, layerMask, triggers).empty();
}

bool Physics::checkCapsule(const Vector3& start, const Vector3& end, float radius, int layerMask,
                           QueryTriggerInteraction triggers) {
    return !overlapCapsule(start, end, radius, layerMask, triggers).empty();
}

bool Physics::checkBox(const Vector3& center, const Vector3& halfExtents,
                       const Quaternion& orientation, int layerMask,
                       QueryTriggerInteraction triggers) {
    return !overlapBox(center, halfExtents, orientation, layerMask, triggers).empty();
}

bool Physics::computePenetration(const Collider& a, const Vector3& positionA,
                                 const Quaternion& rotationA, const Collider& b,
                                 const Vector3& positionB, const Quaternion& rotationB,
                                 Vector3& direction, float& distance) {
    // The outputs are cleared first, so the early returns leave zeros and not the caller's old
    // values.
    direction = Vector3::zero();
    distance = 0;
    // Syncs all layers, as no mask is given, and does so before the collider states are read.
    WorldState* s = queryWorld();
    const ColliderState* sa = a.physicsState();
    const ColliderState* sb = b.physicsState();
    if (!s || !sa || !sb || !sa->shape || !sb->shape) return false;
    if (!finite(positionA) || !finite(positionB)) return false;
    // The shapes keep their offset from their object; the objects take the given poses.
    auto pose = [](const ColliderState& c, const Vector3& p, const Quaternion& q) {
        // The centre is in local space, so it is scaled, then rotated, then added to the position.
        // Centre (0,1,0) at scale 2 gives (0,2,0); a quarter turn about Z makes it (-2,0,0). The
        // scale comes from the collider's real transform, since the caller gives only position and
        // rotation.
        const Vector3 offset = Vector3::scale(c.centre, c.transform->lossyScale());
        return toBt(p + q.normalized() * offset, q.normalized());
    };
    float depth = 0;
    btVector3 normal;
    if (!shapesOverlap(*s, *sa->shape, pose(*sa, positionA, rotationA), *sb->shape,
                       pose(*sb, positionB, rotationB), &depth, &normal))
        return false;
    direction = toEngine(normal);
    distance = depth;
    return depth > 0;
}

Vector3 Physics::closestPoint(const Vector3& point, const Collider& collider,
                              const Vector3& position, const Quaternion& rotation) {
    const ColliderState* c = collider.physicsState();
    // Without a shape or a world the point itself comes back, which a caller cannot tell from a
    // point that is already on the collider.
    if (!c || !c->shape || !queryWorld()) return point;
    // The same placement as in computePenetration: the scaled centre is turned by the given
    // rotation, so the answer is for the given pose, not for where the object stands.
    const Vector3 offset = Vector3::scale(c->centre, c->transform->lossyScale());
    return closestPointOn(
        *c, toBt(position + rotation.normalized() * offset, rotation.normalized()), point);
}

}  // namespace engine
