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
    return engine::Physics::raycast(origin, -up, hit, length, mask);
}

}  // namespace

bool playerController::checkIfPlayerOnGroundWithRaycast() {
    Transform* t = playerTransform.get();
    if (!t) return false;
    return engine::Physics::raycast(t->position() + t->up(), -t->up(), 1.3f, layer);
}

void playerController::setHighFrictionMaterial() {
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
    if (!state || (zeroGravityModeOn && pauseCheckOnGroundStateZG) ||
        (freeFloatingModeOn && pauseCheckOnGroundStateFF))
        checkOnGroundStatePausedFFOrZG = state;
}

void playerController::checkOnGround() {
    Rigidbody* body = mainRigidbody.get();
    if (!body) return;
    const float now = engine::Time::time();
    const float dt = currentFixedUpdateDeltaTime;
    auto forgetSurface = [this] {
        if (currentSurfaceBelowPlayerLocated || currentSurfaceBelowPlayer) {
            currentSurfaceBelowPlayer = nullptr;
            previousSurfaceBelowPlayer = nullptr;
            currentSurfaceBelowPlayerLocated = false;
            terrainDetected = false;
        }
    };

    // 1, 2. Pauses and modes without ground.
    if (checkOnGroungPaused) {
        forgetSurface();
        return;
    }
    if (pauseAllPlayerDownForces) return;
    if (gravityPowerActive || usingJetpack || flyModeActive || swimModeActive ||
        externalControlBehaviorForAirTypeActive) {
        playerOnGround = false;
        return;
    }

    // 3. Rising fast: the test is skipped.
    currentPlayerPosition = transform().position();
    currentPlayerUp = transform().up();
    const Vector3 up = currentPlayerUp;
    downSpeedValue = halfJumpPower != 0 ? halfJumpPower : std::fabs(gravityForce) * 0.5f;
    if (along(body->velocity(), up) >= downSpeedValue) {
        if (!playerOnGround) lastTimeAir = now;
        return;
    }

    // 4. Reset, unless a pause holds the character in the air.
    previouslyOnGround = playerOnGround;
    playerOnGround = false;
    const bool groundPaused = checkOnGroundStatePaused || checkOnGroundStatePausedFFOrZG;

    // 5. Extra downward push during a jump.
    if ((jump || slowingFall) && !gravityForcePaused && !zeroGravityModeOn && !freeFloatingModeOn &&
        !wallRunningActive && !pauseAllPlayerDownForces && !externalControlBehaviorForAirTypeActive)
        body->addForce(currentNormal * gravityForce * body->mass() * jumpMassMultiplier);

    // 6. Main ray from one unit up, inside the character's own capsule.
    groundPoint = Vector3::zero();
    hitAngle = 0;
    mainRaycastPosition = currentPlayerPosition + up;
    mainHitPoint = currentPlayerPosition;
    groundDetected = castDown(mainRaycastPosition, up, rayDistance, mainGroundHit, layer);
    engine::RaycastHit* groundHit = groundDetected ? &mainGroundHit : nullptr;

    // 7. Fallbacks.
    if (!groundHit && useSphereRaycastForGroundDetection) {
        if (castDown(mainRaycastPosition, up, rayDistance + 1.5f, temporalHit, layer) &&
            temporalHit.distance < rayDistance + 0.2f) {
            groundHit = &temporalHit;
        }
        if (!groundHit && engine::Physics::sphereCast(currentPlayerPosition - up * sphereCastOffset,
                                                      sphereCastRadius, -up, sphereRaycastHit,
                                                      maxDistanceSphereCast, layer)) {
            // A sphere hit counts only when a probe along the velocity confirms ground.
            const Vector3 d = normalizedOrZero(body->velocity());
            Vector3 origin = currentPlayerPosition + d * 0.05f + up * 0.1f;
            for (int i = 0; i < 5 && !groundHit; ++i) {
                if (castDown(origin, up, 0.17f, temporalHit, layer))
                    groundHit = &temporalHit;
                else
                    origin = origin + d * 0.03f;
            }
        }
        if (!groundHit && previouslyOnGround &&
            castDown(mainRaycastPosition, up, rayDistance + 1.5f, temporalHit, layer) &&
            temporalHit.distance < rayDistance + maxExtraRaycastDistanceToGroundDetection) {
            groundHit = &temporalHit;
        }
    }

    if (!groundHit) {
        forgetSurface();
    } else {
        // 9, 10. Ground hit.
        hitAngle = Vector3::angle(currentNormal, groundHit->normal);
        canSetGroundState = true;
        if ((zeroGravityModeOn || freeFloatingModeOn) && !checkOnGroundStatePausedFFOrZG &&
            !previouslyOnGround && useMaxAngleToCheckOnGroundStateZGFF &&
            hitAngle >= maxAngleToChekOnGroundStateZGFF &&
            !(zeroGravityModeOn && ignoreSetCheckOnGrundStatePausedFFOrZGStateActive))
            canSetGroundState = false;
        if (canSetGroundState && !groundPaused) playerOnGround = true;
        jump = false;
        slowingFall = false;
        slowFallExternallyActive = false;
        groundPoint = groundHit->point;
        currentSurfaceBelowPlayer = groundHit->transform;
        currentSurfaceBelowPlayerLocated = true;
        currentNumberOfDash = 0;
        distanceToGround = groundHit->distance;
        if (!useSphereRaycastForGroundDetection && !useCaspsuleCastForGroundDetection)
            distanceToGround -= 1;
        mainHitPoint = groundPoint;
        mainHitAngle = hitAngle;
        if (checkIfSurfaceBelowIsTerrainEnabled &&
            currentSurfaceBelowPlayer.get() != previousSurfaceBelowPlayer.get()) {
            previousSurfaceBelowPlayer = currentSurfaceBelowPlayer;
            Transform* surface = currentSurfaceBelowPlayer.get();
            terrainDetected =
                surface && surface->sceneObject().getComponent<engine::TerrainCollider>();
        }
    }

    // 11. Steepness.
    // A stair step being climbed does not exempt ground that is itself too steep: the stair
    // probe can catch the foot of a steep ramp, and the limit must hold at every angle above it.
    adhereToGround = false;
    if (useMaxWalkSurfaceAngle && playerOnGround && hitAngle > maxWalkSurfaceAngle &&
        !(useMaxDistanceToCheckSurfaceAngle &&
          distanceToGround <= maxDistanceToCheckSurfaceAngle)) {
        playerOnGround = false;
        stairStepDetected = false;
    } else if (playerOnGround) {
        // 12. Adherence: slopes, stairs and flat ground.
        const bool animatorDriven = usingAnimator && !useFirstPersonPhysicsInThirdPersonActive;
        slopeFound = movingOnSlopeUp = movingOnSlopeDown = stairsFound = false;
        currentAdherenceInput =
            (!usedByAI && lockedCameraActive && useRelativeMovementToLockedCamera)
                ? lockedCameraMoveInput
                : currentMoveInput;
        raycastDistance = walkSpeed <= 0.5f ? rayDistance : rayDistance - 0.2f;
        const bool firstProbeHit =
            castDown(mainRaycastPosition + currentAdherenceInput * maxRayDistanceRange, up,
                     raycastDistance, mainGroundHit, layer);
        const float probeAngle =
            firstProbeHit ? Vector3::angle(currentNormal, mainGroundHit.normal) : 0.0f;
        bool slopeRejected = false;
        if (probeAngle != 0 || hitAngle != 0) {
            Vector3 direction = playerTransformForward;
            if (firstPersonActive || (playerIsAiming && lookInCameraDirectionOnFreeFireActive) ||
                lookInCameraDirectionActive)
                direction = currentAdherenceInput;
            else if (useTankControls)
                direction = rawAxisValues.y == 0 ? Vector3::zero() : currentAdherenceInput;
            rayPosition = mainRaycastPosition + direction * maxSlopeRayDistance;
            checkForSlopes = true;
            if (useMaxSlopeInclination &&
                (hitAngle < minSlopeInclination || probeAngle > maxSlopeInclination ||
                 probeAngle < minSlopeInclination || hitAngle > maxSlopeInclination)) {
                checkForSlopes = false;
                slopeRejected = true;
            } else if (castDown(rayPosition, up, rayDistance + 0.5f, adherenceHit, layer)) {
                const float hitHeight = transform().inverseTransformPoint(adherenceHit.point).y;
                const float mainHeight = transform().inverseTransformPoint(mainHitPoint).y;
                adhereToGround = true;
                groundPoint = adherenceHit.point;
                if (hitHeight >= mainHeight) {
                    movingOnSlopeUp = true;
                    currentGroundAdherence = animatorDriven ? slopesGroundAdherenceUp
                                                            : noAnimatorSlopesGroundAdherenceUp;
                } else {
                    movingOnSlopeDown = true;
                    currentGroundAdherence = animatorDriven ? slopesGroundAdherenceDown
                                                            : noAnimatorSlopesGroundAdherenceDown;
                }
                slopeFound = true;
            }
        }

        // Stair probe. A zero walk speed leaves the probe at the body (no division by zero).
        stairsMoveInput = walkSpeed != 0 ? currentAdherenceInput / walkSpeed : Vector3::zero();
        if (castDown(mainRaycastPosition + stairsMoveInput, up, raycastDistance, adherenceHit,
                     layer)) {
            hitAngle = Vector3::angle(currentNormal, adherenceHit.normal);
            if (checkStairsWithInclination) {
                if (!stairStepDetected) stairInclinationDetected = false;
                if (hitAngle != 0 && hitAngle >= minStairInclination &&
                    hitAngle <= maxStairInclination)
                    stairInclinationDetected = true;
            }
        }
        const bool stairAngleOk = mainHitAngle == 0 || (mainHitAngle >= minStairInclination &&
                                                        mainHitAngle <= maxStairInclination);
        // The stair probes reach at least down to the feet: shorter ones see no rise lower than
        // the gap they leave, and such a kerb is then met by the flat-ground pull alone.
        const float stairProbeDistance = std::max(raycastDistance, 1.0f);
        engine::RaycastHit aheadHit;
        const bool stairProbeHit =
            firstProbeHit ||
            castDown(mainRaycastPosition + currentAdherenceInput * maxRayDistanceRange, up,
                     stairProbeDistance, aheadHit, layer);
        if (!slopeRejected && stairProbeHit && (hitAngle == 0 || stairInclinationDetected) &&
            !terrainDetected && (!slopeFound || stairAngleOk)) {
            if (checkForStairAdherenceSystem) {
                engine::RaycastHit surfaceHit;
                SceneObject* surface = castDown(mainRaycastPosition + stairsMoveInput, up,
                                                raycastDistance, surfaceHit, layer) &&
                                               surfaceHit.collider
                                           ? &surfaceHit.collider->sceneObject()
                                           : nullptr;
                currentDetectedSurface = surface;
                if (surface != currentTargetDetected.get()) {
                    stairAdherenceSystemDetected = false;
                    currentTargetDetected = surface;
                    if (surface) {
                        stairAdherenceSystem* stairs =
                            surface->getComponent<stairAdherenceSystem>();
                        if (!stairs && currentSurfaceBelowPlayer)
                            stairs = currentSurfaceBelowPlayer->sceneObject()
                                         .getComponent<stairAdherenceSystem>();
                        if (stairs && stairs->modifyStairsValuesOnPlayer) {
                            stairs->setStairsValuesOnPlayer(*this);
                            stairAdherenceSystemDetected = true;
                        }
                    }
                }
            }
            currentStairMaxValue =
                stairAdherenceSystemDetected ? currentStairAdherenceSystemMaxValue : stairsMaxValue;
            currentStairMinValue =
                stairAdherenceSystemDetected ? currentStairAdherenceSystemMinValue : stairsMinValue;
            currentStairAdherenceValue = stairAdherenceSystemDetected
                                             ? currentStairAdherenceSystemAdherenceValue
                                             : stairsGroundAdherence;
            const Vector3 offset = Vector3::clampMagnitude(
                mainRaycastPosition + stairsMoveInput * maxStairsRayDistance -
                    currentPlayerPosition,
                1.1f);
            if (!castDown(currentPlayerPosition + offset, up, stairProbeDistance, adherenceHit,
                          layer)) {
                stairStepDetected = false;
            } else {
                const float y = transform().inverseTransformPoint(adherenceHit.point).y;
                // A rise lower than the stair window (a kerb) is climbed as a step too: left to
                // the flat-ground pull, the capsule is dragged down against its edge and stalls.
                if (!stairStepDetected && y > 0) {
                    upDistance = std::fabs(y);
                    if (upDistance > 0.02f && upDistance <= currentStairMaxValue)
                        stairStepDetected = true;
                }
                if (stairStepDetected) {
                    adhereToGround = true;
                    groundPoint = adherenceHit.point;
                    currentGroundAdherence = animatorDriven ? currentStairAdherenceValue
                                                            : noAnimatorStairsGroundAdherence;
                    if (animatorDriven && walkSpeed < 1)
                        currentGroundAdherence *= clamp01(walkSpeed + 0.3f);
                    stairsFound = true;
                    if (std::fabs(y) < 0.02f) stairStepDetected = false;
                }
            }
        }

        // f. Flat ground.
        if (!slopeFound && !stairsFound) {
            adhereToGround = true;
            currentGroundAdherence = regularGroundAdherence;
        }

        // g. Input correction.
        const bool withInput = (rawAxisValues.x != 0 || rawAxisValues.y != 0) &&
                               (!useTankControls || rawAxisValues.y != 0);
        auto releaseCheck = [&](bool input) {
            adhereToGround = true;
            engine::RaycastHit castHit;
            const bool castHitGround = engine::Physics::sphereCast(
                currentPlayerPosition + up, originalRadius, -up, castHit, 0.75f, layer);
            if (movingOnSlopeUp) {
                groundPoint = (distanceToGround >= 0.05f && !castHitGround) ? mainHitPoint
                                                                            : currentPlayerPosition;
            } else if (input) {
                if (std::fabs(horizontalInput) <= 0.25f && std::fabs(verticalInput) <= 0.25f &&
                    (castHitGround || distanceToGround < 0.05f))
                    groundPoint = currentPlayerPosition;
            } else if (distanceToGround >= 0.05f && !castHitGround) {
                groundPoint = mainHitPoint;
            } else if (std::fabs(horizontalInput) <= 0.05f && std::fabs(verticalInput) <= 0.05f) {
                groundPoint = currentPlayerPosition;
            }
        };
        if (withInput) {
            if ((movingOnSlopeUp || movingOnSlopeDown) && hitAngle != 0 &&
                std::fabs(horizontalInput) <= 0.99f && std::fabs(verticalInput) <= 0.99f)
                releaseCheck(true);
        } else if (hitAngle == 0) {
            adhereToGround = true;
            currentGroundAdherence = regularGroundAdherence;
            if (stairStepDetected) groundPoint = currentPlayerPosition;
        } else {
            releaseCheck(false);
        }

        // h. Pull toward the ground point.
        if (adhereToGround) {
            const Vector3 p = body->position();
            body->setPosition(Vector3::moveTowards(p, groundPoint, dt * currentGroundAdherence));
        }
    }

    // 13. Automatic crouch under low obstacles.
    if (playerOnGround && useAutoCrouch) updateAutoCrouchCheck();

    // 14. Airborne time.
    if (!playerOnGround) lastTimeAir = now;
}

