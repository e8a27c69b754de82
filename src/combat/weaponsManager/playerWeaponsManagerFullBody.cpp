// The weapons in full-body awareness: the weapons parent hangs under the camera pivot, head
// tracking turns the upper body, drawn weapons take their full-body poses and an extra box
// collider follows the drawn weapon so it does not pass through walls. Also the manager's side
// of hand IK during actions, forwarded to the weapons in use.
#include "engine/animation/animator.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/physics.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/IKSystem.h"
#include "src/character/body/headTrack.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

namespace {

// Falls back to the manager's own object when no player object is set; the const_cast is needed
// because the pointer is non-const while the manager arrives as const. The result can be null, so
// headTrackOf and inRagdoll both test it.
playerComponentsManager* registryOf(const playerWeaponsManager& manager) {
    SceneObject* player = manager.playerGameObject.get();
    if (!player) player = const_cast<SceneObject*>(&manager.sceneObject());
    return manager.registryOn(*player);
}

headTrack* headTrackOf(const playerWeaponsManager& manager) {
    playerComponentsManager* registry = registryOf(manager);
    return registry ? registry->getHeadTrack() : nullptr;
}

bool inRagdoll(const playerWeaponsManager& manager) {
    playerComponentsManager* registry = registryOf(manager);
    ragdollActivator* ragdoll = registry ? registry->getRagdollActivator() : nullptr;
    return ragdoll && ragdoll->isRagdollActive();
}

}  // namespace

// Collects the selected weapons, which need not be drawn: for a pair the right one, then the left,
// otherwise currentIKWeapon. Empty sides are skipped, so callers can use the pointers untested,
// and an empty result simply makes their loops do nothing.
std::vector<IKWeaponSystem*> playerWeaponsManager::weaponsInUse() const {
    std::vector<IKWeaponSystem*> inUse;
    if (usingDualWeapon) {
        for (IKWeaponSystem* w : {currentRightIKWeapon.get(), currentLeftIkWeapon.get()})
            if (w) inUse.push_back(w);
    } else if (IKWeaponSystem* w = currentIKWeapon.get()) {
        inUse.push_back(w);
    }
    return inUse;
}

// The flags are set first because enableOrDisableWeaponCursor, called further down, reads
// fullBodyAwarenessActive. In the editor the method records the start value and tells the weapons
// directly; during play setFullBodyAwarenessWeaponsParentState tells them and also moves the
// weapons parent. The walk pose is changed last, once the parent has been dealt with.
void playerWeaponsManager::setFullBodyAwarenessActiveState(bool state, bool settingInEditor,
                                                           Transform* pivotCameraTransform) {
    fullBodyAwarenessActive = state;
    ignoreUpperBodyRotationSystem = state;
    currentPivotCameraTransform = pivotCameraTransform;
    if (settingInEditor) {
        fullBodyAwarenessActiveOnStart = state;
        for (const Ref<IKWeaponSystem>& w : weaponsList)
            if (w) w->setFullBodyAwarenessActiveState(state);
    } else {
        setFullBodyAwarenessWeaponsParentState(state, pivotCameraTransform);
    }
    if (headTrack* head = headTrackOf(*this)) head->setFullBodyAwarenessActiveState(state);
    if (carryingWeaponInThirdPerson) enableOrDisableWeaponCursor(state);

    const bool drawn = carryingWeaponInThirdPerson || carryingWeaponInFirstPerson;
    const playerController* controller = playerControllerManager.get();
    const bool inAction = controller && controller->isActionActive();
    const std::vector<IKWeaponSystem*> inUse = weaponsInUse();
    if (state) {
        // Entering needs a drawn weapon that is not moving and no running action. Leaving, below,
        // also needs a selected weapon and a character that is not crouching.
        if (drawn && !currentWeaponIsMoving() && !inAction)
            for (IKWeaponSystem* w : inUse)
                w->updateWeaponWalkPositionToFullBodyAwarenessState(true);
        return;
    }
    const bool crouching = controller && controller->isCrouching();
    if (!drawn || !currentIKWeapon || currentWeaponIsMoving() || inAction || crouching) return;
    for (IKWeaponSystem* w : inUse) {
        // In a pair a side whose hands leave the weapon when not aiming keeps its place.
        const IKWeaponSystem::dualWeaponInfo* hand =
            usingDualWeapon ? w->currentDualWeaponInfo() : nullptr;
        if (hand && hand->deactivateIKIfNotAiming) continue;
        w->updateWeaponWalkPositionToFullBodyAwarenessState(false);
    }
}

