// Lock-on in the free camera: the search for the best target, starting and ending the lock, the
// look direction that turns the rig onto the target, and switching targets by flicking the look
// input towards another one on screen.
#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/healthWeakSpot.h"
#include "src/input/playerInputManager.h"

namespace {
// Integer division drops the half pixel of an odd size, so a 1921 by 1080 screen has its centre at
// (960, 540). The z is 0, which matters to callers that measure a full three-component distance to
// this point.
Vector3 screenCentre() {
    return Vector3(static_cast<float>(engine::Screen::width() / 2),
                   static_cast<float>(engine::Screen::height() / 2), 0);
}
}  // namespace

// Gathers raw candidates around the origin for both the free and the locked search. The layer
// search returns objects of whatever tag, so both callers still test tagToLookList themselves.
std::vector<SceneObject*> playerCamera::lockOnCandidates(const Vector3& origin) const {
    std::vector<SceneObject*> candidates;
    if (useLayerToSearchTargets) {
        for (Collider* c :
             engine::Physics::overlapSphere(origin, maxDistanceToFindTarget, layerToLook))
            candidates.push_back(&c->sceneObject());
    } else {
        for (const std::string& tag : tagToLookList)
            for (SceneObject* o : SceneObject::findObjectsWithTag(tag))
                if (Vector3::distance(o->transform().position(), origin) < maxDistanceToFindTarget)
                    candidates.push_back(o);
    }
    // The player's own object can match the layer or a tag as well, and standing at the origin it
    // would win a search by distance.
    if (auto own =
            std::find(candidates.begin(), candidates.end(), playerControllerGameObject.get());
        own != candidates.end())
        candidates.erase(own);
    return candidates;
}

