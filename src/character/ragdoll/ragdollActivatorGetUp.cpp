// Getting up: the blend from the limp body back into animation, the quick get-up, revival, and
// sedation.
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/bodyMountPointsSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/health/health.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/input/playerInputManager.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/save/checkpoints/checkpointSystem.h"

namespace {

// The horizontal part of `v`, normalised; zero when shorter than 1e-5.
Vector3 flatDirection(Vector3 v) {
    v.y = 0;
    const float length = v.magnitude();
    return length < 1e-5f ? Vector3::zero() : v / length;
}

// The turn about the vertical from one horizontal direction to another (none when either is
// zero).
Quaternion headingTurn(Vector3 from, Vector3 to) {
    if (from == Vector3::zero() || to == Vector3::zero()) return Quaternion::identity();
    const float angle = Vector3::signedAngle(from, to, Vector3::up());
    return Quaternion::angleAxis(angle, Vector3::up());
}

}  // namespace

Transform* ragdollActivator::chestMountPoint() {
    Transform* chest = QRN_Utils::getMountPointTransformByName("Chest", &transform());
    if (!chest)
        if (auto* mountPoints = sceneObject().getComponent<bodyMountPointsSystem>())
            chest = mountPoints->getMountPointTransformByName("Chest");
    return chest;
}

// ---- Getting up ----

void ragdollActivator::startBlendToAnimation() {
    setKinematic(true);
    for (bodyPart& part : bodyPartsInUse())
        if (Transform* t = part.transform.get()) {
            part.storedPosition = t->position();
            part.storedRotation = t->rotation();
        }
    ragdollingEndTime = engine::Time::time();
    Transform* hips = getRootMotion();
    // Bones that hang under the root go back there at once: the animator finds them by their
    // path below it. The body that carried them while limp returns under the centre of mass.
    if (!bodyCarriesSkeleton()) {
        if (hips)
            if (SceneObject* s = skeleton.get()) hips->setParent(&s->transform());
        if (SceneObject* body = bodyInUse()) {
            Transform* centre = playerCOM.get();
            body->transform().setParent(centre ? centre : &transform());
            body->transform().setLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
        }
    }
    if (engine::Animator* animator = mainAnimator.get()) animator->setEnabled(true);
    if (Rigidbody* own = mainRigidbody.get()) own->setVelocity(Vector3::zero());
    setPlayerRotationOnGetUp();
    currentState = ragdollState::blendToAnim;
    Vector3 feet;
    int feetFound = 0;
    for (const Ref<Transform>& foot : {leftFootTransform, rightFootTransform})
        if (Transform* f = foot.get()) {
            feet = feet + f->position();
            ++feetFound;
        }
    ragdolledFeetPosition = feetFound ? feet / float(feetFound) : Vector3::zero();
    ragdolledHeadPosition = headTransform ? headTransform->position() : Vector3::zero();
    ragdolledHipPosition = hips ? hips->position() : Vector3::zero();
    setGetUpAnimatorState();
}

void ragdollActivator::setPlayerRotationOnGetUp() {
    SceneObject* body = bodyInUse();
    if (!body || &body->transform() == &transform()) return;
    if (const extraRagdollsInfo* extra = currentExtraRagdollsInfo()) {
        const float yaw = body->transform().eulerAngles().y + extra->rotationYOffset;
        transform().setRotation(Quaternion::euler(0, yaw, 0));
        return;
    }
    transform().setRotation(headingOnly(body->transform().rotation()));
}

