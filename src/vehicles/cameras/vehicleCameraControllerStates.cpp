// The rig's states and the driving hand-over: choosing and cycling states, the distance blend
// between them, taking and releasing the driver, zoom, look speeds, boost and shakes.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/input/inputActionManager.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/cameras/vehicleCameraShake.h"
#include "src/vehicles/controllers/vehicleController.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "src/vehicles/weapons/vehicleWeaponSystem.h"

using engine::Mathf;
using engine::Time;

namespace {
// Brings an angle of any size into the range above -180 up to 180. The remainder drops whole
// turns, negatives move up by one turn, and the upper half folds down: 350 gives -10, -190 becomes
// 170, and 180 stays 180. Look angles need this because Euler angles read back from a transform
// may come as 350 where a slight upward tilt of -10 is meant.
float signedAngle(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees < 0) degrees += 360;
    return degrees > 180 ? degrees - 360 : degrees;
}
// Compares the lengths first, since std::equal walks the second string with no end check of its
// own. The casts matter too: tolower on a negative char is undefined behaviour.
bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
std::string vectorText(Vector3 v) {
    // Appended, not "text" + string: GCC 12 falsely warns of overlap (-Wrestrict) there.
    return std::string("(").append(std::to_string(v.x)) + ", " + std::to_string(v.y) + ", " +
           std::to_string(v.z) + ")";
}
}  // namespace

// Gives the zero vector when there is no player camera, which a caller cannot tell from a pivot
// that really sits at the origin.
Vector3 vehicleCameraController::getOriginalLockedCameraPivotPosition() {
    playerCamera* camera = playerCameraManager.get();
    return camera ? camera->getOriginalLockedCameraPivotPosition() : Vector3::zero();
}

// With no input manager the game counts as running, so the input actions below still work.
bool vehicleCameraController::gameIsPaused() const {
    const inputActionManager* input = actionManager.get();
    return input && input->isGameManagerPaused();
}

// ---- states ----

void vehicleCameraController::setCameraState(const std::string& name) {
    // Takes the first exact, case-sensitive match. When no name matches, the old state stays
    // current, but the steps after the loop still run on it.
    for (std::size_t i = 0; i < vehicleCameraStates.size(); ++i)
        if (vehicleCameraStates[i].name == name) {
            // currentState is a copy of the list entry. Later edits to the list do not reach it
            // until the state is set again, and the index and name are stored alongside so that
            // cycling can go on from here.
            currentState = vehicleCameraStates[i];
            currentStateName = name;
            cameraStateIndex = static_cast<int>(i);
            break;
        }
    lastTimeCameraInputUsed = -1;
    if (vehicleHUDManager* hud = hudManager.get()) hud->disableUnlockedCursor();
    // The zoom look speeds belong to the state being left. Clearing the flag also means the next
    // zoom input starts a zoom in instead of ending one that is gone.
    if (usingZoomOn) {
        setOriginalRotationSpeed();
        usingZoomOn = false;
    }
    if (IKDrivingSystem* seats = IKDrivingManager.get())
        seats->setPassengerFirstPersonState(currentState.firstPersonCamera, player.get());
    // Sent after the copy above, so listeners get the new state's transform and not the old one's.
    if (sendCurrentCameraTransformOnChangeState)
        eventToSendCurrentCameraTransformOnChangeState.invoke(currentState.cameraTransform.get());
    // The driver's moves follow the body rather than the camera in a first-person view.
    if (playerController* driver = playerManager.get()) {
        driver->setUseRightDirectionForCameraDirectionState(currentState.firstPersonCamera);
        driver->setUseForwardDirectionForCameraDirectionState(currentState.firstPersonCamera);
        driver->setAddExtraRotationPausedState(currentState.firstPersonCamera);
    }
}