// Filters the candidates into targetsListToLookTransform, picks the best one, then refines the
// choice from the object to a weak spot or aim point. On success targetToLook is the exact point
// to look at, while lastCharacterToLook stays the object it belongs to. The filtered list outlives
// the call, because the flick and the cycling input choose from it later.
bool playerCamera::getClosestTargetToLook() {
    // Cleared before the rig is checked, so a search that cannot run leaves no targets of an
    // earlier one behind.
    targetsListToLookTransform.clear();
    Transform* root = rig();
    if (!root) return false;
    Camera* view = mainCamera.get();
    const Vector3 origin = root->position();
    std::vector<SceneObject*> candidates = lockOnCandidates(origin);

    for (SceneObject* o : candidates) {
        if (std::find(tagToLookList.begin(), tagToLookList.end(), o->tag()) == tagToLookList.end())
            continue;
        // The target's aim point (its chest, say) stands for it where it has one.
        Transform* aimPoint = applyDamage::getPlaceToShoot(o);
        const Vector3 p = aimPoint ? aimPoint->position() : o->transform().position();
        if (lookOnlyIfTargetOnScreen && view) {
            const Vector3 s = view->worldToScreenPoint(p);
            // A point behind the camera can still project inside the screen rectangle, so z must
            // be positive too. Without a view the whole test is skipped and the candidate stays
            // in.
            targetOnScreen = s.z > 0 && s.x > 0 && s.y > 0 && s.x < engine::Screen::width() &&
                             s.y < engine::Screen::height();
            if (!targetOnScreen) continue;
        }
        // The ray runs from the target back to the camera and no further. Only a hit on another
        // object rejects the candidate; a miss or a hit on the candidate's own collider lets it
        // through. The mask is layerToLook, so geometry outside those layers does not block.
        if (checkObstaclesToTarget && mainCameraTransform) {
            const Vector3 toCamera = mainCameraTransform->position() - p;
            engine::RaycastHit hit;
            if (engine::Physics::raycast(p, toCamera, hit, toCamera.magnitude(), layerToLook) &&
                hit.collider && &hit.collider->sceneObject() != o)
                continue;
        }
        // The list keeps the object's transform, not its aim point, so later users look the aim
        // point up again and can still reach the object itself.
        targetsListToLookTransform.emplace_back(&o->transform());
    }

    // A later candidate replaces the choice only when strictly better.
    auto centreDistance = [&](const Vector3& at) {
        // All three components count, so the z of the screen point adds to the pixels: a point 30
        // pixels off centre with a z of 40 scores 50.
        return Vector3::distance(view->worldToScreenPoint(at), screenCentre());
    };
    auto aimPosition = [](Transform* t) {
        Transform* aimPoint = applyDamage::getPlaceToShoot(&t->sceneObject());
        return aimPoint ? aimPoint->position() : t->position();
    };
    Transform* choice = nullptr;
    float best = 0;
    for (const Ref<Transform>& candidate : targetsListToLookTransform) {
        Transform* t = candidate.get();
        float d = 0;
        // World distance is measured to the object's own position, screen distance to its aim
        // point. A missing view falls back to world distance, as there is nothing to project with.
        if (!getClosestToCameraCenter || !view) {
            d = Vector3::distance(t->position(), origin);
        } else {
            d = centreDistance(aimPosition(t));
            // With body parts in use the limit is not applied to the whole character here. It is
            // tested on each weak spot below, and on the character only if no spot qualifies.
            if (useMaxDistanceToCameraCenter && !lookAtBodyPartsOnCharacters &&
                d >= maxDistanceToCameraCenter)
                continue;
        }
        if (!choice || d < best) {
            choice = t;
            best = d;
        }
    }
    // Both references are written before the null check, so a search without a result also clears
    // the previous target.
    targetToLook = choice;
    lastCharacterToLook = choice;
    if (!choice) return false;
    // The object's transform is passed, not the weak spot or aim point chosen further down. The
    // event code compares it with the last notified target, so changing spots on one character
    // does not count as a new lock.
    checkRemoveEventOnLockedOnStart(choice);
    checkTargetToLookShader(choice);

    SceneObject& chosen = choice->sceneObject();
    // Named body parts of characters: the one nearest the screen centre.
    if (lookAtBodyPartsOnCharacters && view && !applyDamage::isUsingGenericModelActive(&chosen)) {
        Transform* bestSpot = nullptr;
        float bestSpotDistance = 0;
        if (std::vector<healthWeakSpot>* spots = applyDamage::getCharacterWeakSpotList(&chosen))
            for (healthWeakSpot& spot : *spots) {
                Transform* at = spot.spotTransform.get();
                if (!at || std::find(bodyPartsToLook.begin(), bodyPartsToLook.end(), spot.name) ==
                               bodyPartsToLook.end())
                    continue;
                const float d = centreDistance(at->position());
                if (useMaxDistanceToCameraCenter && d >= maxDistanceToCameraCenter) continue;
                // The same first-wins rule as above, but among spots whose name is listed in
                // bodyPartsToLook and whose transform still exists.
                if (!bestSpot || d < bestSpotDistance) {
                    bestSpot = at;
                    bestSpotDistance = d;
                }
            }
        // Returning here keeps the weak spot; falling through would replace it with the
        // character's general aim point.
        if (bestSpot) {
            targetToLook = bestSpot;
            return true;
        }
    }
    if (Transform* aimPoint = applyDamage::getPlaceToShoot(&chosen)) targetToLook = aimPoint;
    // No body part was in reach, so the limit skipped in the loop is applied to the character now.
    // The start events may already have gone out; the false result makes setLookAtTargetState run
    // its end block, which sends the matching end events.
    if (lookAtBodyPartsOnCharacters && useMaxDistanceToCameraCenter && getClosestToCameraCenter &&
        view && best > maxDistanceToCameraCenter) {
        targetToLook = lastCharacterToLook = nullptr;
        return false;
    }
    return true;
}