void ragdollActivator::alignRootWithRagdoll() {
    Transform* hips = getRootMotion();
    Transform* carrier = poseCarrier();
    if (!hips || !carrier) return;
    Vector3 matched = carrier->position() + (ragdolledHipPosition - hips->position());
    // The animated hips may stand higher than the lying ones: the root keeps to the ground
    // below, the highest surface within reach that is not part of the character itself.
    float height = matched.y;
    const Vector3 up = transform().up();
    SceneObject* body = bodyInUse();
    for (const engine::RaycastHit& hit :
         engine::Physics::raycastAll(matched + up, -up, 1.7f, layer)) {
        Collider* c = hit.collider.get();
        if (!c) continue;
        const Transform& t = c->transform();
        if (t.isChildOf(transform()) || (body && t.isChildOf(body->transform()))) continue;
        height = std::fmax(height, hit.point.y);
    }
    matched.y = height;
    carrier->setPosition(matched);
    // Then the carrier turns from the animated facing to the lying body's (an extra ragdoll
    // turned on its own axis levels its forward instead).
    if (const extraRagdollsInfo* extra = currentExtraRagdollsInfo();
        extra && extra->rotationYOffset != 0) {
        const Vector3 forward = carrier->forward().normalized();
        carrier->setRotation(Quaternion::fromToRotation(forward, flatDirection(forward)));
    } else if (headTransform && (leftFootTransform || rightFootTransform)) {
        Vector3 feet;
        int found = 0;
        for (const Ref<Transform>& foot : {leftFootTransform, rightFootTransform})
            if (Transform* f = foot.get()) {
                feet = feet + f->position();
                ++found;
            }
        const Vector3 animated = flatDirection(headTransform->position() - feet / float(found));
        const Vector3 lying = flatDirection(ragdolledHeadPosition - ragdolledFeetPosition);
        carrier->setRotation(carrier->rotation() * headingTurn(animated, lying));
    }
    setPlayerRotationOnGetUp();
}

void ragdollActivator::lateUpdate() {
    if (currentState != ragdollState::blendToAnim) return;
    const float now = engine::Time::time();
    if (now <= ragdollingEndTime + mecanimToGetUpTransitionTime) alignRootWithRagdoll();
    // The animated pose takes over from the ragdoll's last pose over the blend time.
    const float t =
        ragdollToMecanimBlendTime > 0
            ? (now - ragdollingEndTime - mecanimToGetUpTransitionTime) / ragdollToMecanimBlendTime
            : 1;
    const float amount = 1 - std::fmin(std::fmax(t, 0.0f), 1.0f);
    Transform* hips = getRootMotion();
    for (const bodyPart& part : bodyPartsInUse()) {
        Transform* bone = part.transform.get();
        if (!bone) continue;
        if (bone == hips)
            bone->setPosition(Vector3::lerp(bone->position(), part.storedPosition, amount));
        bone->setRotation(Quaternion::slerp(bone->rotation(), part.storedRotation, amount));
    }
    if (amount > 0) return;
    setPlayerRotationOnGetUp();
    setPlayerToRegularState();
    currentState = ragdollState::animated;
    if (playerState != healthState::alive) playerState = healthState::alive;
}

void ragdollActivator::setPlayerToRegularState() {
    SceneObject* body = bodyInUse();
    if (body && &body->transform() != &transform()) {
        Transform* centre = playerCOM.get();
        if (!centre) centre = &transform();
        if (body->transform().parent() != centre) {
            transform().setPosition(body->transform().position());
            body->transform().setParent(centre);
            body->transform().setLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
        }
    }
    if (Collider* own = mainCollider.get()) {
        own->setEnabled(false);
        own->setEnabled(true);
    }
    enableBehaviour = true;
    if (playerCamera* camera = cameraManager.get())
        camera->death(false, typeOfDeath == deathType::ragdoll);
    lastTimeStateEnabled = engine::Time::time();
}

void ragdollActivator::reviveHealthAndTag() {
    if (health* h = healthManager.get(); h && h->isDead()) {
        revivingHealth = true;
        h->resurrect();
        revivingHealth = false;
    }
    if (usedByAI && !originalTag.empty()) sceneObject().setTag(originalTag);
}

void ragdollActivator::setGetUpAnimatorState() {
    engine::Animator* animator = mainAnimator.get();
    if (!animator || pauseAnimatorStatesToGetUp) return;
    bool belly = false;
    if (Transform* chest = chestMountPoint()) {
        // The chest's mount point faces out of the chest: turned away from the character's up
        // (over 90 degrees), the body lies on its belly.
        const playerController* controller = playerControllerManager.get();
        const Vector3 normal = controller ? controller->getCurrentNormal() : transform().up();
        const Vector3 chestUp = chest->up();
        belly = chestUp != Vector3::zero() && normal != Vector3::zero() &&
                Vector3::angle(chestUp, normal) > 90;
    } else if (Transform* hips = getRootMotion()) {
        belly = hips->up().y > 0;
    }
    animator->setBool(belly ? getUpFromBellyAnimatorName : getUpFromBackAnimatorName, true);
}