// Applies the state at cameraStateIndex, so callers set the index first. With smoothHandOver false
// the main camera, the pivot rotation and the distance move over at once or start blending. With
// it true those steps are left out and only the state, weapons, gravity, shake, head and field of
// view are updated, which is what setCameraPosition wants while the driver is getting on.
void vehicleCameraController::updateCameraPositionOnCameraStateChange(bool smoothHandOver) {
    const Transform* oldPivot = currentState.pivotTransform.get();
    // Has to be read before setCameraState replaces currentState, as the distance blend starts
    // from where the old pivot stood. A state without a pivot lends the rig's own position.
    const Vector3 oldPivotPosition = oldPivot ? oldPivot->position() : transform().position();
    // An index outside the list changes nothing, which also covers an empty list.
    if (cameraStateIndex < 0 || cameraStateIndex >= static_cast<int>(vehicleCameraStates.size()))
        return;
    setCameraState(vehicleCameraStates[cameraStateIndex].name);
    lookAngle = Vector2();
    Transform* pivot = currentState.pivotTransform.get();
    Transform* lens = currentState.cameraTransform.get();
    if (!smoothHandOver) {
        // Only states with look limits or a fixed camera start from a straight view. Others keep
        // the rotation their pivot and lens already have.
        if (currentState.xLimits != Vector2() || currentState.cameraFixed) {
            if (pivot) pivot->setLocalRotation(Quaternion::identity());
            if (lens) lens->setLocalRotation(Quaternion::identity());
        }
        // The main camera belongs to the rig only while its player drives.
        if (Transform* main = mainCameraTransform.get(); main && lens && drivingVehicle) {
            // Parented first and zeroed after, so the main camera ends exactly on the lens
            // whatever its earlier offset was.
            main->setParent(lens, false);
            main->setLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
        }
        // The distance blend reads its goal from this field, so it is set before the task is
        // started.
        currentOriginalDistValue = currentState.originalDist;
        if (currentState.smoothTransition) {
            // A quick second change would otherwise leave two blends writing the same distance and
            // pivot in the same frames.
            stopTask(distanceBlend_);
            distanceBlend_ = startTask(distanceBlendTask(oldPivotPosition));
        } else {
            originalCameraDistance = currentState.originalDist;
        }
    }
    if (vehicleGravityControl* gravity = gravityControl.get())
        gravity->getCurrentCameraPivot(pivot);
    if (vehicleCameraShake* shake = shakingManager.get())
        shake->getCurrentCameraTransform(mainCameraTransform.get());
    sendCameraToWeapons();
    // The head is scaled only for someone at the wheel. Before that, changeCameraDrivingState does
    // it when the driver takes over.
    if (drivingVehicle)
        if (playerController* driver = playerManager.get())
            driver->changeHeadScale(currentState.firstPersonCamera);
    if (currentState.useNewCameraFov) {
        // Remembered as the value setZoom(false) returns to, even when nobody is driving yet. The
        // camera itself is changed only for a driver.
        originalCameraFov = currentState.newCameraFov;
        if (playerCamera* camera = playerCameraManager.get(); camera && drivingVehicle) {
            if (smoothTransitionsInNewCameraFov)
                camera->setMainCameraFov(currentState.newCameraFov, currentState.zoomSpeed);
            else
                camera->quickChangeFovValue(currentState.newCameraFov);
        }
    }
    // Runs last, because it may take the pivot off the rig and replace the position and rotation
    // set above.
    placeOnMountPoint();
}

// Eases the camera distance and the pivot's local position towards the new state. Each pass covers
// the fraction t of the gap that is left, not of the whole way, so the move starts slowly, and it
// lands exactly once t reaches 1. From 4 to 8 with t rising by 0.2 a frame, the distance runs 4,
// 4.8, 6.08, 7.232, 7.8464, 8.
engine::Task vehicleCameraController::distanceBlendTask(Vector3 oldPivotPosition) {
    Transform* pivot = currentState.pivotTransform.get();
    // Puts the new pivot where the old one stood, so the view starts from the old place and does
    // not jump.
    if (pivot) pivot->setPosition(oldPivotPosition);
    const Vector3 start = oldPivotPosition;
    // A rig without a blend rate takes the new state at once.
    float t = smoothBetweenState > 0 ? 0.0f : 1.0f;
    for (;;) {
        const float k = Mathf::clamp01(t);
        originalCameraDistance += (currentOriginalDistValue - originalCameraDistance) * k;
        // Fetched again on each pass, since the state may have changed or the pivot may be gone
        // after a frame's wait.
        if ((pivot = currentState.pivotTransform.get()))
            pivot->setLocalPosition(pivot->localPosition() +
                                    (currentState.originalPivotPosition - pivot->localPosition()) *
                                        k);
        // Tested after the move, so the pass with the full fraction of 1 is still carried out
        // before the loop ends.
        if (t >= 1) break;
        co_await engine::nextFrame();
        t += Time::deltaTime() * smoothBetweenState;
    }
    engine::Debug::log("changeCamerCollisionDistanceCoroutine " + vectorText(start), this);
}

