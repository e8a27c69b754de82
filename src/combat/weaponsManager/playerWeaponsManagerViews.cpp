// The weapons across camera views: on a change between third and first person every weapon
// moves to the new view's parent, layer and visibility, and a weapon drawn before the change is
// drawn after it.
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/layerMask.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/IKSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

namespace {

// Copies the reference's local values as they stand, so the transform lands exactly on the
// reference only when both sit under the same parent. With a null reference just the parent
// changes.
void takeLocalPose(Transform& t, Transform* parent, const Transform* reference) {
    t.setParent(parent, false);
    if (reference) {
        t.setLocalPosition(reference->localPosition());
        t.setLocalRotation(reference->localRotation());
    }
}

}  // namespace

// Works in three steps: put the weapons away in the view being left, move them with
// setWeaponsParent, then draw them again in the new view if they were drawn before. A weapon that
// was not carried skips the redraw, and is put away at once only if it was moving.
void playerWeaponsManager::setCurrentWeaponsParent(bool isFirstPerson) {
    playerCamera* camera = getPlayerCamera();
    // The two view flags can differ: with a camera, isThirdPersonView follows what the camera
    // reports and the argument is ignored, while firstPersonActive follows the argument. Called
    // with true while the camera still reports third person, both end up true.
    isThirdPersonView = camera ? !camera->isFirstPersonActive() : !isFirstPerson;
    firstPersonActive = isFirstPerson;
    // Taken once, before any carry state changes, so the put-away and redraw loops below run over
    // the same weapons.
    const std::vector<IKWeaponSystem*> inUse = weaponsInUse();
    IKSystem* ik = sceneObject().getComponent<IKSystem>();
    bool thirdPersonWasDrawn = false, firstPersonWasDrawn = false;
    if (isFirstPerson) {
        if (carryingWeaponInThirdPerson) {
            // Clears the carry state first, which is why a local flag has to remember that the
            // weapons were drawn.
            setCarryingWeaponInThirdPersonState(false);
            for (IKWeaponSystem* w : inUse) {
                playerWeaponSystem* firearm = w->weaponSystemManager.get();
                if (firearm) firearm->enableHUD(false);
                // The hands leave the third-person grips before the weapon leaves them.
                if (ik)
                    ik->setIKWeaponState(false, &w->thirdPersonWeaponInfo, false,
                                         w->getWeaponName());
                w->quickKeepWeaponThirdPerson();
                // The weapon changes hands for the view: no draw or put-away sound.
                if (firearm) {
                    firearm->setPauseDrawKeepWeaponSound();
                    // The carry state is passed as (false, true) on the way to first person and as
                    // (true, false) on the way to third.
                    firearm->setWeaponCarryState(false, true);
                }
            }
            thirdPersonWasDrawn = true;
        } else {
            // A weapon caught in its draw or holster movement is put away at once.
            for (IKWeaponSystem* w : inUse)
                if (w->moving) w->quickKeepWeaponThirdPerson();
        }
    } else if (carryingWeaponInFirstPerson) {
        carryingWeaponInFirstPerson = false;
        // The first-person flag is already cleared, so whether the player still counts as using
        // weapons rests on the third-person flag alone.
        if (playerController* controller = playerControllerManager.get())
            controller->playerUsingWeapons = carryingWeaponInThirdPerson;
        enableOrDisableWeaponsHUD(false);
        // Drops any weapon change still in progress, since the weapons are put away right here.
        changingWeapon = keepingWeapon = false;
        for (IKWeaponSystem* w : inUse) {
            w->quickKeepWeaponFirstPerson();
            if (playerWeaponSystem* firearm = w->weaponSystemManager.get()) {
                firearm->enableHUD(false);
                firearm->setWeaponAimState(false, false);
            }
        }
        enableOrDisableWeaponCursor(false);
        // The field of view is touched only when an aim was active, and the flag is cleared before
        // the camera call.
        if (aimingInFirstPerson) {
            aimingInFirstPerson = false;
            changeCameraFov(false);
        }
        for (IKWeaponSystem* w : inUse)
            if (playerWeaponSystem* firearm = w->weaponSystemManager.get()) {
                firearm->setPauseDrawKeepWeaponSound();
                firearm->setWeaponCarryState(true, false);
            }
        firstPersonWasDrawn = true;
    } else {
        for (IKWeaponSystem* w : inUse)
            if (w->moving) w->quickKeepWeaponFirstPerson();
    }

    if (camera) camera->setOriginalRotationSpeed();
    // Must stay between the put-away and the redraw. It sets each weapon to its keep position and
    // stops the IK weapon actions, so running it after the draw would disturb the pose and hand
    // state that the draw sets up.
    setWeaponsParent(isFirstPerson, false, false);

    // The third-person draw is completed within this call, unlike the single-weapon draw in first
    // person further down, which is left to the change sequence.
    if (firstPersonWasDrawn) {
        setCarryingWeaponInThirdPersonState(true);
        enableOrDisableWeaponsHUD(true);
        updateWeaponHUDInfo();
        updateAmmo();
        for (IKWeaponSystem* w : inUse) w->quickDrawWeaponThirdPerson();
        if (ik) {
            // With two weapons each hand is set up by itself, right with true and left with false,
            // and a side without a weapon is skipped. A single weapon uses the one-weapon call
            // instead.
            if (usingDualWeapon) {
                ik->setUsingDualWeaponState(true);
                if (currentRightIKWeapon)
                    ik->quickDrawWeaponStateDualWeapon(&currentRightIKWeapon->thirdPersonWeaponInfo,
                                                       true);
                if (currentLeftIkWeapon)
                    ik->quickDrawWeaponStateDualWeapon(&currentLeftIkWeapon->thirdPersonWeaponInfo,
                                                       false);
            } else if (currentIKWeapon) {
                ik->quickDrawWeaponState(&currentIKWeapon->thirdPersonWeaponInfo);
            }
        }
        enableOrDisableWeaponCursor(false);
    }
    if (thirdPersonWasDrawn) {
        if (usingDualWeapon) {
            // The pair is drawn again in first person, each side in its own hand.
            for (IKWeaponSystem* w : inUse)
                if (playerWeaponSystem* firearm = w->weaponSystemManager.get()) {
                    firearm->setPauseDrawKeepWeaponSound();
                    firearm->setWeaponCarryState(false, false);
                }
            // If one of these conditions fails the pair stays put away; this call does not try
            // again.
            if (canMove && weaponsModeActive && !playerCurrentlyBusy && checkIfWeaponsAvailable()) {
                drawRightWeapon();
                drawLeftWeapon();
            }
        } else {
            // The change sequence waits for the weapon to stop and draws it in first person,
            // silently.
            if (playerWeaponSystem* firearm = currentWeaponSystem.get())
                firearm->setPauseDrawKeepWeaponSound();
            // These two flags are the whole request: the weapon is not yet drawn when this method
            // returns.
            changingWeapon = true;
            keepingWeapon = true;
        }
    }
    for (IKWeaponSystem* w : inUse) w->checkHandsPosition();
    const playerController* controller = playerControllerManager.get();
    // There are three outcomes. Without a third-person redraw the pause flag is cleared; after a
    // redraw while crouching it is cleared and the hands are then taken off; after a redraw while
    // standing it keeps its value.
    if (!firstPersonWasDrawn) {
        for (IKWeaponSystem* w : inUse) w->IKPausedOnHandsActive = false;
    } else if (controller && controller->isCrouching()) {
        // Crouched in third person the hands stay off the weapon.
        for (IKWeaponSystem* w : inUse) {
            w->IKPausedOnHandsActive = false;
            w->enableOrDisableIKOnHands(false);
            w->adjustWeaponPositionToDeactivateIKOnHands();
        }
    }
}

