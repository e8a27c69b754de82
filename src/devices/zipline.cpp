/*
 * Carries a character along a cable by attaching it to a moving handle. setCurrentPlayer stores
 * the rider's components, activateZipLine toggles the ride, and changeZiplineState takes control
 * of the body or gives it back. Each change of state ends by starting moveHandle, which takes the
 * handle to the far end for a ride and back to the near end after a release. Stick input polled
 * alongside changes speed, which by then affects only the throw. A separate task grows the cable
 * once it is connected.
 */
#include "src/devices/zipline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/body/IKSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"
#include "src/ui/pause/menuPause.h"

void zipline::start() {
    if (!trigger) trigger = getComponent<Collider>();
    if (!deviceManager) deviceManager = getComponent<electronicDevice>();
    originalSpeed = speed;

    // The handle faces the far end: only its yaw changes.
    if (Transform* handle = movingTransform.get(); handle && finalPosition) {
        const Vector3 along = finalPosition->position() - handle->position();
        // Coinciding points give no direction to look along, so the handle then keeps its
        // rotation. Otherwise a handle at angles (10, 0, 5) with its far end at yaw 90 becomes
        // (10, 90, 5).
        if (along.sqrMagnitude() > 0) {
            const Vector3 facing = Quaternion::lookRotation(along, handle->up()).eulerAngles();
            const Vector3 own = handle->eulerAngles();
            handle->setEulerAngles(Vector3(own.x, facing.y, own.z));
        }
    }

    // A disconnected cable is drawn as short as the near end and cannot be used.
    if (!ziplineConnected) {
        if (middleLinePivot && middleLine && initialPosition)
            middleLinePivot->setLocalScale(Vector3(
                1, 1, Vector3::distance(middleLine->position(), initialPosition->position())));
        if (Collider* own = trigger.get()) own->setEnabled(false);
    }
}

// Has to run before activateZipLine, since changeZiplineState works on the components gathered
// here.
void zipline::setCurrentPlayer(SceneObject* player) {
    currentPlayer = player;
    if (!player) return;
    mainPlayerComponentsManager = player->getComponent<playerComponentsManager>();
    if (playerComponentsManager* registry = mainPlayerComponentsManager.get()) {
        playerControllerManager = registry->mainPlayerController;
        playerInput = registry->mainPlayerInputManager;
        pauseManager = registry->mainPauseManager;
        currentIKSystem = registry->mainIKSystem;
        currentUsingDevicesSystem = registry->mainUsingDevicesSystem;
    }
}

void zipline::activateZipLine() {
    usingZipline = !usingZipline;
    // The poll of an earlier ride is stopped first, so that two do not change speed at the same
    // time.
    stopUpdateCoroutine();
    if (usingZipline) {
        mainCoroutine = startTask(pollInput());
        changeZiplineState(true);
    } else {
        // Set before the release, which reads it to decide on the throw.
        stoppedByPlayer = true;
        changeZiplineState(false);
    }
}

void zipline::changeZiplineState(bool state) {
    playerController* controller = playerControllerManager.get();
    Collider* riderCollider = controller ? controller->getMainCollider() : nullptr;
    if (!riderCollider && currentPlayer) riderCollider = currentPlayer->getComponent<Collider>();
    Rigidbody* riderBody = controller ? controller->getRigidbody() : nullptr;
    if (!riderBody && currentPlayer) riderBody = currentPlayer->getComponent<Rigidbody>();

    if (state) {
        if (IKSystem* ik = currentIKSystem.get()) ik->ziplineState(true, &IKZipline, this);
        if (riderCollider) riderCollider->setIsTrigger(true);
        if (Collider* own = trigger.get()) own->setEnabled(false);
        // The handle may still be on its way back from the last ride, so it is put at the near end
        // before the rider is attached.
        if (movingTransform && initialPosition)
            movingTransform->setPosition(initialPosition->position());
        if (controller) {
            controller->changeScriptState(false);
            controller->setHeadTrackCanBeUsedState(false);
            controller->enableOrDisablePlayerControllerScript(false);
        }
        if (riderBody) riderBody->setIsKinematic(true);
        if (controller) controller->setUsingDeviceState(true);
        if (menuPause* hub = pauseManager.get()) hub->usingDeviceState(true);
        if (controller) controller->setPlayerAndCameraParent(movingTransform.get());
        // Comes after the parenting because a local rotation is relative to the parent: identity
        // lines the rider up with the handle.
        if (currentPlayer) currentPlayer->transform().setLocalRotation(Quaternion::identity());
        if (finalPosition) movingTransformTargetPosition = finalPosition->position();
    } else {
        if (IKSystem* ik = currentIKSystem.get()) ik->ziplineState(false, &IKZipline, this);
        if (riderCollider) riderCollider->setIsTrigger(false);
        if (Collider* own = trigger.get()) own->setEnabled(enabled());
        // Has to come before the throw below, because a kinematic body does not respond to forces.
        if (riderBody) riderBody->setIsKinematic(false);
        if (controller) {
            controller->changeScriptState(true);
            controller->setHeadTrackCanBeUsedState(true);
            controller->enableOrDisablePlayerControllerScript(true);
        }
        if (usingDevicesSystem* devices = currentUsingDevicesSystem.get()) devices->disableIcon();
        if (controller) controller->setUsingDeviceState(false);
        if (menuPause* hub = pauseManager.get()) hub->usingDeviceState(false);
        if (controller) controller->setPlayerAndCameraParent(nullptr);
        // Let go by the rider's own use: thrown ahead along the handle and a little down.
        if (stoppedByPlayer && controller && movingTransform && currentPlayer) {
            // At speed 10, with forward (0, 0, 1) and up (0, 1, 0), this is (0, -0.5, 1) * 20 =
            // (0, -10, 20).
            const Vector3 impulse =
                (movingTransform->forward() - currentPlayer->transform().up() * 0.5f) * (speed * 2);
            controller->useJumpPlatform(impulse, engine::ForceMode::Impulse);
        }
        if (usingDevicesSystem* devices = currentUsingDevicesSystem.get())
            devices->clearDeviceList();
        if (initialPosition) movingTransformTargetPosition = initialPosition->position();
        if (electronicDevice* adapter = deviceManager.get()) adapter->setUsingDeviceState(false);
    }
    // Reset only after the throw has used the speed built up on the ride, and before moveHandle
    // copies it for the next trip.
    speed = originalSpeed;
    stoppedByPlayer = false;
    checkZiplineMovement();
}

