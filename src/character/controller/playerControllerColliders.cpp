// The body side of playerController that other parts reshape: the capsule, the main and extra
// colliders, the aim point, human bones and hands, the head scale of first-person views, and
// small animator operations (enable, rebind, layer weights, cross-fades, a few parameters).
#include "engine/animation/animator.h"
#include "engine/animation/humanBodyBones.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "src/ai/senses/footStepManager.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/combat/health/healthManagement.h"

void playerController::setPlayerColliderCapsuleScale(float capsuleHeight) {
    engine::CapsuleCollider* c = capsule.get();
    if (!c) return;
    c->setHeight(capsuleHeight);
    c->setCenter(Vector3(0, capsuleHeight * 0.5f, 0));
    currentHeight = c->height();
}

void playerController::setPlayerColliderCapsuleCenter(Vector3 newValue) {
    if (engine::CapsuleCollider* c = capsule.get()) c->setCenter(newValue);
}

void playerController::setPlayerCapsuleColliderDirection(int newDirection) {
    if (engine::CapsuleCollider* c = capsule.get()) c->setDirection(newDirection);
}

void playerController::setPlayerCapsuleColliderRadius(float newValue) {
    if (engine::CapsuleCollider* c = capsule.get()) c->setRadius(newValue);
}

// A crouched character keeps its low capsule; only the aim point follows the crouch.
void playerController::setOriginalPlayerColliderCapsuleScaleIfCrouchNotActive() {
    if (crouching) {
        if (healthManagement* health = healthManager.get())
            health->changePlaceToShootPosition(true);
        return;
    }
    scaleCapsule(false);
}

void playerController::setPlaceToShootPositionOffset(float newValue) {
    healthManagement* health = healthManager.get();
    if (!health) return;
    if (newValue > 0)
        health->setPlaceToShootPositionOffset(newValue);
    else
        health->changePlaceToShootPosition(false);
}

void playerController::setPlaceToShootLocalPosition(Vector3 newValue) {
    if (healthManagement* health = healthManager.get())
        health->setPlaceToShootLocalPosition(newValue);
}

bool playerController::isMainColliderEnabled() const {
    const Collider* collider = mainCollider.get();
    return collider && collider->enabled();
}

void playerController::reactivateColliderIfPossible() {
    Collider* collider = mainCollider.get();
    if (!collider || !collider->enabled()) return;
    collider->setEnabled(false);
    collider->setEnabled(true);
}

void playerController::setMainColliderTriggerState(bool state) {
    if (Collider* collider = mainCollider.get()) collider->setIsTrigger(state);
}

bool playerController::isColliderPartOfCharacter(const Collider* newCollider) const {
    if (!newCollider) return false;
    if (newCollider == mainCollider.get()) return true;
    if (!useExtraColliderList) return false;
    for (const Ref<Collider>& extra : extraColliderList)
        if (extra.get() == newCollider) return true;
    return false;
}

void playerController::setIgnoreCollisionOnExternalCollider(Collider* newCollider, bool state) {
    if (!newCollider) return;
    if (Collider* main = mainCollider.get())
        engine::Physics::ignoreCollision(*newCollider, *main, state);
    setIgnoreCollisionOnExternalColliderOnlyWithExtraColliderList(newCollider, state);
}

void playerController::setIgnoreCollisionOnExternalColliderOnlyWithExtraColliderList(
    Collider* newCollider, bool state) {
    if (!newCollider || !useExtraColliderList) return;
    for (const Ref<Collider>& extra : extraColliderList)
        if (Collider* c = extra.get()) engine::Physics::ignoreCollision(*newCollider, *c, state);
}

Transform* playerController::getCharacterHumanBone(int boneToFind) const {
    const Animator* a = animator.get();
    if (!a || boneToFind < 0) return nullptr;
    return a->getBoneTransform(static_cast<engine::HumanBodyBones>(boneToFind));
}

// A body without those bones has no hands to offer; the weapons' own hand points are not
// published by the weapons manager, so callers get none.
Transform* playerController::getRightHandTransform() const {
    return getCharacterHumanBone(static_cast<int>(engine::HumanBodyBones::RightHand));
}

