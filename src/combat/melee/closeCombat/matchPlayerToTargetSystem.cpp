/*
 * Picks one character from a maintained list and moves and turns the fighter towards it in a task
 * that advances once per frame. Adding and removing characters feeds charactersAround,
 * getCurrentTargetToMatchPosition scores the entries and drops dead ones, and
 * activateMatchPosition passes the winner to approach. The end point and rotation are worked out
 * once, when the approach begins, so a target that moves afterwards is not followed. A new
 * approach first stops the running one, since both would write the same transform.
 */
#include "src/combat/melee/closeCombat/matchPlayerToTargetSystem.h"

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
#include "src/combat/damage/applyDamage.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/input/playerInputManager.h"

using engine::Transform;

bool matchPlayerToTargetSystem::isListed(const Transform* t) const {
    return std::any_of(charactersAround.begin(), charactersAround.end(),
                       [t](const Ref<Transform>& r) { return r.get() == t; });
}

void matchPlayerToTargetSystem::addCharacterAround(Transform* newCharacter) {
    if (!newCharacter || isListed(newCharacter)) return;
    charactersAround.emplace_back(newCharacter);
    // Emptied references go before the size is read. With one destroyed character still listed,
    // the size would be 2 and the first-target event would be missed; after the purge it is 1.
    checkRemoveEmptyObjects();
    if (charactersAround.size() == 1) checkEventOnFirstTargetDetected();
    // Raised for every character added, unlike the first-target event above.
    checkEventsOnTargetsChange(true);
    if (showDebugPrint) Debug::log("Adding target " + newCharacter->sceneObject().name(), this);
}

void matchPlayerToTargetSystem::removeCharacterAround(Transform* newCharacter) {
    if (newCharacter && isListed(newCharacter)) {
        std::erase_if(charactersAround,
                      [newCharacter](const Ref<Transform>& r) { return r.get() == newCharacter; });
        checkRemoveEmptyObjects();
        if (showDebugPrint)
            Debug::log("Removing target " + newCharacter->sceneObject().name(), this);
    }
    // Checked even if nothing was removed, so a call made while the list is already empty raises
    // both events again.
    if (charactersAround.empty()) {
        checkEventsOnTargetsChange(false);
        checkEventOnLastTargetRemoved();
    }
}

void matchPlayerToTargetSystem::clearAllCharactersAround() {
    charactersAround.clear();
    checkEventsOnTargetsChange(false);
    checkEventOnLastTargetRemoved();
}

void matchPlayerToTargetSystem::findPlayerOnScene() {
    // A null result is harmless, because addCharacterAround ignores it.
    addCharacterAround(QRN_Utils::findMainPlayerTransformOnScene());
}

void matchPlayerToTargetSystem::checkRemoveEmptyObjects() {
    // Runs from the back so that an erase does not shift entries still to be visited. The test
    // compares before it decrements, so an empty list skips the body despite the unsigned index.
    for (size_t i = charactersAround.size(); i-- > 0;)
        if (!charactersAround[i]) charactersAround.erase(charactersAround.begin() + long(i));
}

void matchPlayerToTargetSystem::checkEventOnFirstTargetDetected() {
    if (useEventOnFirstTargetDetected) eventOnFirstTargetDetected.invoke();
}

void matchPlayerToTargetSystem::checkEventsOnTargetsChange(bool state) {
    if (!useEventsOnTargetsChange) return;
    (state ? eventOnTargetsDetected : eventOnTargetsRemoved).invoke();
}

void matchPlayerToTargetSystem::checkEventOnLastTargetRemoved() {
    if (useEventOnLastTargetRemoved) eventOnLastTargetRemoved.invoke();
}

void matchPlayerToTargetSystem::checkFirstUse() {
    if (playerCheckInitialized) return;
    if (addMainPlayerOnListForAI) findPlayerOnScene();
    // Set even when addMainPlayerOnListForAI is off. Turning that switch on after the first use
    // therefore adds nobody; findPlayerOnScene has to be called directly.
    playerCheckInitialized = true;
}