void ragdollActivator::getUp() {
    if (activateQuickGetUpInsteadOfRegularGetUp) {
        activateQuickGetUpInsteadOfRegularGetUp = false;
        quickGetUp();
        return;
    }
    reviveHealthAndTag();
    playerState = healthState::alive;
    onGround = false;
    if (Collider* own = mainCollider.get()) own->setIsTrigger(false);
    enableMeleeTriggersAndFootSteps(true);
    // Hips that scene logic hung elsewhere come back to the skeleton, free to fall again.
    if (ragdollExternalParent) {
        if (Transform* hips = getRootMotion())
            if (SceneObject* s = skeleton.get()) hips->setParent(&s->transform());
        if (Rigidbody* hipsBody = getHipsRigidbody()) hipsBody->setIsKinematic(false);
        ragdollExternalParent = nullptr;
    }
    const bool firstPerson = firstPersonActive();
    engine::Animator* animator = mainAnimator.get();
    if (currentState != ragdollState::animated) {
        // The limp body blends back into animation; control returns after the blend.
        if (typeOfDeath == deathType::mecanim && animator)
            animator->setBool(deathAnimatorName, false);
        enableOrDisableRagdoll(false);
    } else if (firstPerson) {
        enableComponentsFromGettingUp(true);
    } else {
        // An animated death (also the ragdoll type on a body without ragdoll parts, which
        // would otherwise never stand up) gets up on the animator.
        if (animator) {
            animator->setBool(deathAnimatorName, false);
            animator->setBool(useGetUpFromBellyAfterDeathActive ? getUpFromBellyAnimatorName
                                                                : getUpFromBackAnimatorName,
                              true);
        }
        enableBehaviour = true;
        lastTimeStateEnabled = engine::Time::time();
    }
    damageDirection = Vector3::zero();
    resetLastTimeMoved();
    if (playerWeaponsManager* weapons = weaponsManager.get()) weapons->setDeadState(false);
    if (firstPerson && !usedByAI)
        if (playerInputManager* input = playerInput.get()) input->inputCurrentlyActive = true;
    ignoreIfRagdollOnGroundToShowDeathMenuOnNextDeath = false;
}

void ragdollActivator::quickGetUp() {
    reviveHealthAndTag();
    Transform* hips = getRootMotion();
    // The root stands where the hips lie, and the bones go back under the animated body.
    if (currentState != ragdollState::animated && hips) {
        Vector3 stand = hips->position();
        engine::RaycastHit hit;
        if (engine::Physics::raycast(stand + Vector3::up() * 0.5f, Vector3::down(), hit, 3, layer))
            stand = hit.point;
        setKinematic(true);
        if (SceneObject* s = skeleton.get()) hips->setParent(&s->transform());
        setPlayerRotationOnGetUp();
        SceneObject* body = bodyInUse();
        if (body && &body->transform() != &transform()) {
            Transform* centre = playerCOM.get();
            body->transform().setParent(centre ? centre : &transform());
            body->transform().setLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
        }
        transform().setPosition(stand);
        hips->setLocalPosition(Vector3::zero());
    }
    if (engine::Animator* animator = mainAnimator.get()) animator->setEnabled(true);
    setPlayerToRegularState();
    currentState = ragdollState::animated;
    playerState = healthState::alive;
    onGround = false;
    enableMeleeTriggersAndFootSteps(true);
    if (playerController* controller = playerControllerManager.get()) controller->setEnabled(true);
    if (gravitySystem* gravity = gravityManager.get()) gravity->death(false);
    if (playerCamera* camera = cameraManager.get()) camera->checkGetUpStateFromDeathOnFBA();
    if (otherPowers* powers = powersManager.get()) powers->death(false);
    // A dropped first-person camera is back at the eyes at once.
    if (dropCamera && firstPersonActive()) {
        stopTask(dropOrPickCameraMovement);
        Transform* camera = cameraToDrop();
        Transform* pivot = cameraManager ? cameraManager->getPivotCameraTransform() : nullptr;
        if (camera && pivot) {
            camera->setParent(pivot);
            camera->setLocalPositionAndRotation(originalFirtPersonPivotPosition,
                                                Quaternion::identity());
        }
        dropCamera = false;
    }
    // The character stands and moves at once; the return of control after the get-up delay
    // then gives the player's input back.
    if (playerController* controller = playerControllerManager.get()) {
        controller->changeScriptState(true);
        controller->headTrackCanBeUsed = true;
        controller->setPlayerDeadState(false);
        controller->applyRootMotionAlwaysActive = false;
        controller->canRagdollMove = true;
        controller->setRagdollCurrentlyActiveState(false);
    }
    if (playerInputManager* input = playerInput.get())
        input->ignorePlayerIsDeadOnCameraAxis = false;
    canMove = true;
    if (engine::Animator* animator = mainAnimator.get())
        animator->setBool(deathAnimatorName, false);
    damageDirection = Vector3::zero();
    resetLastTimeMoved();
    if (playerWeaponsManager* weapons = weaponsManager.get()) weapons->setDeadState(false);
    carryinWeaponsPreviously = false;
    ignoreIfRagdollOnGroundToShowDeathMenuOnNextDeath = false;
    // An animated death leaves the animator in its death state: it starts over, without the
    // death layer.
    if (typeOfDeath == deathType::mecanim)
        if (playerController* controller = playerControllerManager.get()) {
            controller->resetAnimatorEvenIfFullBodyAwarenessActive();
            if (engine::Animator* animator = mainAnimator.get()) {
                animator->update(0.1f);
                animator->setEnabled(false);
                animator->setEnabled(true);
            }
            if (enableAnimatorLayerOnDeath && !controller->isUsingGenericModelActive())
                controller->disableAnimatorLayerWeight(animatorLayerToEnableName);
            controller->resetAnimatorEvenIfFullBodyAwarenessActive();
        }
}

