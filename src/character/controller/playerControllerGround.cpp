// The ground test of playerController (main ray, fallbacks, steepness, slopes and stairs, the
// pull onto the ground), the landing and take-off blocks with fall damage, and the friction
// materials.
#include <algorithm>
#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/terrainCollider.h"
#include "src/character/controller/playerController.h"
#include "src/character/controller/playerMotorMath.h"
#include "src/character/controller/stairAdherenceSystem.h"
#include "src/character/gravity/gravityObjectManager.h"
#include "src/character/states/customCharacterControllerBase.h"
#include "src/combat/health/healthManagement.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

using namespace playerMotorMath;

namespace {

bool castDown(Vector3 origin, Vector3 up, float length, engine::RaycastHit& hit, int mask) {
    // The ray runs against the given up vector instead of world down, so the test still works for
    // a character standing on a wall or ceiling.
    return engine::Physics::raycast(origin, -up, hit, length, mask);
}

}  // namespace

bool playerController::checkIfPlayerOnGroundWithRaycast() {
    Transform* t = playerTransform.get();
    if (!t) return false;
    // Starting one unit above the feet with a length of 1.3, the ray finds ground down to 0.3
    // below them. It reads no ground flag and changes no state.
    return engine::Physics::raycast(t->position() + t->up(), -t->up(), 1.3f, layer);
}

void playerController::setHighFrictionMaterial() {
    // The flag remembers which material is on, so the two setters can be called on every step and
    // touch the capsule only on a switch.
    if (highFrictionMaterialActive) return;
    if (engine::CapsuleCollider* c = capsule.get()) c->setMaterial(highFrictionMaterial.get());
    highFrictionMaterialActive = true;
}

void playerController::setZeroFrictionMaterial() {
    if (!highFrictionMaterialActive) return;
    if (engine::CapsuleCollider* c = capsule.get()) c->setMaterial(zeroFrictionMaterial.get());
    highFrictionMaterialActive = false;
}

void playerController::setLastTimeFalling() {
    lastTimeFalling = engine::Time::time();
}

void playerController::setLastTimeMoved() {
    lastTimeMoved = engine::Time::time();
}

void playerController::setCheckOnGrundStatePausedFFOrZGState(bool state) {
    // False always clears the pause. True is taken only while zero gravity or free floating is on
    // together with its own pause setting; otherwise the call leaves the value as it was.
    if (!state || (zeroGravityModeOn && pauseCheckOnGroundStateZG) ||
        (freeFloatingModeOn && pauseCheckOnGroundStateFF))
        checkOnGroundStatePausedFFOrZG = state;
}

// The working values of one ground test, handed from step to step.
struct playerController::groundProbe {
    Vector3 up;
    // The body's position + up: the vertical rays start inside the character's own capsule.
    Vector3 rayOrigin;
    // Where the ground ray met the ground, its angle to the gravity normal and its distance.
    Vector3 mainHitPoint;
    // Kept apart from `hitAngle`, which probeStairInclination overwrites with the angle of the
    // surface ahead.
    float mainHitAngle = 0;
    float distanceToGround = 0;
    // The pulls of the animator's movement, or of physics-only movement.
    bool animatorDriven = false;
    // The move direction the adherence probes look along, and the same over the walk speed.
    Vector3 adherenceInput;
    // Dividing by the walk speed takes the speed out of the offset: an input of 3 at walk speed 6
    // gives a probe 0.5 units ahead.
    Vector3 stairsMoveInput;
    float probeDistance = 0;
    bool firstProbeHit = false;
    // Set when the angles fall outside the slope limits. It also keeps climbStairStep from
    // treating that surface as a stair.
    bool slopeRejected = false;
    bool slopeFound = false;
    bool movingOnSlopeUp = false;
    bool movingOnSlopeDown = false;
    bool stairsFound = false;
};

