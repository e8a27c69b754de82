/*
 * Runs a puzzle in which listed pieces are picked up by touch, dragged in front of the camera and
 * counted as they are placed. startOrStopPuzzle switches it on and fetches the player's camera and
 * input; while on, update sends each touch through pointerStep to grab, drag or dropObject, and
 * turns the view with orbit. currentGrabbedObject and touching tie these steps together, and
 * dropObject is the common way out of a hold. Poses recorded in start serve the resets and the
 * respawn. When the count reaches its target, solvePuzzle fires the events and may end the use of
 * the device after a delay.
 */
#include "src/devices/puzzles/puzzleSystem.h"

#include <algorithm>

#include "engine/audio/audioSource.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physicMaterial.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/puzzles/puzzleSystemPlayerManagement.h"
#include "src/devices/terminals/deviceScreenTouches.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/touchJoystick.h"

void puzzleSystem::start() {
    if (!electronicDeviceManager) electronicDeviceManager = getComponent<electronicDevice>();
    touchPlatform = touchJoystick::checkTouchPlatform();
    // The poses are recorded just once and only with this switch on; resetObjects, onTriggerExit
    // and resetCurrentObjectRotation all look them up in this list.
    if (resetObjectsWhenStopUse)
        for (const Ref<SceneObject>& piece : dragableElements)
            if (piece)
                grabableObjectsInfoList.push_back({piece, &piece->transform(),
                                                   piece->transform().position(),
                                                   piece->transform().rotation()});
    if (rotationPointPivot)
        originalRotationPointPivotRotation = rotationPointPivot->localRotation();
    if (rotationPointCamera)
        oriinalRotationPointCameraRotation = rotationPointCamera->localRotation();
    if (!deviceStringActionManager) deviceStringActionManager = getComponent<deviceStringAction>();
    if (!mainAudioSource) mainAudioSource = getComponent<AudioSource>();
    if (mainAudioSource) puzzleSolvedAudioElement.audioSource = mainAudioSource;
    if (puzzleSolvedSound) puzzleSolvedAudioElement.clip = puzzleSolvedSound;
}

// ---- playing ----

void puzzleSystem::startOrStopPuzzle() {
    usingPuzzle = !usingPuzzle;
    if (!usingPuzzle) {
        // A solved puzzle keeps its pieces where they are.
        if (resetObjectsWhenStopUse && !puzzleSolved) resetObjects();
        if (rotationPointPivot)
            rotationPointPivot->setLocalRotation(originalRotationPointPivotRotation);
        if (rotationPointCamera)
            rotationPointCamera->setLocalRotation(oriinalRotationPointCameraRotation);
        // orbit sets rotations from the accumulated angle, so an old value would make the view
        // jump at the next use.
        lookAngle = Vector2(0, 0);
    } else {
        // Must come before the lines below, which use the relay and input it fetches. On stopping,
        // those from the start of the use are still there to be told.
        setCurrentPlayer(electronicDeviceManager ? electronicDeviceManager->getCurrentPlayer()
                                                 : nullptr);
    }
    if (puzzleSystemPlayerManagement* relay = puzzleSystemPlayerManager.get())
        relay->setUsingPuzzleState(usingPuzzle);
    if (activateActionScreen && playerInput)
        playerInput->enableOrDisableActionScreen(actionScreenName, usingPuzzle);
    if (useMeshTextForClues && meshTextGameObject) meshTextGameObject->setActive(usingPuzzle);
}

// A null player, or one without the registry component, leaves the relay, camera and input of the
// previous player in place.
void puzzleSystem::setCurrentPlayer(SceneObject* player) {
    currentPlayer = player;
    if (!player) return;
    playerComponentsManager* registry = player->getComponent<playerComponentsManager>();
    if (!registry) return;
    puzzleSystemPlayerManager = registry->mainPuzzleSystemPlayerManagement;
    if (puzzleSystemPlayerManager) puzzleSystemPlayerManager->setcurrentPuzzleSystem(this);
    if (playerCamera* rig = registry->mainPlayerCamera.get()) mainCamera = rig->getMainCamera();
    mainCameraTransform = mainCamera ? &mainCamera->transform() : nullptr;
    playerInput = registry->mainPlayerInputManager;
}

