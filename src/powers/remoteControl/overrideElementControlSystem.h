// The player's remote control of another character, a vehicle, a controllable device or a loose
// physical object: finding the target along a ray, taking control (the player's own components
// paused, the main camera flown or cut to the target's camera rig, the player's input handed to
// the target's input source), and handing everything back on a stop request.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/physicsTypes.h"
#include "engine/physics/raycastHit.h"
#include "src/prelude.h"

namespace engine {
class Task;
}
class headBob;
class inputManager;
class mapSystem;
class menuPause;
class objectToOverrideSystem;
class overrideCameraController;
class overrideController;
class overrideInputManager;
class playerAbilitiesSystem;
class playerCamera;
class playerController;
class playerStatesManager;
class playerWeaponsManager;
class remoteEventSystem;
class usingDevicesSystem;
class vehicleHUDManager;
class footStepManager;
class meleeWeaponsGrabbedManager;

class overrideElementControlSystem : public engine::Behaviour {
  public:
    // ---- settings ----
    LayerMask layer;
    float raycastDistance = 0;
    float raycastRadius = 0.3f;
    bool useTagsToCheck = false;
    std::vector<std::string> allowedTagsToControl;
    bool hidePlayerWhileControlling = false;
    bool reapearCloseToControllerObject = false;
    bool disableMapOnOverride = false;
    bool useSmoothTransition = false;
    float launchCameraSpeed = 0;
    float backCameraSpeed = 0;
    float cameraRotationSpeed = 2;
    float reapearCloseCameraSpeed = 0;
    std::string stopOverrideTouchButtonName = "Activate Devices";
    bool checkForExternalObjectsToDriveOrRideEnabled = true;
    bool addForceOnReapear = false;
    float forceOnReapear = 0;
    engine::ForceMode forceModeOnReapear = engine::ForceMode::Force;
    bool startControllingCharacter = false;
    bool useSmoothTransitionAtStart = false;
    Ref<SceneObject> characterToControlAtStart;
    bool useEventsOnStateChange = false;
    Event<> evenOnStateEnabled;
    Event<> eventOnStateDisabled;
    bool showDebugPrint = false;

    // ---- scene references ----
    Ref<Transform> raycastPosition;
    Ref<SceneObject> defaultOverrideController;
    Ref<Transform> playerCameraTransform;
    Ref<Transform> mainCamera;
    Ref<menuPause> pauseManager;
    Ref<playerController> playerControllerManager;
    Ref<usingDevicesSystem> devicesManager;
    Ref<playerCamera> playerCameraManager;
    Ref<headBob> headBoManager;
    Ref<playerStatesManager> statesManager;
    Ref<mapSystem> mapSystemManager;
    Ref<remoteEventSystem> mainRemoteEventSystem;
    Ref<inputManager> input;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<meleeWeaponsGrabbedManager> mainMeleeWeaponsGrabbedManager;
    Ref<footStepManager> stepManager;
    Ref<playerAbilitiesSystem> mainPlayerAbilitiesSystem;
    Ref<Transform> mainPlayerTransform;

    // ---- run-time state ----
    bool usingOverride = false;
    bool launchingCamera = false;
    bool controllingVehicle = false;
    bool isDefaultController = false;
    bool controllerFoundOnMesh = false;
    bool playerComponentsPaused = false;
    bool startFunctionCalled = false;
    bool followingTargetPosition = false;
    bool inputStopOverrideControlPaused = false;
    Ref<SceneObject> currentCharacter;
    Ref<SceneObject> controllerMesh;
    Ref<SceneObject> currentOverrideControllerGameObject;
    Ref<Transform> targetTransformPosition;
    Ref<overrideCameraController> currentOverrideCameraController;
    Ref<overrideInputManager> currentOverrideInputManager;
    Ref<overrideController> currentOverrideController;
    Ref<vehicleHUDManager> currentVehicleHUDManager;
    Ref<objectToOverrideSystem> currentObjectToOverrideSystem;
    Vector3 currentOverrideControllerVelocity;
    bool currentOverrideActivatedByAbility = false;
    std::string abilityNameUsedToActivateOverride;
    std::vector<Ref<SceneObject>> temporalObjectList;
    engine::RaycastHit hit;
    engine::TaskHandle cameraFlightCoroutine;

    void start() override;
    void update() override;

    // ---- taking and ending control (overrideElementControlSystem.cpp) ----
    // Casts the target ray from `raycastPosition` (or the given transform) and tries the objects
    // around its hit, stopping at the first one taken.
    void checkElementToControl();
    void checkElementToControl(Transform* newRaycastPosition);
    // A ride or drive, or remote control of the object; false when neither was started.
    bool overrideElementControl(SceneObject* objectToControl);
    void stopCurrentOverrideControl();
    void stopOverride();
    void inputStopOverrideControl();
    void setInputStopOverrideControlPausedState(bool state) {
        inputStopOverrideControlPaused = state;
    }
    void setCheckForExternalObjectsToDriveOrRideEnabledState(bool state) {
        checkForExternalObjectsToDriveOrRideEnabled = state;
    }
    bool isCheckForExternalObjectsToDriveOrRideEnabled() const {
        return checkForExternalObjectsToDriveOrRideEnabled;
    }
    void resetValues() { isDefaultController = controllerFoundOnMesh = false; }
    void setCurrentOverrideActivatedByAbilityState(bool state) {
        currentOverrideActivatedByAbility = state;
    }
    void setCurrentAbilityNameUsedToActivateOverride(const std::string& abilityName) {
        abilityNameUsedToActivateOverride = abilityName;
    }
    void addNewTemporalObject(SceneObject* newObject);
    void removeNewTemporalObject(SceneObject* newObject);
    bool checkIfTemporalObjectOnList(SceneObject* newObject) const;
    bool isUsingOverride() const { return usingOverride; }

    // ---- the camera flight and the player's side (overrideElementControlSystemFlight.cpp) ----
    void launchCameraToTarget(bool launchingToCharacter);
    void pauseOrPlayPlayerComponents(bool state);
    void checkCharacterMesh(bool state);

    const engine::MessageTable* messageTable() const override;

  private:
    // The view flies back to the player and has not landed yet.
    bool returningToPlayer = false;

    bool tryRideOrDrive(SceneObject& objectToControl);
    void startOverride();
    void reapearCharacter();
    void checkRemoteEventsOnStateChange(bool state);
    void enableOrDisableStopButton(bool state);
    void note(const std::string& line) const;
    bool smoothFlight() const;
    engine::Task cameraFlightTask(bool launchingToCharacter);
    void endFlight(bool launchingToCharacter, bool fullBodyAwareness, bool smooth);
    void handOver(bool launchingToCharacter);
    // The player's parts and input, handed back from what he controlled.
    void handPlayerBack();
    void handBackToDeadPlayer();
    bool playerIsDead() const;
    SceneObject* playerRoot() const;
};