// Runs one ground test in a fixed order: skip checks, the rise check, the ground search, the
// steepness limit and last the pull onto the ground. Later steps read `hitAngle`, `groundPoint`
// and the probe as the earlier ones left them, so the order matters.
void playerController::checkOnGround() {
    Rigidbody* body = mainRigidbody.get();
    if (!body) return;
    if (groundTestSkippedByPauseOrMode()) return;

    currentPlayerPosition = transform().position();
    groundProbe probe;
    probe.up = transform().up();
    // Just after a jump the rays still reach the floor. Without this exit, takeGroundHit would
    // clear `jump` and end the jump at once. The ground flag keeps its earlier value here.
    if (risingTooFastForGround(*body, probe.up)) {
        if (!playerOnGround) lastTimeAir = engine::Time::time();
        return;
    }

    // The ground flag is found afresh: a ground hit sets it again, unless a pause holds the
    // character in the air (takeGroundHit).
    const bool wasOnGround = playerOnGround;
    playerOnGround = false;

    // Comes after the skip and rise checks, so the extra push is not added while the body is still
    // rising fast.
    pushDownWhileJumping(*body);

    groundPoint = Vector3::zero();
    hitAngle = 0;
    // The start is lifted by one unit, so the ray distances below include that unit: a hit at 1.0
    // is level with the feet.
    probe.rayOrigin = currentPlayerPosition + probe.up;
    probe.mainHitPoint = currentPlayerPosition;
    engine::RaycastHit groundHit;
    if (findGroundHit(*body, wasOnGround, probe, groundHit))
        takeGroundHit(groundHit, wasOnGround, probe);
    else
        forgetSurfaceBelow();

    adhereToGround = false;
    // The limit is tested before any adherence, so the character is not pulled onto ground it may
    // not stand on. Dropping the stair step as well stops a half-finished climb from resuming on
    // the next test.
    if (walkSurfaceTooSteep(probe)) {
        playerOnGround = false;
        stairStepDetected = false;
    } else if (playerOnGround) {
        adhereToGroundAhead(*body, probe);
    }

    // Automatic crouch under low obstacles.
    if (playerOnGround && useAutoCrouch) updateAutoCrouchCheck();

    // Airborne time.
    if (!playerOnGround) lastTimeAir = engine::Time::time();
}

void playerController::forgetSurfaceBelow() {
    if (currentSurfaceBelowPlayerLocated || currentSurfaceBelowPlayer) {
        // The previous surface is cleared too, so landing on the same object again repeats the
        // terrain lookup in takeGroundHit.
        currentSurfaceBelowPlayer = nullptr;
        previousSurfaceBelowPlayer = nullptr;
        currentSurfaceBelowPlayerLocated = false;
        terrainDetected = false;
    }
}

bool playerController::groundTestSkippedByPauseOrMode() {
    // A paused test forgets the surface below and leaves the ground flag as it was.
    if (checkOnGroungPaused) {
        forgetSurfaceBelow();
        return true;
    }
    // Unlike the modes below, this pause leaves both the ground flag and the surface below
    // untouched.
    if (pauseAllPlayerDownForces) return true;
    // Modes that hold the character off the ground.
    if (gravityPowerActive || usingJetpack || flyModeActive || swimModeActive ||
        externalControlBehaviorForAirTypeActive) {
        playerOnGround = false;
        return true;
    }
    return false;
}

bool playerController::risingTooFastForGround(const Rigidbody& body, Vector3 up) const {
    // The limit is half the jump power or, when that is zero, half the gravity strength: a
    // `gravityForce` of -10 gives 5.
    const float downSpeedValue =
        halfJumpPower != 0 ? halfJumpPower : std::fabs(gravityForce) * 0.5f;
    // Only the speed along the character's up counts, so fast running on level ground does not
    // trip the limit.
    return along(body.velocity(), up) >= downSpeedValue;
}

void playerController::pushDownWhileJumping(Rigidbody& body) {
    if ((jump || slowingFall) && !gravityForcePaused && !zeroGravityModeOn && !freeFloatingModeOn &&
        !wallRunningActive && !pauseAllPlayerDownForces && !externalControlBehaviorForAirTypeActive)
        body.addForce(currentNormal * gravityForce * body.mass() * jumpMassMultiplier);
}

