// Gives a humanoid's bones a ragdoll: a rigid body, a box collider and a character joint to the
// nearest parent bone with a body, for the eleven bones that carry the body's mass (hips, spine,
// head, upper and lower arms and legs). The bodies start kinematic with their colliders off (the
// animated body) and never collide with each other; the parts are registered with the ragdoll
// component in hierarchy order, hips first.
#pragma once

#include "src/prelude.h"

class ragdollActivator;

namespace humanoidRagdoll {

// Builds the ragdoll on the bones under `skeletonRoot`, as they stand now (the rest pose, given
// in the skeleton root's space), and fills the ragdoll component's lists, hips, skeleton and
// model root: `model` when given, else the skeleton root. A character whose bones hang straight
// under its own root passes that root and a model object below it, which carries the bones while
// the body lies limp. Bones that are missing are skipped (a child bone then joins the next parent
// that has a body). Returns the number of parts built; 0, with a warning, when there is no hips
// bone.
int build(ragdollActivator& ragdoll, SceneObject& skeletonRoot, float totalMass = 70,
          SceneObject* model = nullptr);

}  // namespace humanoidRagdoll