void playerController::onLanding() {
    const float now = engine::Time::time();
    if (gravityObjectManager* gravity = gravityManager.get()) gravity->onGroundOrOnAir(true);
    onGroundChecked = true;
    if (updateHeadbobState) setHeadBobState(headbobState::Jump_End);
    if (updateFootStepStateActive) setFootStepState(footStepState::Air_Landing);
    jumpsAmount = 0;
    if (playerWeaponsManager* weapons = weaponsManager.get())
        weapons->setWeaponsJumpEndPositionState(true);
    if (!isDead && canRagdollMove && fallDamageEnabled && !gravityPowerActive &&
        !fallDamageCheckPaused)
        checkFallDamage();
    lastTimeGround = now;
    if (wallRunningActive) setWallRunningActiveState(false);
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
    lastTimeFalling = now;
    currentJumpLeg = 0;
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
    setZeroFrictionMaterial();
    if (updateHeadbobState && !wallRunningActive && !externalControlBehaviorForAirTypeActive)
        setHeadBobState(headbobState::Air);
    if (!isDead && canRagdollMove && activateRagdollOnFallState) {
        Rigidbody* body = mainRigidbody.get();
        const float v = along(body->velocity(), transform().up());
        checkFallState = false;
        currentFallSpeed = v;
        if (v < 0 && std::fabs(v) > minSpeedToActivateRagdollOnFall) {
            checkFallState = !checkFallStatePaused;
            if (checkFallState) {
                currentLastTimeFalling = lastTimeFalling;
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
    const float speed = body->velocity().magnitude();
    currentFallSpeed = speed;
    checkFallState = false;
    const float limit = firstPersonActive ? minPlayerVelocityToApplyDamageFirstPerson
                                          : minPlayerVelocityToApplyDamageThirdPerson;
    const bool counts = speed > limit || std::fabs(lastFrameAirVelocity) > limit;
    if (checkFallStatePaused) return;
    if (!counts) return;
    checkFallState = true;
    currentLastTimeFalling = lastTimeFalling;
    if (applyFallDamageEnabled && !fallDamageCheckOnHealthPaused &&
        now > currentLastTimeFalling + maxTimeInAirBeforeGettingDamage) {
        applyFallDamage(fallingDamageMultiplier * speed * (now - currentLastTimeFalling));
    }
    if (callEventOnFallDamage && (!isDead || !callEventOnlyIfPlayerAlive) &&
        now > currentLastTimeFalling + minTimeOnAirToUseEvent)
        eventOnFallDamage.invoke();
}

// A fall never takes more than the character has left (health, and the shield unless the fall
// ignores it), and a zero or negative amount applies nothing.
void playerController::applyFallDamage(float amount) {
    lastFallDamageAmount = 0;
    healthManagement* receiver = healthManager.get();
    if (!receiver || !(amount >= 0)) return;
    float cap = receiver->getCurrentHealthAmount();
    if (receiver->isUseShieldActive() && !ignoreShieldOnFallDamage)
        cap += receiver->getCurrentShieldAmount();
    const float applied = std::min(amount, cap);
    if (!(applied > 0)) return;
    lastFallDamageAmount = applied;
    const Rigidbody* body = mainRigidbody.get();
    const Vector3 from = -normalizedOrZero(body ? body->velocity() : Vector3::zero());
    SceneObject* self = &sceneObject();
    // The damage goes to the receiver whose health capped it.
    receiver->setDamageWithHealthManagement(
        applied, from, transform().position() + transform().up(), self, self, false, false,
        ignoreShieldOnFallDamage, false, false, false, -2, damageTypeIDOnFallDamage);
}
