// The world's Bullet-side records of bodies, colliders and joints. Internal to engine/physics:
// only its sources include this header.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/objectHeap.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
class Behaviour;
class Joint;
class WheelCollider;
}  // namespace engine

namespace engine::detail {

struct BodyState;
struct LifeBlock;
struct TransformMirrors;
struct ArticulationState;

// The records come from the engine's slabs, as their components do (objectHeap.h): registered
// as a character is built, each lies next to its character's objects, and the step's passes over
// them read few pages.
struct PooledRecord {
    static void* operator new(std::size_t size) { return ObjectHeap::objects().allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        ObjectHeap::objects().release(block, size);
    }
};

// A record whose first cache line holds what the step's passes over every record read: placed
// on a line of its own, so a pass that finds nothing to do there reads one line of it.
struct LinePooledRecord {
    static void* operator new(std::size_t size) {
        return ObjectHeap::objects().allocate(size, kLine, 0);
    }
    static void operator delete(void* block, std::size_t size) noexcept {
        ObjectHeap::objects().release(block, size);
    }
    static constexpr std::size_t kLine = 64;
};

// Tag kept in btCollisionObject::userIndex, naming what userPointer points to.
enum : int { kBodyTag = 1, kColliderTag = 2 };

struct ColliderState : PooledRecord {
    Collider* collider = nullptr;
    Transform* transform = nullptr;
    // The life blocks of both: a record leaves the world before its objects are gone, so links
    // to them can be checked against these without reading the blocks.
    LifeBlock* colliderLife = nullptr;
    LifeBlock* transformLife = nullptr;
    std::uint32_t serial = 0;  // new for every registration: pairs restart on re-enable
    std::uint32_t id = 0;      // the collider's instance id
    // Instance ids of the colliders whose collision with this one is ignored
    // (Physics::ignoreCollision), sorted: the broadphase filter finds a pair here, in a record
    // it reads anyway, instead of in the world's set of pairs.
    std::vector<std::uint32_t> ignored;
    std::uint64_t poseVersion = ~0ull;
    BodyState* body = nullptr;  // null: static
    bool waking = false;        // static, awake for the next step (see WorldState::wakeStatic)
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    std::vector<float> terrainHeights;
    std::vector<btVector3> hullPlanes;  // convex meshes: planes (n, -d) in shape space, scaled
    std::unique_ptr<btCollisionObject> object;       // own object: static colliders and triggers
    btTransform local = btTransform::getIdentity();  // shape pose in the body frame
    Vector3 centre;  // where the shape sits in the object's local space (unscaled)
    Vector3 scale = Vector3::one();
    int layer = 0;
    bool trigger = false;
    bool shapeDirty = true;
    bool inWorld = false;
    bool attached = false;  // placed on a body or as a static object
    // Behaviours that hear this collider's contacts (its object's, then its body object's),
    // cached until either object's components change or the collider moves to another body.
    std::vector<Behaviour*> receivers;
    std::uint64_t receiversVersion = ~0ull;
    const BodyState* receiversBody = nullptr;
    // Whether anyone hears this collider, as found in the contact pass numbered `listenPass`:
    // no game code runs while a pass gathers its events, so one look per pass is enough.
    std::uint32_t listenPass = 0;
    bool listens = false;
    std::size_t index = 0;    // in WorldState::colliders
    int deferredBounds = -1;  // its own object's entry in WorldBroadphase's deferred bounds
};

struct BodyState : LinePooledRecord {
    // The first line: what the step's passes over every body and the query's sync of moved
    // transforms test first, so that a body they pass over costs one line.
    Rigidbody* rb = nullptr;
    Transform* transform = nullptr;
    std::unique_ptr<btRigidBody> body;
    // A limb of an articulation: `body` is then out of the world and follows the link, whose
    // collider (`linkObject`) stands in the world for it.
    ArticulationState* articulation = nullptr;
    std::uint64_t poseVersion = ~0ull;
    // Of a kinematic body: the step (WorldState::stepSerial) in whose sync or pending moves its
    // bounds were last set, at the pose it then had; the world's own bounds pass of that step
    // finds them set (see WorldDynamics::updateAabbs). 0: none.
    std::uint64_t boundsStep = 0;
    // Listed in WorldState::waitingPoses: a query's sync left this body's pose and bounds for
    // the steps, and its transform is not watched. A query's sync of a body that waits
    // already reads nothing else of it.
    bool poseWaiting = false;
    // The component's isKinematic, kept equal to it by Rigidbody::setIsKinematic, so the passes
    // need not read the component.
    bool kinematic = false;
    bool inWorld = false;
    bool shapeDirty = true;
    // Queued until the next step (the values below): whether there are any, and move targets.
    bool pending = false;
    bool hasMovePosition = false, hasMoveRotation = false;
    bool reachedTarget = false;  // kinematic: driven to a move target in this step
    // In the step (`inWorld`) but kept out of Bullet's world: a kinematic body without shapes
    // that no joint ties to a body the step moves (see WorldState::rebuildBody and
    // joinIfTied). It has no broadphase proxy and Bullet's passes never visit it; the syncs
    // still set its pose.
    bool apart = false;

