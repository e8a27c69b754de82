// The step's results written to the transforms: dynamic bodies' poses, the poses kinematic
// bodies reached, and kinematic bodies following transforms that moved under them.
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/physics/bulletConvert.h"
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

// Walks a limb's chain to the root into its record (BodyState::chain).
void refreshChain(BodyState& b) {
    const Transform& t = *b.transform;
    b.chain.clear();
    b.chainUniform = true;
    b.chainParentScale = 1;
    b.chainLossy = t.localScale();
    for (const Transform* p = t.parent(); p; p = p->parent()) {
        const Vector3 s = p->localScale();
        b.chainLossy = Vector3::scale(b.chainLossy, s);
        if (!(s.x == s.y && s.y == s.z)) b.chainUniform = false;
        b.chainParentScale *= s.x;
        b.chain.push_back(p);
    }
    b.chainKnown = true;
}

// Whether the write-back writes the body's pose to its transform (a dynamic body the world
// steps, once awake).
bool stepsDynamic(const BodyState& b) {
    return b.body && (b.inWorld || b.articulation) && !b.rb->isKinematic();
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
    const int levels = static_cast<int>(b.chain.size());
    const BodyState* above = nullptr;  // the nearest body written in this write-back
    int aboveAt = -1;
    bool composable = true;
    for (int i = 0; i < levels; ++i) {
        const TransformMirrors* m = b.chain[i]->mirrors();
        if (!m) continue;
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
    const Vector3 lossy = b.chainLossy;
    const float parentScale = b.chainParentScale;
    const Quaternion& q = rotation;
    const Quaternion unit = q.normalized();
    const Vector3 position = origin - q * Vector3::scale(lossy, b.comLocal);
    const Transform* parent = t.parent();
    // Watchers held by the write-back (see writeBack) come back with this write.
    std::uint32_t watchers = t.suspendPoseWatchers();
    if (std::exchange(b.watchersHeld, false)) watchers += b.heldWatchers;
    if (!parent || !b.chainUniform || !(parentScale != 0 && std::isfinite(parentScale))) {
        t.setPositionAndRotation(position, q);
    } else {
        Quaternion inverse;
        Vector3 at;
        if (above && above->limb && composable) {
            // Unit rotations all the way down: the conjugate is the inverse.
            Quaternion r = above->writtenRotation;
            at = above->writtenPosition;
            float scale = above->writtenScale;
            for (int i = aboveAt - 1; i >= 0; --i) {
                const Transform& c = *b.chain[i];
                at = at + r * (c.localPosition() * scale);
                r = (r * c.localRotation()).normalized();
                scale *= c.localScale().x;
            }
            inverse = Quaternion(-r.x, -r.y, -r.z, r.w);
        } else {
            inverse = Quaternion::inverse(parent->rotation());
            at = parent->position();
        }
        t.setLocalPositionAndRotation(inverse * (position - at) / parentScale, inverse * unit);
    }
    t.resumePoseWatchers(watchers);
    b.poseVersion = t.poseVersion();
    b.chainPoseVersion = b.poseVersion;
    b.writtenSeq = ++writeSeq;
    b.writtenPosition = position;
    b.writtenRotation = unit;
    b.writtenScale = lossy.x;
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
    for (auto& bp : bodies) {
        BodyState& b = *bp;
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
    for (auto& bp : bodies) {
        BodyState& b = *bp;
        if (!b.body || !b.rb->isKinematic()) continue;
        // Kinematic bodies stop once they reached their target.
        b.body->setLinearVelocity(btVector3(0, 0, 0));
        b.body->setAngularVelocity(btVector3(0, 0, 0));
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
    for (auto& bp : bodies) {
        BodyState& b = *bp;
        if (!b.body || !b.inWorld || b.shapeDirty || !b.rb->isKinematic()) continue;
        if (b.transform->poseVersion() == b.poseVersion) continue;
        b.poseVersion = b.transform->poseVersion();
        b.body->setWorldTransform(bodyFrame(b));
        world->updateSingleAabb(b.body.get());
        syncedRiders(b);
    }
    // Wheels' transforms moved with their body; their state is read from the body each step.
    for (auto& cp : colliders)
        if (cp->body && cp->collider->kind() == ColliderKind::Wheel)
            cp->poseVersion = cp->transform->poseVersion();
}

}  // namespace engine
