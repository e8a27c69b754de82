// Position, rotation and scale of a scene object, and its place in the hierarchy.
// Left-handed, Y up, Z forward; angles in degrees; Euler angles applied z, then x, then y and read
// back in [0, 360). Rotations are normalised on assignment. A zero scale is allowed: world
// matrices stay finite and inverse conversions give zero rather than NaN.
#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/transformChildren.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class Engine;
namespace detail {
struct TransformMirrors;
}

enum class Space { World, Self };

class Transform : public Component {
  public:
    Transform() = default;
    Transform(const Transform& other);
    ~Transform() override;

    // Transforms have slabs of their own (objectHeap.h): the frame's walks over bones and
    // bodies read transforms alone, densely packed.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    // Local pose, relative to the parent.
    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalPosition(const Vector3& p);
    void setLocalRotation(const Quaternion& q);
    void setLocalScale(const Vector3& s);
    void setLocalEulerAngles(const Vector3& degrees);
    void setLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

    // World pose.
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    Vector3 lossyScale() const;
    void setPosition(const Vector3& p);
    void setRotation(const Quaternion& q);
    void setEulerAngles(const Vector3& degrees);
    void setPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void setForward(const Vector3& f);
    void setUp(const Vector3& u);
    void setRight(const Vector3& r);

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    Vector3 transformPoint(const Vector3& p) const;
    Vector3 inverseTransformPoint(const Vector3& p) const;
    Vector3 transformDirection(const Vector3& d) const;  // rotation only
    Vector3 inverseTransformDirection(const Vector3& d) const;
    Vector3 transformVector(const Vector3& v) const;  // rotation and scale
    Vector3 inverseTransformVector(const Vector3& v) const;

    void translate(const Vector3& delta, Space relativeTo = Space::Self);
    void rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
    void rotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void lookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::up());
    void lookAt(const Transform& target, const Vector3& worldUp = Vector3::up());

    // Hierarchy. `setParent` keeps the world pose unless `worldPositionStays` is false.
    Transform* parent() const { return parent_; }
    void setParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* getChild(int index) const;
    std::span<Transform* const> children() const { return children_.view(); }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    // A direct child by name, or a path of names separated by '/'.
    Transform* find(std::string_view path) const;
    // True when this is `ancestor` or lies below it.
    bool isChildOf(const Transform& ancestor) const;
    void detachChildren();

    // Counts every change of this transform's world pose (its own or a parent's). Systems that
    // mirror transforms (physics, rendering) compare it with the value they last saw.
    std::uint64_t poseVersion() const {
        if (marked_) unmark();
        return poseVersion_;
    }
    // Set on every change; game code may clear it.
    bool hasChanged = false;
    // A system that mirrors this transform (physics) watches it: while watched, a change of its
    // world pose (or its object's layer) lists it once with the engine (Engine::takeMoved).
    void addPoseWatcher() {
        ++poseWatchers_;
        if (marked_) unmark();
    }
    void removePoseWatcher() { poseWatchers_ -= poseWatchers_ > 0 ? 1 : 0; }
    // The watching system may hold a transform's moves: while held, a change of its world
    // pose is not listed, as that system keeps the transform on a list of its own and reads its
    // pose when it syncs it (physics, for a move no query can meet yet). A change of its layer
    // is still listed. Releasing ends its mark, so that the next change is listed again.
    void holdMoves() { moveListing_ |= kMovesHeld; }
    void releaseMoves() {
        moveListing_ &= ~kMovesHeld;
        if (marked_) unmark();
    }
    // The watching system's records of this transform (physics), so its sync of the moved
    // list reaches them without a lookup. Set and cleared by that system; null otherwise.
    detail::TransformMirrors* mirrors() const { return mirrors_; }
    void setMirrors(detail::TransformMirrors* mirrors) { mirrors_ = mirrors; }
    // Around a write of a pose the watchers hold already (physics writing back its results).
    std::uint32_t suspendPoseWatchers() { return std::exchange(poseWatchers_, 0u); }
    void resumePoseWatchers(std::uint32_t watchers) {
        poseWatchers_ = watchers;
        if (marked_) unmark();
    }

    // Asks for the line of the local pose and the physics records ahead of its use, for walks
    // over many transforms whose misses would otherwise come one after another.
    void prefetchLocalPose() const { __builtin_prefetch(&mirrors_); }

  private:
    void markDirty();
    // Marks this transform and its unmarked descendants; returns how many it marked.
    std::uint64_t markSubtree(Engine* engine);
    // Ends this transform's mark and its marked ancestors' (see marked_).
    void unmark() const;
    void updateWorld() const;
    void removeFromParent();

    // The fields the frame's walks read (marking, world poses, pose writes, the physics sync)
    // follow the component's own and fill three cache lines; operator new places each
    // transform so they start a line, and its life block fills the end of the third
    // (offsets checked in transform.cpp). `hasChanged`, declared above, opens the first line.
    // Line one: all that marking a subtree reads and writes, the parent link and the world
    // rotation, so a clean transform's rotation costs one line.
    // Marked: changed (dirty, flagged, version counted, listed when watched) with nothing seen
    // since, and so is every transform below it; marking it again would change nothing, so a
    // change of a whole subtree stops there. Reading the pose, the version or the moved list,
    // or adding a watcher, ends the mark of that transform and of its marked ancestors.
    mutable bool marked_ = false;
    // kListedMoved: on the engine's moved list; kMovesHeld: see holdMoves. Either keeps a
    // change of the pose off the list.
    static constexpr std::uint8_t kListedMoved = 1, kMovesHeld = 2;
    std::uint8_t moveListing_ = 0;
    mutable bool worldDirty_ = true;
    std::uint32_t poseWatchers_ = 0;
    std::uint64_t poseVersion_ = 0;
    Transform* parent_ = nullptr;
    TransformChildren children_;
    mutable Quaternion worldRotation_;
    // Line two: the cached world matrix.
    mutable Matrix4x4 localToWorld_;
    // Line three, with the life block: the local pose, which a pose write compares and writes
    // (through a Ref, which reads the life block), and the physics records.
    detail::TransformMirrors* mirrors_ = nullptr;
    Vector3 localPosition_ = Vector3::zero();
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();

    friend class SceneObject;
    friend class HierarchyCloner;
    friend class Engine;
};

}  // namespace engine
