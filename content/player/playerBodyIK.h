// The player's IK hub, in every level: the one receiver of his animator's IK pass, which puts his
// hands on a drawn weapon, a carried box, a power's aim and a seat's wheel, and serves the
// add-ons an area gives him (foot IK, the head look, the climbing limbs).
#pragma once

namespace engine {
class SceneObject;
}
class IKSystem;

namespace content {

// Gives the player his IK hub with the hand and forearm mount points and the pace of its arm
// blend, and registers it.
IKSystem& addPlayerBodyIK(engine::SceneObject& player);

}  // namespace content