void matchPlayerToTargetSystem::activateMatchPosition(float customOffset) {
    if (!matchSystemEnabled || matchPositionPaused) return;
    checkFirstUse();
    // A debug target skips the choice and all its conditions.
    if (Transform* debugTarget = debugTargetToMatchTransform.get()) {
        activateMatchPosition(debugTarget, customOffset);
        return;
    }
    if (Transform* target = getCurrentTargetToMatchPosition()) {
        if (showDebugPrint)
            Debug::log("activating match position for " + target->sceneObject().name(), this);
        activateMatchPosition(target, customOffset);
    } else if (showDebugPrint) {
        Debug::log("no target to match found", this);
    }
    // Choosing a target may have dropped the last dead characters, so the empty list is reported
    // here; getCurrentTargetToMatchPosition itself raises no events.
    if (charactersAround.empty()) {
        checkEventsOnTargetsChange(false);
        checkEventOnLastTargetRemoved();
    }
}

void matchPlayerToTargetSystem::activateMatchPosition(Transform* targetToUse, float customOffset) {
    stopMovement();
    // Comes after the stop, so passing null still cancels a running approach.
    if (!targetToUse) return;
    movementCoroutine = startTask(approach(Ref<Transform>(targetToUse), customOffset));
}

void matchPlayerToTargetSystem::stopMovement() {
    if (!movementCoroutine.empty()) stopTask(movementCoroutine);
    // A stopped task does not reach the last line of approach, so the flag has to be cleared here
    // as well.
    movementActive = false;
}