// The tests go from strict to lenient and stop at the first success, leaving the accepted hit in
// `groundHit`. A failed fallback may leave a hit there too, so the result counts only when the
// method returns true.
bool playerController::findGroundHit(const Rigidbody& body, bool wasOnGround,
                                     const groundProbe& probe, engine::RaycastHit& groundHit) {
    const Vector3 up = probe.up;
    // The main ray.
    if (castDown(probe.rayOrigin, up, rayDistance, groundHit, layer)) return true;
    // Without this setting the main ray alone decides, and the wider tolerances below do not
    // apply.
    if (!useSphereRaycastForGroundDetection) return false;

    // Fallbacks: a longer ray that hits just past the main one.
    if (castDown(probe.rayOrigin, up, rayDistance + 1.5f, groundHit, layer) &&
        groundHit.distance < rayDistance + 0.2f)
        return true;
    // A sphere hit counts only when a probe along the velocity confirms ground.
    engine::RaycastHit sphereHit;
    // The sphere's own hit is not used further; it only opens the way to the short rays, whose hit
    // is the one returned.
    if (engine::Physics::sphereCast(currentPlayerPosition - up * sphereCastOffset, sphereCastRadius,
                                    -up, sphereHit, maxDistanceSphereCast, layer)) {
        // A body at rest gives a zero direction, so all five probes then test the same spot under
        // the character.
        const Vector3 d = normalizedOrZero(body.velocity());
        Vector3 origin = currentPlayerPosition + d * 0.05f + up * 0.1f;
        // The probes stand 0.05, 0.08, 0.11, 0.14 and 0.17 units ahead along the velocity. Each
        // starts 0.1 above the feet and is 0.17 long, so it reaches 0.07 below them.
        for (int i = 0; i < 5; ++i) {
            if (castDown(origin, up, 0.17f, groundHit, layer)) return true;
            origin = origin + d * 0.03f;
        }
    }
    // Right after standing, a longer gap is still ground.
    return wasOnGround && castDown(probe.rayOrigin, up, rayDistance + 1.5f, groundHit, layer) &&
           groundHit.distance < rayDistance + maxExtraRaycastDistanceToGroundDetection;
}

void playerController::takeGroundHit(const engine::RaycastHit& groundHit, bool wasOnGround,
                                     groundProbe& probe) {
    // The angle is taken to the gravity normal, so 0 means level ground whatever way gravity
    // points. walkSurfaceTooSteep reads this value before any probe ahead can replace it.
    hitAngle = Vector3::angle(currentNormal, groundHit.normal);
    // In zero gravity or free floating, a surface too steep to the gravity normal is not landed
    // on from the air.
    bool canSetGroundState = true;
    if ((zeroGravityModeOn || freeFloatingModeOn) && !checkOnGroundStatePausedFFOrZG &&
        !wasOnGround && useMaxAngleToCheckOnGroundStateZGFF &&
        hitAngle >= maxAngleToChekOnGroundStateZGFF &&
        !(zeroGravityModeOn && ignoreSetCheckOnGrundStatePausedFFOrZGStateActive))
        canSetGroundState = false;
    const bool groundPaused = checkOnGroundStatePaused || checkOnGroundStatePausedFFOrZG;
    // A pause or a refused surface holds back only the ground flag. The lines below still end the
    // jump and slow fall, reset the dash count and record the surface.
    if (canSetGroundState && !groundPaused) playerOnGround = true;
    jump = false;
    slowingFall = false;
    slowFallExternallyActive = false;
    groundPoint = groundHit.point;
    currentSurfaceBelowPlayer = groundHit.transform;
    currentSurfaceBelowPlayerLocated = true;
    currentNumberOfDash = 0;
    probe.distanceToGround = groundHit.distance;
    // With both cast options off, the unit by which the ray start was lifted is taken off: a hit
    // at 1.02 becomes a gap of 0.02.
    if (!useSphereRaycastForGroundDetection && !useCaspsuleCastForGroundDetection)
        probe.distanceToGround -= 1;
    probe.mainHitPoint = groundPoint;
    probe.mainHitAngle = hitAngle;
    if (checkIfSurfaceBelowIsTerrainEnabled &&
        currentSurfaceBelowPlayer.get() != previousSurfaceBelowPlayer.get()) {
        // The component lookup runs only when the surface changes, and `terrainDetected` holds its
        // result in between.
        previousSurfaceBelowPlayer = currentSurfaceBelowPlayer;
        Transform* surface = currentSurfaceBelowPlayer.get();
        terrainDetected = surface && surface->sceneObject().getComponent<engine::TerrainCollider>();
    }
}

bool playerController::walkSurfaceTooSteep(const groundProbe& probe) const {
    // A stair step being climbed does not exempt ground that is itself too steep: the stair
    // probe can catch the foot of a steep ramp, and the limit must hold at every angle above it.
    return useMaxWalkSurfaceAngle && playerOnGround && hitAngle > maxWalkSurfaceAngle &&
           !(useMaxDistanceToCheckSurfaceAngle &&
             probe.distanceToGround <= maxDistanceToCheckSurfaceAngle);
}

