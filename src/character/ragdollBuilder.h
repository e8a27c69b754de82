// The character's own ragdoll as its builder keeps it: the eleven bones that carry the body's
// mass, each with the collider and rigid body it was given, which the ragdoll component takes as
// its main lists. Building the colliders, bodies and joints is an authoring step; at run time the
// builder finds the bones through the humanoid animator and hands its lists over.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "src/prelude.h"

class ragdollActivator;

namespace engine {
class Animator;
class CharacterJoint;
}  // namespace engine

class ragdollBuilder : public engine::Behaviour {
  public:
    // One bone of the ragdoll, with what the build gave it.
    struct boneParts {
        std::string name;
        Ref<Transform> boneTransform;
        Ref<engine::CharacterJoint> joint;
        // Index of the parent record in `bones`, or -1.
        int parent = -1;
        std::string colliderType;
        Vector3 axis;
        Vector3 swingAxis;
        Vector2 limits;
        float swingLimit = 0;
        float scale = 0;
        float mass = 0;
        float childrenMass = 0;
        std::vector<int> children;
        Ref<Collider> boneCollider;
        Ref<Rigidbody> boneRigidbody;
    };

    Ref<engine::Animator> animator;
    Ref<ragdollActivator> mainRagdollActivator;
    Ref<Transform> head, rightElbow, leftElbow, rightArm, leftArm, middleSpine, pelvis, rightHips,
        leftHips, rightKnee, leftKnee;
    bool setSameMassToEachBone = false;
    float totalMass = 0;
    bool assignBonesManually = false;
    float hipsScale = 1, upperLegsScale = 0.2f, lowerLegsScale = 0.2f, upperArmsScale = 0.25f,
          lowerArmsScale = 0.2f, spineScale = 1, headScale = 1;
    float hipsMassPercentage = 20, upperLegsMassPercentage = 9, lowerLegsMassPercentage = 8,
          upperArmsMassPercentage = 7, lowerArmsMassPercentage = 6, spineMassPercentage = 10,
          headMassPercentage = 10;
    bool ragdollAdded = false;
    std::vector<boneParts> bones;
    // Pelvis, left hips, left knee, right hips, right knee, left arm, left elbow, right arm,
    // right elbow, middle spine, head.
    std::vector<Ref<Transform>> bonesTransforms;
    Event<> eventOnCreateRagdoll;

    // Looks the eleven bones up through the humanoid animator and lists them.
    void getCharacterBones();
    // Lists the eleven bone transforms in `bonesTransforms` order.
    void addBonesTransforms();
    bool checkAllBonesFound() const;
    // Has the ragdoll component take its collider, rigid body and bone lists from this builder.
    void updateRagdollActivatorParts();
    void updateComponent() {}
};
