/*
 * Moves the character into and out of a vehicle by running one switching task at a time. The task
 * picks the selected kind, spawns its vehicle if there is none, places and activates it, hands it
 * to the devices user or the remote control, and last changes the motor's state. The component
 * lookup fills the cached references to rider, gravity, camera and collider that the later steps
 * work on, so it has to run after a spawn and before the placing. The task waits several times on
 * the way in, and looks the selected kind up again before going on.
 */
#include "src/locomotion/groundModes/playerSphereModeSystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/powers/remoteControl/overrideElementControlSystem.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/QRNRiderSocketSystem.h"
#include "src/vehicles/riders/mainRiderSystem.h"

namespace {
// The shortest wait a timed task can ask for: the next frame.
constexpr float kNextFrame = 0.00001f;
// Where a vehicle is spawned when its kind does not ask to appear at the character; it is moved
// from here before use.
const Vector3 kParkedPosition(1000, 1000, 1000);
}  // namespace

// Gives null for -1 and for an index past the end. The pointer leads into the vector, so it must
// not be kept across a wait during which the list could change.
playerSphereModeSystem::vehicleInfo* playerSphereModeSystem::selectedVehicleInfo() {
    if (currentVehicleInfo < 0 || currentVehicleInfo >= static_cast<int>(vehicleInfoList.size()))
        return nullptr;
    return &vehicleInfoList[static_cast<std::size_t>(currentVehicleInfo)];
}

void playerSphereModeSystem::setSphereModeActiveState(bool state) {
    if (!sphereModeEnabled) return;
    const playerController* motor = playerManager.get();
    if (!motor || !motor->canUseSphereMode) return;
    // Ends a switch that is still waiting, so that an on and an off never work on the same vehicle
    // in turns.
    stopTask(switchTask_);
    switchTask_ = startTask(setVehicleState(state));
}

void playerSphereModeSystem::checkCurrentVehicleInfo() {
    // The first call selects the default kind; later calls leave the selection alone as long as
    // its index is valid.
    if (selectedVehicleInfo() && initialized) return;
    initialized = true;
    setCurrentVehicleInfo(defaultVehicleStateName);
}

// Walks the whole list, so that the other kinds lose their current mark. The event fires only if
// the chosen kind was not marked before. A name that matches nothing leaves the index as it was
// but clears the marks.
void playerSphereModeSystem::setCurrentVehicleInfo(const std::string& newVehicleInfoName) {
    for (std::size_t i = 0; i < vehicleInfoList.size(); ++i) {
        vehicleInfo& info = vehicleInfoList[i];
        if (info.Name == newVehicleInfoName) {
            if (!info.isCurrentVehicle && info.useEventOnVehicleInfoState)
                info.eventOnVehicleInfoState.invoke();
            currentVehicleInfo = static_cast<int>(i);
            info.isCurrentVehicle = true;
        } else {
            // The kind in use is left first.
            if (info.isCurrentVehicle && usingSphereMode) setSphereModeActiveState(false);
            info.isCurrentVehicle = false;
        }
    }
}