// Chooses a target point and a pull speed, then moves the body toward it. A later step overrides
// an earlier one: a stair step replaces a slope's target, and the input correction has the last
// word.
void playerController::adhereToGroundAhead(Rigidbody& body, groundProbe& probe) {
    // Physics-only movement in third person takes the same adherence values as a body without an
    // animator.
    probe.animatorDriven = usingAnimator && !useFirstPersonPhysicsInThirdPersonActive;
    probe.adherenceInput = (!usedByAI && lockedCameraActive && useRelativeMovementToLockedCamera)
                               ? lockedCameraMoveInput
                               : currentMoveInput;
    // A slow walker gets the longer ray: with a `rayDistance` of 1.2 it probes 1.2 at walk speeds
    // up to 0.5 and 1.0 above that.
    probe.probeDistance = walkSpeed <= 0.5f ? rayDistance : rayDistance - 0.2f;

    probeSlopeAhead(probe);
    probeStairInclination(probe);
    climbStairStep(probe);

    // Flat ground.
    if (!probe.slopeFound && !probe.stairsFound) {
        // Neither probe claimed the ground, so the target stays the point under the character and
        // only the pull speed is set.
        adhereToGround = true;
        currentGroundAdherence = regularGroundAdherence;
    }

    correctAdherenceForInput(probe);

    // The pull toward the ground point.
    if (adhereToGround) {
        const Vector3 p = body.position();
        // The adherence is a speed: 10 over a step of 0.02 seconds moves the body at most 0.2
        // units. `moveTowards` stops at the target, so a strong pull cannot push the body through
        // the ground.
        body.setPosition(Vector3::moveTowards(p, groundPoint,
                                              currentFixedUpdateDeltaTime * currentGroundAdherence));
    }
}

void playerController::probeSlopeAhead(groundProbe& probe) {
    const Vector3 up = probe.up;
    engine::RaycastHit aheadHit;
    probe.firstProbeHit =
        castDown(probe.rayOrigin + probe.adherenceInput * maxRayDistanceRange, up,
                 probe.probeDistance, aheadHit, layer);
    // A probe that misses counts as level, so a ledge ahead of flat ground leaves through the next
    // line.
    const float probeAngle =
        probe.firstProbeHit ? Vector3::angle(currentNormal, aheadHit.normal) : 0.0f;
    if (probeAngle == 0 && hitAngle == 0) return;

    // The slope is looked for where the character goes (or faces).
    Vector3 direction = playerTransformForward;
    if (firstPersonActive || (playerIsAiming && lookInCameraDirectionOnFreeFireActive) ||
        lookInCameraDirectionActive)
        direction = probe.adherenceInput;
    else if (useTankControls)
        direction = rawAxisValues.y == 0 ? Vector3::zero() : probe.adherenceInput;
    // Both the ground below and the ground ahead must lie within the slope limits. With limits of
    // 5 and 40 degrees, standing at 20 with 50 ahead is rejected.
    if (useMaxSlopeInclination &&
        (hitAngle < minSlopeInclination || probeAngle > maxSlopeInclination ||
         probeAngle < minSlopeInclination || hitAngle > maxSlopeInclination)) {
        probe.slopeRejected = true;
        return;
    }
    engine::RaycastHit slopeHit;
    // This second ray may look in another direction than the first. If it finds nothing, no slope
    // is recorded and the stair or flat-ground steps decide.
    if (!castDown(probe.rayOrigin + direction * maxSlopeRayDistance, up, rayDistance + 0.5f,
                  slopeHit, layer))
        return;
    // Heights are compared in the character's local space, so up and down stay right when the
    // character is tilted.
    const float hitHeight = transform().inverseTransformPoint(slopeHit.point).y;
    const float mainHeight = transform().inverseTransformPoint(probe.mainHitPoint).y;
    adhereToGround = true;
    // The target moves from under the feet to the point ahead, so the pull follows the slope
    // instead of dragging the body back.
    groundPoint = slopeHit.point;
    // Equal heights count as uphill, so a level stretch between sloped surfaces takes the upward
    // adherence.
    if (hitHeight >= mainHeight) {
        probe.movingOnSlopeUp = true;
        currentGroundAdherence =
            probe.animatorDriven ? slopesGroundAdherenceUp : noAnimatorSlopesGroundAdherenceUp;
    } else {
        probe.movingOnSlopeDown = true;
        currentGroundAdherence =
            probe.animatorDriven ? slopesGroundAdherenceDown : noAnimatorSlopesGroundAdherenceDown;
    }
    probe.slopeFound = true;
}

void playerController::probeStairInclination(groundProbe& probe) {
    // A zero walk speed leaves the probe at the body (no division by zero).
    probe.stairsMoveInput =
        walkSpeed != 0 ? probe.adherenceInput / walkSpeed : Vector3::zero();
    engine::RaycastHit stairHit;
    // On a miss `hitAngle` keeps the angle of the ground below, which climbStairStep then tests.
    if (!castDown(probe.rayOrigin + probe.stairsMoveInput, probe.up, probe.probeDistance, stairHit,
                  layer))
        return;
    hitAngle = Vector3::angle(currentNormal, stairHit.normal);
    if (checkStairsWithInclination) {
        // The mark is cleared only between steps. During a climb it stays, so one probe landing on
        // a flat tread does not break the climb off.
        if (!stairStepDetected) stairInclinationDetected = false;
        if (hitAngle != 0 && hitAngle >= minStairInclination && hitAngle <= maxStairInclination)
            stairInclinationDetected = true;
    }
}

