/*
 * Moves the player's view and input to another character, a vehicle or a loose physical object,
 * and brings them back. overrideElementControl either boards a ride or picks the target, checks
 * permission, finds its input source and camera rig, and only then pauses the player's parts and
 * launches the camera flight. startOverride marks control as running and hands over the input;
 * stopCurrentOverrideControl and stopOverride return the character and raise the end events. The
 * steps share the fields that describe the current target, so these must be settled before the
 * flight and cleared after the end events.
 */
#include "src/powers/remoteControl/overrideElementControlSystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/inputManager.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/powers/remoteControl/objectToOverrideSystem.h"
#include "src/powers/remoteControl/overrideCameraController.h"
#include "src/powers/remoteControl/overrideController.h"
#include "src/powers/remoteControl/overrideInputManager.h"
#include "src/ui/pause/menuPause.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "src/vehicles/riders/QRNRiderSocketSystem.h"
#include "src/vehicles/riders/mainRiderSystem.h"

const engine::MessageTable* overrideElementControlSystem::messageTable() const {
    using self = overrideElementControlSystem;
    // checkElementToControl is overloaded, so the cast is needed to choose the version without
    // arguments.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("checkElementToControl",
                 static_cast<void (self::*)()>(&self::checkElementToControl))
            .add("inputStopOverrideControl", &self::inputStopOverrideControl)
            .add("stopCurrentOverrideControl", &self::stopCurrentOverrideControl)
            .add("setInputStopOverrideControlPausedState",
                 &self::setInputStopOverrideControlPausedState);
    return &table;
}

void overrideElementControlSystem::note(const std::string& line) const {
    if (showDebugPrint) Debug::log(line);
}

SceneObject* overrideElementControlSystem::playerRoot() const {
    return mainPlayerTransform ? &mainPlayerTransform->sceneObject() : nullptr;
}

// A dead player's parts are his death's to set: a return flight still on its way hands them and
// his input back now, before the death sets them, as a cut does, and brings back only the view
// when it lands.
void overrideElementControlSystem::handBackToDeadPlayer() {
    if (playerComponentsPaused && playerIsDead()) handPlayerBack();
}

bool overrideElementControlSystem::playerIsDead() const {
    SceneObject* root = playerRoot();
    const auto* registry = root ? root->getComponent<playerComponentsManager>() : nullptr;
    health* life = registry ? registry->getHealth() : nullptr;
    // A player without a root, registry or health component counts as alive.
    return life && life->isDead();
}

void overrideElementControlSystem::start() {
    if (!mainPlayerTransform)
        if (playerController* motor = playerControllerManager.get())
            mainPlayerTransform = &motor->transform();
}

void overrideElementControlSystem::update() {
    if (!startFunctionCalled) {
        if (startControllingCharacter && characterToControlAtStart)
            overrideElementControl(characterToControlAtStart.get());
        // Set whether or not the takeover succeeded, so the control at start is tried only once.
        startFunctionCalled = true;
    }
    // The hidden character keeps close to what it controls, to reappear there.
    if (followingTargetPosition && !controllingVehicle && currentCharacter && mainPlayerTransform) {
        mainPlayerTransform->setPosition(currentCharacter->transform().position());
        // The camera rig is carried along, so character and rig stay at one place while control
        // lasts.
        if (Transform* rig = playerCameraTransform.get())
            rig->setPosition(mainPlayerTransform->position());
    }
    // A controlled vehicle is not followed by the character; only its destruction is watched, and
    // that ends the control.
    if (controllingVehicle)
        if (const vehicleHUDManager* vehicle = currentVehicleHUDManager.get();
            vehicle && vehicle->destroyed)
            stopCurrentOverrideControl();
}

// ---- finding and taking control ----

void overrideElementControlSystem::checkElementToControl() {
    checkElementToControl(raycastPosition.get());
}