void playerSphereModeSystem::getCurrentVehicleComponents() {
    vehicleInfo* info = selectedVehicleInfo();
    SceneObject* vehicle = info ? info->currentVehicleObject.get() : nullptr;
    if (!vehicle) return;
    // A remote-controlled vehicle is steered as a whole, so no rider, gravity, camera or collider
    // is looked up for it.
    if (info->controlWithOverrideSystem) {
        currentObjectToControl = vehicle;
        currentObjectToControlTransform = &vehicle->transform();
        return;
    }
    mainRiderSystem* rider = vehicle->getComponentInChildren<mainRiderSystem>();
    // A vehicle may carry a socket in place of the rider itself; the socket then names the rider.
    if (!rider)
        if (auto* socket = vehicle->getComponentInChildren<QRNRiderSocketSystem>())
            rider = socket->getMainRiderSystem();
    currentRiderSystem = rider;
    if (rider) {
        isExternalVehicleController = rider->isExternalVehicleController;
        SceneObject* controlled = rider->getVehicleGameObject();
        // The rider names the vehicle's gravity; a rider without one leaves it to the hub.
        vehicleGravityManager = rider->getVehicleGravityControl();
        // The hub is searched for under the controlled object, so without one the gravity
        // reference ends up null, which the users of it check for.
        if (!vehicleGravityManager) {
            vehicleHUDManager* hub =
                controlled ? controlled->getComponentInChildren<vehicleHUDManager>() : nullptr;
            vehicleGravityManager = hub ? hub->vehicleGravitymanager.get() : nullptr;
        }
        // An external rider is remembered by its transform, because it is attached to the vehicle
        // on the way in and detached on the way out. Its device is given the player directly.
        if (isExternalVehicleController) {
            currentRiderSystemTransform = &rider->transform();
            if (auto* device = rider->sceneObject().getComponentInChildren<electronicDevice>())
                device->setPlayerManually(&sceneObject());
        }
        rider->setPlayerVisibleInVehicleState(info->playerVisibleInVehicle);
        rider->setEjectPlayerWhenDestroyedState(info->ejectPlayerWhenDestroyed);
        rider->setResetCameraRotationWhenGetOnState(info->resetCameraRotationWhenGetOn);
        currentObjectToControl = controlled;
        // The transform placed next to the player: the rider's custom one (a vehicle's root,
        // say), else the controlled object's own.
        Transform* placed = rider->getCustomVehicleTransform();
        currentObjectToControlTransform =
            placed ? placed : (controlled ? &controlled->transform() : nullptr);
        vehicleCamera = rider->getVehicleCameraGameObject();
    } else {
        // Without a rider system the vehicle is entered through its device adapter alone.
        currentObjectToControl = vehicle;
        currentObjectToControlTransform = &vehicle->transform();
    }
    // The collider is looked for on the controlled object itself, not on its children, and may be
    // missing.
    if (SceneObject* controlled = currentObjectToControl.get())
        mainVehicleCollider = controlled->getComponent<Collider>();
}