Transform* matchPlayerToTargetSystem::getCurrentTargetToMatchPosition() {
    if (!matchSystemEnabled || matchPositionPaused) return nullptr;
    checkFirstUse();
    Transform* fighter = playerTransform ? playerTransform.get() : &transform();
    playerCamera* rig = mainPlayerCamera.get();
    if (rig) {
        const Vector2 centre = rig->getScreenCenter();
        centerScreen = Vector3(centre.x, centre.y, 0);
    } else {
        centerScreen = Vector3(float(engine::Screen::width()) * 0.5f,
                               float(engine::Screen::height()) * 0.5f, 0);
    }
    currentPlayerPosition = fighter->position();
    if (!mainCamera && rig) mainCamera = rig->getMainCamera();
    // Without a camera rig the camera counts as free, which keeps the screen centre filter
    // available if mainCamera is set.
    const bool freeCamera = rig ? rig->isCameraTypeFree() : true;
    // The view the movement input is read in: the free camera's transform, or the locked
    // camera's position.
    const Transform* view = nullptr;
    if (rig && !freeCamera)
        view = rig->getCurrentLockedCameraTransform();
    else if (rig && rig->mainCameraTransform)
        view = rig->mainCameraTransform.get();
    else if (mainCamera)
        view = &mainCamera->transform();
    if (charactersAround.empty()) return nullptr;

    Transform* best = nullptr;
    float bestScore = 0;
    Vector2 axis;
    if (playerInputManager* input = mainPlayerInputManager.get()) axis = input->rawMovementAxis;
    // The limit applies to the squared length, so input shorter than 0.00001 counts as none. A
    // view is required because the input is turned into a world direction through its axes.
    const bool byInput = !getClosestTargetWithoutConditionsActive &&
                         useMoveInputAsDirectionToClosestTarget && axis.sqrMagnitude() >= 1e-10f &&
                         view;
    Vector3 wanted;
    if (byInput) {
        // Input (0, 1) means the view's forward and (1, 0) its right; diagonal input blends the
        // two.
        wanted = view->forward() * axis.y + view->right() * axis.x;
        if (wanted.magnitude() > 1e-5f) wanted = wanted.normalized();
    }
    for (size_t i = charactersAround.size(); i-- > 0;) {
        Transform* candidate = charactersAround[i].get();
        if (!candidate || applyDamage::checkIfDead(&candidate->sceneObject())) {
            charactersAround.erase(charactersAround.begin() + long(i));
            continue;
        }
        characterPosition = candidate->position();
        const float distance = Vector3::distance(currentPlayerPosition, characterPosition);
        // Lower is better. The score is a distance or, with input, an angle; byInput is fixed
        // before the loop, so the two kinds are not mixed within one choice.
        float score = distance;
        if (!getClosestTargetWithoutConditionsActive && byInput) {
            Vector3 to = characterPosition - currentPlayerPosition;
            to.y = 0;
            to = to.normalized();
            // The absolute value treats left and right alike. Characters at -90 and 30 from the
            // wanted direction score 90 and 30, so the second wins even if it is farther away.
            score = std::abs(Vector3::signedAngle(wanted, to, fighter->up()));
        } else if (!getClosestTargetWithoutConditionsActive) {
            // The filters from here on skip a character for this choice but leave it in the list,
            // so it can win a later one. They do not apply when input or the unconditional switch
            // decides.
            if (useMaxDistanceToCameraCenter && freeCamera && mainCamera) {
                screenPoint = mainCamera->worldToScreenPoint(characterPosition);
                if (Vector3::distance(screenPoint, centerScreen) >= maxDistanceToCameraCenter)
                    continue;
            }
            if (checkMaxVerticalDistanceWithTarget) {
                const float vertical = std::abs(characterPosition.y - currentPlayerPosition.y);
                if (vertical > maxVerticalDistanceWithTarget) {
                    if (showDebugPrint)
                        Debug::log("vertical distance too long " + std::to_string(vertical), this);
                    continue;
                }
            }
            if (checkIfObstaclesToTarget) {
                // Both ends of the ray are raised by one unit along each character's up axis, so
                // the line does not run between the two base positions.
                const Vector3 from = currentPlayerPosition + fighter->up();
                const Vector3 to = characterPosition + candidate->up();
                engine::RaycastHit hit;
                const float length = Vector3::distance(from, to);
                // The length test keeps the direction from being divided by zero when both points
                // coincide.
                if (length > 0 && engine::Physics::raycast(from, (to - from) / length, hit, length,
                                                           layerToCheckTarget.value)) {
                    if (showDebugPrint && hit.collider)
                        Debug::log("obstacle detected " + hit.collider->name(), this);
                    continue;
                }
            }
        }
        // The strict comparison keeps the candidate found first on a tie, which is the one later
        // in the list.
        if (!best || score < bestScore) best = candidate, bestScore = score;
    }
    return best;
}