// ---- Sedation ----

engine::Task ragdollActivator::sedate(float delay, bool untilDamaged, float duration) {
    if (delay > 0) co_await engine::waitForSeconds(delay);
    sedateUntilReceiveDamageState = untilDamaged;
    currentSedateDuration = duration;
    lastTimeSedated = engine::Time::time();
    sedateActive = true;
    damageToFall();
    // A character that cannot fall here (first person, no ragdoll) is not left asleep on its
    // feet with a sedation nothing would end.
    if (playerState == healthState::alive) {
        sedateActive = sedateUntilReceiveDamageState = false;
        co_return;
    }
    if (health* h = healthManager.get()) {
        h->sedateUntilReceiveDamageState = sedateUntilReceiveDamageState;
        h->setSedateState(true);
    }
}

void ragdollActivator::sedateCharacter(float sedateDelay, bool sedateUntilReceiveDamage,
                                       float sedateDuration) {
    stopTask(sedateCoroutine);
    // Already asleep: the new sedation applies at once, and the body is already down.
    const bool asleep = sedateActive;
    sedateCoroutine =
        startTask(sedate(asleep ? 0 : sedateDelay, sedateUntilReceiveDamage, sedateDuration));
}

void ragdollActivator::stopSedateStateCoroutine() {
    stopTask(sedateCoroutine);
    sedateActive = false;
    sedateUntilReceiveDamageState = false;
    if (health* h = healthManager.get()) {
        h->sedateUntilReceiveDamageState = false;
        h->setSedateState(false);
    }
}

checkpointSystem* ragdollActivator::consultedCheckpointSystem() {
    if (!checkpointManagerStateEnabled) return nullptr;
    if (!checkpointManagerChecked) {
        checkpointManagerChecked = true;
        if (!checkpointManager) checkpointManager = engine::findObjectOfType<checkpointSystem>();
        checkpointManagerLocated = checkpointManager.get() != nullptr;
    }
    checkpointSystem* manager = checkpointManager.get();
    return manager && manager->checkpointSystemEnabled ? manager : nullptr;
}

bool ragdollActivator::checkIfSpawnDirectlyOnCheckpointEnabled() {
    if (usedByAI) return false;
    checkpointSystem* manager = consultedCheckpointSystem();
    return manager && manager->isDeathLoadCheckpointRespawnActivee();
}

