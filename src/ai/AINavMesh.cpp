/*
 * Steers an AI character towards, around or away from a target by turning a navigation path into
 * motor input. The agent only plans; each active frame update takes a snapshot of the target,
 * chooseGoal picks a point and a speed, and followGoal refreshes the path and passes the desired
 * velocity to moveNavMesh, which filters it and feeds the motor and camera. Target and state
 * setters mostly change fields that the next update reads. Jumps and resuming after a pause span
 * several frames and are tracked by flags that update checks before it plans anything.
 */
#include "src/ai/AINavMesh.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/navigation/navMesh.h"
#include "engine/navigation/navMeshAgent.h"
#include "engine/navigation/navMeshHit.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/render/debugLines.h"
#include "engine/render/lineRenderer.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/utils/QRN_Utils.h"

using engine::Mathf;
using engine::NavMeshPathStatus;
using engine::Time;

namespace {

// Second half of a resume: pauseAI(false) enables the agent and starts this task. The agent is
// looked up after the wait because it may have been disabled or removed meanwhile. The flag raised
// at the end makes update hold until the character stands on the ground.
engine::Task resumeAgentAfter(AINavMesh& self) {
    co_await engine::waitForSeconds(0.0001f);
    if (engine::NavMeshAgent* agent = self.agent.get(); agent && agent->enabled())
        agent->setIsStopped(false);
    self.checkingToResumeNavmesh = true;
}

}  // namespace

void AINavMesh::start() {
    firstFrameSetUp();
}

// Runs from start, or from update if that comes first. The minimum distances saved here are the
// base that setExtraMinDistanceState adds to, so they must be captured before extra distance is
// applied.
void AINavMesh::firstFrameSetUp() {
    firstFrameDone = true;
    if (!AIGameObject) AIGameObject = &sceneObject();
    AITransform = &AIGameObject->transform();
    originalMinDistanceToFriend = minDistanceToFriend;
    originalMinDistanceToEnemy = minDistanceToEnemy;
    originalUseDynamicObstacleDetection = useDynamicObstacleDetection;
    originalAIWalkSpeed = walkSpeed;
    // A line renderer is added only when none is assigned, so one set up in the scene keeps its
    // own material and width.
    if (showPathRenderer && !pathRenderer) {
        engine::LineRenderer& line = AIGameObject->addComponent<engine::LineRenderer>();
        if (engine::Material* material =
                engine::Material::create(engine::Shader::find("Sprites/Default")))
            line.setSharedMaterial(material);
        line.startWidth = line.endWidth = 0.5f;
        pathRenderer = &line;
    }
    if (engine::NavMeshAgent* a = agent.get()) {
        // The agent only plans: the motor moves the body, and the driver carries the agent along.
        a->updatePosition = false;
        a->updateRotation = false;
        // The agent must begin where the body stands, or its first path would start from another
        // spot.
        a->warp(AITransform->position());
    }
}

// True only if the agent exists, its component is enabled and its object is active in the
// hierarchy. Callers rely on this as their null check before they use the agent.
bool AINavMesh::agentEnabled() const {
    const engine::NavMeshAgent* a = agent.get();
    return a && a->enabled() && a->sceneObject().activeInHierarchy();
}

// Pins the agent's object to the body. The motor moves the body and the agent does not move
// itself, so without this the two would drift apart.
void AINavMesh::moveAgentToCharacter() {
    if (engine::NavMeshAgent* a = agent.get(); a && AITransform)
        a->transform().setPosition(AITransform->position());
}

// ---- targets ----

void AINavMesh::setTarget(Transform* newTarget) {
    currentTarget = newTarget;
    // A new target starts with the plain stopping distance, without the extra offset that applies
    // after an arrival.
    rangeToTargetReached = false;
    if (showDebugPrint)
        engine::Debug::log(std::string("SETTING NEW TARGET ON AI NAVMESH ") +
                           (newTarget ? newTarget->name() : std::string("target NULL")));
}

void AINavMesh::removeTarget() {
    setTarget(nullptr);
}

// While patrolling is paused the new target is dropped, not kept for later.
void AINavMesh::setPatrolTarget(Transform* newTarget) {
    if (!patrollingPaused) setTarget(newTarget);
}

void AINavMesh::setTargetType(bool isFriendly, bool isObject) {
    targetIsFriendly = isFriendly;
    targetIsObject = isObject;
    // A friendly target cancels every behaviour state, so call this before a method such as follow
    // that sets one.
    if (isFriendly) attacking = following = waiting = hiding = false;
}

void AINavMesh::attack(Transform* newTarget) {
    setTarget(newTarget);
    setCharacterStates(true, false, false, false);
}

void AINavMesh::follow(Transform* newTarget) {
    followingTarget = true;
    setTarget(newTarget);
    setCharacterStates(false, true, false, false);
}

void AINavMesh::hide(Transform* newTarget) {
    setTarget(newTarget);
    setCharacterStates(false, false, false, true);
}

// The argument is ignored: waiting means having no target, and the next active update then sends
// zero movement.
void AINavMesh::wait(Transform*) {
    removeTarget();
    setCharacterStates(false, false, true, false);
}

void AINavMesh::setCharacterStates(bool attackValue, bool followValue, bool waitValue,
                                   bool hideValue) {
    attacking = attackValue;
    following = followValue;
    waiting = waitValue;
    hiding = hideValue;
}

void AINavMesh::lookAtTaget(bool state) {
    if (ignoreLookAtTargetDirection) return;
    // Only changes the input record. The motor sees the new value at the next moveNavMesh call,
    // which is why the pause code calls this method first.
    AIMoveInput.lookAtTarget = state;
    if (showDebugPrint)
        engine::Debug::log(std::string("LOOK AT TARGET VALUE ") + (state ? "True" : "False"));
}

// ---- per frame ----