// Refused while the camera type is locked or changes are switched off. An unknown name does
// nothing, and unlike cycling, this does not ask whether the state is enabled.
void vehicleCameraController::setCameraStateByName(const std::string& name) {
    if (!cameraTypeFree) {
        engine::Debug::log("camera is locked", this);
        return;
    }
    if (!cameraChangeEnabled) return;
    for (std::size_t i = 0; i < vehicleCameraStates.size(); ++i)
        if (vehicleCameraStates[i].name == name) {
            cameraStateIndex = static_cast<int>(i);
            updateCameraPositionOnCameraStateChange(false);
            return;
        }
}

// Takes the first enabled first-person state in list order and ignores the two locks that
// setCameraStateByName and changeCameraPosition respect. Without such a state the view stays as it
// is.
void vehicleCameraController::setFirstPersonCameraState() {
    for (std::size_t i = 0; i < vehicleCameraStates.size(); ++i)
        if (vehicleCameraStates[i].enabled && vehicleCameraStates[i].firstPersonCamera) {
            cameraStateIndex = static_cast<int>(i);
            updateCameraPositionOnCameraStateChange(false);
            return;
        }
}

// Goes straight to setCameraState, so it neither moves the main camera nor starts a distance
// blend, and it does not look at the enabled flag. Callers that need the whole change go through
// updateCameraPositionOnCameraStateChange.
void vehicleCameraController::setFirstOrThirdPerson(bool firstPerson) {
    for (const vehicleCameraStateInfo& state : vehicleCameraStates)
        if (state.firstPersonCamera == firstPerson) {
            setCameraState(state.name);
            return;
        }
}

// Steps to the next enabled state and wraps at the end: with three states, index 2 goes on to 0.
// If the current state is the only enabled one, the search comes round to it and applies it again.
void vehicleCameraController::changeCameraPosition() {
    if (!cameraTypeFree || !cameraChangeEnabled || vehicleCameraStates.empty()) return;
    const int count = static_cast<int>(vehicleCameraStates.size());
    // The bound on tries ends the search when no state is enabled, where an open loop would hang
    // the game.
    for (int tries = 0; tries < 100; ++tries) {
        cameraStateIndex = (cameraStateIndex + 1) % count;
        // In C++ the remainder keeps the sign of the left side: from -3 with four states, -2 % 4
        // is -2, which would index before the list.
        if (cameraStateIndex < 0) cameraStateIndex = 0;
        if (vehicleCameraStates[cameraStateIndex].enabled) {
            updateCameraPositionOnCameraStateChange(false);
            return;
        }
    }
    engine::Debug::log("error", this);
}

// Hangs the current pivot on a named point of the character, so the view follows the body. This
// happens only if the state asks for it and the player camera runs with full body awareness. The
// pivot then no longer belongs to the rig, and changeCameraDrivingState(false) brings it back.
void vehicleCameraController::placeOnMountPoint() {
    const vehicleCameraStateInfo& s = currentState;
    playerCamera* camera = playerCameraManager.get();
    Transform* pivot = s.pivotTransform.get();
    if (!s.setCameraOnCharacterMountPoint || !camera || !pivot || !player) return;
    if (!camera->isFullBodyAwarenessEnabled()) return;
    Transform* mount =
        QRN_Utils::getMountPointTransformByName(s.mountPointNameToUse, &player->transform());
    // A character without the named point leaves the pivot under its present parent.
    if (!mount) return;
    pivot->setParent(mount, false);
    pivot->setLocalPositionAndRotation(s.mountPointPositionOffset, Quaternion::identity());
    // The player camera keeps this near plane until the driver gets off, where the default is set
    // again.
    if (s.setNearClipPlaneValue) camera->setNewNearClipPlaneValue(s.nearClipPlaneValue);
}