// Moves the weapons parent between the camera pivot and the third-person parent, then brings the
// weapons, the head tracking and the hand IK into line with the new view. Entering without a
// pivot, or leaving without a third-person parent, keeps the parent where it is, but the rest
// still runs.
void playerWeaponsManager::setFullBodyAwarenessWeaponsParentState(bool state,
                                                                  Transform* pivotCameraTransform) {
    if (Transform* root = weaponsParent.get()) {
        if (state && pivotCameraTransform) {
            root->setParent(pivotCameraTransform, false);
            // The local pose is written after the reparenting because it is relative to the new
            // parent: the identity rotation lines the weapons up with the pivot, and the offset
            // places them from it.
            root->setLocalRotation(Quaternion::identity());
            root->setLocalPosition(fullBodyAwarenessWeaponsParentOffsetPosition);
        } else if (!state && thirdPersonParent) {
            root->setParent(thirdPersonParent.get(), false);
            if (Transform* reference = weaponsTransformInThirdPerson.get()) {
                root->setLocalPosition(reference->localPosition());
                root->setLocalRotation(reference->localRotation());
            }
        }
    }
    for (const Ref<IKWeaponSystem>& w : weaponsList)
        if (w) {
            // The whole list is told, not just the weapons in use, so that a weapon drawn later
            // already has the right state.
            w->setFullBodyAwarenessActiveState(state);
            w->setCurrentSwayInfo(state);
        }

    headTrack* head = headTrackOf(*this);
    const playerController* controller = playerControllerManager.get();
    const bool crouching = controller && controller->isCrouching();
    const std::vector<IKWeaponSystem*> inUse = weaponsInUse();
    auto dualDropsIK = [&](IKWeaponSystem* w) {
        const IKWeaponSystem::dualWeaponInfo* hand = w->currentDualWeaponInfo();
        return hand && hand->deactivateIKIfNotAiming;
    };
    if (state) {
        if (carryingWeaponInThirdPerson) {
            if (head) head->setCameraBodyWeightValue(1);
            const bool selectedDropsIK =
                currentIKWeapon && currentIKWeapon->thirdPersonWeaponInfo.deactivateIKIfNotAiming;
            // Full-body awareness keeps the hands on the weapon even where the third-person
            // view lets them go.
            if (crouching || selectedDropsIK || usingDualWeapon)
                for (IKWeaponSystem* w : inUse) w->enableOrDisableIKOnHandsFromFBAStateChange(true);
        } else if (weaponsModeActive && head) {
            head->setOriginalCameraBodyWeightValue();
        }
    } else {
        if (weaponsModeActive && head) head->setOriginalCameraBodyWeightValue();
        if (carryingWeaponInThirdPerson) {
            bool dropIK = false;
            if (usingDualWeapon) {
                // For a pair, one side that lets go is enough to set dropIK; sideLetsGo then picks
                // the weapons to touch. With only the right side marked and the character
                // standing, dropIK is true but just the right weapon is released. Crouching
                // releases both, and a single weapon always passes.
                dropIK = (currentRightIKWeapon && dualDropsIK(currentRightIKWeapon.get())) ||
                         (currentLeftIkWeapon && dualDropsIK(currentLeftIkWeapon.get()));
            } else if (currentIKWeapon) {
                dropIK = currentIKWeapon->thirdPersonWeaponInfo.deactivateIKIfNotAiming;
            }
            if (crouching || dropIK || usingDualWeapon) {
                auto sideLetsGo = [&](IKWeaponSystem* w) {
                    return !usingDualWeapon || dualDropsIK(w) || crouching;
                };
                // The pause runs as if still in full-body awareness, so the weapons leave the
                // hands from the pose they had there.
                if (dropIK) {
                    // The flag is raised on the manager and the weapons together, and both are
                    // lowered again before adjustWeaponPositionToDeactivateIKOnHands below, which
                    // has to run in the third-person state. An early return in between would leave
                    // the character marked as in full-body awareness.
                    fullBodyAwarenessActive = true;
                    for (IKWeaponSystem* w : inUse) w->setFullBodyAwarenessActiveState(true);
                }
                if (crouching || dropIK)
                    for (IKWeaponSystem* w : inUse)
                        if (sideLetsGo(w)) w->enableOrDisableIKOnHandsFromFBAStateChange(false);
                if (dropIK) {
                    fullBodyAwarenessActive = false;
                    for (IKWeaponSystem* w : inUse) w->setFullBodyAwarenessActiveState(false);
                }
                if (crouching || dropIK)
                    for (IKWeaponSystem* w : inUse)
                        if (sideLetsGo(w)) w->adjustWeaponPositionToDeactivateIKOnHands();
            }
        }
    }
    if (carryingWeaponInThirdPerson) {
        // The argument is true in both directions because the box may also be used in plain third
        // person; the method itself returns when neither option is on.
        checkExtraColliderOnFireWeaponOnFBA(true);
        for (IKWeaponSystem* w : inUse)
            if (playerWeaponSystem* firearm = w->weaponSystemManager.get())
                firearm->checkWeaponDrawEventsOnFullBodyAwarenessChangeState(state);
    }
    for (IKWeaponSystem* w : inUse) w->setLastTimeMoved();
}

