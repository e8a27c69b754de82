// The camera hand-over: a player who takes the driver seat sees through the vehicle camera (its
// main camera hangs on the vehicle camera's current camera transform, its own rig paused), and
// gets its view back in its rig, turned the way the vehicle camera looked, on getting off. The
// main camera glides to its new parent's origin over half a second.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "src/vehicles/riders/IKDrivingSystemCameras.h"

namespace {
using ikDrivingCameras::cameraOf;
using ikDrivingCameras::mainCameraOf;
}  // namespace

// Starts the glide of a player's main camera in three steps: stop the move the camera still has,
// start the new one, then note it as pending so that finishPendingCameraMove can complete it if it
// is broken off. The lens must already have its new parent, except for a passenger, whose lens
// setPassengerCameraState hangs back on its own rig.
void IKDrivingSystem::checkCameraTranslation(bool state, passengerComponents& record) {
    playerCamera* camera = cameraOf(record);
    stopCameraTranslationByPlayerCamera(camera);
    Transform* lens = mainCameraOf(camera);
    if (!camera || !lens) return;
    // The move is kept by the record and by the camera, whose next move stops it.
    record.moveCameraCoroutine =
        startTask(cameraMoveTask(state, lens, camera, record.passengerOnDriverSeat));
    camera->setVehicleCameraMovementCoroutine(record.moveCameraCoroutine);
    // A move that is over by the time startTask returns, such as one placed at once, has already
    // cleared pendingCameraMove. Noting it here regardless would leave a finished move marked as
    // open.
    if (record.moveCameraCoroutine.running())
        pendingCameraMove = {true, state,  record.passengerOnDriverSeat,
                             lens, camera, record.moveCameraCoroutine};
}

// The handle lives in the camera and not in this rider, so a move begun by another vehicle is
// stopped as well. Two moves would pull the same lens to different places.
void IKDrivingSystem::stopCameraTranslationByPlayerCamera(playerCamera* camera) {
    if (camera) stopTask(camera->vehicleCameraMovementCoroutine);
}

// Prepares the rig before the lens is moved. G is true for getting on. A passenger keeps its own
// rig, which changes state and target; a driver looks through the vehicle camera, so its rig is
// left alone apart from the target in a 2.5D view.
void IKDrivingSystem::setPassengerCameraState(bool G, Transform* lens, playerCamera* camera,
                                              bool driverSeat, bool fullBodyVariants) {
    if (!camera) return;
    vehicleCameraController* vehicleCamera = vehicleCameraManager.get();
    // cameraMoveTask asks for the full-body variants, adjustCameraDirectly does not and so uses
    // the plain states even for a camera in full-body awareness.
    const bool fullBody = fullBodyVariants && camera->fullBodyAwarenessActive;
    if (!driverSeat && G) {
        // A passenger's own rig takes its passenger state and follows the vehicle camera, at the
        // offsets of the vehicle camera's current state.
        if (fullBody) {
            // In full-body awareness the passenger's view checks its collisions while it rides.
            camera->setCheckCameraCollisionEvenOnFullBodyAwarenessActiveState(true);
            camera->setCameraState(camera->defaultVehiclePassengerStateName);
        } else {
            camera->setCameraStateExternally(camera->defaultVehiclePassengerStateName);
        }
        if (vehicleCamera) {
            const Transform* pivot = vehicleCamera->getCurrentCameraPivot();
            const Transform* view = vehicleCamera->getCurrentCameraTransform();
            if (pivot && view)
                camera->configureCurrentLerpState(pivot->localPosition(), view->localPosition());
            camera->setTargetToFollow(&vehicleCamera->transform());
        }
        camera->resetCurrentCameraStateAtOnce();
        camera->configureCameraAndPivotPositionAtOnce();
    } else if (!driverSeat) {
        // The counterpart call with true is made by the callers, once the lens has reached its
        // place.
        camera->pauseOrPlayCamera(false);
        // Taken off the rig while that snaps to its new state, so the snap does not drag the view
        // along. The lens is hung back on the rig's holder below, and the glide starts from where
        // it was.
        if (lens) lens->setParent(nullptr, true);
        if (fullBody) {
            camera->setCheckCameraCollisionEvenOnFullBodyAwarenessActiveState(false);
            camera->setCameraState(camera->defaultFullBodyAwarenessStateName);
        } else {
            camera->setCameraStateExternally(camera->defaultThirdPersonStateName);
        }
        camera->resetCurrentCameraStateAtOnce();
        camera->configureCameraAndPivotPositionAtOnce();
        camera->setOriginalTargetToFollow();
    }
    if (!driverSeat && lens)
        if (Transform* holder = camera->mainCameraTransform.get()) lens->setParent(holder, true);
    if (driverSeat && camera->is2_5ViewActive()) {
        engine::Debug::log(std::string("2.5D view, getting ") + (G ? "on" : "off"), this);
        if (G && vehicleCamera)
            camera->setTargetToFollow(&vehicleCamera->transform());
        else
            camera->setOriginalTargetToFollow();
    }
}