void puzzleSystem::update() {
    if (!usingPuzzle) return;
    for (const engine::Touch& record : deviceScreenTouches::current(touchPlatform))
        pointerStep(record);
    // Rotating a held piece and orbiting read the same movement axis, so orbiting pauses while a
    // piece is being turned.
    if (rotateAroundPointEnabled && !rotatingObject) orbit();
}

void puzzleSystem::pointerStep(const engine::Touch& record) {
    currentTouch = record;
    // touching is set by a successful grab, so a touch that hits no piece leaves the next one free
    // to try, and a second finger cannot take another piece during a hold.
    if (record.phase == engine::TouchPhase::Began && !touching)
        grab(record);
    else if ((record.phase == engine::TouchPhase::Moved ||
              record.phase == engine::TouchPhase::Stationary) &&
             currentGrabbedObject)
        drag(record);
    else if (record.phase == engine::TouchPhase::Ended && touching)
        dropObject();
}

void puzzleSystem::grab(const engine::Touch& record) {
    if (!mainCamera) return;
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(
            mainCamera->screenPointToRay(Vector3(record.position.x, record.position.y, 0)), hit,
            maxRaycastDistance, layer.value) ||
        !hit.collider)
        return;
    // The hit may be on a child collider; from here on the listed piece it belongs to is what gets
    // moved.
    SceneObject* piece = canBeDragged(&hit.collider->sceneObject());
    if (!piece) return;
    touching = true;
    currentGrabbedObject = piece;
    currentGrabbedObjectRigidbody = piece->getComponent<Rigidbody>();
    // Stops the motion the piece had before, so it does not drift on until the first drag step.
    if (Rigidbody* body = currentGrabbedObjectRigidbody.get()) body->setVelocity(Vector3::zero());
    const Transform& view = mainCamera->transform();
    // This is the depth along the view direction, not the straight distance, because
    // screenToWorldPoint expects a depth. A piece 2 to the side and 5 ahead gives 5, not about
    // 5.39.
    currentDistanceGrabbedObject =
        view.inverseTransformDirection(piece->transform().position() - view.position()).z;
    grabbedObjectCollider = piece->getComponent<Collider>();
    if (freezeRotationWhenGrabbed && currentGrabbedObjectRigidbody)
        currentGrabbedObjectRigidbody->setFreezeRotation(true);
    if (useColliderMaterialWhileGrabbed && grabbedObjectCollider) {
        // Kept so that dropObject can put the piece's own material back.
        originalGrabbedColliderMaterial = grabbedObjectCollider->material();
        grabbedObjectCollider->setMaterial(grabbedColliderMaterial.get());
    }
}

void puzzleSystem::drag(const engine::Touch& record) {
    // The hold distance inputs are accepted only once this is set, that is, after the first drag
    // step.
    movingObject = true;
    if (!mainCamera) return;
    touchPosition = mainCamera->screenToWorldPoint(
        Vector3(record.position.x, record.position.y, currentDistanceGrabbedObject));
    nextPosition = touchPosition;
    Transform& piece = currentGrabbedObject->transform();
    currentPosition = piece.position();
    // The piece is steered by velocity rather than set in place, so physics can still stop it at
    // obstacles. The speed follows the gap: 0.5 away with a dragVelocity of 8 gives 4, falling as
    // the piece closes in.
    if (Rigidbody* body = currentGrabbedObjectRigidbody.get())
        body->setVelocity((nextPosition - currentPosition) * dragVelocity);
    if (rotatingObject) {
        const Vector2 axis = playerInput ? playerInput->getPlayerMovementAxis() : Vector2::zero();
        if (horizontalRotationEnabled)
            piece.rotate(piece.up(), -rotateSpeed * axis.x, engine::Space::World);
        if (verticalRotationEnabled)
            piece.rotate(piece.right(), rotateSpeed * axis.y, engine::Space::World);
    } else if (rotateToCameraInFixedPosition) {
        // Covers a fraction of the remaining turn per step, so it slows towards the end: 0.02 s at
        // a rotationSpeed of 5 covers a tenth.
        piece.setRotation(Quaternion::slerp(
            piece.rotation(), Quaternion::lookRotation(mainCamera->transform().forward()),
            Time::deltaTime() * rotationSpeed));
    }
    // The wheel has no release to clear the flags, so its effect runs out 0.1 s after the last
    // notch. A held button does not set mouseWheelUsedPreviously and works until released.
    if (mouseWheelUsedPreviously && Time::time() > lastTimeMouseWheelUsed + 0.1f) {
        mouseWheelUsedPreviously = false;
        increaseHoldObjectDistance = false;
        decreaseHoldObjectDistance = false;
    } else {
        if (increaseHoldObjectDistance)
            currentDistanceGrabbedObject += Time::deltaTime() * changeHoldDistanceSpeed;
        if (decreaseHoldObjectDistance)
            currentDistanceGrabbedObject -= Time::deltaTime() * changeHoldDistanceSpeed;
    }
}

