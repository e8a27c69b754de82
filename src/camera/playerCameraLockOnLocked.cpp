// Lock-on in locked views: the search for the nearest unblocked target, the aim assist that puts
// the locked cursor on it, the lock-on input of locked views and the manual aim of weapons and
// powers.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/applyDamage.h"

// Fills the list in order of distance and locks onto its front. Index 0 therefore matches the
// current target, and the next press of the lock-on input moves to the second nearest.
bool playerCamera::getClosestTargetToLookOnLockedCamera() {
    currentTargetToLookIndex = 0;
    targetsListToLookTransform.clear();
    Transform* root = rig();
    if (!root) return false;
    Camera* view = getMainCamera();
    const Vector3 origin = root->position();
    std::vector<SceneObject*> candidates = lockOnCandidates(origin);

    const lockedCameraSystem::cameraAxis* record = currentLockedCameraAxisInfo;
    // True only when something other than the candidate is struck. A ray that meets nothing counts
    // as a clear line.
    auto hitsOther = [&](Vector3 from, Vector3 to, SceneObject* candidate) {
        const Vector3 d = to - from;
        engine::RaycastHit hit;
        return engine::Physics::raycast(from, d, hit, d.magnitude(), layerToLook) && hit.collider &&
               &hit.collider->sceneObject() != candidate;
    };
    for (SceneObject* o : candidates) {
        if (std::find(tagToLookList.begin(), tagToLookList.end(), o->tag()) == tagToLookList.end())
            continue;
        Transform& t = o->transform();
        // Both ends are raised half a unit along their own up direction, so the ray does not skim
        // the ground the two objects stand on.
        const bool blocked =
            hitsOther(root->position() + root->up() * 0.5f, t.position() + t.up() * 0.5f, o);
        bool passes = !blocked;
        // The record's visibility rule is nested in its on-screen rule: lookOnlyIfTargetVisible
        // has no effect unless lookOnlyIfTargetOnScreen is set and a view exists.
        if (record && record->lookOnlyIfTargetOnScreen && view) {
            const Vector3 s = view->worldToScreenPoint(t.position());
            const bool onScreen = s.z > 0 && s.x > 0 && s.y > 0 && s.x < engine::Screen::width() &&
                                  s.y < engine::Screen::height();
            passes = onScreen && !blocked;
            if (passes && record->lookOnlyIfTargetVisible) {
                const Vector3 from = view->transform().position();
                const Vector3 d = t.position() + t.up() * 0.5f - from;
                engine::RaycastHit hit;
                // Stricter than hitsOther: the ray from the camera has to strike the candidate
                // itself, so a miss fails here where it would pass above.
                passes = engine::Physics::raycast(from, d, hit, d.magnitude(), layerToLook) &&
                         hit.collider && &hit.collider->sceneObject() == o;
            }
        }
        if (passes) targetsListToLookTransform.emplace_back(&t);
    }
    // Nearest first; the first of equally near candidates wins.
    std::stable_sort(targetsListToLookTransform.begin(), targetsListToLookTransform.end(),
                     [&](const Ref<Transform>& a, const Ref<Transform>& b) {
                         return Vector3::distance(a->position(), origin) <
                                Vector3::distance(b->position(), origin);
                     });
    Transform* choice =
        targetsListToLookTransform.empty() ? nullptr : targetsListToLookTransform.front().get();
    targetToLook = lastCharacterToLook = choice;
    if (!choice) return false;
    // Only targetToLook moves on to the aim point; lastCharacterToLook stays on the object.
    if (Transform* aimPoint = applyDamage::getPlaceToShoot(&choice->sceneObject()))
        targetToLook = aimPoint;
    return true;
}

