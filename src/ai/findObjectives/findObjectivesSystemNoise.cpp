// findObjectivesSystem: hearing. A calm character that hears a noise walks to the ground below
// it, shows its "Wondering" state, looks around for a while and goes back to its patrol, its
// partner or a set position; per-id reactions can fire a remote event or make it flee instead.
#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/navigation/AIPatrolSystem.h"
#include "src/ai/senses/noiseReactionData.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/utils/QRN_Utils.h"

using engine::Debug;
using engine::Time;

// With no data set, checkNoisePosition finds no reaction for an id and handles the noise as a
// regular one.
void findObjectivesSystem::setMainNoiseReactionData(noiseReactionData* data) {
    mainNoiseReactionData = data;
}

// The tests run in stages: can the character hear this at all, does the noise id carry its own
// reaction, and is there ground to walk to. forceNoiseDetection passes only the canHearNoises and
// loudness tests; sleep, combat, threat checks, a partner and a recent sighting still stop a
// forced noise. Once the character is sent off, updateNoiseCheck takes over through
// checkingNoiseActive.
void findObjectivesSystem::checkNoisePosition(Vector3 noisePosition, float noiseDecibels,
                                              bool forceNoiseDetection, int noiseID) {
    if (showDebugPrint) Debug::log("checking noise", this);
    // Asleep (its decision core switched off) a character hears nothing: a noise would walk it
    // off to where it was made.
    if (!enabled()) return;
    if (!canHearNoises && !forceNoiseDetection) return;
    // A noise exactly at the threshold is heard: with decibelsDetectionAmount at 0.5, a noise of
    // 0.5 passes and one of 0.4 is dropped.
    if (checkNoiseDecibels && noiseDecibels < decibelsDetectionAmount && !forceNoiseDetection)
        return;
    if (onSpotted || checkingThreatVisible || checkingThreatNotVisible) return;
    if (partnerFound && !checkNoisesEvenIfPartnerFound) return;
    // Zero stands for no sighting on record. Otherwise noises are ignored for two seconds after
    // the last one: spotted at 10, a noise at 11.9 is dropped and one at 12 goes through.
    if (lastTimeSpotted != 0 && Time::time() < lastTimeSpotted + 2) return;
    if (showDebugPrint) Debug::log("checking noise first conditions achieved", this);

    // These start as the character's own hearing range. An enabled reaction replaces both, so the
    // range can differ from one noise id to the next.
    bool useMaxDistance = useMaxHearDistance;
    float maxDistance = maxHearDistance;
    if (useNoiseReactionInfo) {
        if (noiseID >= 0) {
            if (showDebugPrint)
                Debug::log("checking noise with id " + std::to_string(noiseID), this);
            const noiseReactionData::noiseReactionInfo* reaction =
                mainNoiseReactionData ? mainNoiseReactionData->getReactionByID(noiseID) : nullptr;
            // An unknown id does not end the check, and neither does a disabled reaction: both go
            // on to the regular handling below with the character's own range.
            if (!reaction) {
                if (showDebugPrint)
                    Debug::log("noise id not found " + std::to_string(noiseID), this);
            } else if (reaction->noiseReactionEnabled) {
                if (showDebugPrint) Debug::log("noise id found " + reaction->Name, this);
                useMaxDistance = reaction->useMaxNoiseDistance;
                maxDistance = reaction->maxNoiseDistance;
                if (reaction->useRemoteEventOnNoise)
                    QRN_Utils::activateRemoteEvent(
                        reaction->remoteEventOnNoise,
                        AIGameObject ? AIGameObject.get() : &sceneObject());
                if (reaction->runAwayFromNoiseOrigin)
                    runAwayFromNoise(noisePosition, useMaxDistance, maxDistance);
                if (showDebugPrint)
                    Debug::log("custom noise reaction activated " + reaction->Name, this);
                // Without checkNoiseOrigin the reaction is complete here, and the regular check,
                // with its timer and icon, is not started.
                if (!reaction->checkNoiseOrigin) return;
            }
        } else if (!checkRegularNoiseStateIfReactionInfoNotFound) {
            return;
        }
    }

    if (showDebugPrint) Debug::log("checking regular noise position", this);
    const Vector3 point = getPositionFromRaycastAll(noisePosition, useMaxDistance, maxDistance);
    // The zero vector means no usable ground was found. Leaving before the event, the target and
    // the timer are touched keeps a check already in progress as it was.
    if (point == Vector3::zero()) return;
    if (useEventOnStartCheckNoise) eventOnStartCheckNoise.invoke();
    // The marker is created once and then moved. runAwayFromNoise uses the same one, so a later
    // noise or flight moves the point that the earlier one handed to the nav agent.
    if (!emptyTargetPositionTransform)
        emptyTargetPositionTransform =
            &SceneObject::create("Empty Target Position Transform", AIParent.get()).transform();
    emptyTargetPositionTransform->setPosition(point);
    if (AINavMesh* nav = AINavMeshManager.get()) {
        nav->setTarget(emptyTargetPositionTransform.get());
        nav->setTargetType(false, true);
        nav->patrolling = false;
        nav->setPatrolPauseState(true);
    }
    // A new noise heard during a check restarts the wait from zero, now for the new place.
    currentTimeCheckingNoise = 0;
    checkingNoiseActive = true;
    if (playerController* motor = playerControllerManager.get())
        motor->setCharacterStateIcon(wonderingCharacterStateName);
    if (showDebugPrint)
        Debug::log("regular noise position found, AI moving there " + std::to_string(point.x) +
                       " " + std::to_string(point.y) + " " + std::to_string(point.z),
                   this);
}