void puzzleSystem::orbit() {
    axisValues = playerInput ? playerInput->getPlayerMovementAxis() : Vector2::zero();
    lookAngle.x -= axisValues.x * rotateAroundPointSpeed;
    lookAngle.y += axisValues.y * rotateAroundPointSpeed;
    // Without a limit, an angle beyond a full turn starts again at 0, so 361 becomes 0, a jump of
    // one degree. With a limit, range.x must not exceed range.y, as std::clamp requires.
    auto limit = [](float& angle, bool useLimit, Vector2 range) {
        if (useLimit)
            angle = std::clamp(angle, range.x, range.y);
        else if (angle > 360 || angle < -360)
            angle = 0;
    };
    limit(lookAngle.y, useVerticalRotationLimit, verticalRotationLimit);
    limit(lookAngle.x, useHorizontalRotationLimit, horizontalRotationLimit);
    // Sideways and up-down turns go to separate transforms, so neither rotation overwrites the
    // other.
    if (rotationPointPivot)
        rotationPointPivot->setLocalRotation(Quaternion::euler(0, lookAngle.x, 0));
    if (rotationPointCamera)
        rotationPointCamera->setLocalRotation(Quaternion::euler(lookAngle.y, 0, 0));
}

// Maps an object to the listed piece it is or belongs to, or to null. Exact matches are tried over
// the whole list first: when a box and its child lid are both listed, hitting the lid gives the
// lid even if the box comes earlier.
SceneObject* puzzleSystem::canBeDragged(SceneObject* object) const {
    if (!object) return nullptr;
    for (const Ref<SceneObject>& piece : dragableElements)
        if (piece.get() == object) return object;
    for (const Ref<SceneObject>& piece : dragableElements) {
        if (!piece) continue;
        // Climbs from the object to the root, so a collider at any depth below a piece is found.
        for (Transform* t = &object->transform(); t; t = t->parent())
            if (t == &piece->transform()) return piece.get();
    }
    return nullptr;
}

void puzzleSystem::dropObject() {
    // The rotation reset holds its own reference to the piece and would go on turning it after the
    // release.
    stopTask(resetObjectRotationCoroutine);
    // The body and collider are restored while their references are still set; the fields are
    // cleared afterwards.
    if (Rigidbody* body = currentGrabbedObjectRigidbody.get()) body->setFreezeRotation(false);
    if (useColliderMaterialWhileGrabbed && grabbedObjectCollider)
        grabbedObjectCollider->setMaterial(originalGrabbedColliderMaterial.get());
    touching = false;
    movingObject = false;
    currentGrabbedObject = nullptr;
    rotatingObject = false;
    // Cleared here because the button inputs are ignored once movingObject is false, so a later
    // button release could not do it.
    increaseHoldObjectDistance = false;
    decreaseHoldObjectDistance = false;
    currentGrabbedObjectRigidbody = nullptr;
}

void puzzleSystem::checkIfObjectGrabbed(SceneObject* object) {
    // Without the null test, a null object would match the empty currentGrabbedObject when nothing
    // is held.
    if (object && currentGrabbedObject.get() == object) dropObject();
}

// ---- resets and respawn ----

const puzzleSystem::grabableObjectsInfo* puzzleSystem::recorded(const SceneObject* piece) const {
    // The result points into the list, so it holds only as long as the list is not changed; null
    // means no pose was recorded for the piece.
    for (const grabableObjectsInfo& info : grabableObjectsInfoList)
        if (info.grabableGameObject.get() == piece) return &info;
    return nullptr;
}