// The ray only marks a spot. The colliders within raycastRadius of it are then tried in the order
// the query gives them, with no sorting by distance, until one is accepted, so a narrow miss can
// still find a target.
void overrideElementControlSystem::checkElementToControl(Transform* newRaycastPosition) {
    if (!newRaycastPosition) return;
    if (!engine::Physics::raycast(newRaycastPosition->position(), newRaycastPosition->forward(),
                                  hit, raycastDistance, layer.value))
        return;
    for (Collider* collider : engine::Physics::overlapSphere(hit.point, raycastRadius, layer.value))
        if (collider && overrideElementControl(&collider->sceneObject())) return;
}

// Seats the player as rider or driver through the normal device use, instead of flying the camera
// to a target. The rider system is sought among the children first, then through a socket. A false
// result leaves things as they were, so the caller can go on to remote control.
bool overrideElementControlSystem::tryRideOrDrive(SceneObject& objectToControl) {
    mainRiderSystem* rider = objectToControl.getComponentInChildren<mainRiderSystem>();
    if (!rider)
        if (auto* socket = objectToControl.getComponentInChildren<QRNRiderSocketSystem>())
            rider = socket->getMainRiderSystem();
    if (!rider) return false;
    electronicDevice* device = rider->sceneObject().getComponentInChildren<electronicDevice>();
    usingDevicesSystem* devices = devicesManager.get();
    if (!device || !devices) return false;
    device->setPlayerManually(playerRoot());
    // The list is emptied before the vehicle is added, so what the player stood next to does not
    // compete with it when it is used.
    devices->clearDeviceList();
    rider->setEnteringOnVehicleFromDistanceState(true);
    SceneObject* vehicle = rider->getVehicleGameObject();
    devices->addDeviceToList(vehicle);
    devices->setCurrentVehicle(vehicle);
    devices->useCurrentDevice(vehicle);
    note("Controlling " + (vehicle ? vehicle->name() : std::string()));
    return true;
}