// Moves the shared root first, then handles each weapon. With settingInEditor no parent or pose
// changes, only layers, meshes, HUD and sway. With addingOnRunTime the root still moves, but the
// weapons' own poses and the running IK are left alone.
void playerWeaponsManager::setWeaponsParent(bool isFirstPerson, bool settingInEditor,
                                            bool addingOnRunTime) {
    // The weapons camera is only switched off here; going to first person does not switch it on.
    if (!isFirstPerson && !settingInEditor) enableOrDisableWeaponsCamera(false);
    if (Transform* root = weaponsParent.get(); root && !settingInEditor) {
        // Without a parent for the requested view the root stays where it is. A parent without a
        // reference transform changes the parent and leaves the local pose uncopied.
        if (isFirstPerson && firstPersonParent)
            takeLocalPose(*root, firstPersonParent.get(), weaponsTransformInFirstPerson.get());
        else if (!isFirstPerson && thirdPersonParent)
            takeLocalPose(*root, thirdPersonParent.get(), weaponsTransformInThirdPerson.get());
    }
    for (const Ref<IKWeaponSystem>& ref : weaponsList) {
        IKWeaponSystem* w = ref.get();
        if (!w) continue;
        playerWeaponSystem* firearm = w->weaponSystemManager.get();
        if (firearm) {
            firearm->enableHUDTemporarily(true);
            if (SceneObject* mesh = firearm->weaponSettings.weaponMesh.get(); mesh)
                setWeaponPartLayerFromCameraView(*mesh, isFirstPerson);
            firearm->enableHUDTemporarily(false);
        }
        // In first person the mesh is hidden until a draw shows it. In third person a kept weapon
        // is shown unless its hide setting applies, and then its mesh state is left untouched.
        // Weapons that are not enabled are skipped.
        if (w->weaponEnabled && firearm) {
            const bool hideKept =
                checkIfHideWeaponMeshWhenNotUsed(w->hideWeaponIfKeptInThirdPerson);
            if (isFirstPerson)
                firearm->enableOrDisableWeaponMesh(false);
            else if (!hideKept)
                firearm->enableOrDisableWeaponMesh(true);
        }
        if (!settingInEditor && !addingOnRunTime) {
            Transform& t = w->weaponTransformRef();
            if (!isFirstPerson) {
                // The weapon goes under the keep position's own parent so that the copied local
                // values mean the same place; under another parent the same numbers would put it
                // elsewhere.
                if (Transform* keep = w->thirdPersonWeaponInfo.keepPosition.get())
                    takeLocalPose(t, keep->parent(), keep);
                w->enableOrDisableFirstPersonArms(false);
                if (firearm) firearm->resetWeaponMeshTransform();
            } else if (Transform* keep = w->firstPersonWeaponInfo.keepPosition.get()) {
                // The weapon transform normally goes under the weapon's object. When it is that
                // object's own transform it keeps its present parent, as it cannot be its own
                // parent.
                takeLocalPose(t, &w->transform() == &t ? t.parent() : &w->transform(), keep);
            }
        }
        if (firearm) firearm->changeHUDPosition(!isFirstPerson);
        w->setCurrentSwayInfo(true);
    }
    // Adding a weapon during play must not interrupt the IK actions of the weapons already in use.
    if (!addingOnRunTime)
        if (IKSystem* ik = sceneObject().getComponent<IKSystem>()) ik->stopIKWeaponsActions();
}

// Acts only when the camera exists and its state differs, so repeated calls with the same state do
// nothing.
void playerWeaponsManager::enableOrDisableWeaponsCamera(bool state) {
    if (Camera* lens = weaponsCamera.get(); lens && lens->enabled() != state)
        lens->setEnabled(state);
}

// Only stores the parent. The weapons move under it the next time setWeaponsParent runs for third
// person outside the editor.
void playerWeaponsManager::setThirdPersonParent(Transform* newParent) {
    thirdPersonParent = newParent;
}

// Null without a player camera, so callers must check the result.
Collider* playerWeaponsManager::getHeadColliderOnFBA() {
    playerCamera* camera = getPlayerCamera();
    return camera ? camera->headColliderOnFBA.get() : nullptr;
}