void AINavMesh::update() {
    if (!firstFrameDone) firstFrameSetUp();
    if (navMeshPaused) {
        usingSamplePosition = false;
        if (followingTarget) {
            // Reset once on the first paused frame: followingTarget is cleared below, so later
            // paused frames skip it.
            if (agentEnabled()) agent->resetPath();
            followingTarget = false;
        }
        setPathDisplayVisible(false);
        return;
    }
    const float now = Time::time();
    // Checked once, on the first frame that is not paused. A player who is not found then is not
    // searched for again here.
    if (!initialTargetChecked) {
        initialTargetChecked = true;
        if (setInitialTarget) {
            Transform* initial = setMainPlayerAsTarget ? QRN_Utils::findMainPlayerTransformOnScene()
                                                       : initialTargetTransform.get();
            if (initial) setTarget(initial);
        }
    }
    // The ground flag can still be set just after take-off, so a landing counts only after 0.6
    // seconds. A jump started at 10.0 cannot end before 10.6, even if the character is on the
    // ground earlier.
    if (onGround && lookingPathAfterJump && now > lastTimeJumpDetected + 0.6f) {
        lookingPathAfterJump = false;
        jumpEnded();
    }
    // After a resume, planning waits for ground contact. The frame that finds the ground only
    // releases the agent; normal planning starts on the next one.
    if (checkingToResumeNavmesh) {
        if (onGround) {
            if (agentEnabled()) agent->setIsStopped(false);
            usingSamplePosition = false;
            checkingToResumeNavmesh = false;
        }
        return;
    }
    // A guide heads for the place it leads its partner to, unless it went back for him.
    if (guidingPartnerActive && !returningToTargetToGuideActive && !attacking &&
        (targetIsFriendly || targetIsObject) && currentPositionTransformToGuide &&
        currentTarget.get() != currentPositionTransformToGuide.get())
        setTarget(currentPositionTransformToGuide.get());
    if (!currentTarget || !agentEnabled()) {
        // Zero input is sent on every frame without a target, because the motor would otherwise be
        // left with the last movement it was given.
        moveNavMesh(Vector3::zero(), false, false);
        usingSamplePosition = false;
        if (followingTarget) {
            if (agentEnabled()) agent->resetPath();
            followingTarget = false;
        }
        setPathDisplayVisible(false);
        return;
    }
    Transform* target = currentTarget.get();
    followingPartner = partnerLocated && partner.get() == target;
    currentPosition = AITransform->position();
    // Position and up direction are copied into fields because checkLeaveSpaceToPartner may
    // replace them with a side point. The distance below is taken first, so it still measures the
    // way to the real target.
    targetCurrentPosition = target->position();
    targetTransformUp = target->up();
    currentDistanceToTarget = Vector3::distance(currentPosition, targetCurrentPosition);
    if (followingPartner && checkToLeaveSpaceToPartner) checkLeaveSpaceToPartner();

    bool arrived = false;
    chooseGoal(arrived);
    // On arrival chooseGoal has already sent zero input, and followGoal would overwrite it with
    // path movement.
    if (arrived || !followingTarget) return;
    followGoal();
    showPathDisplay();
}

void AINavMesh::setPathDisplayVisible(bool state) {
    if (engine::LineRenderer* line = pathRenderer.get()) line->setEnabled(state);
}

void AINavMesh::showPathDisplay() {
    engine::LineRenderer* line = pathRenderer.get();
    if (!showPathRenderer || !line) return;
    line->setEnabled(true);
    // White marks a complete path, yellow a partial one and red an invalid one, using the status
    // followGoal stored earlier in this frame.
    Color color = Color::white();
    if (currentNavMeshPathStatus == NavMeshPathStatus::PathPartial)
        color = Color(1, 0.92156863f, 0.015686275f, 1);
    else if (currentNavMeshPathStatus == NavMeshPathStatus::PathInvalid)
        color = Color::red();
    line->startColor = line->endColor = color;
    line->setPositions(pathCorners);
}