// Returns true once a ride or a camera flight has begun. A refusal returns false, which lets
// checkElementToControl go on to the next collider.
bool overrideElementControlSystem::overrideElementControl(SceneObject* objectToControl) {
    if (!objectToControl) return false;
    note("Checking to control " + objectToControl->name());
    if (checkForExternalObjectsToDriveOrRideEnabled && tryRideOrDrive(*objectToControl))
        return true;

    // What is controlled: a character or vehicle, or the object itself as a physical object.
    SceneObject* found = applyDamage::getCharacterOrVehicle(objectToControl);
    const bool hasBody = objectToControl->getComponent<engine::Rigidbody>() != nullptr;
    bool physicalObject = false;
    // Three cases change the choice. A rigid body belonging to no character or vehicle is taken as
    // a loose object; something without a body but with its own input manager is taken as it is;
    // and a body that belongs to a character, not a vehicle, is taken itself instead of the
    // character's root.
    if (!found && hasBody) {
        found = objectToControl;
        physicalObject = true;
    } else if (!found && objectToControl->getComponent<overrideInputManager>()) {
        found = objectToControl;
    } else if (found && !found->getComponent<vehicleHUDManager>() && hasBody) {
        found = objectToControl;
        physicalObject = true;
    }
    currentCharacter = found;
    resetValues();
    if (!found) return false;

    // Permission: an allowed tag, or an object that says it may be controlled.
    currentObjectToOverrideSystem = found->getComponent<objectToOverrideSystem>();
    // The permission component is looked up even when the tag alone suffices, because the remote
    // events at start and end are read from it.
    const bool tagAllowed =
        useTagsToCheck && std::find(allowedTagsToControl.begin(), allowedTagsToControl.end(),
                                    found->tag()) != allowedTagsToControl.end();
    // An allowed tag skips canBeOverriden altogether and keeps the object found. Only the other
    // route lets the permission component name a different object to control.
    if (!tagAllowed) {
        objectToOverrideSystem* permission = currentObjectToOverrideSystem.get();
        if (!permission || !permission->canBeOverridenActive()) return false;
        currentCharacter = permission->getObjectToOverride();
    }

    // The flight's target, and the controller object that drives a loose physical object.
    if (Transform* aim = applyDamage::getPlaceToShoot(currentCharacter.get())) {
        // A target with a place to shoot needs no controller object, so the physical object branch
        // below applies only when there is none.
        targetTransformPosition = aim;
    } else {
        targetTransformPosition = &currentCharacter->transform();
        if (physicalObject) {
            SceneObject& mesh = *currentCharacter;
            controllerMesh = &mesh;
            // A controller already inside the object is preferred to the default one. It is
            // detached first, keeping its world pose, because the object is about to become its
            // child and cannot be its parent as well.
            if (overrideController* inside = mesh.getComponentInChildren<overrideController>()) {
                controllerFoundOnMesh = true;
                currentCharacter = &inside->sceneObject();
                inside->transform().setParent(nullptr, true);
            } else {
                // The default controller is created on first need and used again for later
                // objects. Without one to copy, the attempt ends here.
                if (!currentOverrideControllerGameObject) {
                    if (!defaultOverrideController) return false;
                    currentOverrideControllerGameObject = &engine::instantiate(
                        *defaultOverrideController, mesh.transform().position(),
                        mesh.transform().rotation());
                } else {
                    currentOverrideControllerGameObject->setActive(true);
                    currentOverrideControllerGameObject->transform().setRotation(
                        Quaternion::identity());
                    currentOverrideControllerGameObject->transform().setPosition(
                        mesh.transform().position());
                }
                currentCharacter = currentOverrideControllerGameObject;
            }
            currentOverrideController = currentCharacter->getComponent<overrideController>();
            // The controller takes the object's rotation before the object is attached, so both
            // start out aligned.
            currentCharacter->transform().setRotation(mesh.transform().rotation());
            if (overrideController* controller = currentOverrideController.get())
                controller->setControllerMesh(&mesh);
            // The object's speed goes on in the controller's body.
            if (engine::Rigidbody* body = mesh.getComponent<engine::Rigidbody>()) {
                // The speed has to be read before the body is destroyed. Destroying it immediately
                // keeps the object's body and the controller's from being simulated together.
                currentOverrideControllerVelocity = body->velocity();
                Object::destroyImmediate(body);
            }
            if (auto* controllerBody = currentCharacter->getComponent<engine::Rigidbody>()) {
                // Kinematic is switched off first, because a kinematic body does not take a
                // velocity.
                controllerBody->setIsKinematic(false);
                controllerBody->setVelocity(currentOverrideControllerVelocity);
            }
            isDefaultController = true;
        }
    }

    // The target's input source and camera rig, or its vehicle.
    currentOverrideInputManager = currentCharacter->getComponent<overrideInputManager>();
    // On a full character the input source may be known only to its components registry.
    if (!currentOverrideInputManager)
        if (auto* registry = currentCharacter->getComponent<playerComponentsManager>())
            currentOverrideInputManager = registry->getOverrideInputManager();
    currentOverrideCameraController =
        currentOverrideInputManager ? currentOverrideInputManager->overrideCameraControllerManager
                                    : nullptr;
    currentVehicleHUDManager = currentCharacter->getComponent<vehicleHUDManager>();
    if (currentVehicleHUDManager) controllingVehicle = true;
    // With neither an input source nor a vehicle there is nothing to steer. Leaving here comes
    // before the pause below, so the player keeps his own controls.
    if (!currentOverrideInputManager && !currentVehicleHUDManager) return false;

    // The player himself is touched only from here on, when the target, its input source and its
    // camera rig are all known.
    pauseOrPlayPlayerComponents(true);
    launchCameraToTarget(true);
    checkCharacterMesh(true);
    checkRemoteEventsOnStateChange(true);
    return true;
}

