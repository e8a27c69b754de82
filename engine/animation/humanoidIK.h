// The solvers of the animator's IK pass, working on world poses of scene transforms.
#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class Transform;

class HumanoidIK {
  public:
    // Two-bone limb (upper, middle, end): the end moves toward `target` by `positionWeight`
    // and turns toward `targetRotation` (a world rotation) by `rotationWeight`. The limb bends
    // in the plane holding the hint (by `hintWeight`) or, without one, in its current plane.
    // Out-of-reach targets straighten the limb toward them.
    static void solveTwoBone(Transform& upper, Transform& middle, Transform& end,
                             const Vector3& target, const Quaternion& targetRotation,
                             float positionWeight, float rotationWeight, const Vector3& hint,
                             float hintWeight);

    struct LookAtChain {
        Transform* spine = nullptr;
        Transform* chest = nullptr;
        Transform* head = nullptr;
        Transform* leftEye = nullptr;
        Transform* rightEye = nullptr;
        Vector3 headForward = Vector3::forward();  // the head's look axis in its own space
        Vector3 eyeForward = Vector3::forward();
    };
    // Turns the body bones (sharing `bodyWeight`), then the head, then the eyes toward
    // `target`. The looked-at direction is limited to (1 - clamp) x 180 degrees from
    // `bodyForward`: clamp 0 lets the head look anywhere, 0.5 up to 90 degrees aside.
    static void lookAt(const LookAtChain& chain, const Vector3& bodyForward, const Vector3& target,
                       float weight, float bodyWeight, float headWeight, float eyesWeight,
                       float clampWeight);
};

}  // namespace engine
