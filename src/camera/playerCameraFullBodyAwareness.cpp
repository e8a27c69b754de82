// The full-body awareness view: the pivot rides on a bone of the body (the head) instead of a
// fixed offset, optionally through a separate pivot object inside the head, and a head collider
// keeps the camera out of walls.
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "src/camera/playerCamera.h"

// Keeps the pivot on the bone given by currentState.transformToFollow and carries the camera
// holder along through FBAPivotCameraTransform. The first function creates that object when it is
// needed and hangs the holder under it, or back under the pivot. While the view is active, a
// repeating task calls updateFBAPivot to move both.
// updateFBAPivotCameraTransformInsideHeadPositionActive decides how they are tied: when set, the
// object is a child of the bone and takes just the pivot's roll, otherwise it has no parent and
// copies the pivot's whole pose. The head collider functions work apart from the pivot.
void playerCamera::setFBAPivotCameraTransformActiveState(bool state) {
    Transform* holder = mainCameraTransform.get();
    Transform* pivot = pivotCameraTransform.get();
    if (state) {
        if (!FBAPivotCameraTransform) {
            FBAPivotCameraTransform = &SceneObject::create("FBAPivotCameraTransform").transform();
            FBAPivotCameraTransformAssigned = true;
        }
        Transform* fba = FBAPivotCameraTransform.get();
        Transform* follow = currentState.transformToFollow.get();
        if (updateFBAPivotCameraTransformInsideHeadPositionActive && follow) {
            resetCurrentCameraStateAtOnce();
            fba->setParent(follow, false);
            // A zero local pose puts the object exactly on the bone, and from here the bone's own
            // movement carries it.
            fba->setLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
        } else {
            fba->setParent(nullptr);
            // Starting from the pivot's pose matches what updateFBAPivot will copy on its next run
            // in this mode.
            if (pivot) fba->setPositionAndRotation(pivot->position(), pivot->rotation());
        }
        if (holder) holder->setParent(fba);
    } else if (holder && pivot) {
        holder->setParent(pivot);
    }
    // Done for either parent, so the holder looks straight along whichever one it now has.
    if (holder) holder->setLocalEulerAngles(Vector3::zero());
}

void playerCamera::setFBAPivotCameraTransformParent(Transform* newParent) {
    if (!fullBodyAwarenessActive) return;
    if (Transform* fba = FBAPivotCameraTransform.get()) fba->setParent(newParent);
}

void playerCamera::setUpdateFBAPivotCameraTransformInsideHeadPositionActiveState(bool state) {
    updateFBAPivotCameraTransformInsideHeadPositionActive = state;
    Transform* fba = FBAPivotCameraTransform.get();
    if (!fba) return;
    if (!state) {
        // Detaching is enough here: with the flag cleared, the next updateFBAPivot copies the
        // pivot's position and rotation onto the object.
        fba->setParent(nullptr);
    } else if (fullBodyAwarenessActive) {
        // The reset comes before transformToFollow is read, so the bone is taken from the state as
        // the reset leaves it.
        resetCurrentCameraStateAtOnce();
        if (Transform* follow = currentState.transformToFollow.get()) {
            fba->setParent(follow, false);
            fba->setLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
        }
    }
}

void playerCamera::setExtraFollowTransformPositionOffsetFBA(Vector3 offset) {
    extraFollowTransformPositionOffsetFBA = offset;
    // A zero offset does not clear the flag, because the old offset still has to fade out;
    // updateFBAPivot clears it when the fade is done.
    if (offset.sqrMagnitude() >= 1e-10f) useExtraFollowTransformPositionOffsetActiveFBA = true;
}