void overrideElementControlSystem::startOverride() {
    usingOverride = true;
    note("Override Active");
    if (useEventsOnStateChange) evenOnStateEnabled.invoke();
    // A vehicle gets its driver through its riding system and has no input manager to switch, so
    // this path returns early.
    if (controllingVehicle) {
        if (vehicleHUDManager* vehicle = currentVehicleHUDManager.get())
            if (IKDrivingSystem* rider = vehicle->IKDrivingManager.get()) {
                rider->canBeDrivenRemotely = true;
                rider->setDriverExternally(playerRoot());
            }
        return;
    }
    if (overrideInputManager* target = currentOverrideInputManager.get()) {
        // The player's device list and icon are cleared before the target takes the input, so
        // nothing near his hidden body stays on offer.
        if (usingDevicesSystem* devices = devicesManager.get()) {
            devices->clearDeviceList();
            devices->disableIcon();
        }
        target->overrideControlState(true, playerRoot());
    }
}

// ---- stopping ----

void overrideElementControlSystem::inputStopOverrideControl() {
    // The pause blocks only this input route; a direct call of stopCurrentOverrideControl still
    // ends the control.
    if (usingOverride && !inputStopOverrideControlPaused) stopCurrentOverrideControl();
}

void overrideElementControlSystem::stopCurrentOverrideControl() {
    if (!usingOverride) return;
    // usingOverride stays true on this path. For a control begun by an ability, the first call
    // only ends the ability, and the second passes this test and ends the control.
    if (currentOverrideActivatedByAbility) {
        // The ability that started the control ends first; a later request ends the control.
        currentOverrideActivatedByAbility = false;
        if (!abilityNameUsedToActivateOverride.empty())
            if (playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get()) {
                abilities->inputSelectAndPressDownNewAbilityTemporally(
                    abilityNameUsedToActivateOverride, false, true);
                abilities->inputPressUpUseCurrentAbility();
            }
        // The name is forgotten even if there was no abilities system to use it.
        abilityNameUsedToActivateOverride.clear();
        return;
    }
    if (controllingVehicle) {
        if (reapearCloseToControllerObject) {
            vehicleHUDManager* vehicle = currentVehicleHUDManager.get();
            IKDrivingSystem* rider = vehicle ? vehicle->IKDrivingManager.get() : nullptr;
            // The rider's own camera movement is stopped before the character and the camera are
            // placed, so that it does not work against them.
            if (rider) rider->stopCameraTranslationByPlayerCamera(playerCameraManager.get());
            Transform* camera = mainCamera.get();
            // Saved because reapearCharacter moves the player's camera rig, which would take along
            // a camera that hangs from it.
            const Vector3 saved = camera ? camera->position() : Vector3::zero();
            reapearCharacter();
            if (camera) {
                Transform* parent = camera->parent();
                // The camera is taken off its parent while the rig turns to the vehicle's view, so
                // it is not swung round with it. It then rejoins the same parent with its world
                // pose kept and goes back to the saved position.
                camera->setParent(nullptr, true);
                if (Transform* rig = playerCameraTransform.get())
                    if (rider && rider->vehicleCameraManager)
                        if (Transform* view =
                                rider->vehicleCameraManager->getCurrentCameraTransform())
                            rig->setRotation(view->rotation());
                camera->setParent(parent, true);
                camera->setPosition(saved);
            }
        }
        checkCharacterMesh(false);
        usingOverride = false;
        note("Override Deactivate");
        // Cleared only now, since reapearCharacter above reads it to place the character by the
        // vehicle.
        controllingVehicle = false;
        // The end events read the permission component, so they are raised before the reference is
        // dropped.
        if (currentObjectToOverrideSystem) checkRemoteEventsOnStateChange(false);
        currentObjectToOverrideSystem = nullptr;
        playerComponentsPaused = false;
        if (useEventsOnStateChange) eventOnStateDisabled.invoke();
    } else {
        // Held in a local, so the target is still at hand after stopOverride, whatever becomes of
        // the field.
        overrideInputManager* target = currentOverrideInputManager.get();
        stopOverride();
        // Raised last, because placing the character and raising the end events still need the
        // target to exist.
        if (target && target->destroyObjectOnStopOverride) target->eventToDestroy.invoke();
    }
    // The character follows the target until he has been placed; then update leaves his position
    // alone.
    followingTargetPosition = false;
}