engine::Task matchPlayerToTargetSystem::approach(Ref<Transform> target, float customOffset) {
    movementActive = true;
    Transform* fighter = playerTransform ? playerTransform.get() : &transform();
    Vector3 goal = target->position();
    if (useFrontPositionAsPositionToMatch) {
        // The offset is measured along the target's own axes: (0, 0, 1.5) is a point 1.5 in front
        // of it, whichever way it faces.
        const Vector3 o = frontPositionAsPositionToMatchOffset;
        goal += target->right() * o.x + target->up() * o.y + target->forward() * o.z;
    }
    const Vector3 start = fighter->position();
    const float distance = Vector3::distance(goal, start);
    Vector3 flat = goal - start;
    flat.y = 0;
    flat = flat.normalized();
    // In front mode the fighter turns against the target's forward, so the two stand face to face;
    // otherwise it turns along the horizontal line to the target.
    const Vector3 facing = useFrontPositionAsPositionToMatch ? -target->forward() : flat;
    const float angle = Vector3::signedAngle(fighter->forward(), facing, fighter->up());

    float offset = customOffset;
    if (!useFrontPositionAsPositionToMatch) {
        // A custom offset of 0 means none was given. For example, at distance 4 with a percentage
        // of 0.25 the base offset is 1; two radii of 0.5 make it 2, so the fighter covers 2 of the
        // 4 units.
        if (customOffset == 0 || ignoreCustomPositionOffset)
            offset = useDistancePercentageAsOffset ? distance * positionOffsetPercentage
                                                   : positionOffset;
        const playerController* own = mainPlayerController.get();
        // Adding both radii makes the configured offset the gap between the bodies rather than
        // between their centres.
        offset += QRN_Utils::getCharacterRadius(target.get()) + (own ? own->characterRadius : 0);
    }
    const Vector3 along = adjustVerticalPositionEnabled ? (goal - start).normalized() : flat;
    // An offset larger than the distance gives a negative step: at distance 1 with offset 1.5 the
    // end point lies 0.5 behind the start, and the fighter backs away.
    Vector3 end = start + along * (distance - offset);
    if (showDebugPrint)
        Debug::log("match end point " + std::to_string(end.x) + ", " + std::to_string(end.z) +
                       " from " + std::to_string(start.x) + ", " + std::to_string(start.z) +
                       " offset " + std::to_string(offset),
                   this);
    if (adjustVerticalPositionEnabled) {
        engine::RaycastHit hit;
        // The ray starts 1.2 above the end point so that ground slightly higher than it is still
        // found. On a miss the computed end point stays.
        if (engine::Physics::raycast(end + fighter->up() * 1.2f, -fighter->up(), hit,
                                     raycastDistanceForVerticalPosition,
                                     layerMaskForVerticalPosition.value))
            end = hit.point;
    }
    const Quaternion endRotation =
        Quaternion::euler(fighter->eulerAngles() + fighter->up() * angle);
    // Covering 5 units at speed 10 takes 0.5 s. A speed of zero or less gives duration 0, which
    // makes the first step below jump straight to the end.
    const float duration = matchSpeed > 0 ? Vector3::distance(end, start) / matchSpeed : 0;
    // Uses the full distance to the goal, before the offset is taken off. Both limits are
    // exclusive, so leaving them at their default of 0 disables movement.
    const bool move =
        distance > minDistanceToMatchPosition && distance < maxDistanceToMatchPosition;
    const bool turnRange =
        std::abs(angle) > minAngleToMatchRotation && std::abs(angle) < maxAngleToMatchRotation;
    // The angle range must hold in either case. A turn without movement also needs its switch and
    // has its own distance range.
    const bool turn = turnRange && (move || (adjustRotationEvenIfNotMoved &&
                                             distance > minDistanceToMatchRotation &&
                                             distance < maxDistanceToMatchRotation));

    float t = 0, elapsed = 0;
    while (true) {
        const bool rotated = Quaternion::angle(fighter->rotation(), endRotation) < 0.2f;
        const bool placed = Vector3::distance(fighter->position(), end) < 0.01f;
        // Waits for just the parts in use. With neither a move nor a turn it is true on the first
        // pass, and the task ends without waiting a frame.
        bool done = move && turn ? rotated && placed : move ? placed : turn ? rotated : true;
        // Ends the loop even if the tolerances are not met, for instance when something else keeps
        // moving the fighter.
        if (elapsed > duration + 1) done = true;
        if (done) break;
        t += duration > 0 ? Time::deltaTime() / duration : 1;
        const float k = std::clamp(t, 0.0f, 1.0f);
        // Blends from the current position, not from the start, with a growing factor. With a
        // duration of 0.5 and frames of 0.1, the factors 0.2, 0.4 and 0.6 leave 0.8, 0.48 and
        // 0.192 of the way, so the fighter runs ahead of a linear move and arrives when the factor
        // reaches 1.
        if (move) fighter->setPosition(Vector3::lerp(fighter->position(), end, k));
        if (turn) fighter->setRotation(Quaternion::lerp(fighter->rotation(), endRotation, t));
        co_await engine::nextFrame();
        elapsed += Time::deltaTime();
    }
    movementActive = false;
}
