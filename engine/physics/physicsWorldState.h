// The Bullet world and the records of one PhysicsWorld. Internal to engine/physics.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/physics/physicsState.h"
#include "engine/physics/worldBroadphase.h"

#include <BulletDynamics/Featherstone/btMultiBodyConstraintSolver.h>
#include <BulletDynamics/Featherstone/btMultiBodyDynamicsWorld.h>

namespace engine {
class SceneObject;
}

namespace engine::detail {

// One collider pair that touched in the last step: kept to report stay and exit.
struct TouchingPair {
    std::uint64_t key = 0;
    std::uint32_t serialA = 0, serialB = 0;
    Ref<Collider> a, b;
    bool trigger = false;
};

// A short list of records kept in place: up to N in the entry itself, all in `spill_` past
// that. A transform mirrors one body and a collider or two, so the sync of a moved transform
// reads its records from the entry alone instead of following two more pointers.
template <typename T, std::size_t N>
class MirrorList {
  public:
    T* const* begin() const { return size_ <= N ? inline_.data() : spill_.data(); }
    T* const* end() const { return begin() + size_; }
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    void push_back(T* item) {
        if (size_ < N) {
            inline_[size_++] = item;
            return;
        }
        if (size_ == N) spill_.assign(inline_.begin(), inline_.end());
        spill_.push_back(item);
        ++size_;
    }
    // Removes every copy of `item`, keeping the order of the rest.
    friend void eraseFrom(MirrorList& list, T* item) {
        if (list.size_ > N) {
            std::erase(list.spill_, item);
            list.size_ = static_cast<std::uint32_t>(list.spill_.size());
            if (list.size_ > N) return;
            std::copy(list.spill_.begin(), list.spill_.end(), list.inline_.begin());
            list.spill_ = {};
            return;
        }
        T** last = std::remove(list.inline_.data(), list.inline_.data() + list.size_, item);
        list.size_ = static_cast<std::uint32_t>(last - list.inline_.data());
    }

  private:
    std::array<T*, N> inline_{};
    std::uint32_t size_ = 0;
    std::vector<T*> spill_;
};

// The records that mirror one watched transform, in the order they were registered.
struct TransformMirrors {
    MirrorList<BodyState, 2> bodies;
    MirrorList<ColliderState, 2> colliders;
    // Listed in WorldState::leftMoves: a query's sync left this transform's move for a later
    // sync, as no record it moves is on a layer the query asked for (`leftLayers`). Its moves
    // are held meanwhile (Transform::holdMoves), so moving it again lists it nowhere.
    bool left = false;
    std::uint32_t leftLayers = 0;
};

struct ContactScratch;
struct ContactScratchDeleter {
    void operator()(ContactScratch* s) const;
};

struct WorldState {
    WorldState();
    ~WorldState();

    // The shape of every body without a collider shape (Bullet keeps no state in it), one line
    // that the bounds updates of a crowd's shapeless limbs all read. Outlives the bodies.
    btEmptyShape emptyShape;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<WorldBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    // The same world when it takes articulations (see Physics::setArticulatedRagdolls), else null.
    btMultiBodyDynamicsWorld* articulatedWorld = nullptr;
    std::unique_ptr<btOverlapFilterCallback> filter;

    std::vector<std::unique_ptr<ColliderState>> colliders;
    std::vector<std::unique_ptr<BodyState>> bodies;
    std::vector<std::unique_ptr<JointState>> joints;
    std::unordered_set<std::uint32_t> liveSerials;
    std::uint32_t nextSerial = 1;
    bool attachmentsDirty = false;
    bool jointsDirty = false;
    // Queries and steps sync the world first: a full pass after something was added, removed
    // or reshaped, else only the bodies and colliders whose watched transforms moved.
    bool structureChanged = true;
    std::vector<Transform*> moved;    // taken from the engine at each sync
    std::vector<BodyState*> touched;  // bodies of the moved, to rebuild or follow
    // Kinematic bodies without colliders whose moves a query's sync left for the steps' syncs
    // (see WorldState::poseWaits): each listed once, flagged by BodyState::poseWaiting, and
    // kept until a full pass or a change that ends its wait.
    std::vector<BodyState*> waitingPoses;
    // Moved transforms a query's sync left as it could meet none of their records (see
    // WorldState::leaveFor), in the order first left, with the layers they hold together. Each
    // is listed once while flagged (TransformMirrors::left); one flagged no more is passed over.
    std::vector<Transform*> leftMoves;
    std::uint32_t leftLayers = 0;
    // Per watched transform, so a sync of what moved needs no look through components.
    std::unordered_map<const Transform*, TransformMirrors> mirrors;

