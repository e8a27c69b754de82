// A ragdoll's limbs as one reduced-coordinate body (Bullet's multibody): the tree of dynamic
// bodies joined by articulated character joints, the root body its base and every other body a
// link on a ball joint at its joint's anchor. While it lives, the parts' rigid bodies are out of
// the world and follow their links (pose, velocities, sleep), so everything that reads a part's
// body reads its link; the links' colliders carry the parts' shapes and records, so contacts and
// queries name the parts' colliders. Velocities the game writes on a part reach the
// articulation at the next step as impulses on those parts (when it is made: its linear
// momentum and each joint's relative spin).
// Joint limits are the joints' own angles and limits: before each solve an angle heading past a
// limit within the step is slowed to reach it, one past it is brought back by a fifth per step.
// Internal to engine/physics.
#pragma once

#include <BulletDynamics/Featherstone/btMultiBody.h>
#include <BulletDynamics/Featherstone/btMultiBodyLinkCollider.h>

#include <memory>
#include <vector>

#include "engine/physics/physicsState.h"

namespace engine::detail {

struct ArticulationLink {
    BodyState* part = nullptr;
    JointState* joint = nullptr;  // null for the base
    int parent = -1;              // index in ArticulationState::links; -1 for the base
    // The joint frame in the part's and in the parent's centre-of-mass frame, and its limits
    // (radians, per axis of the joint's angles; low > high: free).
    btMatrix3x3 frameInPart = btMatrix3x3::getIdentity(),
                frameInParent = btMatrix3x3::getIdentity();
    btScalar low[3] = {1, 1, 1}, high[3] = {-1, -1, -1};
    std::unique_ptr<btMultiBodyLinkCollider> collider;
    // What the last step left on the part's body: a difference is the game's write.
    btVector3 leftVelocity{0, 0, 0}, leftSpin{0, 0, 0};
    bool leftAsleep = false;
};

struct ArticulationState {
    std::unique_ptr<btMultiBody> body;
    std::vector<ArticulationLink> links;  // [0] the base, [i] multibody link i - 1
    btAlignedObjectArray<btQuaternion> scratchRotations;
    btAlignedObjectArray<btVector3> scratchOrigins, omega, velocity;
    btAlignedObjectArray<btScalar> scratchR;
    btAlignedObjectArray<btVector3> scratchV;
    btAlignedObjectArray<btMatrix3x3> scratchM;
    std::vector<btScalar> force, jacobian, delta;
    // Stepped once: the solve's factors that turn impulses into velocity changes are there.
    bool solved = false;
    bool braked = false;  // this step's limits were braked before the solve
};

}  // namespace engine::detail