// Prepares the box for the selected weapon without switching it on, and leaves the outcome in two
// flags: extraColliderOnFireWeaponOnFBAActive says that this weapon uses the box, and the paused
// flag says that it waits for updateExtraColliderOnFireWeaponOnFBA. With both options off, no box
// or no selected weapon, the flags stay as they were.
void playerWeaponsManager::checkExtraColliderOnFireWeaponOnFBA(bool state) {
    if (!useExtraColliderOnFireWeaponOnFBA && !useExtraColliderOnFireWeaponsOnThirdPerson) return;
    engine::BoxCollider* box = extraColliderOnFireWeaponOnFBA.get();
    IKWeaponSystem* weapon = currentIKWeapon.get();
    if (!box || !weapon) return;
    // A zero scale marks a weapon without a box: (0, 0, 0) gives false even when state is true,
    // while (0.1, 0.1, 0.6) gives true.
    extraColliderOnFireWeaponOnFBAActive =
        state && weapon->extraColliderScaleOnFireWeaponOnFBA != Vector3::zero();
    if (!currentPivotCameraTransform)
        if (playerCamera* camera = getPlayerCamera())
            currentPivotCameraTransform = camera->getPivotCameraTransform();
    const playerController* controller = playerControllerManager.get();
    const playerWeaponSystem* firearm = currentWeaponSystem.get();
    const bool blocked = currentWeaponIsMoving() || (controller && controller->isActionActive()) ||
                         (firearm && firearm->isReloadingWithAnimationActive()) || !canMove ||
                         inRagdoll(*this) || playerIsDead;
    if (!blocked) extraColliderOnFireWeaponOnFBAActivePaused = false;
    SceneObject& boxObject = box->sceneObject();
    if (extraColliderOnFireWeaponOnFBAActive) {
        // The box follows a weapon held close to the body, so it must ignore the character's own
        // collider, or the two would push against each other. The controller is told about the box
        // separately.
        if (mainCollider) engine::Physics::ignoreCollision(*mainCollider, *box, true);
        if (playerController* motor = playerControllerManager.get())
            motor->setIgnoreCollisionOnExternalColliderOnlyWithExtraColliderList(box, true);
        box->setSize(weapon->extraColliderScaleOnFireWeaponOnFBA);
        box->setCenter(weapon->extraColliderCenterOnFireWeaponOnFBA);
        // The per-frame update switches it on once the character allows.
        extraColliderOnFireWeaponOnFBAActivePaused = true;
    } else if (boxObject.activeSelf()) {
        boxObject.setActive(false);
    }
}