void zipline::checkZiplineMovement() {
    // One task at a time may move the handle: a release halfway replaces the trip to the far end
    // with one to the near end.
    stopTask(ziplineMovementCoroutine);
    ziplineMovementCoroutine = startTask(moveHandle());
}

// The handle runs to its target at the speed the ride had when it started, so the ride takes
// its distance over that speed at any frame rate; a handle that cannot get there (blocked or a
// very long way) counts as arrived one second after that time.
engine::Task zipline::moveHandle() {
    Transform* handle = movingTransform.get();
    if (!handle) co_return;
    const Vector3 target = movingTransformTargetPosition;
    const float rideSpeed = speed;
    // 30 units at speed 10 give 3 seconds, so the trip counts as over once more than 4 have
    // passed.
    const float duration = Vector3::distance(handle->position(), target) / rideSpeed;
    float elapsed = 0;
    bool reached = false;
    while (!reached) {
        // Fetched again on each pass, because the handle may have gone while the task was
        // suspended.
        handle = movingTransform.get();
        if (!handle) co_return;
        const float dt = Time::deltaTime();
        handle->setPosition(Vector3::moveTowards(handle->position(), target, rideSpeed * dt));
        elapsed += dt;
        if (Vector3::distance(handle->position(), target) < 0.01f || elapsed > duration + 1)
            reached = true;
        co_await engine::nextFrame();
    }
    // Arrival at the far end lets go without the throw.
    if (usingZipline) {
        // The trip back also gets this far, but with usingZipline false, and ends without a
        // release. Clearing the flag first gives that same ending to the return trip started by
        // the next call.
        usingZipline = false;
        changeZiplineState(false);
    }
}

// Connecting enables the trigger at once, while the cable is still growing. Disconnecting leaves
// the drawn length as it is.
void zipline::setZiplineConnectedState(bool state) {
    ziplineConnected = state;
    if (Collider* own = trigger.get()) own->setEnabled(state);
    if (state) connectZipine();
}

void zipline::connectZipine() {
    stopTask(connectCoroutine);
    connectCoroutine = startTask(growCable());
}

engine::Task zipline::growCable() {
    if (!middleLine || !finalPosition || !middleLinePivot) co_return;
    // A distance of 20 with extraDistance 0.1 gives 20 * 1.1 + 0.5 = 22.5. From length 1 at
    // connectZiplineSpeed 5, that takes 21.5 / 5 = 4.3 seconds.
    const float target =
        Vector3::distance(middleLine->position(), finalPosition->position()) * (1 + extraDistance) +
        0.5f;
    float length = 1;
    while (true) {
        Transform* pivot = middleLinePivot.get();
        if (!pivot) co_return;
        length =
            engine::Mathf::moveTowards(length, target, connectZiplineSpeed * Time::deltaTime());
        pivot->setLocalScale(Vector3(1, 1, length));
        // The exact comparison works because moveTowards returns the target itself once it is
        // within one step.
        if (length == target) co_return;
        co_await engine::nextFrame();
    }
}

void zipline::stopUpdateCoroutine() {
    stopTask(mainCoroutine);
}

// Forward on the stick while riding makes the throw at the end stronger, back makes it weaker;
// the ride's own duration is fixed when it starts.
void zipline::updateState() {
    if (playerInputManager* input = playerInput.get()) axisValues = input->getPlayerMovementAxis();
    if (!usingZipline) return;
    // The change is proportional to the current speed: at 10, a frame of 0.02 seconds adds or
    // removes 0.2.
    if (axisValues.y > 0) speed += Time::deltaTime() * speed;
    if (axisValues.y < 0) speed -= Time::deltaTime() * speed;
    // Applies without input too, so a starting speed outside the range is pulled into it.
    // std::clamp requires that minSpeed is not above maxSpeed.
    speed = std::clamp(speed, minSpeed, maxSpeed);
}

// Polled on the unscaled clock, so a slowed or stopped game time does not hold it.
engine::Task zipline::pollInput() {
    while (true) {
        updateState();
        co_await engine::waitForSecondsRealtime(0.00001f);
    }
}

const engine::MessageTable* zipline::messageTable() const {
    using self = zipline;
    // The table is static, so the returned pointer stays valid after the call.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setCurrentPlayer", &self::setCurrentPlayer)
            .add("activateZipLine", &self::activateZipLine)
            .add("changeZiplineState", &self::changeZiplineState)
            .add("checkZiplineMovement", &self::checkZiplineMovement)
            .add("setZiplineConnectedState", &self::setZiplineConnectedState)
            .add("connectZipine", &self::connectZipine)
            .add("stopUpdateCoroutine", &self::stopUpdateCoroutine);
    return &table;
}