// `stairStepDetected` lives on between tests: one test finds the rise, and the following ones keep
// pulling toward the step until its top is level with the feet.
void playerController::climbStairStep(groundProbe& probe) {
    const Vector3 up = probe.up;
    // This only matters when a slope was found too: the stair may then take over if the ground
    // below is level or within the stair inclination range.
    const bool stairAngleOk =
        probe.mainHitAngle == 0 ||
        (probe.mainHitAngle >= minStairInclination && probe.mainHitAngle <= maxStairInclination);
    // The stair probes reach at least down to the feet: shorter ones see no rise lower than the
    // gap they leave, and such a kerb is then met by the flat-ground pull alone.
    const float stairProbeDistance = std::max(probe.probeDistance, 1.0f);
    engine::RaycastHit aheadHit;
    // The second ray runs only after the first missed, and it helps where `probeDistance` is below
    // 1: a 0.9 probe ends 0.1 above the feet, the longer one reaches them.
    const bool stairProbeHit =
        probe.firstProbeHit ||
        castDown(probe.rayOrigin + probe.adherenceInput * maxRayDistanceRange, up,
                 stairProbeDistance, aheadHit, layer);
    // A stair needs a hit ahead and either a level surface there or an accepted inclination.
    // Terrain is left to the slope and flat-ground handling.
    if (probe.slopeRejected || !stairProbeHit || !(hitAngle == 0 || stairInclinationDetected) ||
        terrainDetected || (probe.slopeFound && !stairAngleOk))
        return;

    // Must run before the limits are read, since it decides whether a stair component's values or
    // the character's own apply.
    if (checkForStairAdherenceSystem) findStairAdherenceSystemAhead(probe);
    // The limits in force: a stair component's, or the character's own.
    const float stepMaxHeight =
        stairAdherenceSystemDetected ? currentStairAdherenceSystemMaxValue : stairsMaxValue;
    const float stepAdherence = stairAdherenceSystemDetected
                                    ? currentStairAdherenceSystemAdherenceValue
                                    : stairsGroundAdherence;

    // The offset is measured from the feet and includes the one-unit lift. A horizontal part up to
    // about 0.46 passes unchanged; a part of 1 makes the length 1.41 and is scaled to about 0.78
    // ahead and 0.78 up.
    const Vector3 offset = Vector3::clampMagnitude(
        probe.rayOrigin + probe.stairsMoveInput * maxStairsRayDistance - currentPlayerPosition,
        1.1f);
    engine::RaycastHit stepHit;
    if (!castDown(currentPlayerPosition + offset, up, stairProbeDistance, stepHit, layer)) {
        // With no ground where the step should be, the climb is dropped so that it cannot resume
        // on a step left behind.
        stairStepDetected = false;
        return;
    }
    const float y = transform().inverseTransformPoint(stepHit.point).y;
    // A rise lower than the stair window (a kerb) is climbed as a step too: left to the
    // flat-ground pull, the capsule is dragged down against its edge and stalls.
    if (!stairStepDetected && y > 0) {
        const float upDistance = std::fabs(y);
        // With a limit of 0.3, a rise of 0.15 starts a climb, while 0.01 counts as level and 0.4
        // as a wall. The height is tested only at the start of a climb.
        if (upDistance > 0.02f && upDistance <= stepMaxHeight) stairStepDetected = true;
    }
    if (!stairStepDetected) return;
    adhereToGround = true;
    groundPoint = stepHit.point;
    currentGroundAdherence = probe.animatorDriven ? stepAdherence : noAnimatorStairsGroundAdherence;
    // Slow walkers are pulled more gently: a walk speed of 0.5 uses 0.8 of the adherence, and from
    // 0.7 upward it is used in full.
    if (probe.animatorDriven && walkSpeed < 1) currentGroundAdherence *= clamp01(walkSpeed + 0.3f);
    probe.stairsFound = true;
    // The step's top is reached.
    if (std::fabs(y) < 0.02f) stairStepDetected = false;
}

