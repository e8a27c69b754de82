// Steering around obstacles the navigation mesh does not know, and the hand-over of the move to
// the character controller.
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/input/navigation/playerNavMeshSystem.h"

// Casts one ray at the given angle from forward, positive to the right and negative to the left.
// currentUp has to be set beforehand. The hit is left in the shared rayhit, which the next probe
// may overwrite, so its distance must be read at once.
bool playerNavMeshSystem::probe(Vector3 origin, Vector3 forward, float angle, float distance) {
    currentCheckObstalceDirection = Quaternion::euler(currentUp * angle) * forward;
    return engine::Physics::raycast(origin, currentCheckObstalceDirection, rayhit, distance,
                                    dynamicObstacleLayer, engine::QueryTriggerInteraction::Ignore);
}

// Bends the wanted move around obstacles if detection is on, then stores it and passes it to the
// controller. obstacleDetected and avoidDirection carry an evasion from one call to the next.
void playerNavMeshSystem::moveNavMesh(Vector3 move, bool crouch, bool jump) {
    Transform* self = player();
    // A zero move bypasses the steering, so a stop takes effect at once instead of fading out
    // through the blend below.
    if (useDynamicObstacleDetection && move.sqrMagnitude() >= 1e-10f && self) {
        currentUp = self->up();
        currentForward = self->forward();
        if (navMeshPaused) move = Vector3::zero();

        Vector3 goal;
        if (move.sqrMagnitude() >= 1e-10f) {
            const Vector3 origin = self->position() + currentUp;
            bool scan = obstacleDetected;
            if (!obstacleDetected) {
                // While nothing is known to be in the way, the first hit is enough and ends this
                // check. The full scan, which needs all five results, follows only then.
                const bool found =
                    probe(origin, currentForward, 0, dynamicRaycastDistanceForward) ||
                    probe(origin, currentForward, 60, dynamicRaycastDistanceDiagonal) ||
                    probe(origin, currentForward, -60, dynamicRaycastDistanceDiagonal) ||
                    probe(origin, currentForward, 90, dynamicRaycastDistanceSides) ||
                    probe(origin, currentForward, -90, dynamicRaycastDistanceSides);
                if (found) {
                    obstacleDetected = true;
                    // The direction is frozen when the obstacle is first seen. Turning away from
                    // the latest move on each call would add the angles up and lead the player in
                    // a circle.
                    avoidDirection = move.normalized();
                    scan = true;
                } else {
                    goal = move;
                }
            }
            if (scan) {
                obstacleOnForward = obstacleOnRight = obstacleOnLeft = false;
                obstacleOnRightForward = obstacleOnLeftForward = false;
                numberOfObstacleDirectionDetected = 0;
                obstacleDistance = 3;
                // Probes look toward the end of the path rather than where the body faces.
                currentForward = pathCorners.empty()
                                     ? move.normalized()
                                     : (pathCorners.back() - self->position()).normalized();
                // The probe runs as the first argument, before the body of count, so rayhit holds
                // its hit here. The nearest distance over all five probes is kept.
                auto count = [&](bool found, bool& flag) {
                    if (!found) return;
                    flag = true;
                    ++numberOfObstacleDirectionDetected;
                    if (rayhit.distance < obstacleDistance) obstacleDistance = rayhit.distance;
                };
                count(probe(origin, currentForward, 0, dynamicRaycastDistanceForward),
                      obstacleOnForward);
                count(probe(origin, currentForward, 45, dynamicRaycastDistanceAround),
                      obstacleOnRightForward);
                count(probe(origin, currentForward, -45, dynamicRaycastDistanceAround),
                      obstacleOnLeftForward);
                count(probe(origin, currentForward, 90, dynamicRaycastDistanceAround),
                      obstacleOnRight);
                count(probe(origin, currentForward, -90, dynamicRaycastDistanceAround),
                      obstacleOnLeft);

                bool passed = false;
                // An obstacle on the left sends the player right, as does one ahead or ahead to
                // the left. If only the right side is blocked, the player goes left. The evasion
                // ends once all five directions are free.
                if (obstacleOnLeft) {
                    moveToRight = true;
                } else {
                    moveToRight = obstacleOnLeftForward || obstacleOnForward;
                    if (!obstacleOnForward && !obstacleOnRightForward && !obstacleOnLeftForward &&
                        !obstacleOnRight) {
                        obstacleDetected = false;
                        passed = true;
                    }
                }
                if (passed) {
                    // The last direction is held for this call; the next one starts with the short
                    // check again and can return to the wanted move.
                    goal = newMoveDirection;
                } else {
                    float angle = 30;
                    // The nearer the obstacle, the sharper the turn: 0.8 away gives 85 degrees,
                    // 1.5 gives 65, 2.4 gives 45, and 3 or more gives 30.
                    if (obstacleDistance < 1)
                        angle = 85;
                    else if (obstacleDistance < 2)
                        angle = 65;
                    else if (obstacleDistance < 3)
                        angle = 45;
                    if (!moveToRight) angle = -angle;
                    goal = (Quaternion::euler(currentUp * angle) * avoidDirection).normalized();
                }
            }
        }
        newMoveDirection = goal.normalized();
        // Blending avoids abrupt turns. At 0.02 seconds per frame and a speed of 10, a fifth of
        // the difference is made up per call; the clamp stops a long frame from overshooting.
        currentMoveDirection =
            Vector3::lerp(currentMoveDirection, newMoveDirection,
                          Mathf::clamp01(engine::Time::deltaTime() * dynamicAvoidSpeed));
        move = currentMoveDirection;
    } else if (navMeshPaused) {
        move = Vector3::zero();
    }

    if (move.magnitude() < 0.01f) move = Vector3::zero();

    // The input is stored even when debugMoveEnabled is off; only the call to the controller
    // depends on that switch.
    currentMovementDirection = move;
    AIMoveInput.moveInput = move;
    AIMoveInput.crouchInput = crouch;
    AIMoveInput.jumpInput = jump;
    if (debugMoveEnabled)
        if (playerController* controller = playerControllerManager.get())
            controller->Move(AIMoveInput);

    if (playerCamera* camera = playerCameraManager.get())
        if (Transform* pivot = rayCastPosition.get())
            camera->navMeshCurrentLookPos = pivot->forward();
}