// Works as a two-state switch. While paused, the box waits for every blocking condition to clear,
// is then enabled, and starts following on the next call. While running, it takes the weapon's
// world pose, and the first blocking condition turns it off again. Nothing happens unless a weapon
// is carried in third person and either full-body awareness or the third-person option applies.
void playerWeaponsManager::updateExtraColliderOnFireWeaponOnFBA() {
    if (!fullBodyAwarenessActive && !useExtraColliderOnFireWeaponsOnThirdPerson) return;
    if (!carryingWeaponInThirdPerson || !extraColliderOnFireWeaponOnFBAActive) return;
    engine::BoxCollider* box = extraColliderOnFireWeaponOnFBA.get();
    if (!box) return;
    const playerController* controller = playerControllerManager.get();
    const bool crouching = controller && controller->isCrouching();
    // Looking steeply down, the weapon would hit the character's own legs.
    bool lookingSteeply = false;
    if (Transform* pivot = currentPivotCameraTransform.get()) {
        float pitch = pivot->localEulerAngles().x;
        // Angles above 180 become negative, so looking up is not taken for looking down: 350 turns
        // into -10 and stays below both limits. A pitch of 37 is steep when crouching (limit 35)
        // but not when standing (limit 40); 45 is steep in both.
        if (pitch > 180) pitch -= 360;
        lookingSteeply = pitch > (crouching ? 35.0f : 40.0f) && pitch < 100.0f;
    }
    const playerWeaponSystem* firearm = currentWeaponSystem.get();
    const bool blocked = currentWeaponIsMoving() || (controller && controller->isActionActive()) ||
                         (firearm && firearm->isReloadingWithAnimationActive()) || !canMove ||
                         inRagdoll(*this) || playerIsDead || lookingSteeply;
    SceneObject& boxObject = box->sceneObject();
    if (extraColliderOnFireWeaponOnFBAActivePaused) {
        if (!blocked) {
            extraColliderOnFireWeaponOnFBAActivePaused = false;
            boxObject.setActive(true);
        }
        return;
    }
    Transform* follow = extraColliderOnFireWeaponOnFBATransform.get();
    if (!follow) follow = &boxObject.transform();
    if (IKWeaponSystem* weapon = currentIKWeapon.get()) {
        const Transform& weaponTransform = weapon->weaponTransformRef();
        follow->setPositionAndRotation(weaponTransform.position(), weaponTransform.rotation());
    }
    if (blocked) {
        extraColliderOnFireWeaponOnFBAActivePaused = true;
        boxObject.setActive(false);
    }
}

// Finds the transform the weapons hang from and caches it. animatorInfoAssigned is set even when
// nothing was found, so the search is not repeated while the flag stays set, and callers must
// accept null. The chest and spine bones are looked up only when there is no thirdPersonParent.
Transform* playerWeaponsManager::getAnimatorElements() {
    if (animatorInfoAssigned) return temporalWeaponsParent.get();
    SceneObject& self = sceneObject();
    if (!mainCharacterAnimator) {
        Transform& root = self.transform();
        if (root.childCount() > 0)
            mainCharacterAnimator =
                root.getChild(0)->sceneObject().getComponentInChildren<Animator>();
        if (!mainCharacterAnimator) mainCharacterAnimator = self.getComponent<Animator>();
    }
    Animator* animator = mainCharacterAnimator.get();
    if (thirdPersonParent) {
        temporalWeaponsParent = thirdPersonParent;
    } else if (animator) {
        chest = animator->getBoneTransform(engine::HumanBodyBones::Chest);
        spine = animator->getBoneTransform(engine::HumanBodyBones::Spine);
        if (chest) {
            temporalWeaponsParent = chest;
        } else if (Transform* head = animator->getBoneTransform(engine::HumanBodyBones::Head)) {
            // Without a chest bone: the head's grandparent, one level higher unless that one
            // already hangs from the spine.
            Transform* bone = head->parent() ? head->parent()->parent() : nullptr;
            // For a chain of head, neck, A, B the search starts at A. If B is the spine bone it
            // stays at A; if B is some other bone it moves up to B, and never further.
            if (bone && bone->parent() && bone->parent() != spine.get()) bone = bone->parent();
            temporalWeaponsParent = bone;
        }
    }
    animatorInfoAssigned = true;
    return temporalWeaponsParent.get();
}

void playerWeaponsManager::setActionActiveState(bool state) {
    for (IKWeaponSystem* w : weaponsInUse()) w->setActionActiveState(state);
}

void playerWeaponsManager::setGrabbingHandStateOnSingleHand(bool carrying, bool isRightHand,
                                                            bool handInPosition) {
    if (IKSystem* ik = sceneObject().getComponent<IKSystem>())
        ik->setGrabbingHandStateOnSingleHand(carrying, isRightHand, handInPosition);
}

void playerWeaponsManager::disableFreeFireModeAfterStopFiring() {
    // Full-body awareness sets the camera body weight to 1 for a carried weapon, so the original
    // value is put back only outside that view.
    if (!fullBodyAwarenessActive)
        if (headTrack* head = headTrackOf(*this)) head->setOriginalCameraBodyWeightValue();
    aimingWeaponFromShooting = false;
    checkToKeepWeaponAfterAimingWeaponFromShooting = false;
    aimModeInputPressed = false;
    if (isAimingWeapons()) setAimWeaponState(false);
    disableFreeFireModeState();
}