void puzzleSystem::resetObjects() {
    for (const grabableObjectsInfo& info : grabableObjectsInfoList) {
        if (!info.grabableTransform) continue;
        info.grabableTransform->setPosition(info.originalPosition);
        info.grabableTransform->setRotation(info.originalRotation);
        // A piece that was made kinematic in the meantime is handed back to physics.
        if (Rigidbody* body = info.grabableGameObject->getComponent<Rigidbody>())
            body->setIsKinematic(false);
    }
    // The pieces are back at their start, so counting begins again from zero.
    currentNumberObjectsPlaced = 0;
    if (useEventOnResetPuzzle && resetPuzzleEvent.hasBoundCallbacks()) resetPuzzleEvent.invoke();
}

void puzzleSystem::onTriggerExit(Collider& other) {
    // respawnPosition has to be set even when pieces return to their recorded pose.
    if (!respawnDragableElements || !respawnPosition) return;
    SceneObject* piece = canBeDragged(&other.sceneObject());
    if (!piece) return;
    currentDragableElement = piece;
    // Released first, otherwise the next drag step would pull the piece from its new place back
    // towards the finger.
    checkIfObjectGrabbed(piece);
    Rigidbody* body = piece->getComponent<Rigidbody>();
    // Physics is switched off while the piece is moved and back on at the end of the method.
    if (body) body->setIsKinematic(true);
    Transform& t = piece->transform();
    if (respawnDragableElementsInOriginalPosition) {
        if (const grabableObjectsInfo* info = recorded(piece)) {
            t.setPosition(info->originalPosition);
            t.setRotation(info->originalRotation);
        }
    } else {
        t.setPosition(respawnPosition->position());
        t.setRotation(respawnPosition->rotation());
    }
    if (body) body->setIsKinematic(false);
}

void puzzleSystem::resetCurrentObjectRotation() {
    if (!currentGrabbedObject) return;
    const grabableObjectsInfo* info = recorded(currentGrabbedObject.get());
    stopTask(resetObjectRotationCoroutine);
    // A piece without a recorded pose is turned to the identity rotation.
    resetObjectRotationCoroutine =
        startTask(resetObjectRotation(info ? info->originalRotation : Quaternion::identity()));
}

engine::Task puzzleSystem::resetObjectRotation(Quaternion target) {
    // Keeps its own reference, as currentGrabbedObject may change while the turn runs. It is read
    // without a check here, so a piece must be held when the task starts.
    Ref<Transform> piece = &currentGrabbedObject->transform();
    float timer = 0;
    while (true) {
        if (!piece) co_return;
        piece->setRotation(
            Quaternion::slerp(piece->rotation(), target, Time::deltaTime() * rotateSpeed));
        timer += Time::deltaTime();
        // A quaternion and its negative describe the same rotation, hence the absolute value. The
        // threshold of 0.999999 is about 0.16 degrees, and the task runs for at least 3 s even if
        // the piece is aligned sooner.
        if (std::fabs(Quaternion::dot(piece->rotation(), target)) > 0.999999f && timer >= 3) break;
        co_await engine::nextFrame();
    }
}

// ---- counting and solving ----

void puzzleSystem::increaseNumberObjectsPlaced() {
    ++currentNumberObjectsPlaced;
    // Tests for equality, so with 3 wanted the third piece solves the puzzle and a fourth count
    // does not solve it again.
    if (currentNumberObjectsPlaced == numberObjectsToPlace) solvePuzzle();
}

void puzzleSystem::solvePuzzle() {
    if (puzzleSolvedEvent.hasBoundCallbacks()) puzzleSolvedEvent.invoke();
    // Set after the callbacks, which still read it as false. From here on, stopping the puzzle or
    // pressing reset no longer moves the pieces back.
    puzzleSolved = true;
    if (disableObjectActionAfterResolve) {
        if (deviceStringActionManager) deviceStringActionManager->showIcon = false;
        removeDeviceFromList();
        // Solving again during the delay restarts it, so the device is stopped once and not twice.
        stopTask(waitingAfterUnlockCoroutine);
        waitingAfterUnlockCoroutine = startTask(waitingAfterUnlock());
    }
    if (usePuzzleSolvedSound) playSound(puzzleSolvedAudioElement);
}

