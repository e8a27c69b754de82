/*
 * Adds the IK component to the player, fills its links to the animator, the motor and the arm
 * bones, and stores it in the registry. The links are read once from what the player carries at
 * that moment, so animator, motor and registry have to be there first.
 */
#include "content/player/playerBodyIK.h"

#include "engine/animation/animator.h"
#include "engine/core/sceneObject.h"
#include "src/character/body/IKSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"

namespace content {
namespace {

using engine::HumanBodyBones;
using engine::SceneObject;

}  // namespace

IKSystem& addPlayerBodyIK(SceneObject& player) {
    auto& hub = player.addComponent<IKSystem>();
    auto* animator = player.getComponent<engine::Animator>();
    hub.animator = animator;
    hub.playerControllerManager = player.getComponent<playerController>();
    // How fast the arm and the zipline hands blend in and out (weight per second).
    hub.IKSpeed = 4;
    // Without an animator the hub is still added, registered and returned, just with no mount
    // points set.
    if (animator) {
        hub.rightHandMountPoint = animator->getBoneTransform(HumanBodyBones::RightHand);
        hub.leftHandMountPoint = animator->getBoneTransform(HumanBodyBones::LeftHand);
        hub.rightLowerArmMountPoint = animator->getBoneTransform(HumanBodyBones::RightLowerArm);
        hub.leftLowerArmMountPoint = animator->getBoneTransform(HumanBodyBones::LeftLowerArm);
    }
    if (auto* registry = player.getComponent<playerComponentsManager>())
        registry->mainIKSystem = &hub;
    return hub;
}

}  // namespace content