void overrideElementControlSystem::stopOverride() {
    // The return is made once: a later call while the view still flies back (a death after a
    // stop) neither places the character nor starts the flight again, nor repeats the end's
    // events; a dead player only has his parts and input back at once, as below.
    if (returningToPlayer) {
        handBackToDeadPlayer();
        return;
    }
    // The character is placed before the flight is launched, so he already stands at his new
    // position when the view sets off. A vehicle skips this step and only has its flags, events
    // and stop button dealt with below.
    if (!controllingVehicle) {
        reapearCharacter();
        launchCameraToTarget(false);
        handBackToDeadPlayer();
    }
    usingOverride = false;
    note("Override Deactivate");
    controllingVehicle = false;
    if (currentObjectToOverrideSystem) checkRemoteEventsOnStateChange(false);
    currentObjectToOverrideSystem = nullptr;
    if (useEventsOnStateChange) eventOnStateDisabled.invoke();
    enableOrDisableStopButton(false);
}

void overrideElementControlSystem::reapearCharacter() {
    // With the option off the character is left where he is.
    if (!reapearCloseToControllerObject || !mainPlayerTransform || !currentCharacter) return;
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    if (controllingVehicle) {
        vehicleHUDManager* vehicle = currentVehicleHUDManager.get();
        const Transform& v = vehicle ? vehicle->transform() : currentCharacter->transform();
        // Lifted along the vehicle's own up by its radius: a level vehicle at height 1 with radius
        // 3 puts the character at height 4.
        position = v.position() + v.up() * (vehicle ? vehicle->vehicleRadius : 0.0f);
        rotation = v.rotation();
        // The view the player had in the vehicle wins over the vehicle's own rotation, so he goes
        // on looking the same way.
        if (IKDrivingSystem* rider = vehicle ? vehicle->IKDrivingManager.get() : nullptr)
            if (rider->vehicleCameraManager)
                if (Transform* view = rider->vehicleCameraManager->getCurrentCameraTransform())
                    rotation = view->rotation();
    } else if (overrideCameraController* rig = currentOverrideCameraController.get()) {
        // A fixed place is used as given. Otherwise the character appears above the target: at
        // height 1 with a controller radius of 2 he stands at height 3 when the rig is upright.
        position = rig->reapearInCertainPositionActive()
                       ? rig->getPositionToReapear()
                       : currentCharacter->transform().position() +
                             rig->transform().up() * rig->getControllerRadius();
        rotation = rig->transform().rotation();
    } else {
        // With no camera rig to copy, the character takes the target's position and the identity
        // rotation.
        position = currentCharacter->transform().position();
    }
    mainPlayerTransform->setRotation(rotation);
    mainPlayerTransform->setPosition(position);
    if (Transform* rig = playerCameraTransform.get()) rig->setPosition(position);

    playerController* motor = playerControllerManager.get();
    if (!addForceOnReapear || !motor) return;
    // Measured after the move, so the answer is for the new position and not the old one.
    const bool onGround = motor->checkIfPlayerOnGroundWithRaycast();
    motor->checkOnGroungPaused = false;
    // The airborne state is set before the animator values are overridden and the grounded one
    // after them; each case runs just one of the two calls.
    if (!onGround) motor->setPlayerOnGroundState(false);
    motor->playerOnGroundAnimatorStateOnOverrideOnGroundWithTime = true;
    motor->disableOverrideOnGroundAnimatorValue();
    motor->pauseResetAnimatorStateFOrGroundAnimator = true;
    if (onGround) motor->setPlayerOnGroundState(true);
    motor->setOnGroundAnimatorIDValue(onGround);
    // Up and forward are added without normalizing: a forceOnReapear of 10 gives 10 upward and 10
    // forward, about 14.1 in all.
    motor->useJumpPlatform(
        (mainPlayerTransform->up() + mainPlayerTransform->forward()) * forceOnReapear,
        forceModeOnReapear);
}