Transform* playerController::getLeftHandTransform() const {
    return getCharacterHumanBone(static_cast<int>(engine::HumanBodyBones::LeftHand));
}

void playerController::changeHeadScale(bool state) {
    if (drivingRemotely || fullBodyAwarenessActive) return;
    // The full-body view shows the head: it is never hidden there.
    if (playerCamera* camera = playerCameraManager.get();
        camera && camera->isFullBodyAwarenessEnabled())
        return;
    headScaleChanged = state;
    if (Transform* h = head.get()) h->setLocalScale(state ? Vector3::zero() : Vector3::one());
}

void playerController::updateHeadForView() {
    Transform* h = head.get();
    playerCamera* camera = playerCameraManager.get();
    // AI characters have no view; a driver's head follows the vehicle's camera.
    if (!h || !camera || usedByAI || driving) return;
    Camera* lens = camera->getMainCamera();
    if (!lens) return;
    // From inside the head: in first person, or a camera pulled in to the head by walls round
    // it (swimming against a pool's side, 0.7 m behind it), where the head would fill the
    // view. The head's middle is a tenth of a metre above its bone.
    const Vector3 middle = h->position() + h->up() * 0.1f;
    const bool inside = firstPersonActive ||
                        Vector3::distance(lens->transform().position(), middle) < kHeadViewRadius;
    if (inside != headScaleChanged) changeHeadScale(inside);
}

void playerController::checkAnimatorIsEnabled(bool state) {
    // The camera may ask before this component's start has found the animator.
    if (!animator) animator = sceneObject().getComponent<Animator>();
    Animator* a = animator.get();
    if (!a) return;
    a->setEnabled(!state);
    usingAnimator = a->enabled();
    // Without the animator the feet's triggers never touch the ground: the steps go by ray.
    if (updateFootStepStateActive)
        if (footStepManager* steps = stepManager.get()) steps->changeFootStespType(usingAnimator);
}

void playerController::setAnimatorState(bool state) {
    if (Animator* a = animator.get()) a->setEnabled(state);
}

void playerController::resetAnimator() {
    // The full-body view's camera sits in the animated head: a rebind would jerk it.
    if (playerCamera* camera = playerCameraManager.get();
        camera && camera->isFullBodyAwarenessEnabled())
        return;
    resetAndRebindAnimator();
}

void playerController::resetAndRebindAnimator() {
    Animator* a = animator.get();
    if (!a) return;
    a->rebind();
    a->update(0);
}

void playerController::setAnimatorUnscaledTimeState(bool state) {
    if (Animator* a = animator.get())
        a->updateMode =
            state ? engine::AnimatorUpdateMode::UnscaledTime : engine::AnimatorUpdateMode::Normal;
}

void playerController::playerCrossFadeInFixedTime(const std::string& actionName) {
    if (Animator* a = animator.get())
        a->crossFadeInFixedTime(actionName, updateSetFloatAnimatorSpeed);
}

void playerController::setAnimatorLayerWeight(const std::string& animatorLayerName,
                                              float animatorLayerWeight) {
    Animator* a = animator.get();
    if (!a) return;
    const int layer = a->getLayerIndex(animatorLayerName);
    if (layer >= 0) a->setLayerWeight(layer, animatorLayerWeight);
}

// A custom body writes its own ground value.
void playerController::setOnGroundAnimatorIDValue(bool state) {
    if (!customCharacterControllerActive) setOnGroundAnimatorIDValueWithoutCheck(state);
}

void playerController::setOnGroundAnimatorIDValueWithoutCheck(bool state) {
    if (Animator* a = animator.get()) a->setBool(onGroundAnimatorID, state);
    setTimeOnAirAnimatorIDValue();
}

void playerController::setJumpAnimatorIDValue(float newValue) {
    writeFloatOnChange(jumpAnimatorID, newValue, lastJumpAnimatorIDValue);
}

void playerController::setRightArmdIDAnimatorIDValue(int newValue) {
    if (Animator* a = animator.get()) a->setInteger(rightArmdIDAnimatorID, newValue);
}

void playerController::setLeftArmIDAnimatorIDValue(int newValue) {
    if (Animator* a = animator.get()) a->setInteger(leftArmIDAnimatorID, newValue);
}
