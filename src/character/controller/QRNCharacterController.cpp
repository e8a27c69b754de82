/*
 * The first enabling starts one delayed task that passes the custom body's animator setup and
 * capsule shape to the base controller, then switches the character's own meshes off. Movement
 * axes arrive separately and are stored until the axis overrides copy them.
 */
#include "src/character/controller/QRNCharacterController.h"

#include "engine/animation/animator.h"
#include "engine/animation/animatorController.h"
#include "engine/animation/avatar.h"
#include "engine/core/task.h"
#include "src/character/states/customCharacterControllerBase.h"

namespace {

// There is no dead zone: 0.02 gives 1, -0.3 gives -1, and only zero gives 0.
float sign(float v) {
    return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f);
}

}  // namespace

void QRNCharacterController::onEnable() {
    playerController::onEnable();
    if (characterInitialized) return;
    characterInitialized = true;
    activateBodyTask = startTask(activateBody());
}

void QRNCharacterController::setCustomAxisValues(Vector2 newValue) {
    customAxisValues = newValue;
    customRawAxisValues = Vector2(sign(newValue.x), sign(newValue.y));
}

engine::Task QRNCharacterController::activateBody() {
    co_await engine::WaitForSeconds{0.3f};
    customCharacterControllerBase* body = mainCustomCharacterControllerBase.get();
    // The body must be assigned before the wait ends: characterInitialized is already set, so
    // enabling again does not restart this task.
    if (!body) co_return;
    body->setCharacterControllerActiveState(true);
    body->updateOnGroundValue(playerOnGround);
    setCustomCharacterControllerActiveState(true, body);
    // Without an animator the capsule and mesh steps below still run.
    if (engine::Animator* a = animator.get()) {
        a->setController(body->originalAnimatorController.get());
        a->setAvatar(body->originalAvatar.get());
    }
    if (body->setCapsuleColliderValues) {
        setPlayerColliderCapsuleScale(body->capsuleColliderHeight);
        setPlayerCapsuleColliderDirection(body->capsuleColliderDirection);
        setPlayerColliderCapsuleCenter(body->capsuleColliderCenter);
        setPlayerCapsuleColliderRadius(body->capsuleColliderRadius);
    }
    setCharacterMeshGameObjectState(false);
    setCharacterMeshesListToDisableOnEventState(false);
}