// Single entry point for starting and ending a lock. Outside locked views a start uses the given
// object as it is or runs the search; in locked views setLookAtTargetOnLockedView decides. Nothing
// happens while lock-on is disabled, not even the end of a running lock.
void playerCamera::setLookAtTargetState(bool state, Transform* objectToLook) {
    if (!lookAtTargetEnabled) return;
    // The marker only turns where the rig has one; a bare camera still locks onto a given object.
    if (Transform* marker = lookAtTargetTransform.get(); marker && mainCameraTransform && rig())
        marker->setRotation(Quaternion::lookRotation(mainCameraTransform->forward(), rig()->up()));
    lookingAtTarget = state;
    lastTimeAimAsisst = engine::Time::time();
    const bool locked = cameraType == typeOfCamera::locked;
    if (state && !locked) {
        lookingAtPoint = false;
        if (objectToLook) {
            targetToLook = lastCharacterToLook = objectToLook;
        } else if (!getClosestTargetToLook()) {
            // Dropping lookingAtTarget here sends a failed search into the end block below, as if
            // the lock had been switched off.
            lookingAtTarget = lookintAtTargetByInput = false;
            targetToLook = lastCharacterToLook = nullptr;
        }
    } else if (state) {
        lookintAtTargetByInput = lookingAtPoint = true;
        // False means the locked-view code has already reset the lock flags and target itself, so
        // the end block is left out.
        if (!setLookAtTargetOnLockedView(objectToLook)) return;
    } else {
        searchingToTargetOnLockedCamera = false;
        if (locked) lookintAtTargetByInput = false;
        lookingAtPoint = false;
        if (!setLookAtTargetOnLockedView(objectToLook)) return;
    }
    // Reached both by a request to end and by a start that found nothing. The original centre
    // limits come back here, so a limit changed for one lock does not outlive it.
    if (!lookingAtTarget) {
        targetToLook = nullptr;
        useMaxDistanceToCameraCenter = originalUseMaxDistanceToCameraCenter;
        maxDistanceToCameraCenter = originalMaxDistanceToCameraCenter;
        checkRemoveEventOnLockOnEnd();
        checkEventOnLockOnEnd();
    }
}

void playerCamera::setLookAtTargetStateInput(bool state) {
    if (searchingToTargetOnLockedCamera) {
        // While a locked view is searching, the input steps through the list found before and
        // ignores the requested state. With three targets, index 2 goes to 3, which is past the
        // end and wraps to 0. An empty list gives a null target, and setLookAtTargetState then
        // searches afresh.
        ++currentTargetToLookIndex;
        std::erase_if(targetsListToLookTransform, [](const Ref<Transform>& t) { return !t; });
        if (currentTargetToLookIndex >= int(targetsListToLookTransform.size()))
            currentTargetToLookIndex = 0;
        Transform* next = targetsListToLookTransform.empty()
                              ? nullptr
                              : targetsListToLookTransform[size_t(currentTargetToLookIndex)].get();
        if (next) engine::Debug::log("new " + next->name());
        setLookAtTargetState(true, next);
        return;
    }
    setLookAtTargetState(state, nullptr);
    lookintAtTargetByInput = state;
}

void playerCamera::inputLookAtTarget() {
    if (!cameraActionsInputEnabled) return;
    // A device in use takes the arrow keys (a hacking panel types them).
    if (playerControllerManager && playerControllerManager->usingDevice) return;
    if (!lookAtTargetEnabled || !canActivateLookAtTargetEnabled || !cameraCanBeUsed) return;
    if (cameraType == typeOfCamera::free)
        setLookAtTargetStateInput(!lookingAtTarget);
    else
        lookAtTargetOnLockedViewByInput();
}

// Turns the marker, not the rig, onto the target and picks the turning speed. A target that no
// longer exists ends the lock.
void playerCamera::lookAtTarget() {
    Transform* marker = lookAtTargetTransform.get();
    if (!lookAtTargetEnabled || !marker) return;
    Transform* target = targetToLook.get();
    if (!target) {
        setLookAtTargetState(false, nullptr);
        return;
    }
    // The marker is moved by the state's camera offset, so the direction is taken from beside the
    // pivot, where the offset puts the view, and not from the pivot itself.
    if (Transform* pivot = pivotCameraTransform.get())
        marker->setPosition(pivot->position() + pivot->right() * currentState.camPositionOffset.x +
                            pivot->up() * currentState.camPositionOffset.y);
    const Vector3 toTarget = target->position() - marker->position();
    // Within 0.01 units of the marker there is no usable direction, so the last rotation stays.
    if (toTarget.sqrMagnitude() < 0.0001f) return;
    marker->setRotation(Quaternion::lookRotation(toTarget, rig()->up()));
    navMeshCurrentLookPos = marker->forward();
    const Vector3 viewForward =
        mainCameraTransform ? mainCameraTransform->forward() : rig()->forward();
    // More than half a degree off, the rig turns at lookAtTargetSpeed; inside that it changes to
    // lookCloserAtTargetSpeed for the last bit.
    currentLookAtTargetSpeed = Vector3::angle(viewForward, navMeshCurrentLookPos) > 0.5f
                                   ? lookAtTargetSpeed
                                   : lookCloserAtTargetSpeed;
}