// Unlike the regular check, a flight does not need ground: if the ray finds none, or none within
// range, the raw noise position is what the character avoids.
void findObjectivesSystem::runAwayFromNoise(Vector3 noisePosition, bool useMaxDistance,
                                            float maxDistance) {
    Vector3 point = getPositionFromRaycastAll(noisePosition, useMaxDistance, maxDistance);
    if (point == Vector3::zero()) point = noisePosition;
    if (!emptyTargetPositionTransform)
        emptyTargetPositionTransform =
            &SceneObject::create("Empty Target Position Transform", AIParent.get()).transform();
    emptyTargetPositionTransform->setPosition(point);
    AINavMesh* nav = AINavMeshManager.get();
    if (nav) {
        nav->avoidTarget(emptyTargetPositionTransform.get());
        nav->patrolling = false;
        nav->setAvoidTargetState(true);
    }
    runningAwayFromPosition = true;
    const Vector3 here =
        AITransform ? AITransform->position() : sceneObject().transform().position();
    lastPositionBeforeRunningAwayFromPosition = here;
    // The distance is built on how far away the character already is, so it is at least his
    // present distance if the two additions are not negative. At 6 from the point, with 2 extra
    // radius and a nav minimum of 10, it becomes 18; without a nav agent the last term is 0.
    distanceFromRunningAwayPosition = Vector3::distance(here, point) +
                                      extraFieldOfViewRadiusOnSpot +
                                      (nav ? nav->minDistanceToRunFromTarget : 0);
    checkIfInterruptWanderState();
}