// Does the work of cameraMoveTask in a single call, without a glide and without leaving a pending
// move.
void IKDrivingSystem::adjustCameraDirectly(bool state, Transform* lens, playerCamera* camera,
                                           bool driverSeat) {
    if (!camera) return;
    setPassengerCameraState(state, lens, camera, driverSeat, false);
    if (lens) lens->setLocalPositionAndRotation(mainCameraTargetPosition, mainCameraTargetRotation);
    // True in every case but one: a driver getting on. That player sees through the vehicle
    // camera, so its own rig is not set playing again until it gets off.
    if ((!driverSeat && state) || !state) camera->pauseOrPlayCamera(true);
}

engine::Task IKDrivingSystem::cameraMoveTask(bool G, Ref<Transform> lens, Ref<playerCamera> camera,
                                             bool driverSeat) {
    setPassengerCameraState(G, lens.get(), camera.get(), driverSeat, true);
    // A game that starts with the character seated has its camera in place at once, as has a
    // camera in full-body awareness.
    const bool atOnce = (camera && camera->fullBodyAwarenessActive) ||
                        (startGameInThisVehicle && !checkIfPlayerStartInVehicle);
    if (atOnce && lens) {
        lens->setLocalPositionAndRotation(mainCameraTargetPosition, mainCameraTargetRotation);
    } else if (lens) {
        // The start pose is kept fixed and blended by the total progress. Blending from the
        // current pose each frame would make the speed depend on the frame rate.
        const Quaternion fromRotation = lens->localRotation();
        const Vector3 fromPosition = lens->localPosition();
        float progress = 0;
        while (progress < 1 && lens) {
            // Doubling the frame time gives the half second: frames of 0.1 s add 0.2 each and
            // finish in five steps. The cap makes the last step exactly 1, so the lens lands on
            // the target and does not overshoot after a long frame.
            progress = std::min(1.0f, progress + engine::Time::deltaTime() * 2);
            lens->setLocalRotation(
                Quaternion::lerp(fromRotation, mainCameraTargetRotation, progress));
            lens->setLocalPosition(Vector3::lerp(fromPosition, mainCameraTargetPosition, progress));
            co_await engine::nextFrame();
        }
    }
    // Reached only when the move ran to its end. A move stopped on the way leaves the note
    // standing, and finishPendingCameraMove works from it.
    pendingCameraMove = {};
    if (camera && ((!driverSeat && G) || !G)) camera->pauseOrPlayCamera(true);
}

// Completes a broken-off glide by putting the lens straight at its target and resuming the rig as
// the task's own end would. Does nothing when no move is open.
void IKDrivingSystem::finishPendingCameraMove() {
    if (!pendingCameraMove.active) return;
    const PendingCameraMove move = pendingCameraMove;
    pendingCameraMove = {};
    playerCamera* camera = move.camera.get();
    // A later move the camera has taken on since (another vehicle's) is left alone.
    if (!camera || !(camera->getVehicleCameraMovementCoroutine() == move.task)) return;
    if (Transform* lens = move.lens.get())
        lens->setLocalPositionAndRotation(mainCameraTargetPosition, mainCameraTargetRotation);
    if ((!move.driverSeat && move.state) || !move.state) camera->pauseOrPlayCamera(true);
}

