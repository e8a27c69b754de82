// The camera rig's parts and links, its settings and its named camera states: the scene data the
// rig is built from, and the state it is shaped by.
#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "src/camera/cameraStateInfo.h"
#include "src/prelude.h"

// Plain data that the rig's methods share: links to the scene objects they move, settings, and the
// list of named camera states. A state is picked by name from the list and copied into the target
// record, while a second record holds the values in use. Links may be empty, so the methods that
// use them test them first.
class playerInputManager;
class playerController;
class headBob;
class cameraCaptureSystem;
class grabObjects;
class outlineObjectSystem;
namespace engine {
class Shader;
}  // namespace engine

struct playerCameraRigState {
    struct cameraSettings {
        int layer = 0;
        bool zoomEnabled = false;
        // Gates the move-away input in inputMoveCamerAway; moveAwayCamera itself does not read it.
        bool moveAwayCameraEnabled = false;
        bool enableMoveAwayInAir = true;
        bool enableShakeCamera = true;
        bool showCameraGizmo = true;
        float gizmoRadius = 0;
        bool shakingCameraActive = false;
        bool accelerateShaking = false;
        bool useAcelerometer = false;
        bool reverseVerticalAccelerometer = false;
        bool reverseHorizontalAccelerometer = false;
    };

    // Paired with a camera state by Name: setCameraState fires the end event of the state being
    // left, then the start event of the one asked for.
    struct cameraStateEventInfo {
        std::string Name;
        Event<> eventOnCameraStart;
        Event<> eventOnCameraEnd;
    };

    // ---- Rig hierarchy and siblings (scene data) ----
    Ref<Transform> playerCameraTransform;
    // Takes a state's pivotPositionOffset as its local position, while mainCameraTransform takes
    // camPositionOffset.
    Ref<Transform> pivotCameraTransform;
    Ref<Transform> mainCameraTransform;
    Ref<Transform> mainCameraParent;
    Ref<Camera> mainCamera;
    bool mainCameraAssigned = false;
    std::vector<Ref<Camera>> cameraList;
    Ref<Transform> targetToFollow;
    Ref<SceneObject> playerControllerGameObject;
    Ref<Transform> hipsTransform;
    Ref<playerInputManager> playerInput;
    Ref<playerController> playerControllerManager;
    Ref<headBob> headBobManager;
    Ref<cameraCaptureSystem> mainCameraCaptureSystem;
    // When empty, the view change looks the grab system up in the character's registry instead.
    Ref<grabObjects> grabObjectsManager;
    // The look target's outline.
    bool useObjectToGrabFoundShader = false;
    Ref<engine::Shader> objectToGrabFoundShader;
    float shaderOutlineWidth = 0;
    Color shaderOutlineColor;
    Ref<outlineObjectSystem> currentOutlineObjectSystem;
    bool pauseOutlineShaderChecking = false;

    cameraSettings settings;

    // ---- Camera states ----
    std::vector<cameraStateInfo> playerCameraStates;
    // The values in use now; resetCurrentCameraStateAtOnce brings them level with lerpState.
    cameraStateInfo currentState;
    // The target, held as a copy, so configureCurrentLerpState can alter its offsets without
    // touching the named entry in playerCameraStates.
    cameraStateInfo lerpState;
    // Changes only when setCameraState finds a match, so a wrong name leaves the last valid one
    // here.
    std::string currentStateName;
    std::string defaultStateName;
    float smoothBetweenState = 0;
    // When true, selecting a state leaves the field of view alone, but the state's near plane
    // still applies.
    bool ignoreMainCameraFovOnSetCameraState = false;
    bool useEventsOnCameraStateChange = false;
    std::vector<cameraStateEventInfo> cameraStateEventInfoList;

    // These names must match entries in playerCameraStates exactly, upper and lower case included,
    // or setCameraState finds no state to take.
    std::string defaultThirdPersonStateName = "Third Person";
    std::string defaultFirstPersonStateName = "First Person";
    std::string defaultThirdPersonCrouchStateName = "Third Person Crouch";
    std::string defaultFirstPersonCrouchStateName = "First Person Crouch";
    std::string defaultThirdPersonAimRightStateName = "Aim Right";
    std::string defaultThirdPersonAimLeftStateName = "Aim Left";
    std::string defaultThirdPersonAimRightCrouchStateName = "Aim Right Crouch";
    std::string defaultThirdPersonAimLeftCrouchStateName = "Aim Left Crouch";
    // Doubles as the toggle test: moveAwayCamera returns to third person when this is already the
    // current state.
    std::string defaultMoveCameraAwayStateName = "Move Away";
    std::string defaultLockedCameraStateName = "Locked Camera";
    std::string defaultAICameraStateName = "AI Camera";
    std::string defaultVehiclePassengerStateName = "Vehicle Passenger";
    std::string defaultFullBodyAwarenessStateName = "Full Body Awareness";
    std::string defaultFullBodyAwarenessCrouchStateName = "Full Body Awareness Crouch";
    std::string defaultFullBodyAwarenessAimStateName = "Full Body Awareness Aim";
    std::string defaultFullBodyAwarenessCrouchAimStateName = "Full Body Awareness Crouch Aim";
    std::string defaultFullBodyAwarenessDualAimStateName = "Full Body Awareness Dual Aim";
    std::string defaultFullBodyAwarenessCrouchDualAimStateName =
        "Full Body Awareness Crouch Dual Aim";
    std::string previousFreeCameraStateName;
};