// ---- the driving hand-over ----

void vehicleCameraController::getPlayer(SceneObject* character) {
    player = character;
    playerManager = character ? character->getComponent<playerController>() : nullptr;
    playerCamera* camera = nullptr;
    if (playerController* motor = playerManager.get()) camera = motor->playerCameraManager.get();
    // Searching the character's children is the fallback for a controller that is absent or holds
    // no camera.
    if (!camera && character) camera = character->getComponentInChildren<playerCamera>();
    playerCameraManager = camera;
    currentLockedCameraTransform = camera ? camera->getLockedCameraTransform() : nullptr;
    mainCamera = camera ? camera->getMainCamera() : nullptr;
    mainCameraTransform = mainCamera ? &mainCamera->transform() : nullptr;
    if (camera) {
        playerMovingOn3dWorld = !camera->is2_5ViewActive();
        cameraTypeFree = camera->isCameraTypeFree();
        moveInXAxisOn2_5d = camera->isMoveInXAxisOn2_5d();
    }
    // The shake keeps its own reference to the camera transform, so a new player has to be passed
    // on, and a null here leaves it nothing to rotate.
    if (vehicleCameraShake* shake = shakingManager.get())
        shake->getCurrentCameraTransform(mainCameraTransform.get());
}

// Picks the view for getting on. The seats may name a state of their own, and only without that
// wish does the caller's firstPerson count. firstCameraEnabled is stored for
// changeCameraDrivingState, which scales the driver's head by it, so this belongs before the
// hand-over.
void vehicleCameraController::setCameraPosition(bool firstPerson) {
    IKDrivingSystem* seats = IKDrivingManager.get();
    if (seats && seats->setVehicleCameraStateOnGetOn) {
        firstCameraEnabled = seats->setVehicleCameraStateOnFirstPersonOnGetOn;
        // The name is matched without regard to case here, unlike in setCameraState. If nothing
        // matches, the current state stays.
        for (std::size_t i = 0; i < vehicleCameraStates.size(); ++i)
            if (sameIgnoringCase(vehicleCameraStates[i].name, seats->vehicleCameraStateOnGetOn)) {
                cameraStateIndex = static_cast<int>(i);
                updateCameraPositionOnCameraStateChange(true);
                break;
            }
    } else {
        firstCameraEnabled = firstPerson;
        setFirstOrThirdPerson(firstPerson);
    }
    // A driver already at the wheel sees the new view at once: the head goes with it.
    if (drivingVehicle)
        if (playerController* driver = playerManager.get())
            driver->changeHeadScale(currentState.firstPersonCamera);
    // Needed for the setFirstOrThirdPerson path, which changes the state without telling the
    // weapons.
    sendCameraToWeapons();
}

// The rig's own weapon system comes first and the HUD manager's is the fallback. Call it after
// each change of state, or the weapons go on using the previous state's transform and input
// setting.
void vehicleCameraController::sendCameraToWeapons() {
    vehicleWeaponSystem* weapons = weaponManager.get();
    if (!weapons)
        if (vehicleHUDManager* hub = hudManager.get()) weapons = hub->weaponsManager.get();
    if (weapons) weapons->getCameraInfo(currentState.cameraTransform.get(), currentState.useRotationInput);
}

// Turns the rig about its up axis until its forward is the vehicle's.
static void turnToHeading(Transform& rig, const SceneObject* vehicle) {
    if (!vehicle) return;
    const Vector3 vehicleForward = vehicle->transform().forward();
    const Vector3 own = rig.forward();
    float angle = Vector3::angle(vehicleForward, own);
    // Vector3::angle has no sign, so the side comes from the cross product seen in the rig's own
    // axes. With the rig facing +z and the vehicle +x, the cross product points along -y, the
    // angle stays +90, and the rig turns from z to x.
    if (rig.inverseTransformDirection(Vector3::cross(vehicleForward, own)).y >= 0) angle = -angle;
    rig.rotate(Vector3::up(), angle);
}

