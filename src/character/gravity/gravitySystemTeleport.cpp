// gravitySystem: the turn in place (gravity boots, wall running), the short teleport onto a
// facing surface in zero gravity, the zero-gravity adjust input, and the room the player is in.
#include <algorithm>
#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/gravity/zeroGravityRoomSystem.h"

// False freezes the player for a scripted move and true gives control back. The pause flags are
// the inverse of the state, while the velocity is cleared both ways, so speed from before the move
// does not carry on after it.
void gravitySystem::setPlayerControlState(bool state) {
    playerController* controller = playerControllerManager.get();
    if (!controller) return;
    controller->changeScriptState(state);
    controller->setGravityForcePuase(!state);
    controller->setRigidbodyVelocityToZero();
    controller->physicMaterialAssigmentPaused = !state;
    // The rest belongs to freezing alone: giving control back lifts the pause on material
    // assignment but sets no material here.
    if (state) return;
    controller->setZeroFrictionMaterial();
    if (!controller->pauseCheckOnGroundStateZG)
        controller->setCheckOnGrundStatePausedFFOrZGState(false);
}

// Turns character and rig each about its own position, without the external centre and without
// changing parents. Position and parent therefore stay as they are, unlike in
// rotateCharacterInZeroGravityMode.
void gravitySystem::checkRotateToSurfaceWithoutParent(Vector3 normal, float rotSpeed) {
    stopTask(rotateCharacterState);
    rotateCharacterState = startTask([](gravitySystem* self, Vector3 normal,
                                        float rotSpeed) -> engine::Task {
        Transform& character = self->transform();
        Transform* rig = self->cameraRig();
        Transform* pivot = self->modelPivot();
        self->currentRotatingNormal = normal;
        self->setRotatingToSurfaceState(true);
        const Quaternion start = character.rotation();
        // Character and rig may face different ways, so each gets its own aligned target. They
        // share one progress value and so finish in the same frame.
        const Quaternion target = alignedRotation(character, normal);
        const Quaternion rigStart = rig ? rig->rotation() : Quaternion::identity();
        const Quaternion rigTarget = rig ? alignedRotation(*rig, normal) : rigStart;
        const Quaternion pivotStart = pivot ? pivot->localRotation() : Quaternion::identity();
        // A speed of 0 or less would never arrive: the turn is then made at once.
        float t = rotSpeed > 0 ? 0.0f : 1.0f;
        for (;;) {
            const float k = std::min(t, 1.0f);
            character.setRotation(Quaternion::slerp(start, target, k));
            if (rig) rig->setRotation(Quaternion::slerp(rigStart, rigTarget, k));
            if (pivot)
                pivot->setLocalRotation(Quaternion::slerp(pivotStart, Quaternion::identity(), k));
            if (t >= 1) break;
            co_await engine::nextFrame();
            t += engine::Time::deltaTime() * rotSpeed;
        }
        // The new up becomes current only after the turn is complete. A turn stopped early leaves
        // currentNormal at its old value and skips all the steps below, the release of the
        // rotating state included.
        self->currentNormal = normal;
        self->copyNormalToController();
        if (playerController* controller = self->playerControllerManager.get())
            controller->gravityMultiplier = self->normalGravityMultiplier;
        // Arriving back at the regular up means that no special gravity is in force any more.
        if (sameNormal(normal, self->regularGravity)) self->gravityPowerActive = false;
        self->setRotatingToSurfaceState(false);
        // A locked view turns its frame to the new up with the character.
        if (playerCamera* camera = self->playerCameraManager.get())
            camera->setLockedMainCameraTransformRotation(normal);
        if (self->zeroGravityModeOn || self->freeFloatingModeOn) self->disableCameraShake();
        // The velocity is handed back once, after the turn, at twice its stored value: (0, 0, 3)
        // becomes (0, 0, 6). Clearing the flag keeps the next turn from applying it again.
        if (self->preservingVelocity) {
            self->preservingVelocity = false;
            if (Rigidbody* body = self->mainRigidbody.get())
                body->setVelocity(self->previousRigidbodyVelocity * 2);
        }
    }(this, normal, rotSpeed));
}

// Control is given back whether or not a teleport was running, so a call with none active still
// clears the player's velocity.
void gravitySystem::stopTeleporting() {
    stopTask(teleportCoroutine);
    setPlayerControlState(true);
}

