// A ragdoll for any rigged body whose eleven bones are assigned (a custom body, typically): its
// build (an authoring step), its registration with the character's ragdoll component as a named
// extra ragdoll (again in game when the body is made from a template), its parts switched on and
// off, and the body turned loose on request.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"
#include "src/prelude.h"

class ragdollActivator;
namespace engine {
class CharacterJoint;
}

class genericRagdollBuilder : public engine::Behaviour {
  public:
    struct BoneInfo {
        std::string name;
        Ref<Transform> anchor;
        Ref<engine::CharacterJoint> joint;
        // Index of the parent record in `bones`, or -1.
        int parent = -1;
        float minLimit = 0, maxLimit = 0, swingLimit = 0;
        Vector3 axis, normalAxis;
        float radiusScale = 0;
        bool capsule = false;
        std::vector<int> children;
        float density = 0;
        float summedMass = 0;
    };

    std::string ragdollName = "New Ragdoll";
    bool setMassOnRagdoll = false;
    float totalMass = 20;
    float strength = 0;
    bool flipForward = false;
    float rotationYOffset = 0;
    Vector3 right = Vector3(1, 0, 0), up = Vector3(0, 1, 0), forward = Vector3(0, 0, 1);
    Vector3 worldRight = Vector3(1, 0, 0), worldUp = Vector3(0, 1, 0),
            worldForward = Vector3(0, 0, 1);
    Ref<Transform> pelvis, leftHips, leftKnee, rightHips, rightKnee, leftArm, leftElbow, rightArm,
        rightElbow, middleSpine, head;
    bool useListToIgnoreOnRagdollActivated = false;
    std::vector<Ref<Collider>> colliderListToIgnoreOnRagdollActivated;
    std::vector<BoneInfo> bones;
    bool ragdollActivated = false;
    Event<std::vector<Transform*>> eventToSentBonesList;
    Ref<ragdollActivator> mainRagdollActivator;
    Ref<SceneObject> characterBody;

    // The authoring build: colliders, rigid bodies, joints and masses on the eleven bones.
    void buildRagdoll();
    // The build itself (no check for missing bones).
    void buildRagdollElements();
    // Registers the bones with the ragdoll component as the extra ragdoll `ragdollName`.
    void updateRagdollActivatorParts(bool addingOnEditor);
    void updateRagdollActivatorPatsIngame() { updateRagdollActivatorParts(false); }
    void removeRagdoll();
    void enableRagdollElements() { setActiveRagdollElements(true); }
    void disableRagdollElements() { setActiveRagdollElements(false); }
    void setActiveRagdollElements(bool state);
    // Once: the parts collide, leave the ray casts and fall free, and the body leaves its parent.
    void activateRagdollState();
    void activateEventToSendBonesList();
    // One record per rigid body found under the body, then the registration.
    void getRagdollElementsOnBoneListManually();
    // Empty when the bones are valid, else what is wrong.
    std::string CheckConsistency();
    void updateComponent() {}
    BoneInfo* rootBone() { return bones.empty() ? nullptr : &bones.front(); }

  private:
    void prepareBones();
    float sumMasses(int bone);
};