// Hands the camera to the driver or takes it back. On taking over, resetRotation chooses between a
// straight view behind the vehicle and one that carries on from the player camera's pitch and yaw.
// On release the zoom, field of view, mount-point pivots and near plane go back to their on-foot
// values.
void vehicleCameraController::changeCameraDrivingState(bool state, bool resetRotation) {
    // The driver can arrive before the rig's first frame, so that step is brought forward here,
    // ahead of the state and transforms being read.
    if (!started_) firstFrame();
    drivingVehicle = state;
    playerController* driver = playerManager.get();
    playerCamera* camera = playerCameraManager.get();
    Transform* pivot = currentState.pivotTransform.get();
    Transform* lens = currentState.cameraTransform.get();
    Transform& rig = transform();
    if (state) {
        if (driver && firstCameraEnabled) driver->changeHeadScale(true);
        if (resetRotation) {
            originalCameraDistance = currentState.originalDist;
            if (pivot) pivot->setLocalRotation(Quaternion::identity());
            // The lens sits on the pivot's negative z axis, so a distance of 6 puts it at (0, 0,
            // -6), behind the point it looks at.
            if (lens) lens->setLocalPosition(Vector3(0, 0, -originalCameraDistance));
            lookAngle = Vector2();
            turnToHeading(rig, vehicle.get());
        } else {
            turnToHeading(rig, vehicle.get());
            if (pivot) pivot->setLocalRotation(Quaternion::identity());
            if (lens) lens->setLocalRotation(Quaternion::identity());
            if (pivot && camera && camera->pivotCameraTransform) {
                // Carries the player camera's tilt over so that the view does not snap level.
                // lookAngle.y has to hold the same pitch, folded by signedAngle: an Euler x of 350
                // is stored as -10.
                pivot->setLocalRotation(camera->pivotCameraTransform->localRotation());
                lookAngle.y = signedAngle(pivot->localEulerAngles().x);
            }
            if (lens) lens->setLocalPosition(Vector3(0, 0, -originalCameraDistance));
            if (currentState.firstPersonCamera) {
                // In this kind of view the pitch belongs on the lens and not on the pivot. The
                // pivot is levelled and the pitch just taken over is applied to the lens, so it is
                // not counted twice.
                if (!currentState.rotateMainCameraOnFirstPerson) {
                    if (pivot) pivot->setLocalEulerAngles(Vector3::zero());
                    lookAngle.x = 0;
                    if (lens) lens->setLocalRotation(Quaternion::euler(lookAngle.y, 0, 0));
                    currentCameraUpRotation = lookAngle.y;
                } else {
                    currentCameraUpRotation = 0;
                }
            }
            if (camera) {
                // Replaces the heading set by turnToHeading with the player camera's. On a level
                // rig with a yaw of 30, turning by 330 completes the circle to 0, and the next
                // turn then adds the camera's yaw, say 75, for a final 75.
                const float own = rig.eulerAngles().y;
                rig.rotate(Vector3::up(), own > 0 ? 360 - own : -own);
                rig.rotate(Vector3::up(), camera->transform().eulerAngles().y);
            }
        }
        if (camera) {
            // Also the value that setZoom(false) returns to, so a zoom released while driving ends
            // at the state's own field of view if it has one.
            originalCameraFov = currentState.useNewCameraFov ? currentState.newCameraFov
                                                             : camera->getOriginalCameraFov();
            camera->setMainCameraFov(originalCameraFov, currentState.zoomSpeed);
            // A zoom begun on foot would otherwise stay flagged although the field of view has
            // just been replaced.
            if (camera->isUsingZoom()) camera->setUsingZoomOnValue(false);
        }
        return;
    }
    // From here on the driver is leaving. A boost still running must not leave the camera moving
    // out or in for the next driver.
    boosting = releaseCamera = pickCamera = false;
    originalCameraDistance = currentState.originalDist;
    if (driver) driver->changeHeadScale(false);
    if (usingZoomOn) {
        drivingVehicle = true;  // the zoom's way back runs as for a driver
        setZoom(false);
        drivingVehicle = false;
    }
    // Comes after the zoom's release, which goes back to the state's field of view. In the other
    // order the player would walk away with the vehicle's value.
    if (camera && currentState.useNewCameraFov)
        camera->setMainCameraFov(camera->getOriginalCameraFov(), currentState.zoomSpeed);
    cameraPaused = false;
    if (resetCameraRotationOnGetOff) resetCameraRotation();
    // Goes through the whole list and not just the current state, because cycling may have left
    // several pivots on the character. Any pivot not brought back would walk off with the player.
    for (vehicleCameraStateInfo& s : vehicleCameraStates)
        if (s.setCameraOnCharacterMountPoint)
            if (Transform* p = s.pivotTransform.get()) {
                p->setParent(&rig, false);
                p->setLocalPositionAndRotation(s.originalPivotPosition, Quaternion::identity());
            }
    if (camera) camera->setDefaultNearClipPlaneValue();
}