// Picks the goal point and speed: a patrol point, a flee point, the target, a point to back
// away to, or nothing when the character stands within its stopping distance.
void AINavMesh::chooseGoal(bool& arrived) {
    const Vector3 targetPoint = targetCurrentPosition + targetTransformUp * positionOffset;
    // Patrolling outranks fleeing and the stopping distances, so a patrol point does not count as
    // an arrival here. A paused patrol keeps its goal but gets speed 0.
    if (patrolling) {
        currentTargetPosition = targetPoint;
        navSpeed = patrollingPaused ? 0 : patrolSpeed;
        followingTarget = true;
        return;
    }
    if (runFromTarget) {
        Vector3 away = currentPosition - targetCurrentPosition;
        // Along the ground: a point to run from that lies above or below the character (a
        // noise spot lifted off the floor) would otherwise put the flee point under the floor
        // or in the air, where no path reaches.
        if (AITransform) {
            const Vector3 up = AITransform->up();
            away = away - up * Vector3::dot(away, up);
        }
        // Reversed, the same code runs towards the target instead of away from it.
        if (reverseMoveInputDirectionActive) away = away * -1.0f;
        // Standing exactly on the target gives no direction: flee along the own forward.
        const float length = away.magnitude();
        away = length > 0.0001f ? away / length : AITransform->forward();
        // Measured from the character, so the flee point keeps moving ahead of it and is not
        // reached while fleeing goes on.
        currentTargetPosition = currentPosition + away * minDistanceToRunFromTarget;
        // Slower with distance: 20 / 40 gives 0.5 at 40 units, and at 20 units or less the value
        // is held at 1. followGoal resets the speed to 1 unless the target is friendly and not an
        // object.
        navSpeed = smoothSpeedWhenCloseToTarget
                       ? Mathf::clamp(20 / std::max(currentDistanceToTarget, 0.0001f), 0.1f, 1.0f)
                       : 1;
        followingTarget = true;
        return;
    }
    // Being an object takes precedence over being friendly; whatever is neither uses the enemy
    // distance.
    float m = targetIsObject ? minDistanceToObjects
                             : (targetIsFriendly ? minDistanceToFriend : minDistanceToEnemy);
    if (useCustomMinDistance) m = customMinDistance;
    // Holds for a single frame, since the flag is cleared here; it must be set again for each
    // frame that needs it. With a multiplier of 0.5 and a clamp of 2, a distance of 6 becomes 3,
    // while 3 becomes 2 rather than 1.5.
    if (useHalfMinDistance) {
        m = std::max(m * minDistanceToTargetNotVisibleMultiplier,
                     minDistanceToTargetNotVisibleClamp);
        useHalfMinDistance = false;
    }
    currentMinDistance = m;
    // Keeps the character from starting and stopping at the edge of the range. With a distance of
    // 3 and an offset of 1 it stops at 3 and sets off again only beyond 4.
    const float compared = rangeToTargetReached ? m + currentDistanceToTargetOffset : m;
    // Grows with distance: 10 units give 0.5, while 1 unit would give 0.05 and is raised to 0.1 so
    // that the character still moves.
    const float close = Mathf::clamp(currentDistanceToTarget / 20, 0.1f, 1.0f);
    moveToTargetActive = false;
    if (currentDistanceToTarget > compared || leavingSpaceToPartner ||
        calculateMoveValueWithDirectionToTargetActive) {
        // The branch is also entered when a side step or direction-based movement forces it, so
        // this flag separately records whether the target is really out of range.
        moveToTargetActive = currentDistanceToTarget > compared;
        currentTargetPosition = targetPoint;
        navSpeed = smoothSpeedWhenCloseToTarget && !leavingSpaceToPartner ? close : 1;
        rangeToTargetReached = false;
        followingTarget = true;
    } else if (currentDistanceToTarget < minDistanceToMoveBack) {
        // The floor avoids dividing by zero when both stand on the same point; the offset is then
        // zero and the goal is the target point itself.
        const float d = std::max(currentDistanceToTarget, 0.0001f);
        targetOffset = (currentPosition - targetCurrentPosition) / d;
        // One unit past the limit, so the character clears it: with a limit of 2 it heads for a
        // point 3 units from the target.
        currentTargetPosition = targetPoint + targetOffset * (minDistanceToMoveBack + 1);
        navSpeed = close;
        followingTarget = true;
    } else {
        moveNavMesh(Vector3::zero(), false, false);
        followingTarget = false;
        usingSamplePosition = false;
        // An object is finished with once reached, so the target is dropped and the next frame
        // takes the branch without a target.
        if (targetIsObject) removeTarget();
        if (useMinDistanceOffsetItTargetReached) rangeToTargetReached = true;
        arrived = true;
    }
}

// Sends the goal to the agent (throttled), falls back to the nearest reachable point when the
// target cannot be reached, and moves along the agent's desired velocity.
void AINavMesh::followGoal() {
    // Slowing near the target is for friendly characters only.
    if ((!targetIsFriendly || targetIsObject) && !patrolling) navSpeed = 1;
    // Applied after the reset above, so a custom speed also holds for enemies and objects. A jump
    // in progress still overrides it with 1.
    if (useCustomNavMeshSpeed) navSpeed = customNavMeshSpeed;
    Vector3 goal = currentTargetPosition;
    if (lookingPathAfterJump) {
        // In the air the goal is the landing point of the link, whatever the target does
        // meanwhile.
        goal = currentNavmeshOffLinkEndPos;
        navSpeed = 1;
    }
    // While a substitute point is in use the real goal is held back, because sending it would
    // replace the substitute each frame.
    if (!usingSamplePosition) {
        setAgentDestination(goal);
        currentDestinationPosition = goal;
    }
    engine::NavMeshAgent& a = *agent;
    // The reachability flag comes from the last evaluated path, so a target found unreachable
    // enters this block even when the path call succeeds.
    if (!updateCurrentNavMeshPath(currentDestinationPosition) || !canReachCurrentTarget) {
        const bool complete = currentNavMeshPath.status == NavMeshPathStatus::PathComplete;
        if (complete || !getClosestPositionIfTargetCantBeReached ||
            ignoreGetClosestPositionIfTargetCantBeReached || locked2_5dModeActive) {
            usingSamplePosition = false;
        } else {
            // The last corner but one is the start of the search: for corners A, B, C, D it is C.
            // Shorter paths use the destination itself. The search looks within 4 units of a point
            // raised by one.
            const Vector3 from = pathCorners.size() >= 2 ? pathCorners[pathCorners.size() - 2]
                                                         : currentDestinationPosition;
            usingSamplePosition = true;
            engine::NavMeshHit hit;
            // A point equal to the previous one is skipped, which saves planning the same path
            // again.
            if (engine::NavMesh::samplePosition(from + Vector3::up(), hit, 4, a.areaMask) &&
                !(hit.position == samplePosition)) {
                samplePosition = hit.position;
                currentDestinationPosition = samplePosition;
                updateCurrentNavMeshPath(samplePosition);
            }
            lastPathTargetPosition = samplePosition;
        }
    }
    if (usingSamplePosition) {
        setAgentDestination(lastPathTargetPosition);
        updateCurrentNavMeshPath(lastPathTargetPosition);
        // The substitute is given up when it is nearly reached or when it lies too far from the
        // real goal; the next frame then sends the real goal again.
        if (a.remainingDistance() < 0.1f ||
            Vector3::distance(lastPathTargetPosition, goal) > maxDistanceToRecalculatePath)
            usingSamplePosition = false;
    }
    currentNavMeshPathStatus = currentNavMeshPath.status;
    switch (currentNavMeshPathStatus) {
        case NavMeshPathStatus::PathComplete:
            desiredVelocity = a.desiredVelocity();
            moveNavMesh(desiredVelocity * navSpeed, false, false);
            // Clearing the unreachable state here lets later frames skip the search for a
            // substitute.
            canReachCurrentTarget = true;
            break;
        case NavMeshPathStatus::PathPartial:
            // A partial path ends short of the target. The character stops within 2 units of its
            // last corner instead of pushing on where the path has no continuation.
            if (!pathCorners.empty() &&
                Vector3::distance(currentPosition, pathCorners.back()) < 2) {
                moveNavMesh(Vector3::zero(), false, false);
            } else {
                desiredVelocity = a.desiredVelocity();
                moveNavMesh(desiredVelocity * navSpeed, false, false);
            }
            canReachCurrentTarget = false;
            break;
        case NavMeshPathStatus::PathInvalid:
            canReachCurrentTarget = false;
            if (locked2_5dModeActive) moveNavMesh(Vector3::zero(), false, false);
            break;
    }
    checkOffMeshLink();
}

