/*
 * Moves a character's rigid body along a ladder and switches its controller into and out of
 * climbing. setLadderFoundState is the gate: on a first person entry it pauses gravity and ground
 * handling and sets the flag that makes fixedUpdate run climb, and on leaving it undoes those
 * settings. climb turns the controller's input into a target point, steps the body toward it, and
 * then compares positions to switch footsteps. A jump reports a trigger exit to the ladder first,
 * then applies the impulse and starts a task that turns the view or the body around.
 */
#include "src/locomotion/ropesAndLadders/playerLadderSystem.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/ai/senses/footStepManager.h"
#include "src/camera/headBob.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/locomotion/ropesAndLadders/ladderSystem.h"

const engine::MessageTable* playerLadderSystem::messageTable() const {
    // The table is built on the first call and shared by all instances; it starts from the
    // Behaviour table, so inherited messages stay reachable.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputJumpFromLadder", &playerLadderSystem::inputJumpFromLadder);
    return &table;
}

void playerLadderSystem::start() {
    // A reference assigned beforehand is kept. If the lookup finds nothing the reference stays
    // null, and the methods below test for that before using it.
    if (!mainRigidbody) mainRigidbody = sceneObject().getComponent<Rigidbody>();
    if (!playerControllerManager)
        playerControllerManager = sceneObject().getComponent<playerController>();
}

void playerLadderSystem::fixedUpdate() {
    // A character who died on the ladder gets up off it, on his legs. (The dead body stays
    // on the ladder: without a ragdoll, the death's own motion would hold it in the air where
    // it fell off, and the death screen waits for it to rest.)
    if (ladderLocated)
        if (const playerController* motor = playerControllerManager.get()) {
            // Returning here keeps climb from moving the body while the character is dead; the
            // flag remembers that the death happened on a ladder.
            if (motor->isPlayerDead()) {
                diedOnLadder = true;
                return;
            }
            // First step alive again. Passing the current ladder rather than null leaves
            // previousLadderSystem as it was.
            if (diedOnLadder) {
                diedOnLadder = false;
                setLadderFoundState(false, currentLadderSystem.get());
                return;
            }
        }
    if (ladderFoundFirstPerson) climb();
}

void playerLadderSystem::climb() {
    playerController* motor = playerControllerManager.get();
    Rigidbody* body = mainRigidbody.get();
    engine::Transform* ladder = ladderDirectionTransform.get();
    engine::Transform* view = playerCameraTransform.get();
    // The view is not required: without it the ladder's own forward stands in, which makes the
    // angle below 0 and leaves the input as it is.
    if (!motor || !body || !ladder) return;
    verticalInput = motor->verticalInput;
    horizontalInput = motor->horizontalInput;
    movementDirection = 1;
    const Vector3 viewForward = view ? view->forward() : ladder->forward();
    const Vector3 viewUp = view ? view->up() : Vector3::up();
    // Unsigned angle in degrees. With the default limit of 100, a view turned 120 degrees from the
    // ladder's forward flips the sign, so an upward input of 1 becomes -1 and climbs down.
    ladderAngle = Vector3::angle(viewForward, ladder->forward());
    // Looking away from the ladder reverses the input.
    if (ladderAngle > minAngleToInverseDirection) movementDirection = -1;
    currentVerticalInput = verticalInput;
    currentHorizontalInput = horizontalInput;
    if (useLocalMovementDirection || useAlwaysLocalMovementDirection) {
        ladderSignedAngle = Vector3::signedAngle(viewForward, ladder->forward(), viewUp);
        // Seen from the side, the two axes trade places, and the sign of the angle replaces the
        // direction chosen above. With the view at a signed angle of -90, a horizontal input of 1
        // becomes a climb of 1 * -1 = -1, which is downward.
        if (ladderAngle >= minAngleVerticalDirection && ladderAngle <= maxAngleVerticalDirection) {
            currentVerticalInput = horizontalInput;
            currentHorizontalInput = -verticalInput;
            movementDirection = ladderSignedAngle < 0 ? -1 : 1;
        }
    }
    ladderVerticalInput = currentVerticalInput * movementDirection;
    const bool sideways = useLadderHorizontalMovement || useAlwaysHorizontalMovementOnLadder;
    currentPlayerPosition = body->position();
    // Without sideways input the target is put on the ladder's axis, keeping the height. Only the
    // target jumps there; the body drifts to it at the climbing speed.
    if (moveInLadderCenter && sideways && std::fabs(currentHorizontalInput) < 0.01f)
        currentPlayerPosition =
            Vector3(ladder->position().x, currentPlayerPosition.y, ladder->position().z);
    // This is a point to head for, not a direction, despite the name. It is rebuilt from the
    // present position each step, so it keeps running ahead of the body while input is held.
    ladderMovementDirection =
        currentPlayerPosition + ladder->up() * ladderVerticalMovementAmount * ladderVerticalInput;

    engine::Transform* rayDirection = ladderRaycastDirectionTransform.get();
    const Vector3 rayForward = rayDirection ? rayDirection->forward() : ladder->forward();
    // The top counts as reached when a ray of 2 units toward the ladder meets nothing on the layer
    // any more.
    ladderEndDetected =
        !engine::Physics::raycast(body->position(), rayForward, 2, layerToCheckLadderEnd);
    // The ray starts 0.1 above the body's position and is 0.13 long, so it finds ground only down
    // to about 0.03 below the feet. The raised start keeps it from beginning inside the floor.
    ladderStartDetected = engine::Physics::raycast(body->position() + Vector3::up() * 0.1f, -viewUp,
                                                   0.13f, layerToCheckLadderEnd);
    // At the top climbing on walks onto the landing; on the ground climbing down steps back.
    if (ladderEndDetected || (ladderStartDetected && ladderVerticalInput < 0))
        ladderMovementDirection = currentPlayerPosition + rayForward * ladderVerticalInput;
    // Added after the top and bottom cases have replaced the target, so sideways input still
    // counts there.
    if (sideways) {
        ladderHorizontalInput = currentHorizontalInput * movementDirection;
        ladderMovementDirection +=
            ladder->right() * ladderHorizontalInput * ladderHorizontalMovementAmount;
    }
    // moveTowards stops at the target. With the default speed of 5 and a step of 0.02 s the body
    // moves at most 0.1, so full vertical input, whose target is 0.3 away, is limited by the
    // speed.
    body->setPosition(Vector3::moveTowards(body->position(), ladderMovementDirection,
                                           ladderMoovementSpeed * engine::Time::fixedDeltaTime()));

    // The limit is on the squared length, so it means 0.01 units. lastPosition changes only when
    // that is passed, so slow steps add up: at 0.004 per step the third one, 0.012 in total,
    // counts as movement.
    currentPositionOffset = body->position() - lastPosition;
    if (currentPositionOffset.sqrMagnitude() > 0.0001f) {
        lastPosition = body->position();
        movingOnLadder = true;
        // Footsteps are switched only when movement starts or stops, not on each step.
        if (!movingOnLadderPreviously) setFootStepState(true);
    } else {
        movingOnLadder = false;
        if (movingOnLadderPreviously) setFootStepState(false);
    }
    movingOnLadderPreviously = movingOnLadder;
}