    Vector3 gravity = Vector3(0.0f, -9.81f, 0.0f);
    bool queriesHitTriggers = true;
    std::array<std::uint32_t, 32> layerCollides;     // bit j of [i]: layers i and j collide
    std::unordered_set<std::uint64_t> ignoredPairs;  // instance-id pairs, smaller id high
    // The same pairs by either id, so a collider joining the world finds its own.
    std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> ignoredPartners;
    float lastStep = 0.02f;

    // Static colliders sleep, so sleeping bodies resting on them cost nothing; one that joined,
    // moved or was refiltered is awake for the next step, so its pairs are found anew.
    std::vector<ColliderState*> wakingStatics;

    std::vector<TouchingPair> touching;  // sorted by key
    std::uint32_t contactPass = 0;       // numbers the contact passes (see ColliderState)
    std::unique_ptr<ContactScratch, ContactScratchDeleter> contactScratch;

    // Records behind Bullet objects.
    static ColliderState* colliderOf(const btCollisionObject* o, int childIndex);
    static BodyState* bodyOf(const btCollisionObject* o);
    // The shape's world pose.
    static btTransform shapeWorld(const ColliderState& c);
    static btTransform bodyFrame(const BodyState& b);

    bool layersCollide(int a, int b) const {
        return ((layerCollides[a & 31] >> (b & 31)) & 1) != 0;
    }
    bool pairIgnored(const Collider& a, const Collider& b) const;
    // Records or forgets an ignored pair; false when it was so already.
    bool setPairIgnored(const Collider& a, const Collider& b, bool ignore);
    // Drops every pair ignore of a destroyed collider, so the lists do not grow with the
    // colliders of every level played.
    void forgetIgnoredPairsOf(std::uint32_t id);
    bool collidersMayTouch(const ColliderState& a, const ColliderState& b) const {
        if (a.body && a.body == b.body) return false;
        if (!layersCollide(a.layer, b.layer)) return false;
        // The shorter list of ignored partners holds the pair if either does; a ragdoll's
        // limb lists its few fellow limbs, so a plain walk beats a search.
        const bool aShorter = a.ignored.size() <= b.ignored.size();
        const std::vector<std::uint32_t>& list = aShorter ? a.ignored : b.ignored;
        const std::uint32_t other = aShorter ? b.id : a.id;
        for (const std::uint32_t id : list)
            if (id >= other) return id != other;
        return true;
    }
    bool objectsMayTouch(const btCollisionObject* a, const btCollisionObject* b) const;
    // Takes an object out of the world and back so its pairs are filtered again.
    void refilter(btCollisionObject* o);
    void refilterAll();

    // The mirror records follow registrations: a record's transform never changes.
    // Each transform points at its entry (entries of the map do not move), which the sync of
    // the moved list reads instead of looking the transform up.
    void addMirror(BodyState& b) { mirrorOf(*b.transform).bodies.push_back(&b); }
    void addMirror(ColliderState& c) { mirrorOf(*c.transform).colliders.push_back(&c); }
    TransformMirrors& mirrorOf(Transform& t) {
        TransformMirrors& m = mirrors[&t];
        t.setMirrors(&m);
        return m;
    }
    void removeMirror(BodyState& b);
    void removeMirror(ColliderState& c);