// Performs one whole switch. Both directions share the hand-over and motor steps further down;
// spawning and placing belong to switching on.
engine::Task playerSphereModeSystem::setVehicleState(bool state) {
    checkCurrentVehicleInfo();
    vehicleInfo* info = selectedVehicleInfo();
    Transform& character = transform();
    if (state && info) {
        overrideElementControlSystem* remote = mainOverrideElementControlSystem.get();
        // A remote-controlled vehicle can be reused only while the remote system still lists it.
        // Otherwise the reference is dropped here, which makes the next step spawn a new one.
        if (info->controlWithOverrideSystem && info->currentVehicleObject && remote) {
            const auto& temporary = remote->temporalObjectList;
            const bool listed =
                std::any_of(temporary.begin(), temporary.end(), [&](const Ref<SceneObject>& o) {
                    return o.get() == info->currentVehicleObject.get();
                });
            if (!listed) info->currentVehicleObject = nullptr;
        }
        if (!info->currentVehicleObject) {
            if (!info->vehiclePrefab) {
                Debug::logWarning("WARNING: the vehicle kind " + info->Name +
                                      " has no template to spawn, so the mode stays off",
                                  this);
                // Leaves before the motor or usingSphereMode has been touched, so the character
                // stays as it is.
                co_return;
            }
            // A character standing at (3, 0, 5) with up (0, 1, 0) gets its vehicle at (3, 1, 5),
            // one unit above its position.
            const Vector3 at = info->adjustVehicleParentToPlayerPosition
                                   ? character.position() + character.up()
                                   : kParkedPosition;
            SceneObject& spawned =
                engine::instantiate(*info->vehiclePrefab, at, Quaternion::identity());
            spawned.setActive(true);
            info->currentVehicleObject = &spawned;
            // Gives the new vehicle a frame of its own before its components are read.
            co_await engine::waitForSeconds(kNextFrame);
            getCurrentVehicleComponents();
            if (vehicleGravityControl* gravity = vehicleGravityManager.get())
                gravity->pauseDownForce(true);
            // Switched off so that the placing step below, which skips an active vehicle, treats a
            // new one just like one that was hidden after earlier use.
            if (SceneObject* controlled = currentObjectToControl.get())
                controlled->setActive(false);
            if (Collider* c = mainVehicleCollider.get()) c->setEnabled(false);
            co_await engine::waitForSeconds(kNextFrame);
            if (vehicleGravityControl* gravity = vehicleGravityManager.get())
                gravity->pauseDownForce(false);
            co_await engine::nextFrame();
            // The waits may have outlived the old pointer, so the kind is looked up again.
            info = selectedVehicleInfo();
            if (!info) co_return;
        }
        SceneObject* controlled = currentObjectToControl.get();
        // An active vehicle is already in place and is not moved again.
        if (controlled && !controlled->activeSelf()) {
            // The vehicle gets the character's own gravity direction, so that on a wall or ceiling
            // it is pulled the same way as the character was.
            if (vehicleGravityControl* gravity = vehicleGravityManager.get()) {
                const gravitySystem* own = gravityManager.get();
                gravity->setCustomNormal(own ? own->getCurrentNormal() : character.up());
            }
            const Vector3 above = character.position() + character.up();
            // The transform to move can differ from the controlled object, as when the rider names
            // the vehicle's root.
            Transform* placed = currentObjectToControlTransform.get();
            if (!placed) placed = &controlled->transform();
            placed->setPosition(above);
            if (info->setVehicleRotationWheGetOn) placed->setRotation(character.rotation());
            if (SceneObject* camera = vehicleCamera.get()) camera->transform().setPosition(above);
            if (isExternalVehicleController && currentRiderSystemTransform) {
                currentRiderSystemTransform->setParent(&controlled->transform(), false);
                // Zeroing the local position and rotation puts the rider exactly on the vehicle's
                // origin, wherever it stood before.
                currentRiderSystemTransform->setLocalPosition(Vector3());
                currentRiderSystemTransform->setLocalRotation(Quaternion::identity());
                Debug::log(
                    currentRiderSystemTransform->sceneObject().name() + " " + controlled->name(),
                    this);
            }
            // Activated after the placing, so it never shows or collides at its old position; the
            // collider follows once the object is on.
            controlled->setActive(true);
            if (Collider* c = mainVehicleCollider.get()) c->setEnabled(true);
            if (mainRiderSystem* rider = currentRiderSystem.get())
                rider->setTriggerToDetect(playerCollider.get());
            co_await engine::nextFrame();
            info = selectedVehicleInfo();
            if (!info) co_return;
        }
    } else if (!state && info) {
        // On the way out the vehicle is first turned to match its camera, while it is still active
        // and the character is still in it.
        SceneObject* controlled = currentObjectToControl.get();
        if (controlled && controlled->activeSelf() && vehicleCamera &&
            info->setVehicleRotationWheGetOn)
            controlled->transform().setRotation(vehicleCamera->transform().rotation());
    }

    if (SceneObject* controlled = currentObjectToControl.get(); controlled && info) {
        usingDevicesSystem* devices = usingDevicesManager.get();
        if (info->controlWithOverrideSystem) {
            if (overrideElementControlSystem* remote = mainOverrideElementControlSystem.get()) {
                if (state) {
                    remote->overrideElementControl(controlled);
                    remote->addNewTemporalObject(controlled);
                } else {
                    // The vehicle is hidden only if the remote system lists it as temporary, which
                    // the way in saw to by adding it.
                    remote->inputStopOverrideControl();
                    const auto& temporary = remote->temporalObjectList;
                    if (std::any_of(
                            temporary.begin(), temporary.end(),
                            [&](const Ref<SceneObject>& o) { return o.get() == controlled; }))
                        controlled->setActive(false);
                }
            }
        } else if (devices && state) {
            // The list is emptied first, leaving this vehicle as the one device to use. The use
            // button and the get-off input are then blocked, and the way out releases both.
            devices->clearDeviceList();
            devices->addDeviceToList(controlled);
            devices->setCurrentVehicle(controlled);
            devices->useCurrentDevice(controlled);
            devices->setUseDeviceButtonEnabledState(false);
            devices->setPauseVehicleGetOffInputState(true);
        } else if (devices) {
            if (info->currentVehicleObject) {
                // The same call as on the way in, now made to get out. The trigger exit is then
                // reported by hand and the device dropped from the list, before the vehicle is
                // hidden.
                devices->useCurrentDevice(controlled);
                if (Collider* c = mainVehicleCollider.get()) devices->checkTriggerInfo(*c, false);
                devices->removeDeviceFromList(controlled);
            }
            // Detached before the vehicle is switched off, since a child would go inactive along
            // with its parent.
            if (isExternalVehicleController && currentRiderSystemTransform)
                currentRiderSystemTransform->setParent(nullptr, true);
            controlled->setActive(false);
            devices->setUseDeviceButtonEnabledState(true);
            devices->setPauseVehicleGetOffInputState(false);
        }
    }

    playerController* motor = playerManager.get();
    if (state && info) {
        if (motor) {
            // The ground check is paused and the animator's ground value pinned to 0, so the motor
            // does not put the character back on its feet inside the vehicle.
            motor->enableOrDisableSphereMode(true);
            motor->setPlayerOnGroundState(false);
            motor->setcheckOnGroundStatePausedState(true);
            motor->overrideOnGroundAnimatorValue(0);
            motor->setPreviousValueOnGroundAnimatorStateValue(false);
            motor->setOnGroundAnimatorIDValue(false);
        }
        info->isCurrentVehicle = true;
        usingSphereMode = true;
    } else if (!state && info && info->isCurrentVehicle) {
        // A kind without the current mark skips this branch, so the motor and usingSphereMode stay
        // untouched.
        info->isCurrentVehicle = false;
        if (motor) {
            motor->enableOrDisableSphereMode(false);
            motor->setcheckOnGroundStatePausedState(false);
            motor->setPlayerOnGroundState(false);
            motor->setPlayerOnGroundAnimatorStateOnOverrideOnGroundWithTime(true);
            motor->disableOverrideOnGroundAnimatorValue();
            motor->pauseResetAnimatorStateFOrGroundAnimator = true;
            // Back on its feet where there is ground below.
            if (engine::Physics::raycast(character.position() + character.up() * 0.1f,
                                         -character.up(), 0.5f)) {
                // The ray starts 0.1 above the character's position and is 0.5 long, so ground up
                // to 0.4 below that position counts.
                motor->setPlayerOnGroundState(true);
                motor->setOnGroundAnimatorIDValue(true);
            }
        }
        usingSphereMode = false;
        // The task holds its own reference, so the fields can be cleared at once and the next
        // switch on spawns a new vehicle. Without this option the hidden vehicle stays referenced
        // and is reused.
        if (info->destroyVehicleOnStopUse) {
            startTask(destroyVehicleObjectCororutine(info->currentVehicleObject));
            info->currentVehicleObject = nullptr;
            currentObjectToControl = nullptr;
            currentObjectToControlTransform = nullptr;
            currentRiderSystem = nullptr;
        }
    }
}

engine::Task playerSphereModeSystem::destroyVehicleObjectCororutine(
    Ref<SceneObject> vehicleObject) {
    co_await engine::waitForSeconds(kNextFrame);
    // The vehicle may have gone during the wait, in which case there is nothing left to do.
    SceneObject* vehicle = vehicleObject.get();
    if (!vehicle) co_return;
    // A vehicle with a hub is destroyed through it; one without is removed directly.
    if (auto* hub = vehicle->getComponentInChildren<vehicleHUDManager>())
        hub->destroyVehicleAtOnce();
    else
        SceneObject::destroy(vehicle);
}