void playerController::findStairAdherenceSystemAhead(const groundProbe& probe) {
    engine::RaycastHit surfaceHit;
    SceneObject* surface = castDown(probe.rayOrigin + probe.stairsMoveInput, probe.up,
                                    probe.probeDistance, surfaceHit, layer) &&
                                   surfaceHit.collider
                               ? &surfaceHit.collider->sceneObject()
                               : nullptr;
    // Stair components are looked up only when the surface ahead changes.
    if (surface == currentTargetDetected.get()) return;
    // Cleared before the new lookup, so the limits of a stair just left do not carry over to a
    // surface without the component.
    stairAdherenceSystemDetected = false;
    currentTargetDetected = surface;
    if (!surface) return;
    stairAdherenceSystem* stairs = surface->getComponent<stairAdherenceSystem>();
    // The surface underfoot is the fallback: stepping from a stair onto a plain floor keeps the
    // stair's limits while the stair is still below.
    if (!stairs && currentSurfaceBelowPlayer)
        stairs = currentSurfaceBelowPlayer->sceneObject().getComponent<stairAdherenceSystem>();
    if (stairs && stairs->modifyStairsValuesOnPlayer) {
        stairs->setStairsValuesOnPlayer(*this);
        stairAdherenceSystemDetected = true;
    }
}

void playerController::correctAdherenceForInput(const groundProbe& probe) {
    // With tank controls, sideways input only turns the character, so raw axes of (1, 0) count as
    // standing still there and as movement otherwise.
    const bool withInput = (rawAxisValues.x != 0 || rawAxisValues.y != 0) &&
                           (!useTankControls || rawAxisValues.y != 0);
    if (withInput) {
        // Only partial input on a slope is corrected. At full deflection of either axis the target
        // ahead is kept, so the climb or descent goes on at full pull.
        if ((probe.movingOnSlopeUp || probe.movingOnSlopeDown) && hitAngle != 0 &&
            std::fabs(horizontalInput) <= 0.99f && std::fabs(verticalInput) <= 0.99f)
            releaseCheckOnSlope(probe, true);
    } else if (hitAngle == 0) {
        adhereToGround = true;
        currentGroundAdherence = regularGroundAdherence;
        // Stopping halfway up a step makes the body its own target, so it rests there instead of
        // being drawn on to the step.
        if (stairStepDetected) groundPoint = currentPlayerPosition;
    } else {
        releaseCheckOnSlope(probe, false);
    }
}

void playerController::releaseCheckOnSlope(const groundProbe& probe, bool withInput) {
    const Vector3 up = probe.up;
    adhereToGround = true;
    engine::RaycastHit castHit;
    // The sphere starts one unit above the feet and travels 0.75 down. With a radius of 0.3 its
    // lowest point ends 0.05 below the feet, so it also catches an edge that the thin centre ray
    // misses.
    const bool castHitGround = engine::Physics::sphereCast(currentPlayerPosition + up, originalRadius,
                                                           -up, castHit, 0.75f, layer);
    // Both tests must find a gap: a capsule resting on an edge can have no ground near its centre
    // and still be supported.
    const bool floating = probe.distanceToGround >= 0.05f && !castHitGround;
    if (probe.movingOnSlopeUp) {
        // Aiming at the body's own position cancels the pull. Without it, a character stopping
        // uphill would creep on toward the point found ahead.
        groundPoint = floating ? probe.mainHitPoint : currentPlayerPosition;
    } else if (withInput) {
        // Downhill, input above a quarter on either axis keeps the target ahead; weaker input
        // close to the ground holds the body in place.
        if (std::fabs(horizontalInput) <= 0.25f && std::fabs(verticalInput) <= 0.25f &&
            (castHitGround || probe.distanceToGround < 0.05f))
            groundPoint = currentPlayerPosition;
    } else if (floating) {
        groundPoint = probe.mainHitPoint;
    } else if (std::fabs(horizontalInput) <= 0.05f && std::fabs(verticalInput) <= 0.05f) {
        // With the raw axes released, the smoothed input may still be fading out. The body is held
        // only once both values are within 0.05; until then the earlier target stays.
        groundPoint = currentPlayerPosition;
    }
}

