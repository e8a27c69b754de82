// A blow with a fire weapon: in first person the weapon thrusts to its melee pose (or its weapon
// animator plays the blow), checks for a hit in front of the camera, damages and pushes what it
// hits and returns to its carry pose; in third person a character action plays the blow and
// calls back at the moment of impact.
#include <algorithm>

#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/firearm/weaponAnimatorSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/events/remoteEventSystem.h"

namespace {

// Carries a melee blow from the request to its effects. In first person a task runs the thrust,
// the impact, a pause and the return, with meleeAtacking set throughout so that a second request
// is refused. In third person only the action is started, and the impact comes in through
// checkMeleeAttackExternally. Both ways meet in the same check, which looks for a contact point,
// then applies damage, force and events to the objects around it. The contact is kept in the
// member hit, which is reset on a miss.
bool inMask(const LayerMask& mask, int layer) {
    return (mask.value & (1 << layer)) != 0;
}

}  // namespace

// Decides whether a blow may start and by which route. A blow already running, a moving weapon, or
// a manager that is changing or keeping weapons refuses it, and one of the two records must allow
// melee attacks.
void IKWeaponSystem::walkOrMeleeAttackWeaponPosition() {
    playerWeaponsManager* manager = weaponsManager.get();
    if (meleeAtacking || moving || !currentWeapon || !manager) return;
    if (manager->changingWeapon || manager->keepingWeapon) return;
    if (!firstPersonWeaponInfo.useMeleeAttack && !thirdPersonWeaponInfo.useMeleeAttack) return;
    const bool firstPerson = managerInFirstPerson();
    if (!firstPerson || manager->isAimingWeapons()) {
        // Aimed in first person no blow is struck; in third person the action plays it.
        if (firstPerson || surfaceDetected) return;
        const IKWeaponInfo& third = thirdPersonWeaponInfo;
        if (third.useMeleeAttack && third.useActionSystemForMeleeAttack)
            if (playerController* controller = manager->playerControllerManager.get())
                controller->activateCustomAction(third.meleeAttackActionName);
        return;
    }
    const IKWeaponInfo& first = firstPersonWeaponInfo;
    if (!first.useMeleeAttack) return;
    // Set before the task starts, and left set until the blow is over, so the check at the top
    // turns further requests away.
    meleeAtacking = true;
    surfaceDetected = false;
    checkCursorState(true);
    weaponInRunPosition = false;
    const dualWeaponInfo* dual = isUsingDualWeapon() ? currentDualWeaponInfo() : nullptr;
    currentMeleeAttackPositionTransform =
        dual ? dual->meleeAttackPosition : first.meleeAttackPosition;
    // Without a melee pose the targets keep their earlier values, and the blow still runs with its
    // impact check.
    if (Transform* pose = currentMeleeAttackPositionTransform.get()) {
        weaponPositionTarget = pose->localPosition();
        weaponRotationTarget = pose->localRotation();
    }
    stopWeaponMovement();
    weaponMovement = startTask(
        weaponStartMeleeAttack(first.meleeAttackStartMovementSpeed, first.meleeAttackEndDelay));
}