void puzzleSystem::removeDeviceFromList() {
    // Relies on the player stored by setCurrentPlayer; without one there is no list to leave.
    if (!currentPlayer) return;
    if (auto* registry = currentPlayer->getComponent<playerComponentsManager>())
        if (usingDevicesSystem* devices = registry->mainUsingDevicesSystem.get())
            devices->removeDeviceFromListExternalCall(&sceneObject());
}

engine::Task puzzleSystem::waitingAfterUnlock() {
    co_await engine::waitForSeconds(waitDelayToStopUsePuzzleAfterResolve);
    // The delayed event comes before the device is stopped, so its callbacks run before stopping
    // the device has any effect.
    if (useEventAfterResolveDelay) eventAfterResolveDelay.invoke();
    if (electronicDeviceManager) electronicDeviceManager->stopUsindDevice();
}

void puzzleSystem::playSound(Trelvik::Audio::AudioElement& element) {
    if (element.audioSource) QRN_Utils::checkAudioSourcePitch(element.audioSource.get());
    if (element.clip) Trelvik::Audio::AudioPlayer::PlayOneShot(&element, &sceneObject(), 1);
}

// ---- input ----

void puzzleSystem::inputSetRotateObjectState(bool state) {
    if (!usingPuzzle || !objectCanBeRotated || !currentGrabbedObjectRigidbody) return;
    rotatingObject = state;
    // While turning by input, physics may not rotate the body, so it does not work against the
    // rotation applied in drag.
    currentGrabbedObjectRigidbody->setFreezeRotation(state);
}

void puzzleSystem::inputIncreaseObjectHolDistanceByButton(bool state) {
    if (usingPuzzle && movingObject) increaseHoldObjectDistance = state;
}

void puzzleSystem::inputDecreaseObjectHolDistanceByButton(bool state) {
    if (usingPuzzle && movingObject) decreaseHoldObjectDistance = state;
}

void puzzleSystem::inputSetObjectHolDistanceByMouseWheel(bool farther) {
    if (!usingPuzzle || !movingObject) return;
    lastTimeMouseWheelUsed = Time::time();
    // Turning the wheel both ways within 0.1 s sets both flags, and the two changes in drag then
    // cancel out.
    if (farther)
        increaseHoldObjectDistance = true;
    else
        decreaseHoldObjectDistance = true;
    mouseWheelUsedPreviously = true;
}

void puzzleSystem::inputResetPuzzle() {
    if (!usingPuzzle || !canResetObjectsWhileUsing || puzzleSolved) return;
    // With a piece in hand, reset just straightens that piece; with empty hands it puts the whole
    // puzzle back.
    if (!currentGrabbedObject)
        resetObjects();
    else
        resetCurrentObjectRotation();
}

const engine::MessageTable* puzzleSystem::messageTable() const {
    using self = puzzleSystem;
    // Built on the first call and shared by all instances, starting from the entries of Behaviour.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("startOrStopPuzzle", &self::startOrStopPuzzle)
            .add("setCurrentPlayer", &self::setCurrentPlayer)
            .add("increaseNumberObjectsPlaced", &self::increaseNumberObjectsPlaced)
            .add("resetNumberObjectsPlaced", &self::resetNumberObjectsPlaced)
            .add("checkIfObjectGrabbed", &self::checkIfObjectGrabbed)
            .add("solvePuzzle", &self::solvePuzzle)
            .add("resetObjects", &self::resetObjects)
            .add("dropObject", &self::dropObject)
            .add("removeDeviceFromList", &self::removeDeviceFromList)
            .add("resetCurrentObjectRotation", &self::resetCurrentObjectRotation)
            .add("inputSetRotateObjectState", &self::inputSetRotateObjectState)
            .add("inputIncreaseObjectHolDistanceByButton",
                 &self::inputIncreaseObjectHolDistanceByButton)
            .add("inputDecreaseObjectHolDistanceByButton",
                 &self::inputDecreaseObjectHolDistanceByButton)
            .add("inputSetObjectHolDistanceByMouseWheel",
                 &self::inputSetObjectHolDistanceByMouseWheel)
            .add("inputResetPuzzle", &self::inputResetPuzzle);
    return &table;
}