// Needs a valid agent, which update has checked before followGoal runs. The jump flag keeps the
// same link from starting a second jump while the first is under way.
void AINavMesh::checkOffMeshLink() {
    engine::NavMeshAgent& a = *agent;
    if (!checkOffMeshLinkJumpsEnabled || !a.isOnOffMeshLink() || lookingPathAfterJump) return;
    const engine::OffMeshLinkData& link = a.currentOffMeshLinkData();
    const Vector3 d = link.endPos - link.startPos;
    // Three measures of the same link: from (0,0,0) to (3,-4,0) the length is 5, the horizontal
    // part 3 and the vertical part 4. Going down counts like going up.
    const float length = d.magnitude();
    const float horizontal = Vector3(d.x, 0, d.z).magnitude();
    const float vertical = std::abs(d.y);
    // Every minimum that is switched on must be met, and one failure is enough to start no jump.
    if ((checkVerticalDistanceOnOffMeshLink && vertical < minVerticalDistanceOnOffMeshLink) ||
        (checkDistanceOnOffMeshLink && length < minDistanceOnOffMeshLink) ||
        (checkHorizontalDistanceOnOffMeshLink && horizontal < minHorizontalDistanceOnOffMeshLink))
        return;
    jump(link.startPos, link.endPos, length, adjustJumpPowerToDistance);
}

void AINavMesh::jump(Vector3, Vector3 linkEnd, float length, bool adjustPower) {
    currentNavmeshOffLinkEndPos = linkEnd;
    // From here on followGoal steers to the landing point and update waits for the landing, which
    // ends in jumpEnded.
    lookingPathAfterJump = true;
    engine::NavMeshAgent* a = agent.get();
    desiredVelocity = a ? a->desiredVelocity() : Vector3::zero();
    // The agent must not cross the link by itself, since the motor carries the body over;
    // jumpEnded completes the link instead.
    if (a) a->autoTraverseOffMeshLink = false;
    // Longer links get more power up to the maximum: a regular power of 10, a length of 5 and a
    // multiplier of 0.5 give 12.5. It has to be set before the jump input below reaches the motor.
    if (adjustPower)
        setJumpPower(
            Mathf::clamp(regularJumpPower + length * jumpMultiplierPercentage, 0.0f, maxJumpPower));
    moveNavMesh(desiredVelocity * navSpeed, false, true);
    lastTimeJumpDetected = Time::time();
}

// Starts the same jump without a link, heading for the current target. It is refused in the air or
// during another jump, and a distance of 0 leaves the motor's jump power unchanged.
void AINavMesh::activateJumpExternally(float jumpDistance) {
    if (lookingPathAfterJump || !onGround) return;
    const Vector3 end = currentTarget ? currentTarget->position() : targetCurrentPosition;
    const Vector3 start = AITransform ? AITransform->position() : Vector3::zero();
    jump(start, end, jumpDistance, jumpDistance != 0);
}

void AINavMesh::jumpEnded() {
    engine::NavMeshAgent* a = agent.get();
    if (a) {
        a->setEnabled(true);
        // Completes by hand the link whose automatic crossing was switched off in jump.
        a->completeOffMeshLink();
        a->setIsStopped(false);
    }
    lookingPathAfterJump = false;
    navMeshPaused = false;
    if (a && AITransform) {
        // The body landed where the motor took it, so the agent is brought to that spot before the
        // next path is planned.
        a->warp(AITransform->position());
        moveAgentToCharacter();
    }
}

// The steps run in a fixed order: pause, obstacle avoidance, partner guiding, dead zone, plane
// lock, walk speed. Jump input lasts one call, because ordinary movement calls pass false and
// overwrite it.
void AINavMesh::moveNavMesh(Vector3 moveInput, bool crouch, bool jump) {
    Vector3 move =
        (moveNavMeshPaused || moveNavMeshPausedDuringAction) ? Vector3::zero() : moveInput;
    // Tests the requested input, not the paused one. A request for zero skips avoidance and stops
    // at once, while a pause during movement still passes through it and fades out by blending.
    if (useDynamicObstacleDetection &&
        (targetIsFriendly || targetIsObject || useDynamicObstacleWhenTargetIsEnemyEnabled) &&
        !(moveInput == Vector3::zero()) && !locked2_5dModeActive)
        move = avoidObstacles(move);
    if (guidingPartnerActive && partnerLocated && !attacking &&
        (targetIsFriendly || targetIsObject))
        move = guidePartner(move);
    // Blending approaches zero without quite reaching it, so remainders below 0.01 are cut to a
    // real stop.
    if (move.magnitude() < 0.01f || pauseMovementToTarget) move = Vector3::zero();
    currentMovementDirection = move;
    // In the locked mode the character moves only within the x and y plane.
    if (locked2_5dModeActive) currentMovementDirection.z = 0;
    currentMoveInput = currentMovementDirection * walkSpeed;
    if (showMoveInputDebugPrint) engine::Debug::log(currentMoveInput.toString());
    AIMoveInput.moveInput = currentMoveInput;
    AIMoveInput.crouchInput = crouch;
    AIMoveInput.jumpInput = jump;
    AIMoveInput.AIEnableInputMovementOnStrafe = calculateMoveValueWithDirectionToTargetActive;
    updateAIControllerInputValues();
    updateAICameraInputValues();
}