// ---- boost and shakes ----

void vehicleCameraController::setCheckCameraShakeActiveState(bool state) {
    checkCameraShakeActive = state;
    vehicleCameraShake* shake = shakingManager.get();
    // Passed on before stopShake below. With the shake already marked inactive, its ease back to
    // rest ends at once and leaves the camera transform alone.
    if (shake) shake->setVehicleActiveState(state);
    if (state) return;
    // Off: the camera comes back in and the shake stops.
    boosting = pickCamera = true;
    releaseCamera = false;
    if (shake) shake->stopShake();
}

// Starts or ends the effects of a boost, and does nothing while camera shakes are switched off.
// The caller chooses separately whether the boost shakes the camera and whether it moves the
// camera away.
void vehicleCameraController::usingBoost(bool state, const std::string& shakeName,
                                         bool useBoostCameraShake, bool moveCameraAwayOnBoost) {
    if (!checkCameraShakeActive) return;
    // Stays true at the end of a boost that moved the camera away: with state false and
    // moveCameraAwayOnBoost true, the result is true, and pickCamera now takes the place of
    // releaseCamera.
    boosting = state || moveCameraAwayOnBoost;
    vehicleCameraShake* shake = shakingManager.get();
    if (state) {
        if (moveCameraAwayOnBoost) {
            releaseCamera = true;
            pickCamera = false;
        }
        if (useBoostCameraShake && shake) shake->startShake(shakeName);
    } else {
        if (moveCameraAwayOnBoost) {
            pickCamera = true;
            releaseCamera = false;
        }
        if (useBoostCameraShake && shake) shake->stopShake();
    }
}

// Each view has its own shake record and its own switch, so a hit may shake one view and leave the
// other still.
void vehicleCameraController::setDamageCameraShake() {
    vehicleCameraShake* shake = shakingManager.get();
    if (!shake) return;
    if (isFirstPerson) {
        if (shakeSettings.useDamageShakeInFirstPerson)
            shake->setExternalShakeState(shakeSettings.firstPersonDamageShake);
    } else if (shakeSettings.useDamageShakeInThirdPerson) {
        shake->setExternalShakeState(shakeSettings.thirdPersonDamageShake);
    }
}

void vehicleCameraController::setCameraExternalShake(const externalShakeInfo& shake) {
    if (vehicleCameraShake* s = shakingManager.get()) s->setExternalShakeState(shake);
}

// ---- zoom and look speeds ----

