// The geometry both ragdoll builders share: the eleven bones of a humanoid ragdoll (their tree,
// joint axes and limits), the body's axes read off the skeleton, and the colliders, rigid bodies
// and joints made on the bones.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "src/prelude.h"

namespace engine {
class CharacterJoint;
}

namespace ragdoll_shapes {

// In the builders' list order: Pelvis, Left Hips, Right Hips, Left Knee, Right Knee, Middle
// Spine, Left Arm, Right Arm, Left Elbow, Right Elbow, Head.
enum Bone {
    Pelvis,
    LeftHips,
    RightHips,
    LeftKnee,
    RightKnee,
    MiddleSpine,
    LeftArm,
    RightArm,
    LeftElbow,
    RightElbow,
    Head,
    BoneCount
};

enum class Axis { Right, Up, Forward };

// The fixed part of a bone: its parent, joint axes (the body's axes) and limits in degrees.
struct BoneShape {
    const char* name;  // "Left Hips" and so on
    int parent;        // -1 for the pelvis
    Axis twist, swing;
    float lowTwist, highTwist, swing1;
    bool capsule;
    float radiusScale;  // the generic builder's
    float density;      // the generic builder's
};
const std::array<BoneShape, BoneCount>& boneShapes();

// The unit vector along the largest component by magnitude (Z before Y before X only when
// strictly larger), signed as that component.
Vector3 signedPrincipalAxis(const Vector3& v);
// The index (0, 1, 2) of that component.
int principalAxisIndex(const Vector3& v);

struct BodyAxes {
    Vector3 right = Vector3(1, 0, 0), up = Vector3(0, 1, 0), forward = Vector3(0, 0, 1);
};
// The body's axes in pelvis space: up towards the head, right towards the right elbow (off the
// up axis), forward their cross product.
BodyAxes bodyAxes(const Transform& pelvis, const Transform& head, const Transform& rightElbow,
                  bool flipForward);
BodyAxes toWorld(const Transform& pelvis, const BodyAxes& local);
Vector3 worldAxis(const BodyAxes& world, Axis axis);

// A capsule along the bone towards its only child bone, else continuing the line from its
// parent through it (stretched to its descendants' extent, the first `descendantLimit` of them
// when that is above 0). Returns the collider.
Collider& addCapsule(Transform& bone, const Transform* onlyChild, const Transform* parent,
                     float radiusScale, int descendantLimit);
// The two torso boxes: the pelvis's reaching up to the middle spine, the spine's from it up
// (both scaled by `scale`); without a middle spine one box around the limb roots. Returns the
// pelvis's and the spine's colliders (the second null without a spine).
std::pair<Collider*, Collider*> addTorsoBoxes(Transform& pelvis, Transform* middleSpine,
                                              const Transform& leftHips, const Transform& rightHips,
                                              const Transform& leftArm, const Transform& rightArm,
                                              float scale);
// The head's sphere (any collider there removed first), a quarter of the arms' span in radius,
// set off away from the pelvis.
Collider& addHeadSphere(Transform& head, const Transform& pelvis, const Transform& leftArm,
                        const Transform& rightArm);
// A character joint on `bone` to `parentBody` with the bone's axes and limits.
engine::CharacterJoint& addJoint(Transform& bone, Rigidbody& parentBody, const Vector3& worldTwist,
                                 const Vector3& worldSwing, const BoneShape& shape);

}  // namespace ragdoll_shapes
