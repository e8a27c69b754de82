// The step's results written to the transforms: dynamic bodies' poses, the poses kinematic
// bodies reached, and kinematic bodies following transforms that moved under them.
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/physics/bulletConvert.h"
#include "engine/physics/lanes.h"
#include "engine/physics/physicsWorldState.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheelCollider.h"
#include "engine/physics/worldDynamics.h"

namespace engine {

using namespace detail;

namespace {

// The uniform scale of `t` in the world, or 0 when some transform up its chain scales unevenly
// (its world matrix may then shear, and only the general inverse takes a point into it).
float uniformWorldScale(const Transform& t) {
    float scale = 1;
    for (const Transform* p = &t; p; p = p->parent()) {
        const Vector3 s = p->localScale();
        if (!(s.x == s.y && s.y == s.z)) return 0;
        scale *= s.x;
    }
    return scale;
}

// Sets a world pose on `t` through its local pose. Under parents that scale evenly (a ragdoll's
// bones) the parent's world frame is a rotation and a scale, so the local pose comes from its
// rotation's inverse; this spares the 4x4 inverse of the general path once per part per step.
void setWorldPose(Transform& t, const Vector3& position, const Quaternion& rotation) {
    const Transform* parent = t.parent();
    const float scale = parent ? uniformWorldScale(*parent) : 0;
    if (!(scale != 0 && std::isfinite(scale))) {
        t.setPositionAndRotation(position, rotation);
        return;
    }
    const Quaternion inverse = Quaternion::inverse(parent->rotation());
    const Vector3 local = inverse * (position - parent->position()) / scale;
    t.setLocalPositionAndRotation(local, inverse * rotation.normalized());
}

// A limb's pose arithmetic on four-float lanes, with the products and sums of Quaternion's and
// Vector3's scalar operators in their order.
using detail::Lanes;
using detail::mix;
using detail::multiply;  // Quaternion::operator*(Quaternion)

Lanes lanes(const Vector3& v) {
    return Lanes{v.x, v.y, v.z, 0};
}
// A quaternion is its four floats, x, y, z, w, and a vector its first three: each is copied
// whole.
static_assert(sizeof(Quaternion) == sizeof(Lanes) && sizeof(Vector3) == 3 * sizeof(float));
Lanes lanes(const Quaternion& q) {
    Lanes l;
    __builtin_memcpy(&l, &q, sizeof l);
    return l;
}
Vector3 vector(Lanes l) {
    Vector3 v;
    __builtin_memcpy(static_cast<void*>(&v), &l, sizeof v);
    return v;
}
Quaternion quaternion(Lanes l) {
    Quaternion q;
    __builtin_memcpy(static_cast<void*>(&q), &l, sizeof q);
    return q;
}

// Quaternion::operator*(Vector3).
Lanes rotate(Lanes q, Lanes p) {
    const Lanes two = q * 2.0f;                                             // x2 y2 z2
    const Lanes squares = q * two;                                          // xx yy zz
    const Lanes cross = mix<0, 0, 1, 3>(q, q) * mix<1, 2, 2, 3>(two, two);  // xy xz yz
    const Lanes w = mix<3, 3, 3, 3>(q, q) * mix<2, 1, 0, 3>(two, two);      // wz wy wx
    const Lanes diagonal =
        1.0f - (mix<1, 0, 0, 3>(squares, squares) + mix<2, 2, 1, 3>(squares, squares));
    const Lanes plus = cross + w;   // xy + wz, xz + wy, yz + wx
    const Lanes minus = cross - w;  // xy - wz, xz - wy, yz - wx
    // The rotation's columns (1 - (yy + zz), xy + wz, xz - wy) ..., each from two shuffles of
    // the kind one instruction makes; their fourth lanes are left to chance.
    const Lanes columnX = mix<0, 1, 5, 5>(mix<0, 4, 1, 5>(diagonal, plus), minus);
    const Lanes columnY = mix<0, 3, 6, 6>(mix<0, 4, 1, 5>(minus, diagonal), plus);
    const Lanes columnZ = mix<0, 2, 6, 6>(mix<1, 1, 6, 6>(plus, minus), diagonal);
    return columnX * p[0] + columnY * p[1] + columnZ * p[2];
}

// Quaternion::normalized().
Lanes normalized(Lanes q) {
    const Lanes squares = q * q;
    const float m = std::sqrt(squares[0] + squares[1] + squares[2] + squares[3]);
    if (!(m >= 1e-6f) || !std::isfinite(m)) return Lanes{0, 0, 0, 1};
    return q / m;
}

// Walks a limb's chain to the root into its record (BodyState::chain).
void refreshChain(BodyState& b) {
    const Transform& t = *b.transform;
    b.chain.clear();
    b.chainMirrors.clear();
    b.chainUniform = true;
    b.chainParentScale = 1;
    b.chainLossy = t.localScale();
    for (const Transform* p = t.parent(); p; p = p->parent()) {
        const Vector3 s = p->localScale();
        b.chainLossy = Vector3::scale(b.chainLossy, s);
        if (!(s.x == s.y && s.y == s.z)) b.chainUniform = false;
        b.chainParentScale *= s.x;
        if (const TransformMirrors* m = p->mirrors())
            b.chainMirrors.emplace_back(static_cast<int>(b.chain.size()), m);
        b.chain.push_back(p);
    }
    b.chainKnown = true;
}

// Whether the write-back writes the body's pose to its transform (a dynamic body the world
// steps, once awake).
bool stepsDynamic(const BodyState& b) {
    return b.body && (b.inWorld || b.articulation) && !b.kinematic;
}

}  // namespace

void WorldState::writePose(BodyState& b, const Vector3& position, const Quaternion& rotation) {
    // The world already holds this pose: the write is not listed as a move to sync back.
    const std::uint32_t watchers = b.transform->suspendPoseWatchers();
    setWorldPose(*b.transform, position, rotation);
    b.transform->resumePoseWatchers(watchers);
    b.poseVersion = b.transform->poseVersion();
    b.writtenSeq = ++writeSeq;
}

void WorldState::writeLimbPose(BodyState& b, const Vector3& origin, const Quaternion& rotation,
                               std::uint64_t passStart) {
    // A ragdoll's limbs are written parents first, and each write marks the bones below it
    // changed, so asking the next limb's parent for its world pose would rebuild the world
    // matrices of every bone between the two. The parent's pose is composed instead from the
    // pose just written to the nearest limb above (kept in its record) and the local poses of
    // the bones between. The chain to the root and the scales along it (the lossy scale and the
    // parent's even world scale, as the transforms work them out) are kept in the record while
    // the limb's pose changes only by these writes (see BodyState::chain).
    Transform& t = *b.transform;
    if (!b.chainKnown || b.poseVersion != b.chainPoseVersion) refreshChain(b);
    const BodyState* above = nullptr;  // the nearest body written in this write-back
    int aboveAt = -1;
    bool composable = true;
    for (const auto& [i, m] : b.chainMirrors) {
        for (const BodyState* pb : m->bodies) {
            if (pb->writtenSeq <= passStart) continue;
            if (!above) {
                above = pb;
                aboveAt = i;
            } else if (pb->writtenSeq > above->writtenSeq) {
                composable = false;  // written after `above`, which it moved
            }
        }
    }
    const float parentScale = b.chainParentScale;
    const Lanes q = lanes(rotation);
    const Lanes unit = normalized(q);
    const Lanes position = lanes(origin) - rotate(q, lanes(b.chainLossy) * lanes(b.comLocal));
    const Transform* parent = t.parent();
    // Watchers held by the write-back (see writeBack) come back with this write.
    std::uint32_t watchers = t.suspendPoseWatchers();
    if (std::exchange(b.watchersHeld, false)) watchers += b.heldWatchers;
    if (!parent || !b.chainUniform || !(parentScale != 0 && std::isfinite(parentScale))) {
        t.setPositionAndRotation(vector(position), rotation);
    } else {
        Lanes inverse;
        Lanes at;
        if (above && above->limb && composable) {
            // Unit rotations all the way down: the conjugate is the inverse.
            Lanes r = lanes(above->writtenRotation);
            at = lanes(above->writtenPosition);
            float scale = above->writtenScale;
            for (int i = aboveAt - 1; i >= 0; --i) {
                const Transform& c = *b.chain[i];
                at = at + rotate(r, lanes(c.localPosition()) * scale);
                r = normalized(multiply(r, lanes(c.localRotation())));
                scale *= c.localScale().x;
            }
            inverse = r * Lanes{-1, -1, -1, 1};
        } else {
            inverse = lanes(Quaternion::inverse(parent->rotation()));
            at = lanes(parent->position());
        }
        t.setLocalPositionAndRotation(vector(rotate(inverse, position - at) / parentScale),
                                      quaternion(multiply(inverse, unit)));
    }
    t.resumePoseWatchers(watchers);
    b.poseVersion = t.poseVersion();
    b.chainPoseVersion = b.poseVersion;
    b.writtenSeq = ++writeSeq;
    b.writtenPosition = vector(position);
    b.writtenRotation = quaternion(unit);
    b.writtenScale = b.chainLossy.x;
}

void WorldState::writeBack() {
    // Dynamic bodies first: writing one moves its child transforms, kinematic bodies among them.
    // The first limb written of a ragdoll moves every limb below it, which the world will write
    // next: their watchers are held until their own write, so those moves are not listed to
    // sync back. (A world without articulations is a WorldDynamics, which counts the limbs
    // awake: with none there is nothing to hold.)
    const std::uint64_t passStart = writeSeq;
    int held = 0;
    const bool holding =
        articulatedWorld || static_cast<const WorldDynamics&>(*world).activeLimbs() > 0;
    if (holding)
        for (auto& bp : bodies) {
            BodyState& b = *bp;
            if (!b.limb || !stepsDynamic(b) || !b.body->isActive()) continue;
            b.watchersHeld = true;
            b.heldWatchers = b.transform->suspendPoseWatchers();
            ++held;
        }
    bool kinematic = false;  // whether the passes over kinematic bodies below have any
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        prefetchRecords(bodies, i, [](const BodyState&) {});
        BodyState& b = *bodies[i];
        if (b.body && b.kinematic) kinematic = true;
        if (!stepsDynamic(b)) continue;
        btRigidBody& body = *b.body;
        const float maxW = b.rb->maxAngularVelocity();
        const btVector3 w = body.getAngularVelocity();
        if (w.length2() > maxW * maxW) body.setAngularVelocity(w * (maxW / w.length()));
        if (!body.isActive()) continue;
        const btTransform& t = body.getWorldTransform();
        const Quaternion q = toEngine(t.getRotation());
        if (b.limb) {
            held -= b.watchersHeld;
            writeLimbPose(b, toEngine(t.getOrigin()), q, passStart);
        } else {
            const Vector3 p =
                toEngine(t.getOrigin()) - q * Vector3::scale(b.transform->lossyScale(), b.comLocal);
            writePose(b, p, q);
        }
        syncedRiders(b);
    }
    // Every limb held was written, and got its watchers back; should one not have been, they
    // come back here.
    if (held != 0)
        for (auto& bp : bodies)
            if (std::exchange(bp->watchersHeld, false))
                bp->transform->resumePoseWatchers(bp->transform->suspendPoseWatchers() +
                                                  bp->heldWatchers);
    // Kinematic bodies driven to a target this step take the pose they reached; the world alone
    // holds it. Then every other kinematic body follows its transform, which moved when a parent
    // was written above: it travels there as a kinematic move (the world works out its velocity
    // from the last pose at the next step), so it pushes what it meets as a carried object does.
    // With no target reached, nothing is written before the bodies follow, and one pass does
    // both.
    const bool targets = std::exchange(targetsReached, false);
    const auto follow = [&](BodyState& b) {
        if (!b.body || !b.inWorld || b.shapeDirty || !b.kinematic) return;
        if (b.transform->poseVersion() == b.poseVersion) return;
        b.poseVersion = b.transform->poseVersion();
        b.body->setWorldTransform(bodyFrame(b));
        if (!b.apart) world->updateSingleAabb(b.body.get());
        syncedRiders(b);
    };
    if (kinematic)
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            prefetchRecords(bodies, i, [](const BodyState& ahead) {
                if (ahead.kinematic) prefetchBodyParts(ahead);
            });
            BodyState& b = *bodies[i];
            if (!b.body || !b.kinematic) continue;
            // Kinematic bodies stop once they reached their target.
            b.body->setLinearVelocity(btVector3(0, 0, 0));
            b.body->setAngularVelocity(btVector3(0, 0, 0));
            if (!targets) {
                follow(b);
                continue;
            }
            if (!std::exchange(b.reachedTarget, false)) continue;
            const btTransform& t = b.body->getWorldTransform();
            const Quaternion q = toEngine(t.getRotation());
            const Vector3 p =
                toEngine(t.getOrigin()) - q * Vector3::scale(b.transform->lossyScale(), b.comLocal);
            if (!(p == b.transform->position()) || !(q == b.transform->rotation())) {
                writePose(b, p, q);
                syncedRiders(b);
            }
        }
    if (kinematic && targets)
        for (auto& bp : bodies) follow(*bp);
    // Wheels' transforms moved with their body; their state is read from the body each step.
    for (auto& cp : colliders)
        if (cp->body && cp->collider->kind() == ColliderKind::Wheel)
            cp->poseVersion = cp->transform->poseVersion();
}

}  // namespace engine