// The work of a single landing. Per-step work on the ground belongs in onGroundUpkeep, as
// repeating this block would repeat the damage check and the landing events.
void playerController::onLanding() {
    const float now = engine::Time::time();
    if (gravityObjectManager* gravity = gravityManager.get()) gravity->onGroundOrOnAir(true);
    onGroundChecked = true;
    if (updateHeadbobState) setHeadBobState(headbobState::Jump_End);
    if (updateFootStepStateActive) setFootStepState(footStepState::Air_Landing);
    jumpsAmount = 0;
    if (playerWeaponsManager* weapons = weaponsManager.get())
        weapons->setWeaponsJumpEndPositionState(true);
    // The damage check relies on `lastTimeFalling` from the take-off, so it must run before
    // anything restarts that time.
    if (!isDead && canRagdollMove && fallDamageEnabled && !gravityPowerActive &&
        !fallDamageCheckPaused)
        checkFallDamage();
    lastTimeGround = now;
    if (wallRunningActive) setWallRunningActiveState(false);
    // A crouch begun in the air becomes a normal one. The capsule and camera were already lowered
    // when it began, so only the flags change here.
    if (crouchingOnAir && !crouching) {
        crouching = true;
        crouchingOnAir = false;
        crouchSlidingOnAirActive = false;
    } else if (disableCrouchState && !firstPersonActive) {
        crouching = false;
        disableCrouchState = false;
    }
    if (disableRootMotionTemporalyOnLandThirdPerson && !firstPersonActive)
        checkingDisableRootMotionTemporaly = true;
    jumpButtonHoldActive = false;
    if (customCharacterControllerActive)
        if (customCharacterControllerBase* custom = currentCustomCharacterControllerBase.get())
            custom->updateOnGroundValue(true);
    if (stopCrouchFromAutoJumpActive) {
        crouching = false;
        stopCrouchFromAutoJumpActive = false;
    }
    if (jumpActivatedByInput) {
        if (useEventOnLandFromJumpInput) eventOnLandFromJumpInput.invoke();
        // Cleared on every landing, so stepping off a ledge later does not count as landing from a
        // jump input.
        jumpActivatedByInput = false;
    }
    if (useEventOnLand) eventOnLand.invoke();
    if (keepLastMovementInputOnJump) {
        lastMoveInputOnJump = Vector3::zero();
        ignoreLastMoveInputOnJump = false;
    }
}

void playerController::onGroundUpkeep() {
    const float now = engine::Time::time();
    if (checkingDisableRootMotionTemporaly) {
        // With a wait of 0.1 and a duration of 0.4 seconds, root motion goes off just after 0.1
        // and comes back 0.4 later. Switching to first person restores the original setting at
        // once.
        if (firstPersonActive || (rootMotionDisabledTemporaly &&
                                  now > lastTimeRootMotionDisabledTemporaly +
                                            durationDisableRootMotionTemporalyOnLandThirdPerson)) {
            if (rootMotionDisabledTemporaly || firstPersonActive) {
                useRootMotionActive = originalUseRootMotionActive;
                rootMotionDisabledTemporaly = false;
                checkingDisableRootMotionTemporaly = false;
            }
        } else if (!rootMotionDisabledTemporaly &&
                   now > lastTimeGround + waitToDisableRootMotionTemporalyOnLandThirdPerson) {
            useRootMotionActive = false;
            lastTimeRootMotionDisabledTemporaly = now;
            rootMotionDisabledTemporaly = true;
        }
    }
    if (updateFootStepStateActive) setCurrentFootStepsState();
    if (!physicMaterialAssigmentPaused) {
        // High friction keeps a standing character from sliding down a slope; while it moves,
        // friction would only hold the capsule back.
        if (!isZero(currentMoveInput))
            setZeroFrictionMaterial();
        else
            setHighFrictionMaterial();
    }
    if (updateHeadbobState && !setHeadbodStatesPaused) setCurrentHeadBobState();
}

void playerController::onTakeOff() {
    const float now = engine::Time::time();
    if (gravityObjectManager* gravity = gravityManager.get()) gravity->onGroundOrOnAir(false);
    onGroundChecked = false;
    // Starts the clock for both the fall damage and the ragdoll check in the air.
    lastTimeFalling = now;
    currentJumpLeg = 0;
    // The ignore flag covers one take-off: it skips the automatic pause here and is cleared a few
    // lines below.
    if (!ignoreSetCheckOnGrundStatePausedFFOrZGStateActive) {
        if ((zeroGravityModeOn && pauseCheckOnGroundStateZG) ||
            (freeFloatingModeOn && pauseCheckOnGroundStateFF))
            checkOnGroundStatePausedFFOrZG = true;
    }
    if (customCharacterControllerActive)
        if (customCharacterControllerBase* custom = currentCustomCharacterControllerBase.get())
            custom->updateOnGroundValue(false);
    ignoreSetCheckOnGrundStatePausedFFOrZGStateActive = false;
    lastTimeOnAirAnimator = now;
}