void IKDrivingSystem::setPlayerCameraDirectionWithVehicleCameraDirection(
    passengerComponents& record) {
    playerCamera* camera = cameraOf(record);
    vehicleCameraController* vehicleCamera = vehicleCameraManager.get();
    if (!camera || !vehicleCamera) return;
    Transform& rig = camera->transform();
    const Transform* reference = nullptr;
    // In first person the sideways look sits in the vehicle camera's pivot and the pitch in its
    // camera transform. In the other views the vehicle camera's own rotation is taken over whole,
    // and the pivot supplies the pitch.
    if (vehicleCamera->isFirstPersonActive()) {
        const Transform* pivot = vehicleCamera->getCurrentCameraPivot();
        const float yaw = pivot ? pivot->localEulerAngles().y : 0;
        // The pivot's yaw is added to the heading: a level vehicle camera facing 90 degrees with
        // its pivot turned by 30 gives the player's rig 120.
        rig.setRotation(Quaternion::euler(vehicleCamera->transform().rotation().eulerAngles() +
                                          vehicleCamera->transform().up() * yaw));
        reference = vehicleCamera->getCurrentCameraTransform();
    } else {
        rig.setRotation(vehicleCamera->transform().rotation());
        reference = vehicleCamera->getCurrentCameraPivot();
    }
    if (!reference) return;
    if (Transform* pivot = camera->pivotCameraTransform.get())
        pivot->setLocalRotation(reference->localRotation());
    // Euler angles may come as 0 to 360, while the look angle is wanted around zero. Looking up at
    // 350 becomes -10; -370 leaves -10 after fmod, is lifted to 350 and also ends as -10; 20 stays
    // 20.
    float pitch = std::fmod(reference->localEulerAngles().x, 360.0f);
    if (pitch < 0) pitch += 360;
    if (pitch > 180) pitch -= 360;
    // The sideways part is zero because the rig's rotation already carries it; giving it here as
    // well would turn the view twice.
    camera->setLookAngleValue(Vector2(0, pitch));
}

void IKDrivingSystem::turnCameraTowardVehicleHeading(passengerComponents& record) {
    turnCameraTowardHeading(cameraOf(record), vehicle ? vehicle->transform() : transform());
}

void IKDrivingSystem::turnCameraTowardHeading(playerCamera* camera, const Transform& heading) {
    if (!camera) return;
    Transform& rig = camera->transform();
    const Vector3 vehicleForward = heading.forward();
    const Vector3 cameraForward = rig.forward();
    const float angle = Vector3::angle(vehicleForward, cameraForward);
    // The sign comes from the camera-local height of the two headings' cross product.
    const float side = Vector3::dot(Vector3::cross(vehicleForward, cameraForward), rig.up());
    // Vector3::angle has no sign, so the side decides which way to turn. With the vehicle facing
    // (0,0,1) and the camera (1,0,0), the cross product is (0,1,0), the side is 1 and the rig
    // turns by -90, back onto the vehicle's heading.
    rig.rotate(rig.up(), side >= 0 ? -angle : angle, engine::Space::World);
}

void IKDrivingSystem::pauseOrPlayVehicleCamera(bool state) {
    if (vehicleCameraController* c = vehicleCameraManager.get()) c->cameraPaused = state;
}

void IKDrivingSystem::setPlayerCameraParentAndPosition(Transform* mainCamera,
                                                       playerCamera* camera) {
    vehicleCameraController* vehicleCamera = vehicleCameraManager.get();
    if (!vehicleCamera) return;
    // Must come before the transform is read: the driving state is switched first, and the lens is
    // then hung on whatever camera transform is current after that.
    vehicleCamera->changeCameraDrivingState(true, true);
    if (Transform* into = vehicleCamera->getCurrentCameraTransform(); into && mainCamera)
        mainCamera->setParent(into, true);
    // Only the camera is passed in, so its record is searched for. Without a matching record the
    // lens is still hung on the vehicle camera, but no glide starts.
    for (passengerComponents& record : passengerComponentsList)
        if (camera && cameraOf(record) == camera) {
            checkCameraTranslation(true, record);
            return;
        }
}