    LifeBlock* rbLife = nullptr;  // as ColliderState::colliderLife
    LifeBlock* transformLife = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderState*> solids;
    std::vector<ColliderState*> triggers;
    std::vector<WheelCollider*> wheels;
    // Every collider attached to this body, with or without a shape: the body's removal
    // detaches them all, so no collider keeps pointing at a body that is gone.
    std::vector<ColliderState*> attached;
    Vector3 comLocal;  // centre of mass in the object's local space
    // Queued until the next step: velocity changes (already divided by mass) and continuous
    // forces, world axes.
    Vector3 deltaV, deltaW, force, torque, acceleration, angularAcceleration;
    Vector3 movePosition;
    Quaternion moveRotation;
    btVector3 preStepVelocity = btVector3(0, 0, 0);
    float dampingDt = -1, dampingDrag = -1, dampingAngular = -1;
    // The velocity factors Bullet's damping makes over one step, (1 - d)^dt, for the step and
    // damping they were worked out for (see worldDynamics.h).
    float factorDt = -1, factorLinearDamping = -1, factorAngularDamping = -1;
    float linearFactor = 1, angularFactor = 1;
    btCollisionObject* linkObject = nullptr;  // see `articulation`
    // A dynamic limb of a ragdoll: held to another body by a joint with firm anchors (see
    // WorldState::markLimbs). Its broadphase bounds are kept loose while it moves fast, and it
    // has no gyroscopic term.
    bool limb = false;
    bool looseBounds = false;  // its broadphase bounds are a limb's loose ones
    int deferredBounds = -1;   // its body's entry in WorldBroadphase's deferred bounds
    // Limbs of one ragdoll whose colliders all ignore one another share a nonzero group (see
    // WorldState::markLimbs), and the broadphase filter turns their pairs away at once. Reset
    // when the body is rebuilt or one of its colliders stops ignoring another.
    std::uint32_t ragdollGroup = 0;
    // The write-back that last set this body's transform (WorldState::writeSeq) and, for a
    // limb, the world pose and scale it was given: a limb below it in the same write-back
    // takes its parent's pose from here instead of from the transforms just marked changed.
    std::uint64_t writtenSeq = 0;
    Vector3 writtenPosition;
    Quaternion writtenRotation;
    float writtenScale = 1;
    // The object that stands for this body in the world.
    btCollisionObject* worldObject() const {
        return linkObject ? linkObject : static_cast<btCollisionObject*>(body.get());
    }
    std::size_t index = 0;
    // A limb's chain to the root as its last write-back found it: the transforms above it
    // (parent first), its lossy scale, and its parent's world scale when even. A reparent or a
    // scale change anywhere on the chain changes the limb's world pose, which the next sync
    // takes into `poseVersion`: while that still holds the value the write-back left
    // (`chainPoseVersion`), the chain and its scales hold too.
    bool chainKnown = false;
    bool chainUniform = true;
    float chainParentScale = 1;
    std::uint64_t chainPoseVersion = 0;
    Vector3 chainLossy;
    std::vector<const Transform*> chain;
    // A limb's transform's watchers, held by the write-back from its start to the limb's own
    // write (see WorldState::writeBack).
    bool watchersHeld = false;
    std::uint32_t heldWatchers = 0;
    // The levels of `chain` (indices) whose transforms have physics records, with the records,
    // as the chain was last walked: the write-back looks for the limb above among these only.
    // Records come and go only with a change of the world's structure, which the next step's
    // sync takes in before its write-back, and markLimbs then has every chain walked again.
    std::vector<std::pair<int, const TransformMirrors*>> chainMirrors;
};

// The step's passes over every body or joint ask for the records a few items ahead, in two
// stages, so that in a crowd (whose records no cache holds from one pass to the next) their
// misses overlap instead of coming one after another: the record's first line `far` items
// ahead, and what that line points to `near` items ahead, by when it has come.
constexpr std::size_t kPrefetchNear = 4, kPrefetchFar = 8;

// `list` holds pointers to the records (owning or not); `then` is given the record `near` ahead.
template <typename List, typename Then>
inline void prefetchRecords(const List& list, std::size_t i, Then&& then) {
    if (i + kPrefetchFar < list.size()) __builtin_prefetch(std::to_address(list[i + kPrefetchFar]));
    if (i + kPrefetchNear < list.size()) then(*list[i + kPrefetchNear]);
}

// A body's object and transform, for the passes that read its velocity or its pose.
inline void prefetchBodyParts(const BodyState& b) {
    if (const btRigidBody* body = b.body.get()) {
        __builtin_prefetch(&body->getLinearVelocity(), 1);
        __builtin_prefetch(&body->getWorldTransform());
    }
    __builtin_prefetch(b.transform);
}

struct JointState : LinePooledRecord {
    // The first line: what the step's choice of solver passes reads of every joint.
    Joint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    BodyState* bodyA = nullptr;
    BodyState* bodyB = nullptr;
    // The joint's solverIterations and restingSolverIterations, kept equal to them by its
    // setters, and the count last given to the constraint (-1, Bullet's own: none).
    int movingIterations = 0;
    int restingIterations = 0;
    int iterationsSet = -1;
    std::uint32_t index = 0;  // in WorldState::joints
    bool dirty = true;
    bool broken = false;
    // A character joint marked articulated, and the articulation that holds it in its place.
    bool articulated = false;
    // Whether the joint can break (a finite breakForce or breakTorque), kept equal to the
    // joint's by its setters, and whether the force and torque last given to the joint were
    // zero: the check after the step leaves an unbreakable joint that carries no load without
    // reading or writing its component.
    bool breakable = false;
    bool measuredZero = false;
    ArticulationState* articulation = nullptr;
    // The second line: what the solver measured.
    btJointFeedback feedback;
};

}  // namespace engine::detail