// Runs the blow in phases: forward, impact, pause, back. With a weapon animator the lengths come
// from its durations; otherwise the weapon is blended and the pause is the delay passed in.
engine::Task IKWeaponSystem::weaponStartMeleeAttack(float movementSpeed,
                                                    float delayEndMeleeAttack) {
    weaponAnimatorSystem* animator =
        useWeaponAnimatorFirstPerson ? mainWeaponAnimatorSystem.get() : nullptr;
    if (animator) {
        animator->setMeleeAttackInfo();
        // If the animator refuses the blow the flag must be cleared here, or later requests would
        // keep being turned away.
        if (!animator->setMeleeAttackState(true)) {
            meleeAtacking = false;
            co_return;
        }
        co_await engine::waitForSeconds(animator->getMeleeAttackStartDuration());
    } else {
        co_await meleeBlend(movementSpeed);
    }
    // The forward movement has finished by now, so shake and damage fall on the moment of impact.
    checkMeleeAttackShakeInfo();
    checkMeleeAttackDamage();
    co_await engine::waitForSeconds(animator ? animator->getMeleeAttackMiddleDuration()
                                             : delayEndMeleeAttack);

    // Read again after the waits, because the hand in use or the stance may have changed since the
    // blow began. The weapon returns to the pose that fits now.
    const dualWeaponInfo* dual = isUsingDualWeapon() ? currentDualWeaponInfo() : nullptr;
    const IKWeaponInfo& first = firstPersonWeaponInfo;
    currentMeleeAttackPositionTransform =
        dual ? (crouchingActive ? dual->crouchPosition : dual->walkPosition)
             : (crouchingActive ? first.crouchPosition : first.walkPosition);
    if (Transform* pose = currentMeleeAttackPositionTransform.get()) {
        weaponPositionTarget = pose->localPosition();
        weaponRotationTarget = pose->localRotation();
    }
    // The return pose needs its full-body offsets too, or the weapon would come to rest without
    // them. The stored offsets are used as they are, and aiming takes precedence over crouching.
    if (fullBodyAwarenessActive) {
        Vector3 offset = currentFBAWalkPositionOffset, angles = currentFBAWalkRotationOffset;
        if (aiming) {
            offset = currentFBAAimPositionOffset;
            angles = currentFBAAimRotationOffset;
        } else if (characterCrouching()) {
            offset = currentFBACrouchPositionOffset;
            angles = currentFBACrouchRotationOffset;
        }
        // The same rule as in applyCurrentFBAOffset: the offsets either replace the pose or are
        // added to it.
        if (overrideFBAValuesForOffset) {
            weaponPositionTarget = offset;
            weaponRotationTarget = Quaternion::euler(angles);
        } else {
            weaponPositionTarget = weaponPositionTarget + offset;
            weaponRotationTarget = weaponRotationTarget * Quaternion::euler(angles);
        }
    }
    if (animator) {
        // The animator brings the weapon back.
        co_await engine::waitForSeconds(animator->getMeleeAttackEndDuration());
    } else {
        co_await meleeBlend(first.meleeAttackEndMovementSpeed);
    }
    // A blow that is stopped part way does not get here; aimOrDrawWeaponFirstPerson, for one,
    // clears the flag itself when it stops the movement.
    meleeAtacking = false;
}

// Blends from the current pose to the movement target; without a speed it is taken at once.
engine::Task IKWeaponSystem::meleeBlend(float speed) {
    // The start is taken once, which makes the blend even: at a speed of 4 it lasts a quarter of a
    // second.
    Transform& weapon = weaponTransformRef();
    const Vector3 startPosition = weapon.localPosition();
    const Quaternion startRotation = weapon.localRotation();
    float t = 0;
    while (t < 1) {
        t = speed > 0 ? t + engine::Time::deltaTime() * speed : 1;
        // A long frame can carry t past the end, say to 1.1. Clamping it to 1 puts the weapon
        // exactly on the target.
        const float k = std::clamp(t, 0.0f, 1.0f);
        weapon.setLocalPosition(Vector3::lerp(startPosition, weaponPositionTarget, k));
        weapon.setLocalRotation(Quaternion::slerp(startRotation, weaponRotationTarget, k));
        // Waits a frame after the last step as well, so even a blend without a speed takes one
        // frame.
        co_await engine::nextFrame();
    }
}

// Runs only the impact, for a caller that times the blow itself. It neither reads nor changes
// meleeAtacking.
void IKWeaponSystem::checkMeleeAttackExternally() {
    checkMeleeAttackShakeInfo();
    checkMeleeAttackDamage();
}