Vector3 AINavMesh::avoidObstacles(Vector3 move) {
    if (!AITransform) return move;
    currentUp = AITransform->up();
    currentForward = AITransform->forward();
    // Rays start one unit above the character's position, along its own up direction.
    const Vector3 origin = AITransform->position() + currentUp;
    // Turns a direction about the up axis. With up at (0, 1, 0) it is a plain yaw, and this code
    // treats positive degrees as right and negative ones as left.
    const auto turned = [this](Vector3 direction, float degrees) {
        return engine::Quaternion::euler(currentUp * degrees) * direction;
    };
    // Trigger volumes do not count as obstacles. The distance is written only on a hit, so callers
    // must not read it after a miss.
    const auto hits = [&](Vector3 direction, float length, float* distance = nullptr) {
        engine::RaycastHit hit;
        const bool found =
            engine::Physics::raycast(origin, direction, hit, length, dynamicObstacleLayer,
                                     engine::QueryTriggerInteraction::Ignore);
        if (showGizmo)
            engine::DebugLines::drawRay(origin, direction * length,
                                        found ? Color::red() : Color::green(), 2);
        if (found && distance) *distance = hit.distance;
        return found;
    };
    if (move == Vector3::zero()) {
        newMoveDirection = move;
        if (showDynamicObstacleDebugPrint) engine::Debug::log("no obstacle detected");
    } else {
        // Detection runs only until something is found; after that the avoidance part looks around
        // by itself until the way is clear.
        if (!obstacleDetected) {
            // Detection: forward, then the diagonals and the sides.
            if (hits(currentForward, dynamicRaycastDistanceForward)) {
                obstacleDetected = true;
                if (hits(turned(currentForward, 60), dynamicRaycastDistanceForward))
                    moveToRight = false;
            } else if (hits(turned(currentForward, 60), dynamicRaycastDistanceDiagonal)) {
                moveToRight = false;
                obstacleDetected = true;
            } else if (hits(turned(currentForward, -60), dynamicRaycastDistanceDiagonal)) {
                obstacleDetected = true;
            } else if (hits(turned(currentForward, 90), dynamicRaycastDistanceSides)) {
                moveToRight = false;
                obstacleDetected = true;
            } else if (hits(turned(currentForward, -90), dynamicRaycastDistanceSides)) {
                obstacleDetected = true;
            }
            if (obstacleDetected) {
                // The direction at the moment of detection is frozen. Each avoidance step turns
                // this stored direction rather than the previous result, so the angles do not add
                // up from frame to frame.
                avoidDirection = move;
            } else {
                newMoveDirection = move;
                if (showDynamicObstacleDebugPrint) engine::Debug::log("no obstacle detected");
            }
        }
    }
    // An obstacle found by the detection above is avoided on the same step.
    if (obstacleDetected && !(move == Vector3::zero())) {
        // Avoiding: look around along the way to the path's end and turn away from what is near.
        obstacleOnForward = obstacleOnRight = obstacleOnLeft = obstacleOnRightForward =
            obstacleOnLeftForward = false;
        numberOfObstacleDirectionDetected = 0;
        obstacleDistance = 3;
        // Looks towards the end of the path, not where the body faces, because the body may
        // already be turned away from the route.
        Vector3 ahead = pathCorners.empty() ? move : pathCorners.back() - AITransform->position();
        currentForward = ahead.magnitude() < 0.00001f ? Vector3::zero() : ahead.normalized();
        float d = 0;
        if (hits(currentForward, dynamicRaycastDistanceForward, &d)) {
            obstacleOnForward = true;
            obstacleDistance = d;
            ++numberOfObstacleDirectionDetected;
        }
        const auto around = [&](float degrees, bool& flag) {
            if (!hits(turned(currentForward, degrees), dynamicRaycastDistanceAround, &d)) return;
            flag = true;
            // Keeps the nearest hit, which decides below how sharply to turn.
            obstacleDistance = std::min(obstacleDistance, d);
            ++numberOfObstacleDirectionDetected;
        };
        around(45, obstacleOnRightForward);
        around(-45, obstacleOnLeftForward);
        around(90, obstacleOnRight);
        around(-90, obstacleOnLeft);
        bool keep = false;
        // An obstacle on the left means turning right. Otherwise something ahead or to the left
        // front also means right, and something only on the right side or right front means left.
        if (obstacleOnLeft) {
            moveToRight = true;
        } else {
            moveToRight = obstacleOnForward || obstacleOnLeftForward;
            if (!obstacleOnForward && !obstacleOnRightForward && !obstacleOnLeftForward &&
                !obstacleOnRight) {
                // Nothing is near any more, so avoidance ends and the last direction is kept for
                // this step; the next call starts with detection again.
                obstacleDetected = false;
                keep = true;
            }
        }
        if (!keep) {
            // The nearer the obstacle, the later the assignment that wins: 3.5 units keep 30
            // degrees, 1.5 use the medium rotation and 0.5 the maximum one.
            float angle = 30;
            if (obstacleDistance < 3) angle = minObstacleRotation;
            if (obstacleDistance < 2) angle = mediumObstacleRotation;
            if (obstacleDistance < 1) angle = maximumObstacleRotation;
            if (!moveToRight) angle = -angle;
            newMoveDirection = turned(avoidDirection, angle);
            if (showDynamicObstacleDebugPrint) {
                engine::Debug::log(std::string("obstacle detected, moving to the right is ") +
                                   (moveToRight ? "True" : "False"));
                engine::Debug::log("avoid angle is " + std::to_string(angle));
            }
        }
    }
    // Blend towards the new direction at the avoidance rate.
    if (currentDistanceToTarget > currentMinDistance + 3 && newMoveDirection.magnitude() > 1)
        newMoveDirection = newMoveDirection.normalized();
    // Moves only part of the way on each call, which smooths sudden turns: with a fixed step of
    // 0.02 and a rate of 5 that is a tenth of the remaining difference. The clamp stops high rates
    // from overshooting.
    currentMoveDirection =
        Vector3::lerp(currentMoveDirection, newMoveDirection,
                      Mathf::clamp(Time::fixedDeltaTime() * dynamicAvoidSpeed, 0.0f, 1.0f));
    return currentMoveDirection;
}

