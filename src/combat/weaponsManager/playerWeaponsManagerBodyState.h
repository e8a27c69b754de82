// The fire-weapon manager's ties to the character's body and camera: fields of view, full-body
// awareness, the upper-body turn while aiming, the extra collider, the bones weapons hang from
// and the animator settings a drawn weapon hands over.
#pragma once

#include <string>
#include <vector>

#include "src/prelude.h"

class upperBodyRotationSystem;
class objectTransformData;

struct playerWeaponsManagerBodyState {
    // ---- fields of view ----
    // The camera that draws the weapons, when it is a separate one.
    Ref<Camera> weaponsCamera;
    float originalWeaponsCameraFov = 0;
    float originalFov = 0;
    bool playerRunningWithNewFov = false;

    // ---- full-body awareness ----
    // Set at edit time: applied on the first frame update.
    bool fullBodyAwarenessActiveOnStart = false;
    bool fullBodyAwarenessActiveOnStartInitialized = false;
    // The weapons parent's local position under the camera pivot in full-body awareness.
    Vector3 fullBodyAwarenessWeaponsParentOffsetPosition{-0.0941f, -1.68f, 0};
    Ref<Transform> currentPivotCameraTransform;
    // Head tracking turns the upper body instead of the weapons' own turn.
    bool ignoreUpperBodyRotationSystem = false;
    // The shift handed to every weapon's third-person group of stored transforms.
    Vector3 currentOffsetParentThirdPerson;
    // The upper-body turn is left alone (bullet-time firing holds it, for example).
    bool pauseUpperBodyRotationSystemActive = false;

    // ---- upper-body turn while aiming, copied from the selected weapon ----
    Ref<SceneObject> currentWeaponGameObject;
    // The goal of the extra yaw: the weapon's, or 0 for a pair, a pair change or a one-hand grip.
    float targetRotation = 0;
    float extraRotation = 0;
    // The weapon's own bending multipliers; both -1 when the weapon sets none.
    bool setUpperBodyBendingMultiplier = false;
    float horizontalBendingMultiplier = -1;
    float verticalBendingMultiplier = -1;
    bool followFullRotationPointDirection = false;
    Vector2 followFullRotationClampX;
    Vector2 followFullRotationClampY;
    Vector2 followFullRotationClampZ;
    Ref<upperBodyRotationSystem> upperBodyRotationManager;

    // ---- durability ----
    bool checkDurabilityOnObjectEnabled = false;
    bool useEventOnDurabilityEmptyOnMeleeWeapon = false;
    Event<> eventOnDurabilityEmptyOnMeleeWeapon;
    // A box collider that follows the drawn weapon in full-body awareness (or in every
    // third-person view), so the weapon does not pass through walls.
    bool useExtraColliderOnFireWeaponOnFBA = false;
    bool useExtraColliderOnFireWeaponsOnThirdPerson = false;
    Ref<Transform> extraColliderOnFireWeaponOnFBATransform;
    Ref<engine::BoxCollider> extraColliderOnFireWeaponOnFBA;
    bool extraColliderOnFireWeaponOnFBAActive = false;
    bool extraColliderOnFireWeaponOnFBAActivePaused = false;
    // The bone weapons created at run time hang from, found once.
    Ref<Transform> temporalWeaponsParent;
    Ref<engine::Animator> mainCharacterAnimator;
    Ref<Transform> chest;
    Ref<Transform> spine;
    bool animatorInfoAssigned = false;

    // Where the weapons parent hangs in each view, and the local poses it takes there.
    Ref<Transform> thirdPersonParent;
    Ref<Transform> firstPersonParent;
    Ref<Transform> weaponsTransformInThirdPerson;
    Ref<Transform> weaponsTransformInFirstPerson;

    // ---- the character's animator settings a drawn weapon hands over ----
    bool ignoreNewAnimatorWeaponIDSettings = false;
    int currentWeaponID = 0;
    bool usingNewWeaponID = false;
    int currentCrouchID = 0;
    float horizontalMaxAngleDifference = 90;
    float verticalMaxAngleDifference = 90;
    float originalHorizontalMaxAngleDifference = 90;
    float originalVerticalMaxAngleDifference = 90;
    bool ignoreCrouchWhileWeaponActive = false;
    bool pivotPointRotationActiveOnCurrentWeapon = true;
    bool isIgnoreNewAnimatorWeaponIDSettings() const { return ignoreNewAnimatorWeaponIDSettings; }

    void setIgnoreCrouchWhileWeaponActiveState(bool state) {
        ignoreCrouchWhileWeaponActive = state;
    }
    bool isIgnoreCrouchWhileWeaponActive() const { return ignoreCrouchWhileWeaponActive; }
    bool isPlayerRunningWithNewFov() const { return playerRunningWithNewFov; }
    void setPauseUpperBodyRotationSystemActiveState(bool state) {
        pauseUpperBodyRotationSystemActive = state;
    }
    bool isPauseUpperBodyRotationSystemActive() const { return pauseUpperBodyRotationSystemActive; }
    void setIgnoreUpperBodyRotationSystem(bool state) { ignoreUpperBodyRotationSystem = state; }
    void checkEventOnEmptyDurability() {
        if (useEventOnDurabilityEmptyOnMeleeWeapon) eventOnDurabilityEmptyOnMeleeWeapon.invoke();
    }
    bool isCheckDurabilityOnObjectEnabled() const { return checkDurabilityOnObjectEnabled; }
    // Locked camera views (the manager is told by the camera).
    bool lockedCameraActive = false;
    // Holds weapon parts outside the character in third person.
    Ref<Transform> temporalParentForWeapons;
    // Keeps every holstered weapon's container on the body, whatever the weapon says.
    bool ignoreParentWeaponOutsidePlayerBodyWhenNotActive = false;
    // The pose the weapons' copy and paste set-up buttons share.
    Ref<objectTransformData> mainObjectTransformData;

    bool isCameraTypeFree() const { return !lockedCameraActive; }
    void setLockedCameraActiveState(bool state) { lockedCameraActive = state; }
};