// Carries character and rig under the external centre to the position while turning them to the
// normal, with the player frozen on the way. The position is where the centre ends up, not the
// character's origin, which lies one unit below the centre along the character's up.
void gravitySystem::teleportPlayer(Vector3 position, float teleportSpeed, Vector3 normal,
                                   float rotationSpeed) {
    // An earlier move is cancelled before the new one starts, so two tasks never drive the centre
    // at once.
    stopTeleporting();
    teleportCoroutine = startTask([](gravitySystem* self, Vector3 targetPosition, float speed,
                                     Vector3 normal, float rotSpeed) -> engine::Task {
        Transform& character = self->transform();
        Transform* rig = self->cameraRig();
        Transform* center = self->externalGravityCenter.get();
        // The controller is looked up once and may be null; the uses of it below check for that.
        playerController* controller = self->playerControllerManager.get();
        // Leaving here comes before the freeze, so a missing centre leaves the player in control.
        if (!center) co_return;
        self->teleportInProcess = true;
        // The centre is freed before the character is hung under it, as otherwise the character
        // would become a child of its own child.
        center->setParent(nullptr);
        center->setPosition(character.position() + character.up());
        center->setRotation(rig ? rig->rotation() : character.rotation());
        character.setParent(center);
        if (rig) rig->setParent(center);
        self->setPlayerControlState(false);
        if (self->setOnGroundStateOnTeleportToSurfaceOnZeroGravity && controller)
            controller->ignoreSetCheckOnGrundStatePausedFFOrZGStateActive = true;
        self->setRotatingToSurfaceState(true);
        // A normal along the centre's right axis has no aligned rotation: turn 2 degrees first.
        if (Vector3::cross(center->right(), normal).sqrMagnitude() < 1e-10f)
            center->setRotation(Quaternion::angleAxis(2, center->up()) * center->rotation());
        // The centre holds the rig's rotation, so its aligned rotation is the rig's.
        const Quaternion start = center->rotation();
        const Quaternion target = alignedRotation(*center, normal);
        // A speed of 0 or less would never arrive (the move divides by it): the move is then
        // made at once, and the turn too when its speed is not positive.
        const float distance = Vector3::distance(center->position(), targetPosition);
        // A distance of 6 at a speed of 3 gives a duration of 2, so move grows by half of each
        // frame's time. A distance of 0 also gives 0, which the next line turns into a finished
        // move instead of a division by zero.
        const float duration = speed > 0 ? distance / speed : 0.0f;
        float move = duration > 0 ? 0.0f : 1.0f;
        float turn = rotSpeed > 0 ? 0.0f : 1.0f;
        float elapsed = 0;
        for (;;) {
            const float dt = engine::Time::deltaTime();
            if (duration > 0) move += dt / duration;
            if (rotSpeed > 0) turn += dt * rotSpeed;
            elapsed += dt;
            // The step starts from the centre's current position, not from where the move began,
            // so each frame closes a growing share of the gap that is left. With a duration of 2
            // and frames of 0.1 the shares are 0.05, 0.1 and 0.15: a gap of 6 shrinks to 5.7, 5.13
            // and about 4.36. The centre therefore gets close well before the duration is over.
            center->setPosition(
                Vector3::lerp(center->position(), targetPosition, std::clamp(move, 0.0f, 1.0f)));
            // The turn, unlike the move, runs from a fixed start, so its progress is even: a
            // turning speed of 2 completes it in half a second.
            center->setRotation(Quaternion::lerp(start, target, std::clamp(turn, 0.0f, 1.0f)));
            // Both conditions must hold: the character's up within 1 degree of the normal and the
            // centre within 0.2 units of the goal. The character's own up can be tested because it
            // rides under the centre.
            const bool arrived = Vector3::angle(character.up(), normal) < 1 &&
                                 Vector3::distance(center->position(), targetPosition) < 0.2f;
            // The time limit ends turns that are too slow. With a duration of 2 and a turning
            // speed of 0.1 the loop stops shortly after 7 seconds, at about 0.7 of the turn, and
            // the same clean-up runs.
            if (arrived || elapsed > duration + 5) break;
            co_await engine::nextFrame();
        }
        // The final pose stands for one frame before control and gravity come back.
        co_await engine::nextFrame();
        self->setPlayerControlState(true);
        self->setRotatingToSurfaceState(false);
        // The character takes its proper parent again first; only then can the centre return
        // beneath it.
        self->setCorrectParent();
        center->setParent(&character);
        center->setLocalPosition(Vector3::zero());
        self->teleportInProcess = false;
        if (self->setOnGroundStateOnTeleportToSurfaceOnZeroGravity && controller)
            controller->setCheckOnGrundStatePausedFFOrZGState(false);
    }(this, position, teleportSpeed, normal, rotationSpeed));
}

// Works only while floating in zero gravity, off the ground and not already turning. A dead
// player, one using a device or one in a 2.5D world is left alone.
void gravitySystem::inputAdjustToSurfaceOnZeroGravity() {
    const playerController* controller = playerControllerManager.get();
    if (dead || (controller && (controller->isPlayerDead() || controller->isUsingDevice()))) return;
    if (!zeroGravityModeOn || onGround || rotating || !canAdjustToForwardSurface) return;
    if (controller && controller->isPlayerMovingOn2_5dWorld()) return;
    const Transform* origin = forwardSurfaceRayPosition.get();
    if (!origin) return;
    // The ray starts at the forward surface position and reaches maxDistanceToAdjust; without a
    // hit nothing happens.
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(origin->position(), origin->forward(), hit, maxDistanceToAdjust,
                                  layer))
        return;
    if (sameNormal(currentNormal, regularGravity)) return;
    // The goal lies 0.6 units off the surface along its normal: a hit at (0, 0, 5) with normal (0,
    // 0, -1) gives (0, 0, 4.4). The same normal becomes the character's new up.
    teleportPlayer(hit.point + hit.normal * 0.6f, adjustToForwardSurfaceSpeed, hit.normal,
                   resetRotationZeroGravitySpeed);
}

// Null means that the player has left the room; the flag is set from the pointer, so the two agree
// after each call.
void gravitySystem::setCurrentZeroGravityRoom(zeroGravityRoomSystem* gravityRoom) {
    currentZeroGravityRoom = gravityRoom;
    playerInsideGravityRoom = gravityRoom != nullptr;
}

zeroGravityRoomSystem* gravitySystem::getCurrentZeroGravityRoom() const {
    return currentZeroGravityRoom.get();
}

// Outside a room the request is dropped without notice.
void gravitySystem::addObjectToCurrentZeroGravityRoomSystem(SceneObject* objectToAdd) {
    if (zeroGravityRoomSystem* room = currentZeroGravityRoom.get())
        room->addObjectToRoom(objectToAdd);
}