void playerLadderSystem::setFootStepState(bool climbing) {
    auto* registry = sceneObject().getComponent<playerComponentsManager>();
    footStepManager* steps = registry ? registry->getFootStepManager() : nullptr;
    if (!steps) return;
    if (climbing)
        steps->setFootStepState(climbLadderFootStepStateName);
    else
        steps->setDefaultGroundFootStepState();
}

void playerLadderSystem::checkLadderEventsOnThirdPerson(bool state) {
    if (useEventsOnThirdPerson)
        (state ? eventOnLocatedLadderOnThirdPerson : eventOnRemovedLadderOnThirdPerson).invoke();
}

void playerLadderSystem::setLadderFoundState(bool state, ladderSystem* newLadderSystem) {
    playerController* motor = playerControllerManager.get();
    if (!motor) return;
    // Entry is refused before any field changes while the motor ignores external actions, a state
    // that a first person entry itself turns on further down. Leaving is not refused here.
    if (state && motor->isIgnoreExternalActionsActiveState()) return;
    const bool firstPerson = motor->isPlayerOnFirstPerson();
    if (!firstPerson) {
        checkLadderEventsOnThirdPerson(state);
        ladderFoundThirdPerson = state;
    }
    // Runs before the current ladder is overwritten, and only for a different one, so naming the
    // same ladder twice does not lose the previous one.
    if (currentLadderSystem.get() != newLadderSystem) previousLadderSystem = currentLadderSystem;
    ladderLocated = state;
    currentLadderSystem = newLadderSystem;
    // A third person entry ends here with only its state recorded. Leaving runs on in both views,
    // so the motor and camera are released even if the view changed on the ladder.
    if (state && !firstPerson) return;

    ladderFoundFirstPerson = state;
    motor->setGravityForcePuase(state);
    motor->physicMaterialAssigmentPaused = state;
    motor->update2_5dClampedPositionPaused = state;
    playerCamera* camera = playerCameraManager.get();
    if (camera) camera->cameraPositionMouseWheelEnabled = !state;
    auto* registry = sceneObject().getComponent<playerComponentsManager>();
    headBob* bob = registry ? registry->getHeadBob() : nullptr;
    if (state) {
        // Speed brought onto the ladder is dropped, since climb places the body directly and
        // gravity is paused.
        motor->setRigidbodyVelocityToZero();
        motor->setOnGroundState(false);
        motor->setZeroFrictionMaterial();
        if (bob) {
            bob->stopAllHeadbobMovements();
            bob->headBobCanBeUsed = false;
        }
        setFootStepState(true);
        motor->setPauseAllPlayerDownForces(true);
        if (camera) camera->changeCameraViewEnabled = false;
        motor->setLadderFoundState(true);
        motor->setIgnoreExternalActionsActiveState(true);
        // Measuring starts from the entry point; otherwise the first step in climb would take the
        // distance from an older position for movement.
        if (Rigidbody* body = mainRigidbody.get()) lastPosition = body->position();
    } else {
        if (bob) {
            bob->pauseHeadBodWithDelay(0.5f);
            bob->headBobCanBeUsed = true;
        }
        motor->setPauseAllPlayerDownForces(false);
        if (camera) camera->setOriginalchangeCameraViewEnabledValue();
        motor->setLadderFoundState(false);
        setFootStepState(false);
        motor->setIgnoreExternalActionsActiveState(false);
    }
}

