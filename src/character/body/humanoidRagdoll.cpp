#include "src/character/body/humanoidRagdoll.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/characterJoint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/character/ragdoll/ragdollActivator.h"

namespace humanoidRagdoll {
namespace {

// One part: the bone, the segment it covers from `from` to `to` in the skeleton root's space
// (rest pose, metres), its cross-section, its share of the mass and its joint limits (degrees):
// twist about the segment, swing about the two other axes.
struct PartSpec {
    std::string bone;
    Vector3 from, to;
    float width, depth;
    float massShare;
    float lowTwist, highTwist, swing1, swing2;
};

constexpr int kSolverIterations = 8;
// Once a limb and its parent have slowed down on the ground, fewer hold it (fewer still leave
// it trembling on its joints, and a body that never lies still never sleeps).
constexpr int kRestingSolverIterations = 4;

// The trunk, hips first: each part's parent comes before it.
const PartSpec kTrunk[] = {
    {"Hips", {0, 0.86f, 0}, {0, 1.1f, 0}, 0.32f, 0.2f, 0.16f, 0, 0, 0, 0},
    {"Spine", {0, 1.1f, 0}, {0, 1.52f, 0}, 0.36f, 0.2f, 0.26f, -20, 20, 25, 25},
    {"Head", {0, 1.55f, 0.01f}, {0, 1.84f, 0.01f}, 0.2f, 0.22f, 0.08f, -40, 40, 30, 30},
};

// The limbs of the right side, named without their side; the left side mirrors them in x.
// Elbows and knees bend one way only: most of their range is twist about the segment's cross
// axis, which the joint frame below takes as the twist axis.
const PartSpec kLimbs[] = {
    {"UpperArm", {0.17f, 1.48f, 0}, {0.45f, 1.48f, 0}, 0.1f, 0.1f, 0.03f, -70, 10, 70, 70},
    {"LowerArm", {0.45f, 1.48f, 0}, {0.81f, 1.48f, 0}, 0.08f, 0.08f, 0.02f, -120, 0, 10, 10},
    {"UpperLeg", {0.1f, 0.95f, 0}, {0.1f, 0.53f, 0}, 0.15f, 0.15f, 0.1f, -20, 90, 30, 30},
    {"LowerLeg", {0.1f, 0.53f, 0}, {0.1f, 0.05f, 0.05f}, 0.12f, 0.12f, 0.065f, -120, 0, 5, 5},
};

std::vector<PartSpec> specs() {
    std::vector<PartSpec> s(std::begin(kTrunk), std::end(kTrunk));
    for (const float side : {-1.0f, 1.0f})
        for (PartSpec limb : kLimbs) {
            limb.bone = (side < 0 ? "Left" : "Right") + limb.bone;
            limb.from.x *= side;
            limb.to.x *= side;
            s.push_back(limb);
        }
    return s;
}

Transform* findDeep(Transform& t, const std::string& name) {
    for (Transform* c : t.children()) {
        if (c->name() == name) return c;
        if (Transform* f = findDeep(*c, name)) return f;
    }
    return nullptr;
}

// The nearest ancestor of `bone` (below the skeleton root) that has a ragdoll body.
Rigidbody* parentBody(Transform& bone, Transform& skeletonRoot) {
    for (Transform* t = bone.parent(); t && t != &skeletonRoot; t = t->parent())
        if (Rigidbody* rb = t->sceneObject().getComponent<Rigidbody>()) return rb;
    return nullptr;
}

// The main local axis of `along` (0, 1 or 2).
int mainAxis(Vector3 along) {
    const float x = std::fabs(along.x), y = std::fabs(along.y), z = std::fabs(along.z);
    if (x >= y && x >= z) return 0;
    return z > y ? 2 : 1;
}

void addJoint(SceneObject& object, Rigidbody& parent, const PartSpec& spec, int axis,
              Vector3 along) {
    auto& joint = object.addComponent<engine::CharacterJoint>();
    joint.setConnectedBody(&parent);
    joint.setAnchor(Vector3::zero());
    Vector3 twist = Vector3::zero();
    twist[axis] = along[axis] < 0 ? -1.0f : 1.0f;
    // Elbows and knees twist about a cross axis (their bend); others about the segment.
    const bool hinge = spec.highTwist == 0 && spec.lowTwist < -90;
    joint.setAxis(hinge ? Vector3::right() : twist);
    joint.setSwingAxis(hinge ? twist : Vector3::anyPerpendicular(twist).normalized());
    joint.lowTwistLimit.limit = spec.lowTwist;
    joint.highTwistLimit.limit = spec.highTwist;
    joint.swing1Limit.limit = spec.swing1;
    joint.swing2Limit.limit = spec.swing2;
    joint.enableProjection = true;
    // Limbs need few solver passes to hold together; the default's ten cost the most of a
    // falling ragdoll's step.
    joint.setSolverIterations(kSolverIterations);
    joint.setRestingSolverIterations(kRestingSolverIterations);
}

}  // namespace

int build(ragdollActivator& ragdoll, SceneObject& skeletonRoot, float totalMass,
          SceneObject* model) {
    Transform& root = skeletonRoot.transform();
    Transform* hips = findDeep(root, "Hips");
    if (!hips) {
        engine::Debug::logWarning("WARNING: the model " + skeletonRoot.name() +
                                  " has no Hips bone; no ragdoll was built");
        return 0;
    }
    ragdoll.bodyParts.clear();
    ragdoll.colliderBodyParts.clear();
    ragdoll.rigidbodyBodyParts.clear();
    std::vector<engine::BoxCollider*> colliders;
    for (const PartSpec& spec : specs()) {
        Transform* bone = findDeep(root, spec.bone);
        if (!bone) continue;
        SceneObject& object = bone->sceneObject();
        const Vector3 a = bone->inverseTransformPoint(root.transformPoint(spec.from));
        const Vector3 b = bone->inverseTransformPoint(root.transformPoint(spec.to));
        const Vector3 along = b - a;
        // The box lies along the segment's main local axis, its cross-section on the others.
        const int axis = mainAxis(along);
        const float length = std::fmax(along.magnitude(), 0.05f);
        Vector3 size(spec.width, spec.width, spec.depth);
        if (axis == 0) size = Vector3(length, spec.width, spec.depth);
        if (axis == 1) size = Vector3(spec.width, length, spec.depth);
        if (axis == 2) size = Vector3(spec.width, spec.depth, length);

        auto& body = object.addComponent<Rigidbody>();
        body.setMass(std::fmax(totalMass * spec.massShare, 0.1f));
        // Limbs lose their swing quickly, so a body that has landed settles and can sleep.
        body.setDrag(0.2f);
        body.setAngularDrag(4);
        body.setIsKinematic(true);
        auto& collider = object.addComponent<engine::BoxCollider>(size, (a + b) * 0.5f);
        collider.setEnabled(false);
        colliders.push_back(&collider);
        if (Rigidbody* parent = parentBody(*bone, root))
            addJoint(object, *parent, spec, axis, along);
        ragdoll.bodyParts.push_back({object.name(), bone, {}, {}});
        ragdoll.colliderBodyParts.push_back(&collider);
        ragdoll.rigidbodyBodyParts.push_back(&body);
    }
    // The limbs overlap where they meet; parts of one body never push each other apart.
    for (size_t i = 0; i < colliders.size(); ++i)
        for (size_t j = i + 1; j < colliders.size(); ++j)
            engine::Physics::ignoreCollision(*colliders[i], *colliders[j]);
    ragdoll.rootMotion = hips;
    ragdoll.hipsRigidbody = hips->sceneObject().getComponent<Rigidbody>();
    ragdoll.characterBody = model ? model : &skeletonRoot;
    if (Transform* parent = hips->parent()) ragdoll.skeleton = &parent->sceneObject();
    return int(ragdoll.rigidbodyBodyParts.size());
}

}  // namespace humanoidRagdoll