void AINavMesh::updateAIControllerInputValues() {
    if (playerController* motor = playerControllerManager.get()) motor->Move(AIMoveInput);
}

void AINavMesh::updateAICameraInputValues() {
    if (playerCamera* camera = playerCameraManager.get(); camera && rayCastPosition)
        camera->navMeshCurrentLookPos = rayCastPosition->forward();
}

// ---- paths ----

void AINavMesh::setAgentDestination(Vector3 p) {
    const float now = Time::time();
    // Limits how often the agent gets a destination: the point must have moved far enough, the
    // interval must have passed, or the caller must force it.
    const bool due = Vector3::distance(lastTargetPosition, p) > maxDistanceToRecalculatePath ||
                     now > lastTimeUpdateNavMeshPosition + updateNavMeshPositionRate ||
                     forceToSetAgentDestinationActive;
    // In the locked mode an unreachable target has its own interval, which also holds back a
    // forced request.
    const bool allowed = !locked2_5dModeActive || canReachCurrentTarget ||
                         now >= lastTimeUpdateNavMeshPosition + updateNavMeshPositionRate2_5d;
    engine::NavMeshAgent* a = agent.get();
    if (due && allowed && a) {
        // The first accepted destination places the agent at the body once, so that planning
        // starts from there.
        if (!warpPositionAssigned && AITransform) {
            a->warp(AITransform->position());
            warpPositionAssigned = true;
        }
        lastTargetPosition = p;
        a->setDestination(p);
        lastTimeUpdateNavMeshPosition = now;
        if (showSetAgentDestinationDebugPrint)
            engine::Debug::log("setAgentDestination " + a->desiredVelocity().toString());
    }
    // Runs even when the destination was held back, since the body moves on every frame.
    moveAgentToCharacter();
}

bool AINavMesh::updateCurrentNavMeshPath(Vector3 p) {
    const float now = Time::time();
    // A recent path to nearly the same point is reused, and true is returned without planning.
    // True therefore does not mean the point can be reached; callers must look at the path status
    // for that.
    if (Vector3::distance(p, lastPathTargetPosition) <= maxDistanceToRecalculatePath &&
        !pathCorners.empty() && now - lastTimeCalculatePath <= calculatePathRate)
        return true;
    lastPathTargetPosition = p;
    setAgentDestination(p);
    currentNavMeshPath.clearCorners();
    // Emptied before planning, so a failed attempt leaves no old corners behind, and the empty
    // list makes the next call plan again.
    pathCorners.clear();
    bool found = false;
    if (engine::NavMeshAgent* a = agent.get()) {
        found = a->calculatePath(p, currentNavMeshPath);
        pathCorners = currentNavMeshPath.corners;
    }
    lastTimeCalculatePath = now;
    return found;
}

void AINavMesh::recalculateSetAgentDestination() {
    if (!currentTarget) return;
    currentTargetPosition = currentTarget->position() + currentTarget->up() * positionOffset;
    // Raised for this one call only, so that the new destination is not delayed by the usual
    // interval.
    forceToSetAgentDestinationActive = true;
    setAgentDestination(currentTargetPosition);
    forceToSetAgentDestinationActive = false;
    currentDestinationPosition = currentTargetPosition;
    updateCurrentNavMeshPath(currentTargetPosition);
}

float AINavMesh::getRemainingPathDistanceToTarget() const {
    // Returns -100 as a marker for no usable path, which no real length can equal. Callers must
    // test for it before comparing distances.
    if (!followingTarget || calculateMoveValueWithDirectionToTargetActive ||
        pathCorners.size() <= 1 || !AITransform)
        return -100;
    // Measures from the body to the second corner, because the first one is where the path began.
    // A body at (0,0,0) with corners (0,0,0), (3,0,0), (3,0,4) gives 3 + 4 = 7.
    float total = Vector3::distance(AITransform->position(), pathCorners[1]);
    for (size_t i = 1; i + 1 < pathCorners.size(); ++i)
        total += Vector3::distance(pathCorners[i], pathCorners[i + 1]);
    return total;
}

Vector3 AINavMesh::getMovementDirection() {
    if (!AITransform || pathCorners.empty()) return Vector3::zero();
    const Vector3 at = AITransform->position();
    // A reached corner is removed from the shared list, so this query changes the path that other
    // methods read. At most one corner goes per call.
    if (Vector3::distance(at, pathCorners.front()) < 0.1f) pathCorners.erase(pathCorners.begin());
    if (pathCorners.empty()) return Vector3::zero();
    const Vector3 d = pathCorners.front() - at;
    return d.magnitude() < 0.00001f ? Vector3::zero() : d.normalized();
}

// ---- pause, death, placement ----