void playerLadderSystem::checkEventOnJump() {
    if (!useEventsOnJump) return;
    eventOnJump.invoke();
    if (ladderSystem* ladder = currentLadderSystem.get()) ladder->checkEventOnJump();
}

void playerLadderSystem::activeJumpOnLadder() {
    playerController* motor = playerControllerManager.get();
    ladderSystem* ladder = currentLadderSystem.get();
    if (!motor || !ladder) return;
    // The view recorded at entry decides which pair of flags counts, and both the character's and
    // the ladder's flag must be on.
    const bool allowed = (ladderFoundFirstPerson && jumpOnFirstPersonEnabled &&
                          ladder->isJumpOnFirstPersonEnabled()) ||
                         (ladderFoundThirdPerson && jumpOnThirdPersonEnabled &&
                          ladder->isJumpOnThirdPersonEnabled());
    if (!allowed) return;
    if (showDebugPrint) Debug::log("activate jump on ladder");
    const bool world3d = motor->isPlayerMovingOn3dWorld();
    const Vector3 impulse = world3d ? impulseOnJump : impulseOnJump2_5d;
    ladder->checkEventOnJump();
    // The character leaves the ladder as if it had walked out of its volume.
    Collider* collider = motor->mainCollider.get();
    if (!collider) collider = motor->sceneObject().getComponent<Collider>();
    // The ladder learns of the exit before the impulse is applied, so whatever it does on release
    // comes first and the jump comes after it.
    if (collider) ladder->checkTriggerInfo(*collider, false);
    motor->stopAllActionsOnActionSystem();
    motor->resetLastMoveInputOnJumpValue();
    const engine::Transform& body = motor->transform();
    // Only y and z of the impulse are used, along the body's up and forward. The default 2.5D
    // value (0, 15, -30) pushes 15 up and 30 backward.
    motor->useJumpPlatform(body.up() * impulse.y + body.forward() * impulse.z,
                           engine::ForceMode::Impulse);
    rotateCharacterOnJump();
    // Outside the 3D world the held move input is cleared and paused for a moment, so that it does
    // not steer against the jump straight away.
    if (!world3d) {
        motor->resetPlayerControllerInput();
        motor->setMoveInputPausedWithDuration(true, 0.2f);
        motor->currentVelocity = Vector3::zero();
    }
}

void playerLadderSystem::rotateCharacterOnJump() {
    // An earlier turn is stopped first, or two tasks would write the same rotation.
    stopRotateCharacterOnJumpCoroutine();
    jumpCoroutine = startTask(rotateOnJumpTask());
}

engine::Task playerLadderSystem::rotateOnJumpTask() {
    playerController* motor = playerControllerManager.get();
    if (!motor) co_return;
    const bool firstPerson = motor->isPlayerOnFirstPerson();
    const playerCamera* camera = playerCameraManager.get();
    const bool fba = camera && camera->isFullBodyAwarenessActive();
    // Chosen once at the start: the camera's transform in first person or full body awareness, if
    // it is set, and otherwise the body. A later change of view does not move the turn to the
    // other one.
    Ref<engine::Transform> turned = (firstPerson || fba) && playerCameraTransform
                                        ? playerCameraTransform
                                        : Ref<engine::Transform>(&motor->transform());
    const float speed = firstPerson ? jumpRotationSpeedFirstPerson : jumpRotationSpeedThirdPerson;
    // Speed 1 gives 0.5 s and speed 0.5 gives 1 s. Zero or a negative speed uses 0.5 s, which
    // avoids a division by zero.
    const float duration = speed > 0 ? 0.5f / speed : 0.5f;
    // The half turn is fixed before the loop; taken inside it, the target would move away with the
    // rotation.
    const Quaternion target = Quaternion::lookRotation(-turned->forward(), turned->up());
    float t = 0, elapsed = 0;
    // The reference is read again after each wait, so the loop ends if it no longer yields a
    // transform.
    while (engine::Transform* o = turned.get()) {
        const float dt = engine::Time::deltaTime();
        t += dt / duration;
        elapsed += dt;
        // Each step blends from the present rotation with a growing t, so the turn runs ahead of
        // an even one. With t at 0.2 and then 0.4, the 180 degrees left shrink to 144 and then to
        // 86.4.
        o->setRotation(Quaternion::slerp(o->rotation(), target, t));
        // Stops within 0.2 degrees of the target, or one second past the planned duration if it
        // never gets that close.
        if (Quaternion::angle(o->rotation(), target) < 0.2f || elapsed > duration + 1) break;
        co_await engine::nextFrame();
    }
}
