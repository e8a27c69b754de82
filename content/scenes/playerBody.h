// The demo character's body: the 30 bones of the humanoid skeleton under the character, and a
// low-poly mesh of boxes (pelvis, three torso blocks, neck, head, arms, hands, legs, feet) each
// skinned to its bone, so the animator's pose moves the limbs. The character's animator gets the
// humanoid bone map of the skeleton when it has none, so IK goals move the limbs too.
#pragma once

namespace engine {
class SceneObject;
class SkeletonDescription;
}  // namespace engine

namespace content {

// Adds the bones (when the character has none yet) and a "Body" child with a skinned mesh
// renderer. Returns false, with a warning, when the skeleton has no bones.
bool addPlayerBody(engine::SceneObject& character, const engine::SkeletonDescription& skeleton);

}  // namespace content
