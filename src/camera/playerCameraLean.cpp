// Leaning around corners: the rig's pivot hangs from a lean pivot above it, which rolls toward
// the lean angle of the camera state, less when a wall is close on that side.
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"

// Rolls the view to one side around a point set off from the pivot by leanHeight. The input
// functions pass leanInputAccepted, then set leanActive and one side flag. updateLean, or
// updateLeanOnFBA in the full-body view, turns those into an angle, swaps in a wall angle when a
// ray to that side hits something, and blends toward the result. Ending a lean only clears
// leanActive: outside the full-body view, checkToRemoveMainCameraPivotFromLeanPivot stays set
// until the roll is back at zero and the pivot can return to the rig.
void playerCamera::enableOrDisableRightLean(bool state) {
    // Only a start needs the state's permission; ending a lean goes through even after a change to
    // a state without leaning.
    if (state && !currentState.leanEnabled) return;
    leanActive = state;
    leanToRightActive = state;
    leanToLeftActive = false;
    obstacleOnLeanDetected = false;
    if (state) {
        setLeanState();
        // Cancels a return still pending from an earlier lean, so the pivot is not taken off the
        // lean pivot while the new one runs.
        checkToRemoveMainCameraPivotFromLeanPivot = false;
    } else {
        checkToRemoveMainCameraPivotFromLeanPivot = true;
    }
}

void playerCamera::enableOrDisableLeftLean(bool state) {
    if (state && !currentState.leanEnabled) return;
    leanActive = state;
    leanToLeftActive = state;
    // Each side clears the other, so starting a lean leaves exactly one side flag set.
    leanToRightActive = false;
    obstacleOnLeanDetected = false;
    if (state) {
        setLeanState();
        checkToRemoveMainCameraPivotFromLeanPivot = false;
    } else {
        checkToRemoveMainCameraPivotFromLeanPivot = true;
    }
}

// The side flags are left alone; leanAmountFor gives 0 as soon as leanActive is false.
void playerCamera::disableLean() {
    leanActive = false;
    obstacleOnLeanDetected = false;
    checkToRemoveMainCameraPivotFromLeanPivot = true;
}

void playerCamera::setLeanState() {
    if (fullBodyAwarenessActive) return;
    Transform* lean = pivotLeanTransform.get();
    Transform* leanChild = pivotLeanChildTransform.get();
    Transform* pivot = pivotCameraTransform.get();
    if (!lean || !leanChild || !pivot) return;
    // The two offsets cancel out, so nothing moves at zero roll, but any roll swings the child
    // around the lean pivot. With leanHeight 1 and a roll of 30 degrees, the child shifts 0.5
    // sideways and 0.13 in height.
    lean->setLocalPosition(Vector3(0, lerpState.leanHeight, 0));
    leanChild->setLocalPosition(Vector3(0, -lerpState.leanHeight, 0));
    if (pivot->parent() != leanChild) pivot->setParent(leanChild, false);
}

void playerCamera::removeMainCameraPivotFromLeanPivot() {
    if (fullBodyAwarenessActive) return;
    Transform* pivot = pivotCameraTransform.get();
    Transform* root = playerCameraTransform.get();
    // The local pose is kept while the parent changes, which is why updateLean waits for the roll
    // to be gone before calling this.
    if (pivot && root && pivot->parent() != root) pivot->setParent(root, false);
}

// A fight in turns holds the view on the fight and takes the arrow keys for its targets, and a
// device in use (a hacking panel typing arrows) takes them too: the lean, the look behind and
// the lock-on wait until either ends.
bool playerCamera::leanInputAccepted() const {
    const playerController* controller = playerControllerManager.get();
    return cameraActionsInputEnabled && leanInputEnabled && !turnBasedCombatActionActive &&
           !(controller && controller->usingDevice);
}

void playerCamera::inputEnableOrDisableRightLean(bool state) {
    if (leanInputAccepted()) enableOrDisableRightLean(state);
}

void playerCamera::inputEnableOrDisableLeftLean(bool state) {
    if (leanInputAccepted()) enableOrDisableLeftLean(state);
}

void playerCamera::inputToggleRightLean() {
    if (!leanInputAccepted()) return;
    // Toggling while leaning to the other side switches sides in one press instead of just ending
    // the lean.
    if (leanToLeftActive) {
        leanToLeftActive = false;
        leanActive = false;
        enableOrDisableRightLean(true);
        return;
    }
    // A left lean was dealt with above, so leanActive here can only mean a lean to the right,
    // which this press ends.
    enableOrDisableRightLean(!leanActive);
}

void playerCamera::inputToggleLeftLean() {
    if (!leanInputAccepted()) return;
    if (leanToRightActive) {
        leanToRightActive = false;
        leanActive = false;
        enableOrDisableLeftLean(true);
        return;
    }
    enableOrDisableLeftLean(!leanActive);
}

