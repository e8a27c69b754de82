/*
 * Keeps each transform's local pose as the source of truth and derives the world matrix and
 * rotation from it on demand. Setters write the local fields, converting world values through the
 * parent, then mark the subtree dirty; the next read recomputes the cache, pulling in dirty
 * ancestors first. A mark also stops repeated changes from walking the same subtree until
 * something reads it. Hierarchy edits relink parent and child lists together and re-mark the moved
 * subtree.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/engine.h"
#include "engine/core/objectHeap.h"
#include "engine/core/sceneObject.h"

namespace engine {

void* Transform::operator new(std::size_t size) {
    // The hot fields (see transform.h) fill three whole lines from `hasChanged`, and the life
    // block, allocated next, the last 16 bytes of the third.
    constexpr std::size_t line = 64;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    constexpr std::size_t hot = offsetof(Transform, hasChanged);
    static_assert(hot == 96 && hot % detail::ObjectHeap::granule == 0);
    static_assert(offsetof(Transform, worldRotation_) - hot == line - sizeof(Quaternion));
    static_assert(offsetof(Transform, localToWorld_) - hot == line);
    static_assert(offsetof(Transform, mirrors_) - hot == 2 * line);
    static_assert(offsetof(Transform, localScale_) + sizeof(Vector3) == sizeof(Transform));
    // With the 16-byte life block the hot part is exactly 3 * 64 = 192 bytes, so adding or
    // reordering a field must keep these sums.
    static_assert(sizeof(Transform) - hot == 3 * line - sizeof(detail::LifeBlock));
#pragma GCC diagnostic pop
    // Its life block follows it (see ObjectHeap::noteCreating).
    detail::ObjectHeap& heap = detail::ObjectHeap::transforms();
    detail::ObjectHeap::noteCreating(heap);
    // The last argument is 96 % 64 = 32: a block that starts 32 bytes past a line boundary has its
    // byte 96 on a boundary.
    return heap.allocate(size, line, hot % line);
}
void Transform::operator delete(void* block, std::size_t size) noexcept {
    detail::ObjectHeap::transforms().release(block, size);
}

// Copies the local pose alone. Parent, children, watchers, mirrors and version start at their
// defaults, and the world cache starts dirty, so the copy computes its own on first read.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

// Only the listed flag matters here; a transform whose moves are merely held has no entry on the
// engine's list.
Transform::~Transform() {
    if (moveListing_ & kListedMoved)
        if (Engine* e = Engine::current()) e->forgetMoved(*this);
}

// Setters store the new value before calling this. If the transform is still marked, the early
// return loses nothing: its cache is dirty already and the next read picks up the latest value, so
// two position writes in a row count as one change.
void Transform::markDirty() {
    if (marked_) return;
    Engine* e = Engine::current();
    // One change of the scene per transform marked, counted once for the subtree.
    const std::uint64_t changed = markSubtree(e);
    if (e) e->bumpSceneEpoch(changed);
}

// Expects an unmarked transform. Children already marked are skipped with their whole subtree, so
// a parent with two leaf children, one of them marked, returns 2. Without an engine the marking
// still happens, but nothing is listed as moved.
std::uint64_t Transform::markSubtree(Engine* e) {
    if (e && poseWatchers_ && !moveListing_) e->noteMoved(*this);
    worldDirty_ = true;
    hasChanged = true;
    ++poseVersion_;
    marked_ = true;
    std::uint64_t changed = 1;
    for (Transform* c : children_)
        if (!c->marked_) changed += c->markSubtree(e);
    return changed;
}

void Transform::unmark() const {
    // A marked transform's ancestors up to the first unmarked one are marked; past it none is.
    for (const Transform* t = this; t && t->marked_; t = t->parent_) t->marked_ = false;
}

// The mark ends even when the cache is current, so that a later change is propagated again. Dirty
// can outlast the mark, since reading the version unmarks without recomputing.
void Transform::updateWorld() const {
    if (marked_) unmark();
    if (!worldDirty_) return;
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        localToWorld_ = parent_->localToWorldMatrix() * local;
        // Rotation is composed separately from the matrix, which also carries scale, and
        // renormalised so that rounding does not build up down a deep hierarchy.
        worldRotation_ = (parent_->rotation() * localRotation_).normalized();
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    worldDirty_ = false;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    updateWorld();
    return localToWorld_;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return localToWorldMatrix().inverse();
}

void Transform::setLocalPosition(const Vector3& p) {
    localPosition_ = p;
    markDirty();
}

void Transform::setLocalRotation(const Quaternion& q) {
    localRotation_ = q.normalized();
    markDirty();
}

void Transform::setLocalScale(const Vector3& s) {
    localScale_ = s;
    markDirty();
}

void Transform::setLocalEulerAngles(const Vector3& d) {
    setLocalRotation(Quaternion::euler(d));
}

void Transform::setLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    localPosition_ = p;
    localRotation_ = q.normalized();
    markDirty();
}

Vector3 Transform::position() const {
    updateWorld();
    return localToWorld_.multiplyPoint3x4(Vector3::zero());
}

Quaternion Transform::rotation() const {
    updateWorld();
    return worldRotation_;
}

// Multiplies local scales component by component up the chain, ignoring rotations, so the skew
// from a rotated child under an unevenly scaled parent is not represented.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::scale(s, p->localScale_);
    return s;
}

void Transform::setPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
    markDirty();
}

void Transform::setRotation(const Quaternion& q) {
    const Quaternion n = q.normalized();
    // World rotation is parent * local, so the parent's inverse goes on the left to solve for
    // local.
    localRotation_ = parent_ ? (Quaternion::inverse(parent_->rotation()) * n).normalized() : n;
    markDirty();
}

void Transform::setEulerAngles(const Vector3& d) {
    setRotation(Quaternion::euler(d));
}

// Both parts are converted before the single mark, so the subtree is walked once.
void Transform::setPositionAndRotation(const Vector3& p, const Quaternion& q) {
    const Quaternion n = q.normalized();
    if (parent_) {
        localPosition_ = parent_->inverseTransformPoint(p);
        localRotation_ = (Quaternion::inverse(parent_->rotation()) * n).normalized();
    } else {
        localPosition_ = p;
        localRotation_ = n;
    }
    markDirty();
}

void Transform::setForward(const Vector3& f) {
    setRotation(Quaternion::lookRotation(f, up()));
}
// Built from the world up axis alone: the current rotation is not read, so the previous heading is
// not kept. The same holds for setRight with the right axis.
void Transform::setUp(const Vector3& u) {
    setRotation(Quaternion::fromToRotation(Vector3::up(), u));
}
void Transform::setRight(const Vector3& r) {
    setRotation(Quaternion::fromToRotation(Vector3::right(), r));
}

Vector3 Transform::transformPoint(const Vector3& p) const {
    return localToWorldMatrix().multiplyPoint3x4(p);
}
Vector3 Transform::inverseTransformPoint(const Vector3& p) const {
    return worldToLocalMatrix().multiplyPoint3x4(p);
}
Vector3 Transform::transformDirection(const Vector3& d) const {
    return rotation() * d;
}
Vector3 Transform::inverseTransformDirection(const Vector3& d) const {
    return Quaternion::inverse(rotation()) * d;
}
Vector3 Transform::transformVector(const Vector3& v) const {
    return localToWorldMatrix().multiplyVector(v);
}
Vector3 Transform::inverseTransformVector(const Vector3& v) const {
    return worldToLocalMatrix().multiplyVector(v);
}

// A Self offset is turned by the rotation but not scaled, so a delta of length 2 moves 2 world
// units whatever the object's scale.
void Transform::translate(const Vector3& delta, Space relativeTo) {
    setPosition(position() + (relativeTo == Space::Self ? transformDirection(delta) : delta));
}

void Transform::rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion r = Quaternion::euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the transform's own axes; the World branch
        // multiplies on the left to turn about the world's.
        setLocalRotation(localRotation_ * r);
    } else {
        setRotation(r * rotation());
    }
}

void Transform::rotate(const Vector3& axis, float degrees, Space relativeTo) {
    if (relativeTo == Space::Self) {
        setLocalRotation(localRotation_ * Quaternion::angleAxis(degrees, axis));
    } else {
        setRotation(Quaternion::angleAxis(degrees, axis) * rotation());
    }
}

void Transform::rotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion q = Quaternion::angleAxis(degrees, axis);
    // Rotates the offset from the pivot: position (3,0,0) about point (1,0,0) by 180 degrees
    // around up has offset (2,0,0), which becomes (-2,0,0) and gives (-1,0,0).
    const Vector3 p = point + q * (position() - point);
    setPositionAndRotation(p, q * rotation());
}

void Transform::lookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    const Vector3 f = worldPoint - position();
    // A target within about 1e-5 units gives no usable direction, so the rotation stays as it is.
    if (f.sqrMagnitude() < 1e-10f) return;
    setRotation(Quaternion::lookRotation(f, worldUp));
}

void Transform::lookAt(const Transform& target, const Vector3& worldUp) {
    lookAt(target.position(), worldUp);
}

// Only unlinks; the caller must mark the transform, as its world pose now has a different base.
void Transform::removeFromParent() {
    if (!parent_) return;
    parent_->children_.remove(this);
    parent_ = nullptr;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->isChildOf(*this)) return;  // would make a cycle
    if (parent && parent->sceneObject().isTemplate() != sceneObject().isTemplate()) return;
    // The world pose and the scene must be read before relinking, while the old parent chain still
    // defines them.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    Scene* const previousScene = sceneObject().scene();
    removeFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        // Marks at once because the new parent may itself be marked, and everything below a marked
        // transform must be marked too before the parent's pose is read below.
        markDirty();
        localPosition_ = parent_ ? parent_->inverseTransformPoint(worldPos) : worldPos;
        localRotation_ =
            parent_ ? (Quaternion::inverse(parent_->rotation()) * worldRot).normalized() : worldRot;
        if (parent_) {
            const Vector3 ps = parent_->lossyScale();
            // World scale 6 under a parent scale of 2 gives local 3; a zero parent scale gives 0
            // instead of infinity or NaN.
            auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
            localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y),
                           div(worldScale.z, ps.z)};
        } else {
            localScale_ = worldScale;
        }
    }
    // Does the marking when the local pose was kept; after the branch above the transform is still
    // marked and this returns at once.
    markDirty();
    sceneObject().onParentChanged(previousScene);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::getChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::siblingIndex() const {
    if (!parent_) return sceneObject().rootIndex();
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    TransformChildren& s = parent_->children_;
    s.remove(this);
    // Clamped after the removal, so with four children an index of 4 becomes 3, the last place.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(static_cast<size_t>(index), this);
}

void Transform::setAsLastSibling() {
    if (parent_) setSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// Takes one name per pass, and the first child in sibling order that matches wins, without
// backtracking to a later namesake. An empty path returns this transform, and "a/" finds the same
// child as "a".
Transform* Transform::find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children_)
            if (c->sceneObject().name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(current);
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

// Each call unlinks the last child from the list, which is what ends the loop, and the children
// keep their world poses.
void Transform::detachChildren() {
    while (!children_.empty()) children_.back()->setParent(nullptr, true);
}

}  // namespace engine