void vehicleCameraController::setZoom(bool state) {
    if (state && (!zoomEnabled || !currentState.canUseZoom)) return;
    usingZoomOn = state;
    if (playerCamera* camera = playerCameraManager.get()) {
        // originalCameraFov is zero or less until a value has been stored, and then the player
        // camera's own original is used.
        float back = originalCameraFov > 0 ? originalCameraFov : camera->getOriginalCameraFov();
        camera->setMainCameraFov(state ? currentState.zoomFovValue : back, currentState.zoomSpeed);
    }
    const bool firstPerson = isFirstPerson;
    // Only the speeds of the view in use are replaced or restored here. The other view's pair is
    // left as it was.
    if (state) {
        changeRotationSpeedValue(currentState.verticalRotationSpeedZoomIn,
                                 currentState.horizontalRotationSpeedZoomIn);
    } else if (firstPerson) {
        firstPersonVerticalRotationSpeed = originalFirstPersonVerticalRotationSpeed;
        firstPersonHorizontalRotationSpeed = originalFirstPersonHorizontalRotationSpeed;
    } else {
        thirdPersonVerticalRotationSpeed = originalThirdPersonVerticalRotationSpeed;
        thirdPersonHorizontalRotationSpeed = originalThirdPersonHorizontalRotationSpeed;
    }
}

// Ends the zoom's look speeds and flag but leaves the field of view alone. Use setZoom(false) when
// the view should widen again too.
void vehicleCameraController::disableZoom() {
    setOriginalRotationSpeed();
    usingZoomOn = false;
}

void vehicleCameraController::changeRotationSpeedValue(float vertical, float horizontal) {
    if (isFirstPerson) {
        firstPersonVerticalRotationSpeed = vertical;
        firstPersonHorizontalRotationSpeed = horizontal;
    } else {
        thirdPersonVerticalRotationSpeed = vertical;
        thirdPersonHorizontalRotationSpeed = horizontal;
    }
}

// Restores both views, not just the one in use, since the view may have changed after the zoom
// altered its speeds.
void vehicleCameraController::setOriginalRotationSpeed() {
    firstPersonVerticalRotationSpeed = originalFirstPersonVerticalRotationSpeed;
    firstPersonHorizontalRotationSpeed = originalFirstPersonHorizontalRotationSpeed;
    thirdPersonVerticalRotationSpeed = originalThirdPersonVerticalRotationSpeed;
    thirdPersonHorizontalRotationSpeed = originalThirdPersonHorizontalRotationSpeed;
}

// ---- small setters ----

void vehicleCameraController::updateTo2_5dor3dWorld(bool state) {
    moveInXAxisOn2_5d = state;
    cameraTypeFree = playerMovingOn3dWorld = !state;
    if (vehicleHUDManager* hud = hudManager.get())
        if (vehicleController* controller = hud->mainVehicleController.get())
            controller->checkCameraType(cameraTypeFree, playerMovingOn3dWorld);
}

// Straightens the current state's pivot and lens only. Other states keep their rotation.
void vehicleCameraController::resetCameraRotation() {
    if (Transform* pivot = currentState.pivotTransform.get())
        pivot->setLocalRotation(Quaternion::identity());
    if (Transform* lens = currentState.cameraTransform.get())
        lens->setLocalRotation(Quaternion::identity());
}

void vehicleCameraController::resetCameraTransformRotation() {
    transform().setRotation(Quaternion::identity());
    resetCameraRotation();
}

// Gives both the same parent, so the rig moves with whatever carries the vehicle without becoming
// the vehicle's child and taking on its tilt.
void vehicleCameraController::setVehicleAndCameraParent(Transform* newParent) {
    if (SceneObject* v = vehicle.get()) v->transform().setParent(newParent);
    transform().setParent(newParent);
}

// ---- input actions ----

void vehicleCameraController::inputChangeCamera() {
    // The input actions share one gate: someone is driving, the game is not paused, and the camera
    // is not paused.
    if (drivingVehicle && !gameIsPaused() && !cameraPaused) changeCameraPosition();
}

void vehicleCameraController::inputZoom() {
    if (drivingVehicle && !gameIsPaused() && !cameraPaused) setZoom(!usingZoomOn);
}

void vehicleCameraController::inputTakeCapture() {
    if (drivingVehicle && !gameIsPaused() && !cameraPaused)
        if (playerCamera* rig = playerCameraManager.get()) rig->takeCapture();
}