void AINavMesh::pauseAI(bool state) {
    // A dead character stays paused: setAIStateToAlive has to clear the flag before a resume can
    // work.
    if (!state && AIDead) {
        if (showDebugPrint) engine::Debug::log("WARNING: trying to resume a dead AI");
        return;
    }
    // A resume request is ignored during a turn-based action and is not remembered for later.
    if (!state && turnBasedCombatActionActive) return;
    engine::NavMeshAgent* a = agent.get();
    if (state) {
        navMeshPaused = true;
        if (agentEnabled()) {
            // The agent is moved to the body and stopped while still enabled; disabling it comes
            // last.
            if (AITransform) a->warp(AITransform->position());
            a->setIsStopped(true);
            a->setEnabled(false);
        }
        // Must come before the movement call, which hands the cleared look flag and the zero
        // movement to the motor together.
        lookAtTaget(false);
        moveNavMesh(Vector3::zero(), false, false);
    } else {
        navMeshPaused = false;
        if (a && !a->enabled()) {
            a->setEnabled(true);
            // An earlier wait that is still running is stopped first, so quick pauses and resumes
            // do not leave two tasks pending.
            stopTask(waitToResumeCoroutine);
            waitToResumeCoroutine = startTask(resumeAgentAfter(*this));
        }
    }
    (state ? eventToPauseAI : eventToResumeAI).invoke();
    rangeToTargetReached = false;
    if (!state) setPathDisplayVisible(true);
    // During a turn-based action a paused character still faces its target, so the look flag
    // cleared above is set again and sent.
    if (state && turnBasedCombatActionActive) {
        lookAtTaget(true);
        moveNavMesh(Vector3::zero(), false, false);
    }
}

// Sets the flag that blocks a resume and notifies listeners, but does not itself stop the
// movement; that is the job of pauseAI.
void AINavMesh::setAIStateToDead() {
    AIDead = true;
    eventOnDeath.invoke();
    reverseMoveInputDirectionActive = false;
}

// Does not resume movement by itself: if the character was paused, pauseAI(false) still has to
// follow.
void AINavMesh::setAIStateToAlive() {
    AIDead = false;
    eventOnAlive.invoke();
    if (engine::NavMeshAgent* a = agent.get(); a && AITransform) a->warp(AITransform->position());
}

// Body and agent are moved together; moving the body alone would leave the agent planning from the
// old place.
void AINavMesh::placeAIOnNewPosition(Vector3 newPosition) {
    if (AITransform) AITransform->setPosition(newPosition);
    if (engine::NavMeshAgent* a = agent.get()) {
        a->warp(newPosition);
        a->transform().setPosition(newPosition);
    }
}

void AINavMesh::setAINewRotation(Vector3 newRotation) {
    if (AITransform) AITransform->setEulerAngles(newRotation);
}

// Only lifts the agent's stop. The path itself is renewed by the regular update.
void AINavMesh::recalculatePath() {
    if (agentEnabled()) agent->setIsStopped(false);
}

void AINavMesh::setTurnBasedCombatActionActiveState(bool state) {
    turnBasedCombatActionActive = state;
    if (state) {
        lookAtTaget(true);
        // Stops the character on the spot and delivers the look flag set just before.
        moveNavMesh(Vector3::zero(), false, false);
    }
}

void AINavMesh::setJumpPower(float newValue) {
    if (playerController* motor = playerControllerManager.get()) motor->setJumpPower(newValue);
}

void AINavMesh::setOriginalJumpPower() {
    if (playerController* motor = playerControllerManager.get()) motor->setOriginalJumpPower();
}

// ---- partner ----

void AINavMesh::partnerFound(Transform* currentPartner) {
    partner = currentPartner;
    setTarget(currentPartner);
    setPartnerFoundInfo(currentPartner);
}

void AINavMesh::setPartnerFoundInfo(Transform* currentPartner) {
    partner = currentPartner;
    // Patrolling has to end here, because chooseGoal handles it before the distance to the partner
    // is considered.
    patrolling = false;
    eventOnPartnerFound.invoke();
    if (addAIAsPlayerPartner && currentPartner) {
        // The partner is told through a named remote event, so it needs a remote event component;
        // without one the message is skipped.
        partnerRemoteEventSystem = currentPartner->sceneObject().getComponent<remoteEventSystem>();
        if (remoteEventSystem* remote = partnerRemoteEventSystem.get())
            remote->callRemoteEventWithGameObject(addAIToFriendListManagerEventName,
                                                  AIGameObject.get());
    }
    // Calling this with null stores no partner and also leaves the located flag false.
    partnerLocated = partner.get() != nullptr;
}

void AINavMesh::removeFromPartnerList() {
    if (!addAIAsPlayerPartner) return;
    // In this state only the message to the partner is withheld; removePartner still clears the
    // partner on this side.
    if (removePartnerPausedState) {
        if (showDebugPrint)
            engine::Debug::log(
                "trying to remove partner on dead AI during turn combat system active, "
                "cancelling");
        return;
    }
    if (partner)
        if (remoteEventSystem* remote = partnerRemoteEventSystem.get())
            remote->callRemoteEventWithTransform(removeAIToFriendListManagerEventName,
                                                 AITransform.get());
}

void AINavMesh::removePartner() {
    if (!partner) return;
    // Has to run while the partner is still stored, since the message is sent only if it is set.
    // The target check below needs it too.
    removeFromPartnerList();
    if (currentTarget.get() == partner.get()) removeTarget();
    partner = nullptr;
    followingPartner = false;
    partnerLocated = false;
}