// The pivot on the followed bone, with the blended extra offset; the separate pivot follows it.
void playerCamera::updateFBAPivot() {
    if (checkCameraCollisionEvenOnFullBodyAwarenessActive || !fullBodyAwarenessActive) return;
    Transform* pivot = pivotCameraTransform.get();
    if (!pivot) return;
    // Without a bone to follow, FBAPivotCameraTransformTargetPosition keeps its last value and the
    // pivot is held there.
    if (currentState.followTransformPosition)
        if (Transform* bone = currentState.transformToFollow.get()) {
            Vector3 target = bone->position();
            if (currentState.useFollowTransformPositionOffset) {
                const Vector3 o = currentState.followTransformPositionOffset;
                // This offset is measured along the bone's axes and so turns with the head, while
                // the extra offset below is added in world axes.
                target += bone->right() * o.x + bone->up() * o.y + bone->forward() * o.z;
            }
            if (useExtraFollowTransformPositionOffsetActiveFBA) {
                // Each call closes a fixed share of the gap. With a fixed step of 0.02 the share
                // is 0.2, so an offset of 0.2 fading to zero goes 0.16, 0.128 and so on, and falls
                // below the 0.05 cut-off on the seventh call.
                currentExtraFollowTransformPositionOffsetFBA =
                    Vector3::lerp(currentExtraFollowTransformPositionOffsetFBA,
                                  extraFollowTransformPositionOffsetFBA,
                                  Mathf::clamp01(engine::Time::fixedDeltaTime() * 10));
                target += currentExtraFollowTransformPositionOffsetFBA;
                if (extraFollowTransformPositionOffsetFBA.sqrMagnitude() < 1e-10f &&
                    currentExtraFollowTransformPositionOffsetFBA.magnitude() < 0.05f)
                    useExtraFollowTransformPositionOffsetActiveFBA = false;
            }
            FBAPivotCameraTransformTargetPosition = target;
        }
    pivot->setPosition(FBAPivotCameraTransformTargetPosition);
    if (Transform* fba = FBAPivotCameraTransform.get()) {
        if (updateFBAPivotCameraTransformInsideHeadPositionActive) {
            const Vector3 own = fba->localEulerAngles();
            // Pitch and yaw stay the object's own relative to the bone; only the roll, which a
            // lean may change, comes from the pivot.
            fba->setLocalEulerAngles(Vector3(own.x, own.y, pivot->localEulerAngles().z));
        } else {
            fba->setPositionAndRotation(pivot->position(), pivot->rotation());
        }
    }
}

void playerCamera::updateFBAPivotCameraTransformToPivotCameraTransform() {
    if (fullBodyAwarenessActive && FBAPivotCameraTransform) updateFBAPivot();
}

// One running update task at most: a second start stops the first, so no task is left moving
// the pivot without a handle to stop it by.
void playerCamera::startOrStopUpdatePivotPositionOnFBA(bool state) {
    stopTask(updatePivotPositionOnFBACoroutine);
    if (!state) return;
    // The state is settled and the pivot placed once by hand, since the task waits before its
    // first update.
    resetCurrentCameraStateAtOnce();
    configureCameraAndPivotPositionAtOnce();
    updateFBAPivot();
    updatePivotPositionOnFBACoroutine = startTask(updatePivotPositionOnFBA());
}

engine::Task playerCamera::updatePivotPositionOnFBA() {
    for (;;) {
        // The wait comes before the test, so the endless loop hands back control on every pass,
        // even while the camera is paused.
        co_await engine::waitForSeconds(0.00001f);
        // Tested on every pass, so a paused camera picks up again without restarting the task.
        if (!usedByAI && cameraType == typeOfCamera::free && cameraCanBeUsed && !dead &&
            fullBodyAwarenessActive)
            updateFBAPivot();
    }
}

void playerCamera::checkGetUpStateFromDeathOnFBA() {
    if (!fullBodyAwarenessActive) return;
    setPivotCameraTransformOriginalParent();
    if (Transform* pivot = pivotCameraTransform.get())
        pivot->setLocalRotation(Quaternion::identity());
}

void playerCamera::setCameraOnThirdPersonOrFBAView(bool state) {
    // True asks to leave the full-body view and false asks for it, so equal values mean the view
    // is the wrong one and has to be switched.
    if (state == fullBodyAwarenessActive) changeCameraView();
}

void playerCamera::setHeadColliderStateOnFBA(bool state) {
    if (!useHeadColliderOnFBA && !useHeadColliderOnThirdPerson) return;
    if (fullBodyAwarenessActive && !fullBodyAwarenessEnabled && !useHeadColliderOnThirdPerson)
        return;
    Collider* head = headColliderOnFBA.get();
    if (!head) return;
    // A generic model keeps the collider off even when the caller asks for it.
    const bool wanted = state && !usingGenericModelActive;
    if (head->enabled() != wanted) head->setEnabled(wanted);
}

// Fires the head collider's events when the wanted state changes; the argument is the caller's
// hint and does not change the result.
void playerCamera::checkActivateOrDeactivateHeadColliderOnFBA(bool state) {
    bool wanted = false;
    // With only useHeadColliderOnFBA set, the collider is wanted in the full-body view while that
    // view is enabled, and not in third person; useHeadColliderOnThirdPerson makes it wanted in
    // both.
    if (useHeadColliderOnFBA || useHeadColliderOnThirdPerson)
        wanted = !(fullBodyAwarenessActive && !fullBodyAwarenessEnabled) &&
                 (fullBodyAwarenessActive || useHeadColliderOnThirdPerson);
    if (wanted == headColliderOnFBAActive) return;
    // Stored before the event fires, so a listener that calls back in here finds no change and
    // does not fire it again.
    headColliderOnFBAActive = wanted;
    (wanted ? eventToActivateHeadColliderOnFBA : eventToDeactivateHeadColliderOnFBA).invoke();
}