void ragdollActivator::setcheckToGetUpState() {
    if (usedByAI) {
        getUp();
        return;
    }
    // The checkpoint system takes the revival over once a checkpoint was reached: it reloads
    // the checkpoint save, respawns the player there, or has it get up where it lies.
    if (checkpointSystem* manager = consultedCheckpointSystem()) {
        playerController* controller = playerControllerManager.get();
        SceneObject* character = controller ? &controller->sceneObject() : &sceneObject();
        if (manager->checkCheckpointStateOnCharacterGetUp(this, character)) return;
    }
    if (forceQuickGetUpOnCharacter) {
        quickGetUp();
        return;
    }
    // Only a limp body has the fallen timer that stands it up; an animated one gets up now.
    if (currentState != ragdollState::ragdolled) {
        getUp();
        return;
    }
    playerState = healthState::fallen;
    deadMenuTimer = 0.3f;
    if (health* h = healthManager.get(); h && h->isDead()) {
        revivingHealth = true;
        h->resurrect();
        revivingHealth = false;
    }
}

// ---- Restoring the character ----

void ragdollActivator::checkDrawWeaponsWhenResurrect() {
    playerWeaponsManager* weapons = weaponsManager.get();
    if (!carryinWeaponsPreviously || !weapons || !weapons->isDrawWeaponWhenResurrectActive() ||
        !weapons->checkIfWeaponsAvailable())
        return;
    weapons->setWeaponsModeActive(true);
    carryinWeaponsPreviously = false;
}

void ragdollActivator::enableComponentsFromGettingUp(bool isFirstPersonActive) {
    playerController* controller = playerControllerManager.get();
    if (controller) controller->setEnabled(true);
    if (gravitySystem* gravity = gravityManager.get()) gravity->death(false);
    if (playerCamera* camera = cameraManager.get())
        camera->death(false, typeOfDeath == deathType::ragdoll);
    if (otherPowers* powers = powersManager.get()) powers->death(false);
    if (isFirstPersonActive && dropCamera) dropOrPickCamera(false);
    if (controller) {
        controller->changeScriptState(true);
        controller->headTrackCanBeUsed = true;
        controller->setPlayerDeadState(false);
        controller->applyRootMotionAlwaysActive = false;
    }
    if (playerInputManager* input = playerInput.get())
        input->ignorePlayerIsDeadOnCameraAxis = false;
    if (!isFirstPersonActive) return;
    if (Collider* own = mainCollider.get()) {
        own->setEnabled(false);
        own->setEnabled(true);
    }
    canMove = true;
    if (controller) {
        controller->canRagdollMove = true;
        controller->setRagdollCurrentlyActiveState(false);
    }
}

// ---- The first-person camera drop ----

Transform* ragdollActivator::cameraToDrop() const {
    if (Transform* camera = mainCameraTransform.get()) return camera;
    playerCamera* rig = cameraManager.get();
    return rig ? rig->getCameraTransform() : nullptr;
}

void ragdollActivator::dropOrPickCamera(bool state) {
    stopTask(dropOrPickCameraMovement);
    dropOrPickCameraMovement = startTask(dropOrPickCameraTask(state));
}

engine::Task ragdollActivator::dropOrPickCameraTask(bool state) {
    Transform* camera = cameraToDrop();
    if (!camera) co_return;
    float progress = 0;
    if (state) {
        camera->setParent(nullptr);
        const Vector3 start = camera->position();
        // Onto the floor below, a little above it. Over a void the camera stays where it is
        // rather than flying off to some far point.
        Vector3 target = start;
        engine::RaycastHit hit;
        if (engine::Physics::raycast(start, Vector3::down(), hit, engine::Physics::infinity, layer))
            target = hit.point + transform().up() * 0.3f;
        while (progress < 1) {
            progress += 3 * engine::Time::deltaTime();
            if (Transform* moving = cameraToDrop())
                moving->setPosition(Vector3::lerp(start, target, std::fmin(progress, 1.0f)));
            co_await engine::nextFrame();
        }
        co_return;
    }
    if (Transform* pivot = cameraManager ? cameraManager->getPivotCameraTransform() : nullptr)
        camera->setParent(pivot);
    dropCamera = false;
    while (progress < 1) {
        progress += 3 * engine::Time::deltaTime();
        if (Transform* moving = cameraToDrop()) {
            const float t = std::fmin(progress, 1.0f);
            moving->setLocalPosition(
                Vector3::lerp(moving->localPosition(), originalFirtPersonPivotPosition, t));
            moving->setLocalRotation(
                Quaternion::slerp(moving->localRotation(), Quaternion::identity(), t));
        }
        co_await engine::nextFrame();
    }
    checkDrawWeaponsWhenResurrect();
}