void playerController::onAirUpkeep() {
    const float now = engine::Time::time();
    // Without friction the capsule does not cling to walls it touches in the air. The setter
    // returns early when the material is already on.
    setZeroFrictionMaterial();
    if (updateHeadbobState && !wallRunningActive && !externalControlBehaviorForAirTypeActive)
        setHeadBobState(headbobState::Air);
    if (!isDead && canRagdollMove && activateRagdollOnFallState) {
        Rigidbody* body = mainRigidbody.get();
        const float v = along(body->velocity(), transform().up());
        // Worked out afresh on each call, so the flag drops as soon as the fall slows or is
        // paused.
        checkFallState = false;
        currentFallSpeed = v;
        // Only downward speed qualifies: with a limit of 10, a value of -12 passes, while -8 and
        // +12 do not.
        if (v < 0 && std::fabs(v) > minSpeedToActivateRagdollOnFall) {
            checkFallState = !checkFallStatePaused;
            if (checkFallState) {
                currentLastTimeFalling = lastTimeFalling;
                // The speed alone is not enough: the character must also have been in the air
                // longer than the wait time, which leaves out short fast drops.
                if (now > currentLastTimeFalling + minWaitTimeToActivateRagdollOnFall)
                    eventToActivateRagdollOnFall.invoke(body->velocity() *
                                                        pushRagdollMultiplierOnFall);
            }
        }
    }
}

void playerController::checkFallDamage() {
    Rigidbody* body = mainRigidbody.get();
    const float now = engine::Time::time();
    // This is the whole speed, not just its vertical part, so a fast sideways landing counts as
    // well.
    const float speed = body->velocity().magnitude();
    currentFallSpeed = speed;
    checkFallState = false;
    // The amount is this landing's: a landing that does no damage must not show the last one's.
    lastFallDamageAmount = 0;
    const float limit = firstPersonActive ? minPlayerVelocityToApplyDamageFirstPerson
                                          : minPlayerVelocityToApplyDamageThirdPerson;
    // Contact may already have slowed the body by now, so the speed from the last airborne frame
    // can also pass the limit. The amount below still uses the present speed.
    const bool counts = speed > limit || std::fabs(lastFrameAirVelocity) > limit;
    // A paused check leaves the measured speed updated and the last damage at zero, but applies
    // nothing and invokes no event.
    if (checkFallStatePaused) return;
    if (!counts) return;
    checkFallState = true;
    currentLastTimeFalling = lastTimeFalling;
    if (applyFallDamageEnabled && !fallDamageCheckOnHealthPaused &&
        now > currentLastTimeFalling + maxTimeInAirBeforeGettingDamage) {
        // Damage grows with both speed and air time: a multiplier of 2, a speed of 10 and 1.5
        // seconds give 30 before the cap.
        applyFallDamage(fallingDamageMultiplier * speed * (now - currentLastTimeFalling));
    }
    // The event has its own minimum air time and does not depend on damage being applied. `isDead`
    // is read after the damage above, so a death it has already recorded counts here.
    if (callEventOnFallDamage && (!isDead || !callEventOnlyIfPlayerAlive) &&
        now > currentLastTimeFalling + minTimeOnAirToUseEvent)
        eventOnFallDamage.invoke();
}

// A fall never takes more than the character has left (health, and the shield unless the fall
// ignores it), and a zero or negative amount applies nothing.
void playerController::applyFallDamage(float amount) {
    lastFallDamageAmount = 0;
    healthManagement* receiver = healthManager.get();
    // Written as a negated comparison so that a NaN amount is turned away too, not just a negative
    // one.
    if (!receiver || !(amount >= 0)) return;
    float cap = receiver->getCurrentHealthAmount();
    if (receiver->isUseShieldActive() && !ignoreShieldOnFallDamage)
        cap += receiver->getCurrentShieldAmount();
    // With 30 health and 10 shield, an amount of 50 is cut to 40, or to 30 when the fall ignores
    // the shield.
    const float applied = std::min(amount, cap);
    if (!(applied > 0)) return;
    // Stored after the cap, so readers see what was sent to the receiver, not the raw result of
    // the fall formula.
    lastFallDamageAmount = applied;
    const Rigidbody* body = mainRigidbody.get();
    // The direction points against the motion, so a straight fall gives one pointing up. A body at
    // rest, or none at all, gives zero.
    const Vector3 from = -normalizedOrZero(body ? body->velocity() : Vector3::zero());
    SceneObject* self = &sceneObject();
    // The damage goes to the receiver whose health capped it.
    receiver->setDamageWithHealthManagement(
        applied, from, transform().position() + transform().up(), self, self, false, false,
        ignoreShieldOnFallDamage, false, false, false, -2, damageTypeIDOnFallDamage);
}