// One push of the look input gives one change of target. searchingToChangeTargetToLook latches on
// the push and is released only when the input has dropped below 0.09 and the wait has passed.
// With a wait of 0.5, a change at 10.0 seconds allows the next one after 10.5.
void playerCamera::checkChangeCurrentTargetToLook() {
    if (!canChangeTargetToLookWithCameraAxis || !cameraCanBeUsed || turnBasedCombatActionActive)
        return;
    Camera* view = mainCamera.get();
    playerInputManager* input = playerInput.get();
    const Vector2 axis = input ? input->getPlayerMouseAxis() : axisValues;
    const float m = axis.magnitude();
    const float now = engine::Time::time();
    if (m > minimumCameraDragToChangeTargetToLook && !searchingToChangeTargetToLook && view) {
        const Vector3 centre = screenCentre();
        // Each other candidate with the point the lock would aim at (its place to shoot, else
        // itself): the flick compares and locks onto that point, as the search does.
        struct Entry {
            Transform* candidate;
            Transform* aimPoint;
            Vector3 fromCentre;
        };
        std::vector<Entry> entries;
        for (const Ref<Transform>& ref : targetsListToLookTransform) {
            Transform* t = ref.get();
            if (!t) continue;
            Transform* aimPoint = applyDamage::getPlaceToShoot(&t->sceneObject());
            if (!aimPoint) aimPoint = t;
            if (aimPoint == targetToLook.get()) continue;
            entries.push_back(
                {t, aimPoint, view->worldToScreenPoint(aimPoint->position()) - centre});
        }
        // Nearest to the centre first, in pixels without depth. The choice below needs a strictly
        // lower score, so of two equally good candidates the one nearer the centre wins.
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            return Vector2(a.fromCentre.x, a.fromCentre.y).sqrMagnitude() <
                   Vector2(b.fromCentre.x, b.fromCentre.y).sqrMagnitude();
        });
        const Entry* choice = nullptr;
        float best = 0;
        for (const Entry& e : entries) {
            float score = 0;
            if (useOnlyHorizontalCameraDragValue) {
                // Only targets on the side of the flick count, scored by horizontal distance. For
                // a flick to the right with targets at 300, 120 and -50, the last is dropped and
                // 120 wins.
                if (axis.x > 0 ? e.fromCentre.x <= 0 : e.fromCentre.x >= 0) continue;
                score = std::fabs(e.fromCentre.x);
            } else {
                const Vector2 flat(e.fromCentre.x, e.fromCentre.y);
                // Scores by the angle between the flick and the target's direction from the
                // centre. For a flick of (1, 0), a target at (100, 100) scores 45 degrees and one
                // at (200, 20) about 6, so the farther one wins. A target exactly at the centre
                // has no direction and scores 0.
                score = flat.sqrMagnitude() * axis.sqrMagnitude() < 1e-30f
                            ? 0
                            : Vector2::angle(flat, axis);
            }
            if (!choice || score < best) {
                choice = &e;
                best = score;
            }
        }
        if (choice) {
            // Called while targetToLook still holds the target being left.
            checkEventOnLockOnEnd();
            currentTargetToLookIndex = static_cast<int>(choice - entries.data());
            lastCharacterToLook = choice->candidate;
            targetToLook = choice->aimPoint;
            lastTimeChangeCurrentTargetToLook = now;
        } else {
            setLookAtTargetState(true, nullptr);
        }
        // Set even when no candidate lay that way, so holding the input does not start a new
        // search every frame.
        searchingToChangeTargetToLook = true;
    } else if (m < 0.09f && searchingToChangeTargetToLook &&
               now > lastTimeChangeCurrentTargetToLook + waitTimeToNextChangeTargetToLook) {
        searchingToChangeTargetToLook = false;
    }
}
