/*
 * Bone positions are turned into ragdoll parts, mostly in a bone's local space. The principal axis
 * helpers snap a direction to the nearest local axis, because capsules and joints here are laid
 * along one axis; bodyAxes and addJoint build on them. The torso boxes come from the four limb
 * roots, flattened and then cut at the middle spine. The functions keep no state besides the
 * constant bone table, and the colliders and joints they add belong to the bones' scene objects.
 */
#include "src/character/body/ragdollBodyShapes.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/characterJoint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"

namespace ragdoll_shapes {

const std::array<BoneShape, BoneCount>& boneShapes() {
    using A = Axis;
    // Rows must stay in the order of the Bone enum, since parent is an index into this same table.
    // Each parent also stands before its children, so a walk from the front meets a bone's parent
    // first.
    static const std::array<BoneShape, BoneCount> shapes = {{
        {"Pelvis", -1, A::Right, A::Forward, 0, 0, 0, false, 1, 2.5f},
        {"Left Hips", Pelvis, A::Right, A::Forward, -20, 70, 30, true, 0.3f, 1.5f},
        {"Right Hips", Pelvis, A::Right, A::Forward, -20, 70, 30, true, 0.3f, 1.5f},
        {"Left Knee", LeftHips, A::Right, A::Forward, -80, 0, 0, true, 0.25f, 1.5f},
        {"Right Knee", RightHips, A::Right, A::Forward, -80, 0, 0, true, 0.25f, 1.5f},
        {"Middle Spine", Pelvis, A::Right, A::Forward, -20, 20, 10, false, 1, 2.5f},
        {"Left Arm", MiddleSpine, A::Up, A::Forward, -70, 10, 50, true, 0.25f, 1.0f},
        {"Right Arm", MiddleSpine, A::Up, A::Forward, -70, 10, 50, true, 0.25f, 1.0f},
        {"Left Elbow", LeftArm, A::Forward, A::Up, -90, 0, 0, true, 0.2f, 1.0f},
        {"Right Elbow", RightArm, A::Forward, A::Up, -90, 0, 0, true, 0.2f, 1.0f},
        {"Head", MiddleSpine, A::Right, A::Forward, -40, 25, 25, false, 1, 1.0f},
    }};
    return shapes;
}

int principalAxisIndex(const Vector3& v) {
    const float x = std::abs(v.x), y = std::abs(v.y), z = std::abs(v.z);
    // Ties go to the lower index: (0, 2, 2) gives 1, and a zero vector gives 0.
    if (z > x && z > y) return 2;
    if (y > x) return 1;
    return 0;
}

Vector3 signedPrincipalAxis(const Vector3& v) {
    Vector3 axis;
    const int i = principalAxisIndex(v);
    // For example (0.1, -0.8, 0.3) becomes (0, -1, 0). A component of exactly zero takes the
    // negative sign, so a zero vector yields (-1, 0, 0) and the result still has length one.
    axis[i] = v[i] > 0 ? 1.0f : -1.0f;
    return axis;
}

BodyAxes bodyAxes(const Transform& pelvis, const Transform& head, const Transform& rightElbow,
                  bool flipForward) {
    BodyAxes axes;
    axes.up = signedPrincipalAxis(pelvis.inverseTransformPoint(head.position()));
    const Vector3 toElbow = pelvis.inverseTransformPoint(rightElbow.position());
    const Vector3 upUnit = axes.up.normalized();
    // The part along up is taken out first, or a low or high elbow could make right fall on the up
    // axis. With up (0, 1, 0) and the elbow at (0.4, -0.5, 0), what remains is (0.4, 0, 0), so
    // right is (1, 0, 0).
    axes.right = signedPrincipalAxis(toElbow - upUnit * Vector3::dot(toElbow, upUnit));
    axes.forward = Vector3::cross(axes.right, axes.up);
    if (flipForward) axes.forward = -axes.forward;
    return axes;
}

BodyAxes toWorld(const Transform& pelvis, const BodyAxes& local) {
    return {pelvis.transformDirection(local.right), pelvis.transformDirection(local.up),
            pelvis.transformDirection(local.forward)};
}

Vector3 worldAxis(const BodyAxes& world, Axis axis) {
    return axis == Axis::Right ? world.right : axis == Axis::Up ? world.up : world.forward;
}

namespace {

// A box that starts at the origin and grows to enclose points.
struct Box {
    Vector3 min, max;
    void enclose(const Vector3& p) {
        min = Vector3::min(min, p);
        max = Vector3::max(max, p);
    }
    Vector3 size() const { return max - min; }
    Vector3 center() const { return (min + max) * 0.5f; }
};

int largest(const Vector3& v) {
    // Compares signed values, unlike principalAxisIndex; that suits box sizes, which are not
    // negative. Ties go to the lower index here and in smallest.
    return v.x >= v.y && v.x >= v.z ? 0 : (v.y >= v.z ? 1 : 2);
}

int smallest(const Vector3& v) {
    return v.x <= v.y && v.x <= v.z ? 0 : (v.y <= v.z ? 1 : 2);
}

// The smallest side becomes half the largest, about the same centre.
void flatten(Box& box) {
    const Vector3 c = box.center();
    Vector3 size = box.size();
    // The limb roots lie close to one plane, which would leave the box almost without depth. A
    // size of (0.4, 0.6, 0.1) becomes (0.4, 0.6, 0.3).
    size[smallest(size)] = size[largest(size)] / 2;
    box.min = c - size * 0.5f;
    box.max = c + size * 0.5f;
}

Box breastBounds(const Transform& from, const Transform& leftHips, const Transform& rightHips,
                 const Transform& leftArm, const Transform& rightArm) {
    Box box;
    for (const Transform* t : {&leftHips, &rightHips, &leftArm, &rightArm})
        box.enclose(from.inverseTransformPoint(t->position()));
    // Flattening comes before any clipping, so the depth follows the full height of the torso and
    // not the shortened box.
    flatten(box);
    return box;
}

void clip(Box& box, const Transform& relativeTo, const Transform& clipAt, const Vector3& worldUp,
          bool fromBelow) {
    const int axis = largest(box.size());
    const float at = relativeTo.inverseTransformPoint(clipAt.position())[axis];
    // The bone's long axis may point down in the world, so the higher end is found by comparing
    // both corners there. With fromBelow false the higher end moves to the cut, with true the
    // lower one. A box from 0 to 0.5 along an upward axis, cut at 0.2, keeps 0 to 0.2 in the first
    // case and 0.2 to 0.5 in the second.
    const bool maxHigher = Vector3::dot(relativeTo.transformPoint(box.max), worldUp) >
                           Vector3::dot(relativeTo.transformPoint(box.min), worldUp);
    if (maxHigher != fromBelow)
        box.max[axis] = at;
    else
        box.min[axis] = at;
}

Collider& addBox(Transform& bone, const Box& box, float scale) {
    auto& collider = bone.sceneObject().addComponent<engine::BoxCollider>();
    collider.setCenter(box.center());
    // The scale acts on the size alone, so the box shrinks or grows about its centre.
    collider.setSize(box.size() * scale);
    return collider;
}

}  // namespace

Collider& addCapsule(Transform& bone, const Transform* onlyChild, const Transform* parent,
                     float radiusScale, int descendantLimit) {
    // Stays zero for a bone with neither child nor parent given; the axis is then X and the length
    // 0 until descendants stretch it. The parent case mirrors the parent through the bone: a
    // parent at 0.2 and a bone at 0.5 give an end at 0.8.
    Vector3 end;
    if (onlyChild)
        end = bone.inverseTransformPoint(onlyChild->position());
    else if (parent)
        end = bone.inverseTransformPoint(bone.position() * 2 - parent->position());
    const int axis = principalAxisIndex(end);
    float length = end[axis];
    if (!onlyChild && bone.childCount() > 0) {
        Box box;
        int counted = 0;
        auto enclose = [&](auto&& self, const Transform& t) -> void {
            // The bone itself is visited first and uses up one of the count, so a limit of 3 takes
            // in two descendants, depth first.
            if (descendantLimit > 0 && counted >= descendantLimit) return;
            ++counted;
            box.enclose(bone.inverseTransformPoint(t.position()));
            for (int i = 0; i < t.childCount(); ++i) self(self, *t.getChild(i));
        };
        enclose(enclose, bone);
        // The sign of the first estimate picks the side of the bone that the capsule covers.
        length = length > 0 ? box.max[axis] : box.min[axis];
    }
    auto& capsule = bone.sceneObject().addComponent<engine::CapsuleCollider>();
    capsule.setDirection(axis);
    Vector3 center;
    // The length keeps its sign here and loses it for height and radius. A length of -0.4 with a
    // radiusScale of 0.25 gives a centre at -0.2, a height of 0.4 and a radius of 0.1.
    center[axis] = length / 2;
    capsule.setCenter(center);
    capsule.setHeight(std::abs(length));
    capsule.setRadius(std::abs(length) * radiusScale);
    return capsule;
}

std::pair<Collider*, Collider*> addTorsoBoxes(Transform& pelvis, Transform* middleSpine,
                                              const Transform& leftHips, const Transform& rightHips,
                                              const Transform& leftArm, const Transform& rightArm,
                                              float scale) {
    if (!middleSpine) {
        Box box;
        for (const Transform* t : {&leftHips, &rightHips, &leftArm, &rightArm})
            box.enclose(pelvis.inverseTransformPoint(t->position()));
        flatten(box);
        return {&addBox(pelvis, box, scale), nullptr};
    }
    const Vector3 worldUp = Vector3(0, 1, 0);
    Box lower = breastBounds(pelvis, leftHips, rightHips, leftArm, rightArm);
    clip(lower, pelvis, *middleSpine, worldUp, false);
    Box upper = breastBounds(*middleSpine, leftHips, rightHips, leftArm, rightArm);
    // The upper box is measured in the spine's own space, so this cut lies at the spine's origin,
    // the same place where the lower box ends.
    clip(upper, *middleSpine, *middleSpine, worldUp, true);
    return {&addBox(pelvis, lower, scale), &addBox(*middleSpine, upper, scale)};
}

Collider& addHeadSphere(Transform& head, const Transform& pelvis, const Transform& leftArm,
                        const Transform& rightArm) {
    // Removed at once, so that the old collider and the new sphere are not on the head together.
    if (auto* existing = head.sceneObject().getComponent<Collider>())
        engine::Object::destroyImmediate(existing);
    const float radius = Vector3::distance(leftArm.position(), rightArm.position()) / 4;
    const Vector3 toPelvis = head.inverseTransformPoint(pelvis.position());
    const int axis = principalAxisIndex(toPelvis);
    Vector3 center;
    // Arms 0.4 apart give a radius of 0.1; with the pelvis at -0.6 along the axis the centre sits
    // at +0.1, and the sphere's surface passes through the head bone's origin.
    center[axis] = toPelvis[axis] > 0 ? -radius : radius;
    auto& sphere = head.sceneObject().addComponent<engine::SphereCollider>();
    sphere.setRadius(radius);
    sphere.setCenter(center);
    return sphere;
}

engine::CharacterJoint& addJoint(Transform& bone, Rigidbody& parentBody, const Vector3& worldTwist,
                                 const Vector3& worldSwing, const BoneShape& shape) {
    auto& joint = bone.sceneObject().addComponent<engine::CharacterJoint>();
    // The directions arrive in world space and are snapped to the bone's own axes, so the joint
    // axes are exact even when the bone is slightly tilted.
    joint.setAxis(signedPrincipalAxis(bone.inverseTransformDirection(worldTwist)));
    joint.setSwingAxis(signedPrincipalAxis(bone.inverseTransformDirection(worldSwing)));
    joint.setAnchor(Vector3::zero());
    joint.setConnectedBody(&parentBody);
    joint.lowTwistLimit.limit = shape.lowTwist;
    joint.highTwistLimit.limit = shape.highTwist;
    joint.swing1Limit.limit = shape.swing1;
    // No bone has a second swing limit in the table; zero applies to all of them.
    joint.swing2Limit.limit = 0;
    return joint;
}

}  // namespace ragdoll_shapes