    // Sync steps (physicsWorld.cpp).
    // `forQuery`: a query's sync, which may leave what no query can meet for the step's, and
    // what this query cannot meet (a record on none of the `layers`) for a later sync.
    void sync(bool forQuery = false, std::uint32_t layers = ~0u);
    void syncAll();
    void syncMoved(bool forQuery, std::uint32_t layers);
    // The sync of one moved transform's records.
    void syncRecords(const TransformMirrors& m, bool forQuery);
    // What a query's sync for `layers` does with a moved transform.
    enum class Leave { No, Yes, LayerChanged };
    static Leave leaveFor(const Transform& t, const TransformMirrors& m, std::uint32_t layers,
                          std::uint32_t& held);
    // Syncs the left moves that hold any of `layers`, keeping the rest, then what they
    // rebuilt; dropLeftMoves forgets them all when a full pass syncs everything.
    void syncLeftMoves(bool forQuery, std::uint32_t layers);
    void dropLeftMoves();
    // Keeps the broadphase's places of the bounds a left transform's sync would set now, and
    // lists its bodies without shapes for the step as that sync would.
    void holdPlaces(const TransformMirrors& m);
    void settleTouched();
    void syncBodyPose(BodyState& b);
    // Whether a moved body's pose may wait for the step: a kinematic body with no collider
    // shape, no trigger and no wheel, which no query meets and no contact involves.
    static bool poseWaits(const BodyState& b);
    // A query's sync of such a body: its pose (and with it its bounds) is listed in
    // waitingPoses.
    void waitForStep(BodyState& b);
    // Syncs the bodies whose poses wait, keeping those that still may; dropWaitingPoses
    // forgets them all when a full pass syncs every body.
    void syncWaitingPoses();
    void dropWaitingPoses();
    void syncCollider(ColliderState& c);
    // A collider's pose in its body's frame, as its transform and the body's now give it, and
    // whether that differs from the one its body holds (`uniform`: every scale from the
    // collider's transform up is even, and c.scale is its lossy scale).
    static btTransform localPose(const ColliderState& c);
    static bool localPoseMoved(const ColliderState& c, bool uniform);
    void joinWorld(ColliderState& c);
    void rebuildAttachments();
    void detach(ColliderState& c);
    void attach(ColliderState& c, BodyState* body);
    void rebuildBody(BodyState& b);
    // Puts a body kept apart from Bullet's world (BodyState::apart) into it once a joint ties
    // it to `other`, a body the step moves.
    void joinIfTied(BodyState& b, const BodyState* other);
    void applyBodySettings(BodyState& b);
    void placeOwnObject(ColliderState& c);
    void wakeStatic(ColliderState& c);
    void settleStatics();
    void rebuildJoints();
    void removeFromWorld(ColliderState& c);
    void removeFromWorld(BodyState& b);
    void syncedRiders(BodyState& b);
    // Move targets, velocity changes and forces queued since the last step; with
    // `recordVelocities`, each body's velocity as the step starts (BodyState::preStepVelocity).
    void applyPending(float dt, bool recordVelocities);
    void applyPendingTo(BodyState& b, float dt);
    void applyDamping(BodyState& b, float dt);

    // Write-back (physicsWriteBack.cpp).
    void writeBack();
    void writePose(BodyState& b, const Vector3& position, const Quaternion& rotation);
    // Writes a limb's pose from its body's frame (see writeBack); `passStart` is writeSeq as
    // the write-back began.
    void writeLimbPose(BodyState& b, const Vector3& origin, const Quaternion& rotation,
                       std::uint64_t passStart);
    std::uint64_t writeSeq = 0;  // counts the dynamic bodies' pose writes
    // Set by applyPending when a kinematic body was driven to a move target in this step, whose
    // pose the write-back then writes before the kinematic bodies follow their transforms.
    bool targetsReached = false;
    // Counts the steps, from 1. A kinematic body's bounds set in a step's sync or pending moves
    // are noted with it (noteBounds), so the world's bounds pass of the step need not set them
    // again at the same pose.
    std::uint64_t stepSerial = 0;
    void noteBounds(BodyState& b);

    // Limbs (physicsLimbs.cpp).
    // Marks the dynamic bodies held by joints with firm anchors as limbs (BodyState::limb),
    // after a sync that rebuilt bodies or joints.
    bool limbsDirty = true;
    void markLimbs();
    // Gives the limbs of each ragdoll whose colliders all ignore one another a shared
    // BodyState::ragdollGroup (part of markLimbs).
    void groupLimbs();

    // Contacts (physicsContacts.cpp).
    void processContacts();
    // Joints (physicsJoints.cpp).
    void buildJoint(JointState& j);
    void destroyJoint(JointState& j);
    void applySprings(float dt);
    void checkJointBreaks();
    void pickJointIterations();
    // Articulations (articulation.cpp): articulated joints between dynamic bodies make a tree
    // solved as one reduced-coordinate body; any change to its parts takes it apart, and the
    // next step makes it again.
    std::vector<std::unique_ptr<ArticulationState>> articulations;
    bool articulationsDirty = false;
    void formArticulations();
    void dissolve(ArticulationState& a);
    void dissolveAll();
    void pushArticulations(float dt);
    void pullArticulations(float dt);
    // Wheels (wheelCollider.cpp).
    void updateWheels(float dt);
};

// Shapes (physicsShapes.cpp): builds c.shape from its collider's values and scale; false with
// no shape when the values cannot make one.
bool buildShape(ColliderState& c);
// Installs the per-contact material combination (physicsContacts.cpp).
void installMaterialCallback();
float shapeVolume(const ColliderState& c);

}  // namespace engine::detail