void IKWeaponSystem::checkMeleeAttackShakeInfo() {
    playerWeaponSystem* firearm = weaponSystemManager.get();
    playerWeaponsManager* manager = weaponsManager.get();
    if (!firearm || !manager) return;
    // The view the firearm is carried in selects the shake. If first-person shake is switched off
    // the third-person test is still made, but it needs the firearm to be carried in third person.
    if (firearm->carryingWeaponInFirstPerson && firstPersonWeaponInfo.useMeleeAttackShakeInfo)
        manager->setHeadBobShotShakeState(firstPersonMeleeAttackShakeInfo);
    else if (firearm->carryingWeaponInThirdPerson && thirdPersonWeaponInfo.useMeleeAttackShakeInfo)
        manager->setHeadBobShotShakeState(thirdPersonMeleeAttackShakeInfo);
}

bool IKWeaponSystem::ikPhysicsRaycast(Vector3 origin, Vector3 direction, engine::RaycastHit& rayHit,
                                      float maxDistance, int collisionMask) {
    if (engine::Physics::raycast(origin, direction, rayHit, maxDistance, collisionMask))
        return true;
    // Clears the result on a miss, so the contact of an earlier blow cannot be taken for a new
    // one.
    rayHit = engine::RaycastHit();
    return false;
}

