// The character's own ragdoll, built from its humanoid skeleton: eleven bones found through the
// animator (or assigned by hand), each given a collider sized by its limb's scale setting, a
// rigid body with its share of the total mass and a character joint to its parent. The ragdoll
// component takes its main lists from here.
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
    // The body's axes in pelvis space and in world space, as the last build found them.
    Vector3 vectorRight = Vector3(1, 0, 0), vectorUp = Vector3(0, 1, 0),
            vectorForward = Vector3(0, 0, 1);
    Vector3 worldRight = Vector3(1, 0, 0), worldUp = Vector3(0, 1, 0),
            worldForward = Vector3(0, 0, 1);
    bool canBeCreated = false;
    int i = 0;
    float distance = 0;
    int direction = 0;

    // Builds the ragdoll on the eleven bones; false without an animator or with a bone missing.
    bool createRagdoll();
    // As `getCharacterBones`, warning and clearing the list when a bone is missing.
    void getCharacterBonesFromEditor();
    // Destroys what a build made on the bones; false without an animator.
    bool removeRagdoll();
    void removeRagdollFromEditor();
    void enableRagdollColliders() { setRagdollCollidersState(true); }
    void disableRagdollColliders() { setRagdollCollidersState(false); }
    void setRagdollCollidersState(bool state);
    void getAnimator(engine::Animator* newAnimator);
    void setRagdollActivator(ragdollActivator* activator);

    // Looks the eleven bones up through the humanoid animator and lists them.
    void getCharacterBones();
    // Lists the eleven bone transforms in `bonesTransforms` order.
    void addBonesTransforms();
    bool checkAllBonesFound() const;
    // Has the ragdoll component take its collider, rigid body and bone lists from this builder.
    void updateRagdollActivatorParts();
    void updateComponent() {}

  private:
    void makeBoneTree();
};