// Casts down from just above the origin, so a noise made right at floor level still has that floor
// below the start of the ray. Returns the first acceptable surface, or the zero vector, which both
// callers test for.
Vector3 findObjectivesSystem::getPositionFromRaycastAll(Vector3 originPosition, bool useMaxDistance,
                                                        float maxDistanceToCheck) {
    std::vector<engine::RaycastHit> hits =
        engine::Physics::raycastAll(originPosition + Vector3::up(), -Vector3::up(),
                                    raycastDistanceToCheckNoises, layerToCheckNoises);
    // The loop takes the first hit that passes, so nearest first means the highest suitable
    // surface under the noise wins.
    std::sort(hits.begin(), hits.end(),
              [](const engine::RaycastHit& a, const engine::RaycastHit& b) {
                  return a.distance < b.distance;
              });
    const Vector3 here =
        AITransform ? AITransform->position() : sceneObject().transform().position();
    for (const engine::RaycastHit& hit : hits) {
        // The range is measured from the character to the surface, not to the noise. A hit out of
        // range is skipped rather than ending the search: with a limit of 10, an upper floor 12
        // away is passed over and a lower one 9 away can still be chosen.
        if (useMaxDistance && Vector3::distance(here, hit.point) > maxDistanceToCheck) continue;
        engine::Collider* collider = hit.collider.get();
        // Bodies that move when pushed (loose objects, ragdolls, vehicles) are no place to stand.
        if (collider && applyDamage::applyForce(&collider->sceneObject())) continue;
        // The point is lifted off the surface along its normal; flat ground at height 2 gives a
        // target at 2.3.
        return hit.point + hit.normal * 0.3f;
    }
    return Vector3::zero();
}

// Adds the frame time, so it has to run once per frame. The wait begins only when the nav agent
// has no target left to reach, so the walk does not use up the looking around; without a nav agent
// it begins at once.
void findObjectivesSystem::updateNoiseCheck() {
    if (!checkingNoiseActive || onSpotted) return;
    const AINavMesh* nav = AINavMeshManager.get();
    if (nav && nav->anyTargetToReach()) return;
    currentTimeCheckingNoise += Time::deltaTime();
    if (currentTimeCheckingNoise > timeToCheckNoise) checkIfResumeAfterCheckingNoise();
}

// A found partner comes first, then a patrol that has a path, is not paused and is not overridden
// by wandering. The icon and checkingNoiseActive are cleared whichever applies, since otherwise
// updateNoiseCheck would come back here every frame.
void findObjectivesSystem::checkIfResumeAfterCheckingNoise() {
    AINavMesh* nav = AINavMeshManager.get();
    SceneObject* partnerObject = partner.get();
    if (partnerObject && partnerFound) {
        if (nav) {
            nav->setTarget(&partnerObject->transform());
            nav->patrolling = false;
            nav->setTargetType(true, false);
        }
    } else if (AIPatrolSystem* patrol = AIPatrolManager.get();
               patrol && patrol->patrolPath && !wanderEnabled && !patrol->isPatrolPaused()) {
        if (nav) nav->setPatrolPauseState(false);
        patrol->setClosestWayPoint();
        if (nav) nav->patrolling = true;
        patrol->setReturningToPatrolState(true);
    }
    if (playerController* motor = playerControllerManager.get()) motor->disableCharacterStateIcon();
    checkingNoiseActive = false;
    // Only a found partner rules out the set position; this test does not depend on whether a
    // patrol was resumed above.
    if (returnToPositionWhenNoiseChecked && !partnerFound) {
        if (Transform* back = positionToReturnAfterNoiseChecked.get()) {
            if (nav) {
                nav->setTarget(back);
                nav->setTargetType(false, true);
            }
            // The return state is shared with checkIfResumeAfterRemovingPartner, so the later of
            // the two decides the position and whether the character turns on arrival.
            currentPositionToReturn = back;
            returningToPositionActive = true;
            adjustRotationOnReturnToPositionActive = adjustPlayerRotationAfterNoiseChecked;
        }
    }
}

// Cancels the check without resuming anything: the nav target, patrol and icon stay as they are,
// which is the difference from checkIfResumeAfterCheckingNoise.
void findObjectivesSystem::resetCheckingNoiseState() {
    checkingNoiseActive = false;
    if (adjustPlayerRotationAfterNoiseChecked || adjustPlayerRotationAfterNoEnemiesFound ||
        adjustPlayerRotationAfterPlayerRemoved)
        if (playerController* motor = playerControllerManager.get())
            motor->stopRotateCharacterTowardDirectionCoroutine();
}