// Finds the contact point first and then treats everything within a radius around it as struck. It
// begins with the third-person settings and replaces them when the first-person view is active.
void IKWeaponSystem::checkMeleeAttackDamage() {
    playerWeaponsManager* manager = weaponsManager.get();
    SceneObject* owner = player.get();
    // Without a player set, the object of the manager counts as the one striking; it is skipped
    // below and passed on with the damage.
    if (!owner && manager) owner = &manager->sceneObject();
    const IKWeaponInfo* record = &thirdPersonWeaponInfo;
    // Without a raycast position the blow starts from the weapon itself.
    Vector3 origin = record->meleeAttackRaycastPosition
                         ? record->meleeAttackRaycastPosition->position()
                         : transform().position();
    Vector3 direction = owner ? owner->transform().forward() : transform().forward();
    int mask =
        record->useCustomMeleeAttackLayer ? record->customMeleeAttackLayer.value : layer.value;
    if (managerInFirstPerson()) {
        // In first person the blow goes where the camera looks; a third-person custom layer
        // stays unless the first-person record has its own.
        record = &firstPersonWeaponInfo;
        if (Transform* view = manager ? manager->getMainCameraTransform() : nullptr) {
            origin = view->position();
            direction = view->forward();
        }
        if (record->useCustomMeleeAttackLayer) mask = record->customMeleeAttackLayer.value;
    }
    const IKWeaponInfo& settings = *record;
    playerWeaponSystem* firearm = weaponSystemManager.get();
    auto playSound = [&](const Trelvik::Audio::AudioElement& element) {
        if (!settings.useMeleeAttackSound || !firearm) return;
        // The firearm receives a copy, so the element in the record stays as it was set up.
        Trelvik::Audio::AudioElement copy = element;
        firearm->playSound(copy);
    };

    bool found = false;
    if (!settings.useCapsuleRaycast) {
        found = ikPhysicsRaycast(origin, direction, hit, settings.meleeAttackRaycastDistance, mask);
    } else {
        // The raycast distance serves as the capsule's radius here. With 0.5 and a capsule
        // distance of 2 the end centres lie 0.5 and 1.5 ahead, so the capsule covers the space
        // from 0 to 2.
        const float r = settings.meleeAttackRaycastDistance;
        const std::vector<Collider*> overlaps = engine::Physics::overlapCapsule(
            origin + direction * r, origin + direction * (settings.meleeAttackCapsuleDistance - r),
            r, layer.value);
        if (!overlaps.empty()) {
            Collider* candidate = overlaps[0];
            // The capsule can overlap the one striking. If that object comes first and there is
            // another overlap, the second one is taken.
            if (owner && &candidate->sceneObject() == owner && overlaps.size() > 1)
                candidate = overlaps[1];
            // An overlap gives no contact point or normal, so a ray towards the candidate's
            // position supplies them. It is 0.1 longer than the distance so it does not end just
            // short, and it may hit something else that stands in between.
            const Vector3 toward = candidate->transform().position() - origin;
            found =
                ikPhysicsRaycast(origin, toward.normalized(), hit, toward.magnitude() + 0.1f, mask);
        } else {
            hit = engine::RaycastHit();
        }
    }
    // A miss has only its sound; damage, force, events and particles all need a contact.
    if (!found) {
        playSound(settings.meleeAttackAirAudioElement);
        return;
    }
    const Vector3 point = hit.point;
    // Damage is not limited to the collider the ray met: others within the radius on the same mask
    // are struck as well.
    for (Collider* collider :
         engine::Physics::overlapSphere(point, settings.meleeAttackRaycastRadius, mask)) {
        SceneObject& struck = collider->sceneObject();
        if (&struck == owner) continue;
        // Damage is skipped for an amount of zero, or when the layer is on the ignore list. Layer
        // 3 is tested as 1 << 3, so it is in a mask of 8. Force and events below do not depend on
        // this test.
        if (settings.meleeAttackDamageAmount != 0 &&
            !(settings.ignoreDamageValueOnLayer &&
              inMask(settings.layerToIgnoreDamage, struck.layer())))
            applyDamage::checkHealth(
                &sceneObject(), &struck, settings.meleeAttackDamageAmount, direction, point, owner,
                false, true, settings.meleeAttackIgnoreShield, false, settings.damageCanBeBlocked,
                settings.canActivateReactionSystemTemporally, settings.damageReactionID,
                settings.damageTypeID);
        if (settings.applyMeleeAtackForce)
            if (Rigidbody* body = applyDamage::applyForce(&struck)) {
                const bool vehicle = applyDamage::isVehicle(&struck);
                if (!vehicle || settings.meleeAttackApplyForceToVehicles) {
                    // The force grows with the mass of the body. An amount of 5 pushes a mass of 2
                    // with 10, while a vehicle of mass 1000 with an amount of 5 gets 5 * 1000 *
                    // 0.25 = 1250.
                    const float force =
                        vehicle ? settings.meleAttackForceToVehicles * body->mass() * 0.25f
                                : settings.meleeAttackForceAmount * body->mass();
                    body->addForce(direction * force, settings.meleeAttackForceMode);
                }
            }
        // With the layer check switched on, only objects on the listed layers receive events; with
        // it off the layer does not matter. The parry events depend on this condition too and
        // follow the ordinary ones.
        if (settings.useRemoteEvent &&
            !(settings.checkObjectsToUseRemoteEventsOnDamage &&
              !inMask(settings.layerToUseRemoteEventsOnDamage, struck.layer())))
            if (remoteEventSystem* events = struck.getComponent<remoteEventSystem>()) {
                for (const std::string& name : settings.remoteEventNameList)
                    events->callRemoteEvent(name);
                if (settings.useRemoteEventToEnableParryInteraction)
                    for (const std::string& name :
                         settings.remoteEventToEnableParryInteractionNameList)
                        events->callRemoteEvent(name);
            }
    }
    // Outside the loop, so one blow gives one sound and one effect however many objects it struck.
    playSound(settings.meleeAttackSurfaceAudioElement);
    if (settings.useMeleeAttackParticles)
        if (SceneObject* particles = settings.meleeAttackParticles.get()) {
            SceneObject& made = engine::instantiate(*particles);
            // Raised 0.1 along the normal so the effect does not start inside the surface, and
            // turned so that its forward axis points away from it.
            made.transform().setPosition(point + hit.normal * 0.1f);
            made.transform().setRotation(Quaternion::lookRotation(hit.normal, Vector3::up()));
        }
}