// Decides what a locked view looks at: a fixed target, a target under the cursor, or just the
// cursor's point. False tells setLookAtTargetState that the lock was given up and all its flags
// are reset; true lets it carry on.
bool playerCamera::setLookAtTargetOnLockedView(Transform* objectToLook) {
    // Neither a manual aim nor a lock by input is under way, so there is nothing to search for and
    // the target is left as it is.
    if (!searchingToTargetOnLockedCamera && !activeLookAtTargetOnLockedCamera) {
        lookingAtFixedTarget = false;
        return true;
    }
    if (activeLookAtTargetOnLockedCamera) {
        lookingAtPoint = false;
        lookingAtFixedTarget = true;
    } else {
        lookingAtFixedTarget = false;
    }
    if (objectToLook) {
        targetToLook = lastCharacterToLook = objectToLook;
        if (Transform* aimPoint = applyDamage::getPlaceToShoot(&objectToLook->sceneObject()))
            targetToLook = aimPoint;
    }
    const lockedCameraSystem::cameraAxis* record = currentLockedCameraAxisInfo;
    // Without aim assist the cursor is steered by hand: the point is looked at and any target just
    // assigned is dropped again.
    if (record && !record->useAimAssist) {
        lookingAtFixedTarget = false;
        lookingAtPoint = true;
        targetToLook = lastCharacterToLook = nullptr;
        return true;
    }
    // A given object skips the search altogether. While
    // settingShowCameraCursorWhenNotAimingBackToActive is set, the call is treated like a search
    // that found nothing.
    if ((!objectToLook && !getClosestTargetToLookOnLockedCamera()) ||
        settingShowCameraCursorWhenNotAimingBackToActive) {
        if (activeLookAtTargetOnLockedCamera) {
            lookingAtTarget = lookingAtPoint = lookingAtFixedTarget = false;
            lookintAtTargetByInput = activeLookAtTargetOnLockedCamera = false;
            targetToLook = lastCharacterToLook = nullptr;
            return false;
        }
        // A manual aim without a target is still an aim, so the view goes on looking at the
        // cursor's point and true is returned.
        lookingAtPoint = true;
        targetToLook = nullptr;
        return true;
    }
    if (Transform* target = targetToLook.get())
        if (engine::RectTransform* cursor = currentLockedCameraCursor.get()) {
            // A screen-space canvas needs the position converted by getIconPosition into an
            // anchored one. Otherwise the pixel position is used directly, with the depth dropped
            // so the cursor stays in its plane.
            if (usingScreenSpaceCamera) {
                cursor->anchoredPosition = getIconPosition(target->position());
            } else if (Camera* view = getMainCamera()) {
                const Vector3 s = view->worldToScreenPoint(target->position());
                cursor->setPosition(Vector3(s.x, s.y, 0));
            }
        }
    return true;
}

// The press means two things. During a manual aim it moves the aim assist on to another target;
// otherwise it toggles a lock on a fixed target. The view's record has to allow manual lock-on,
// and 2.5D views never take it.
void playerCamera::lookAtTargetOnLockedViewByInput() {
    const lockedCameraSystem::cameraAxis* record = currentLockedCameraAxisInfo;
    if (!canActiveLookAtTargetOnLockedCamera || using2_5ViewActive || !record ||
        !record->canUseManualLockOn)
        return;
    // Taken before anything changes, since the calls below rewrite targetToLook and the later
    // tests need to know what was held at the moment of the press.
    const bool hasTarget = static_cast<bool>(targetToLook);
    if (searchingToTargetOnLockedCamera) {
        if (hasTarget && record->showCameraCursorWhenNotAiming) {
            activateShowCameraCursorWhenNotAimingState();
            return;
        }
        setLookAtTargetStateInput(true);
        if (canActiveLookAtTargetOnLockedCamera) searchingToTargetOnLockedCamera = false;
        if (record->showCameraCursorWhenNotAiming) {
            // The searching flag was just cleared; it comes back only if the press found a target,
            // so the next press is handled as part of the same aim.
            if (!targetToLook)
                activateShowCameraCursorWhenNotAimingState();
            else
                searchingToTargetOnLockedCamera = true;
        }
        return;
    }
    // Has to be set before the input call, because setLookAtTargetOnLockedView reads it to choose
    // the fixed-target path. With a target already held it becomes false, which makes this press a
    // release.
    activeLookAtTargetOnLockedCamera = !hasTarget;
    if (record->showCameraCursorWhenNotAiming) {
        if (!hasTarget) setLookAtTargetStateInput(true);
        // In views that hide the cursor the flag is needed only during the call above, so it does
        // not stay on.
        activeLookAtTargetOnLockedCamera = false;
        if (hasTarget || !targetToLook) activateShowCameraCursorWhenNotAimingState();
        return;
    }
    if (hasTarget) {
        targetToLook = lastCharacterToLook = nullptr;
    } else {
        setLookAtTargetStateInput(!lookingAtTarget);
    }
}

// Used for both starting and ending an aim.
void playerCamera::setManualAimState(bool state) {
    setMaxDistanceToCameraCenter(true, 100);
    if (state) {
        // Without this flag setLookAtTargetOnLockedView returns before it searches, so it must be
        // set ahead of the call below. Ending the aim clears it again inside setLookAtTargetState.
        if (cameraType == typeOfCamera::locked) searchingToTargetOnLockedCamera = true;
        setLookAtTargetState(true, nullptr);
    } else {
        setCurrentLockedCameraCursor(nullptr);
        setLookAtTargetState(false, nullptr);
    }
    if (playerController* controller = playerControllerManager.get())
        controller->enableOrDisableAiminig(state);
}

void playerCamera::setManualAimStateOnLockedCamera(bool state) {
    if (cameraType == typeOfCamera::locked) setManualAimState(state);
}