// ---- remote events, the stop button and temporal objects ----

void overrideElementControlSystem::checkRemoteEventsOnStateChange(bool state) {
    objectToOverrideSystem* permission = currentObjectToOverrideSystem.get();
    // A target accepted by its tag alone may have no permission component; then no remote event is
    // raised on either side.
    if (!permission || !currentCharacter) return;
    // The state picks both the switch and the name list, so start and end can be set up separately
    // for object and player.
    const bool onObject = state ? permission->useRemoteEventsOnObjectOnStart
                                : permission->useRemoteEventsOnObjectOnEnd;
    const auto& objectList = state ? permission->remoteEventNameListOnObjectOnStart
                                   : permission->remoteEventNameListOnObjectOnEnd;
    if (onObject)
        if (auto* events = currentCharacter->getComponent<remoteEventSystem>())
            for (const std::string& name : objectList) events->callRemoteEvent(name);
    const bool onPlayer = state ? permission->useRemoteEventsOnPlayerOnStart
                                : permission->useRemoteEventsOnPlayerOnEnd;
    const auto& playerList = state ? permission->remoteEventNameListOnPlayerOnStart
                                   : permission->remoteEventNameListOnPlayerOnEnd;
    // The player's events come after the object's and go through his own event system; if that is
    // missing, only the object's are raised.
    if (onPlayer)
        if (remoteEventSystem* events = mainRemoteEventSystem.get())
            for (const std::string& name : playerList) events->callRemoteEvent(name);
}

void overrideElementControlSystem::enableOrDisableStopButton(bool state) {
    const menuPause* pause = pauseManager.get();
    // The button exists for touch controls, so with other input nothing is looked up or changed.
    if (!pause || !pause->useTouchControls) return;
    // The manager found is kept in the field, so the search through the scene runs only when
    // neither the field nor the shared instance has one.
    if (!input) {
        input = inputManager::Instance();
        if (!input)
            if (inputManager* found = engine::findObjectOfType<inputManager>()) {
                found->getComponentInstanceOnApplicationPlaying();
                input = found;
            }
    }
    inputManager* manager = input.get();
    if (!manager) return;
    if (state)
        manager->enableTouchButtonByName(stopOverrideTouchButtonName);
    else
        manager->disableTouchButtonByName(stopOverrideTouchButtonName);
}

void overrideElementControlSystem::addNewTemporalObject(SceneObject* newObject) {
    // Null and repeated objects are ignored, so an object is on the list at most once through this
    // method.
    if (!newObject || checkIfTemporalObjectOnList(newObject)) return;
    temporalObjectList.push_back(newObject);
}

void overrideElementControlSystem::removeNewTemporalObject(SceneObject* newObject) {
    // remove_if moves the kept entries to the front and erase cuts off the rest: removing b from
    // a, b, c leaves a, c in order. An object not on the list changes nothing.
    temporalObjectList.erase(
        std::remove_if(temporalObjectList.begin(), temporalObjectList.end(),
                       [newObject](const Ref<SceneObject>& o) { return o.get() == newObject; }),
        temporalObjectList.end());
}

bool overrideElementControlSystem::checkIfTemporalObjectOnList(SceneObject* newObject) const {
    // Compares the objects themselves, not their names, so two copies with one name count as
    // different.
    return std::any_of(temporalObjectList.begin(), temporalObjectList.end(),
                       [newObject](const Ref<SceneObject>& o) { return o.get() == newObject; });
}