namespace {

// The lean angle for the side (right rolls negative), before walls are considered.
float leanAmountFor(bool leaning, bool right, bool left, float maxAngle) {
    // Tested before the sides, because a side flag can still be set after disableLean.
    if (!leaning) return 0;
    if (right) return -maxAngle;
    if (left) return maxAngle;
    return 0;
}

}  // namespace

void playerCamera::updateLean() {
    if (fullBodyAwarenessActive || !currentState.leanEnabled || !isLeanActive()) return;
    if (usedByAI || !cameraCanBeUsed || dead) return;
    Transform* lean = pivotLeanTransform.get();
    Transform* root = playerCameraTransform.get();
    if (!lean || !root) return;
    currentLeanSpeed = currentState.leanSpeed;
    // Worked out afresh on each call, so the full angle comes back once the wall is no longer in
    // reach.
    currentLeanAmount =
        leanAmountFor(leanActive, leanToRightActive, leanToLeftActive, currentState.maxLeanAngle);
    if (currentLeanAmount != 0) {
        const Transform* view = mainCameraTransform.get();
        // The ray follows the camera's right, so the wall checked is the one beside the current
        // view and not beside the rig.
        const Vector3 right = view ? view->right() : root->right();
        const Vector3 side = leanToRightActive ? right : -right;
        const Vector3 origin = root->position() + currentState.pivotPositionOffset;
        // Trigger volumes are ignored, so they do not hold back a lean. With maxLeanAngle 30 and
        // leanAngleOnSurfaceFound 10, a right lean beside a wall aims for -10 instead of -30.
        if (engine::Physics::raycast(origin, side, currentState.leanRaycastDistance, settings.layer,
                                     engine::QueryTriggerInteraction::Ignore))
            currentLeanAmount = leanToRightActive ? -currentState.leanAngleOnSurfaceFound
                                                  : currentState.leanAngleOnSurfaceFound;
    }
    const float t = getCurrentDeltaTime() * currentLeanSpeed;
    lean->setLocalRotation(
        Quaternion::lerp(lean->localRotation(), Quaternion::euler(0, 0, currentLeanAmount), t));
    if (!leanActive && checkToRemoveMainCameraPivotFromLeanPivot) {
        const Vector3 e = lean->localEulerAngles();
        // Angles wrap to [0, 360): a tiny negative roll reads as nearly 360.
        auto nearZero = [](float a) { return a < 1e-5f || a > 360 - 1e-5f; };
        if (nearZero(e.x) && nearZero(e.y) && nearZero(e.z)) {
            // Clears the last trace of roll before the pivot changes parent, so the next lean
            // starts from exactly zero.
            lean->setLocalRotation(Quaternion::identity());
            removeMainCameraPivotFromLeanPivot();
            checkToRemoveMainCameraPivotFromLeanPivot = false;
        }
    }
}

void playerCamera::updateLeanOnFBA() {
    if (!fullBodyAwarenessActive || !isLeanActive()) return;
    if (currentState.leanEnabled) {
        float amount = leanAmountFor(leanActive, leanToRightActive, leanToLeftActive,
                                     currentState.maxLeanAngle);
        // With a wall angle of 0 or less no ray is cast, and the full angle applies even beside a
        // wall.
        if (amount != 0 && currentState.leanAngleOnSurfaceFound > 0) {
            const Transform* from = currentState.transformToFollow.get();
            const Transform* view = mainCameraTransform.get();
            if (from && view) {
                const Vector3 side = leanToRightActive ? view->right() : -view->right();
                // Cast from the followed bone, since in this view the camera rides on the body and
                // not on the rig's pivot offset.
                obstacleOnLeanDetected = engine::Physics::raycast(
                    from->position(), side, currentState.leanRaycastDistance, settings.layer,
                    engine::QueryTriggerInteraction::Ignore);
                if (obstacleOnLeanDetected)
                    amount = leanToRightActive ? -currentState.leanAngleOnSurfaceFound
                                               : currentState.leanAngleOnSurfaceFound;
            }
        }
        // The blend is kept as a number and not in the lean pivot's rotation. With a step of 0.02
        // and leanSpeed 5 the share is 0.1, so a target of -30 gives -3, then -5.7.
        currentLeanAmountToLerp =
            Mathf::lerp(currentLeanAmountToLerp, amount,
                        Mathf::clamp01(currentFixedUpdateDeltaTime * currentState.leanSpeed));
    }
    // The roll is passed on through this field instead of being applied here, as the pivot does
    // not hang from the lean pivot in this view.
    currentPivotRotationZ = currentLeanAmountToLerp;
    if (!leanActive && currentLeanAmountToLerp == 0)
        checkToRemoveMainCameraPivotFromLeanPivot = false;
}