void AINavMesh::checkLeaveSpaceToPartner() {
    Transform* p = partner.get();
    if (!p) return;
    // A side step begins only once; while it is active the chosen point is kept instead of being
    // drawn again each frame.
    if (currentDistanceToTarget < minDistanceWithPartner && !leavingSpaceToPartner) {
        // The side is random, the point lies 3 units sideways and 1.5 ahead: for a partner at the
        // origin facing +z with +x on its right, that is (3, 0, 1.5) or (-3, 0, 1.5).
        const float side = engine::Random::coin() ? 3.0f : -3.0f;
        const Vector3 base = p->position() + p->forward() * 1.5f;
        Vector3 candidate = base + p->right() * side;
        // Planning a path serves as the reachability test: only a complete path makes the point
        // acceptable.
        updateCurrentNavMeshPath(candidate);
        if (!temporalTargetPositionTransform)
            temporalTargetPositionTransform =
                &SceneObject::create("Temporal Target Position Transform").transform();
        bool found = currentNavMeshPath.status == NavMeshPathStatus::PathComplete;
        if (!found) {
            // The other side of the partner.
            candidate = base - p->right() * side;
            updateCurrentNavMeshPath(candidate);
            found = currentNavMeshPath.status == NavMeshPathStatus::PathComplete;
        }
        if (found) {
            // The point is stored in a transform of its own, so it stays fixed while the partner
            // walks on.
            temporalTargetPositionTransform->setPosition(candidate);
            leavingSpaceToPartner = true;
        }
    }
    if (!leavingSpaceToPartner || !temporalTargetPositionTransform) return;
    // Replaces the target snapshot of this frame only, and currentTarget remains the partner. The
    // distance still refers to him, so chooseGoal needs the flag to move within the stopping
    // distance.
    targetCurrentPosition = temporalTargetPositionTransform->position();
    targetTransformUp = temporalTargetPositionTransform->up();
    // Ends when the partner has gone far enough away or the character is within 0.3 of the side
    // point.
    if (currentDistanceToTarget > maxDistanceToReturnWithPartner ||
        Vector3::distance(currentPosition, targetCurrentPosition) < 0.3f)
        leavingSpaceToPartner = false;
}

Vector3 AINavMesh::guidePartner(Vector3 move) {
    Transform* p = partner.get();
    if (!p || !AITransform) return move;
    currentDistanceToPartnerToGuide = Vector3::distance(p->position(), AITransform->position());
    if (currentTarget.get() == p) {
        // Gone back to fetch the partner: lead on once he is near again.
        if (currentDistanceToPartnerToGuide < maxDistanceToPartnerWhenGuidingHim + 0.5f) {
            returningToTargetToGuideActive = false;
            setTarget(currentPositionTransformToGuide.get());
        }
        return move;
    }
    // While the guide is waiting the range check is not repeated, so being just inside the limit
    // again is not enough to lead on.
    if (!checkForPartnerToGuidDistance) {
        partnerToGuideOnRange =
            currentDistanceToPartnerToGuide < maxDistanceToPartnerWhenGuidingHim;
        lastMoveDirection = move.normalized();
    }
    if (partnerToGuideOnRange) return move;
    // Out of range: the guide slows to a stop and waits for him.
    checkForPartnerToGuidDistance = true;
    lastMoveDirection = Vector3::lerp(
        lastMoveDirection, Vector3::zero(),
        Mathf::clamp(Time::deltaTime() * targetToGuideOutOfRangeLerpSpeed, 0.0f, 1.0f));
    move = lastMoveDirection;
    // The waiting ends nearer than it began: with a limit of 5 and an offset of 1 the guide slows
    // down at 5 and leads on only below 4. This avoids stopping and starting at the limit.
    if (currentDistanceToPartnerToGuide <
        maxDistanceToPartnerWhenGuidingHim - distanceOffsetToSetGuideBackToRange)
        checkForPartnerToGuidDistance = false;
    if (returnToTargetToGuideWhenOutOfRange &&
        currentDistanceToPartnerToGuide > maxDistanceToReturnToTargetToGuide) {
        // The flag must accompany the new target, because update would otherwise switch back to
        // the guided place on the next frame.
        returningToTargetToGuideActive = true;
        setTarget(p);
        lastMoveDirection = Vector3::zero();
    }
    return move;
}

void AINavMesh::setGuidingPartnerActiveState(bool state) {
    guidingPartnerActive = state;
    // The place to lead to is whatever is targeted at this moment, so set the target before
    // guiding is switched on. Without a target the earlier place is kept.
    if (state && currentTarget) currentPositionTransformToGuide = currentTarget.get();
    checkForPartnerToGuidDistance = false;
}

void AINavMesh::setResetVerticalCameraRotationActiveState(bool state) {
    if (playerCamera* camera = playerCameraManager.get())
        camera->setResetVerticalCameraRotationActiveState(state);
}

// ---- distance and speed overrides ----

void AINavMesh::setDistanceToEnemy(float newDistance) {
    // The saved original changes too, so switching extra distance off later returns to this new
    // value.
    minDistanceToEnemy = originalMinDistanceToEnemy = newDistance;
}

void AINavMesh::setExtraMinDistanceState(bool state, float extraDistance) {
    // Computed from the saved originals, so repeated calls do not pile up: 3 with an extra 2 is 5
    // each time, and switching off gives 3 again.
    minDistanceToFriend = originalMinDistanceToFriend + (state ? extraDistance : 0);
    minDistanceToEnemy = originalMinDistanceToEnemy + (state ? extraDistance : 0);
}

// Replaces the object, friend and enemy distances alike; the one-frame reduction in chooseGoal
// still applies to it.
void AINavMesh::enableCustomMinDistance(float value) {
    useCustomMinDistance = true;
    customMinDistance = value;
}

void AINavMesh::enableCustomNavMeshSpeed(float value) {
    useCustomNavMeshSpeed = true;
    customNavMeshSpeed = value;
}

// Only the switches are cleared; the stored values have no effect until one of the enable methods
// is called again.
void AINavMesh::resetCustomSpeedAndDistanceValues() {
    useCustomMinDistance = false;
    useCustomNavMeshSpeed = false;
}

void AINavMesh::setPauseMoveNavMeshState(bool state) {
    // Stops the movement but not the planning: the agent stays enabled and its path is kept up to
    // date, unlike with pauseAI.
    moveNavMeshPaused = state;
    if (showDebugPrint)
        engine::Debug::log(std::string("setPauseMoveNavMeshState ") + (state ? "True" : "False"));
}
