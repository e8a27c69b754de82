// A locked camera zone: a set of fixed or semi-fixed camera views (fixed angle, following the
// player, 2.5D side and top-down) with trigger volumes in the level. A character walking into a
// trigger gets the matching view record handed to its player camera, which then works as a
// locked camera; a zone marked to set the camera free returns it to the free camera. The zone
// can also start the game in one of its views.
//
// Scene layout: the component's object holds one child per zone; each zone one root per view
// record, under which lie the record's axis, the camera position (a child of the axis, where
// the main camera is attached), an optional pivot that carries the axis, and the parent of the
// record's trigger volumes. Each trigger volume's event trigger first hands the entering object
// to `getPlayerGameObject`, then the record's camera position object to `setCameraTransform`.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/math/color.h"
#include "src/prelude.h"

class BezierSpline;
class camera2_5dZoneLimitSystem;
class playerCamera;

class lockedCameraSystem : public engine::Behaviour {
  public:
    // One locked camera view: everything the player camera reads while it is in force.
    // "On entering" means when the player camera switches to the record.
    struct cameraAxis {
        enum class numberOfAimDirection { two = 2, four = 4, eight = 8 };

        // Record name, used in warnings.
        std::string name;
        // The camera axis: the view's pivot, positioned in X and Z and rotated about Y.
        Ref<Transform> axis;
        // Child of the axis holding the main camera; rotated about X. It also identifies the
        // record: triggers name this object.
        Ref<Transform> cameraPosition;
        // On entering, set the main camera's field of view to fovValue.
        bool useDifferentCameraFov = false;
        // Field of view in degrees for this view.
        float fovValue = 0;
        // Parent of the record's trigger volumes.
        Ref<Transform> cameraTriggerParentTransform;
        // The trigger volumes that switch to this record.
        std::vector<Ref<Transform>> triggerTransform;
        // The pivot follows the player.
        bool followPlayerPosition = false;
        // On entering, the main camera is re-parented to a free-standing holder object placed at
        // the camera's current pose.
        bool putCameraOutsideOfPivot = false;
        // Follow smoothly rather than jumping to the followed position.
        bool followPlayerPositionSmoothly = false;
        // Follow speed in metres per second with useLerpToFollowPlayerPosition, else the smoothing
        // time of the damped follow.
        float followPlayerPositionSpeed = 0;
        // Follow straight toward the target at followPlayerPositionSpeed instead of a damped
        // follow.
        bool useLerpToFollowPlayerPosition = false;
        // Keep the smooth follow while the player drives a vehicle.
        bool keepSmoothFollowOnVehicleDriving = false;
        // Damp the vertical and the horizontal follow separately.
        bool useSeparatedVerticalHorizontalSpeed = false;
        // Smoothing time of the vertical follow.
        float verticalFollowPlayerPositionSpeed = 0;
        // Smoothing time of the horizontal follow.
        float horizontalFollowPlayerPositionSpeed = 0;
        // The camera turns to look at the player.
        bool lookAtPlayerPosition = false;
        // Speed of that turning.
        float lookAtPlayerPositionSpeed = 0;
        // Optional pivot that carries the axis; needed for following, 2.5D and top-down views.
        Ref<Transform> lockedCameraPivot;
        // Look at customTargetToLook instead of the player.
        bool lookAtCustomTarget = false;
        // The custom look target.
        Ref<Transform> customTargetToLook;
        // With lookAtCustomTarget, look at the centre of the box enclosing the listed targets.
        bool lookAtCustomMultipleTargets = false;
        // Those targets; changed at run time by the add and remove operations below.
        std::vector<Ref<Transform>> lookAtCustomMultipleTargetsList;
        // Clamp the look-at rotation.
        bool useRotationLimits = false;
        // Look-at pitch limits in degrees.
        Vector2 rotationLimitsX = Vector2(-90, 90);
        // Look-at yaw limits in degrees.
        Vector2 rotationLimitsY = Vector2(-90, 90);
        // Add positionOffset to the look-at point.
        bool usePositionOffset = false;
        // Look-at point offset.
        Vector3 positionOffset;
        // Move the camera into this view smoothly instead of cutting.
        bool smoothCameraTransition = false;
        // Speed of that transition.
        float cameraTransitionSpeed = 0;
        // The record's root object in its zone.
        Ref<Transform> cameraParentTransform;
        // At start, switch playerForView (or every player of playerForViewList) to this record.
        bool startGameWithThisView = false;
        // Player for the start view.
        Ref<SceneObject> playerForView;
        // Use playerForViewList instead of playerForView.
        bool useMultiplePlayers = false;
        // Players for the start view.
        std::vector<Ref<SceneObject>> playerForViewList;
        // When false, the start switch is a cut even if smoothCameraTransition is set.
        bool smoothTransitionAtStart = false;
        // Run time: holds smoothCameraTransition while a cut switch is made.
        bool previoslyUseSmoohtTransitionState = false;
        // At start, put computer-run characters into the 2.5D movement mode of this view.
        bool setAIToStartOn2_5DView = false;
        // The characters for that.
        std::vector<Ref<SceneObject>> AIForViewList;
        // Use every computer-run character in the scene instead of the list.
        bool setViewOnAllAIOnScene = false;
        // The player may rotate the view by input.
        bool cameraCanRotate = false;
        // Input rotation range, pitch, degrees.
        Vector2 rangeAngleX = Vector2(-90, 90);
        // Input rotation range, yaw, degrees.
        Vector2 rangeAngleY = Vector2(-90, 90);
        // Return to the starting rotation after springRotationDelay seconds without input.
        bool useSpringRotation = false;
        // That delay.
        float springRotationDelay = 0;
        // Smooth the input rotation.
        bool smoothRotation = false;
        // Input rotation speed.
        float rotationSpeed = 0;
        // Run time: the axis' local Y rotation at start.
        float originalPivotRotationY = 0;
        // Run time: the camera position's local X rotation at start.
        float originalCameraRotationX = 0;
        // Zoom input changes the field of view by zoomValue.
        bool canUseZoom = false;
        // Zoom amount.
        float zoomValue = 0;
        // Zoom moves the camera instead of changing the field of view.
        bool useZoomByMovingCamera = false;
        // Limits of that movement.
        Vector2 zoomCameraOffsets;
        // Speed of that movement.
        float zoomByMovingCameraSpeed = 0;
        // Amount of that movement.
        float zoomByMovingCameraAmount = 1;
        // Direction sense of that movement.
        bool zoomByMovingCameraDirectlyProportional = true;
        // The player may move the view by input.
        bool canMoveCamera = false;
        // Input movement speed.
        float moveCameraSpeed = 0;
        // Input movement limits, horizontal.
        Vector2 moveCameraLimitsX = Vector2(-2, 2);
        // Input movement limits, vertical.
        Vector2 moveCameraLimitsY = Vector2(-2, 2);
        // Smooth the input movement.
        bool smoothCameraMovement = false;
        // Speed of that smoothing.
        float smoothCameraSpeed = 0;
        // Return to the starting place after springMovementDelay seconds without input.
        bool useSpringMovement = false;
        // That delay.
        float springMovementDelay = 0;
        // Run time: the axis' local position at start; the player camera rewrites it when a zone
        // limit moves the camera forward.
        Vector3 originalCameraAxisLocalPosition;
        // Run time: the pivot's world position at start.
        Vector3 originalLockedCameraPivotPosition;
        // Run time: the camera position's local position at start.
        Vector3 originalCameraLocalPosition;
        // Run time: the camera position's forward direction, in the axis' local space, at start.
        Vector3 originalCameraForward;
        // Keep the rig's camera axis at the position of the record's axis after every frame.
        bool followFixedCameraPosition = false;
        // After a switch, movement input keeps its old reference direction until the player
        // releases it; when false the new view's direction applies at once.
        bool changeLockedCameraDirectionOnInputReleased = true;
        // A following view follows the waypoint of waypointList nearest to the player, or with
        // useSpline the nearest point of mainSpline.
        bool useWaypoints = false;
        // Editor tooling: place waypoints by a ray from the editor view.
        bool useRaycastToPlaceWaypoints = false;
        // Camera waypoints of this view.
        std::vector<Ref<Transform>> waypointList;
        // Their parent.
        Ref<Transform> waypointParentTransform;
        // With useWaypoints, use mainSpline instead of the waypoints.
        bool useSpline = false;
        // The spline.
        Ref<::BezierSpline> mainSpline;
        // Accuracy of that nearest-point search on the spline.
        float splineAccuracy = 100;
        // On entering, the pivot starts at the player's position within the view's limits instead
        // of its authored position.
        bool useZeroCameraTransition = false;
        // 2.5D: while the character stands, shift the followed point toward the side it faces.
        bool useHorizontalOffsetOnFaceSide = false;
        // That shift in metres.
        float horizontalOffsetOnFaceSide = 0;
        // Horizontal movement up to which the character counts as standing.
        float inputToleranceOnFaceSide = 0;
        // Smoothing time of the shift.
        float horizontalOffsetOnFaceSideSpeed = 0;
        // The same shift while the character moves.
        bool useHorizontalOffsetOnFaceSideOnMoving = false;
        // That shift in metres.
        float horizontalOffsetOnFaceSideOnMoving = 0;
        // Horizontal movement beyond which the character counts as moving.
        float inputToleranceOnFaceSideOnMoving = 0;
        // Smoothing time of that shift.
        float horizontalOffsetOnFaceSideOnMovingSpeed = 0;
        // Box follow: the followed point stays still while the character moves inside a box and is
        // dragged along when the character pushes against a face.
        bool useBoundToFollowPlayer = false;
        // Box height above the bottom of the character's collider.
        float heightBoundTop = 0;
        // Box extent along world +X from the collider's centre.
        float widthBoundRight = 0;
        // Box extent along world −X.
        float widthBoundLeft = 0;
        // Box extent along world +Z.
        float depthBoundFront = 0;
        // Box extent along world −Z.
        float depthBoundBackward = 0;
        // Offset in world axes added to the box centre to give the followed point.
        Vector3 boundOffset;
        // Tank controls while in this view (passed to the character controller on entering).
        bool useTankControls = false;
        // With tank controls, the character may move while aiming.
        bool playerCanMoveOnAimInTankMode = true;
        // 2.5D side view.
        bool use2_5dView = false;
        // 2.5D pivot; its local pose is copied to the rig's look pivot on entering.
        Ref<Transform> pivot2_5d;
        // 2.5D look direction; its local pose is copied to the rig's look direction on entering.
        Ref<Transform> lookDirection2_5d;
        // On entering, move the player onto the plane of the 2.5D view.
        bool useDefaultZValue2_5d = false;
        // 2.5D movement runs along the world X axis (else along Z).
        bool moveInXAxisOn2_5d = false;
        // Reverse the horizontal direction in which look input moves the 2.5D aim point.
        bool reverseMovementDirection = false;
        // 2.5D aim-point limits, horizontal.
        Vector2 moveCameraLimitsX2_5d = Vector2(-3, 3);
        // 2.5D aim-point limits, vertical.
        Vector2 moveCameraLimitsY2_5d = Vector2(-3, 3);
        // 2.5D: shift the followed point up or down with the vertical movement input.
        bool use2_5dVerticalOffsetOnMove = false;
        // Upward shift.
        float verticalTopOffsetOnMove = 0;
        // Downward shift.
        float verticalBottomOffsetOnMove = 0;
        // Smoothing of that shift.
        float verticalOffsetOnMoveSpeed = 0;
        // Aim only in numberOfAimDirections directions.
        bool clampAimDirections = false;
        // Number of allowed aim directions.
        numberOfAimDirection numberOfAimDirections = numberOfAimDirection::eight;
        // 2.5D: limit the aim point to a circle.
        bool useCircleCameraLimit2_5d = false;
        // Circle radius.
        float circleCameraLimit2_5d = 0;
        // Grow the circle with the camera's zoom-by-moving distance.
        bool scaleCircleCameraLimitWithDistanceToCamera2_5d = false;
        // Limits of that scale.
        Vector2 circleCameraLimitScaleClamp2_5d;
        // Speed in metres per second at which the player is moved onto the 2.5D plane.
        float adjustPlayerPositionToFixed2_5dPosition = 5;
        // 2.5D: the aim point sits on the circle's rim.
        bool moveReticleInFixedCircleRotation2_5d = true;
        // Top-down view.
        bool useTopDownView = false;
        // Top-down pivot; its local pose is copied to the rig's look pivot on entering.
        Ref<Transform> topDownPivot;
        // Top-down look direction; copied to the rig's look direction on entering.
        Ref<Transform> topDownLookDirection;
        // Yaw in degrees added to the character's yaw for eight-direction top-down aiming.
        float extraTopDownYRotation = 0;
        // Top-down aim-point limits along X.
        Vector2 moveCameraLimitsXTopDown = Vector2(-4, 4);
        // Top-down aim-point limits along Z.
        Vector2 moveCameraLimitsYTopDown = Vector2(-3, 3);
        // Top-down: aim in eight directions.
        bool use8DiagonalAim = false;
        // Movement input is relative to this view (passed to the character controller on entering).
        bool useRelativeMovementToLockedCamera = true;
        // Top-down: limit the aim point to a circle.
        bool useCircleCameraLimitTopDown = false;
        // Circle radius.
        float circleCameraLimitTopDown = 0;
        // Grow that circle with the camera's zoom-by-moving distance.
        bool scaleCircleCameraLimitWithDistanceToCamera = false;
        // Limits of that scale.
        Vector2 circleCameraLimitScaleClamp;
        // Top-down: the aim point sits on the circle's rim.
        bool moveReticleInFixedCircleRotationTopDown = true;
        // While in this view the controller's root-motion use is set to useRootMotionActive;
        // restored on leaving.
        bool changeRootMotionActive = false;
        // That root-motion setting.
        bool useRootMotionActive = true;
        // The player may turn the view horizontally.
        bool canRotateCameraHorizontally = false;
        // Speed of that turning in degrees per second.
        float horizontalCameraRotationSpeed = 0;
        // Turn it with the look input instead of the turn buttons.
        bool useMouseInputToRotateCameraHorizontally = false;
        // Turn it in fixed steps.
        bool useFixedRotationAmount = false;
        // Step to the right, degrees.
        float fixedRotationAmountToRight = 0;
        // Step to the left, degrees.
        float fixedRotationAmountToLeft = 0;
        // Speed of a step in degrees per second.
        float fixedRotationAmountSpeed = 0;
        // The turning input is a toggle.
        bool useLockedCameraRotationInputToggle = false;
        // Ignore the left and right turning inputs.
        bool ignoreCameraRotationToLeftAndRightInput = false;
        // Look for targets under the cursor.
        bool checkPossibleTargetsBelowCursor = true;
        // Show the camera cursor also when not aiming.
        bool showCameraCursorWhenNotAiming = false;
        // Use customPivotOffset as the aim pivot's height offset.
        bool useCustomPivotHeightOffset = false;
        // That height in metres.
        float customPivotOffset = 1.52f;
        // When positive, the cursor's point is lowered by this many metres along world up.
        float reticleOffset = 0;
        // Aim assist in this view.
        bool useAimAssist = true;
        // Aim assist only for targets on screen.
        bool lookOnlyIfTargetOnScreen = false;
        // Aim assist only for visible targets.
        bool lookOnlyIfTargetVisible = false;
        // Cursor speed.
        float moveCameraCursorSpeed = 0.1f;
        // Manual lock-on allowed in this view.
        bool canUseManualLockOn = false;
        // On entering, pass deactivateRootMotionOnStrafeActiveOnLockedView to the controller.
        bool setDeactivateRootMotionOnStrafeActiveOnLockedViewValue = false;
        // Switch root motion off while strafing in a locked view.
        bool deactivateRootMotionOnStrafeActiveOnLockedView = false;
        // Vertical movement input raises or lowers the aim pivot by aimOffsetUp or aimOffsetDown.
        bool useOldSchoolAim = false;
        // Upward aim offset.
        float aimOffsetUp = 0;
        // Downward aim offset.
        float aimOffsetDown = 0;
        // Speed of changing between them.
        float aimOffsetChangeSpeed = 0;
        // On entering, pass canMoveWhileAimLockedCamera to the controller.
        bool setCanMoveWhileAimLockedCameraState = false;
        // The character may move while aiming in this view.
        bool canMoveWhileAimLockedCamera = false;
        // Tap-to-move control on the navigation mesh while in this view.
        bool usePointAndClickSystem = false;
        // Master switch of the two event lists below.
        bool useCameraEvents = false;
        // Invoke cameraEventOnEnter when the view is entered.
        bool useCameraEventOnEnter = false;
        // Editor-bound callbacks on entering.
        Event<> cameraEventOnEnter;
        // Invoke cameraEventOnExit when the view is left.
        bool useCameraEventOnExit = false;
        // Editor-bound callbacks on leaving.
        Event<> cameraEventOnExit;
        // Make surfaces between camera and player see-through while in this view.
        bool useTransparetSurfaceSystem = false;
        // Move the camera closer or farther with the player's distance to
        // transformToCalculateDistance.
        bool useDistanceToTransformToMoveCameraCloserOrFarther = false;
        // The reference for that distance.
        Ref<Transform> transformToCalculateDistance;
        // Speed of that movement.
        float moveCameraCloserOrFartherSpeed = 0;
        // Direction sense of that movement.
        bool useDistanceDirectlyProportional = false;
        // Clamp that movement forward.
        bool useClampCameraForwardDirection = false;
        // Clamp that movement backward.
        bool useClampCameraBackwardDirection = false;
        // Backward clamp value.
        float clampCameraBackwardDirection = 0;
        // Multiplier of that distance.
        float cameraDistanceMultiplier = 1;
        // On a switch to this view, apply mainCamera2_5dZoneLimitSystem to the player.
        bool useCameraLimitSystem = false;
        // The zone limit for this view.
        Ref<::camera2_5dZoneLimitSystem> mainCamera2_5dZoneLimitSystem;
        // On entering, switch off the camera limit currently set on the player camera.
        bool disablePreviousCameraLimitSystem = false;
        // The player may switch to the free camera by input while in this view.
        bool canChangeCameraToFreeViewByInput = false;
        // When the player is moved onto the 2.5D plane, it is also turned to face along the plane.
        bool rotatePlayerToward2dCameraOnEnter = false;
    };

    // One zone: a named group of view records.
    struct cameraElement {
        std::string name;
        Ref<Transform> parentList;
        std::vector<cameraAxis> cameraTransformList;
        // True for the zone that holds the record last switched to.
        bool isCurrentCameraTransform = false;
        // Entering any of this zone's triggers returns the player camera to the free camera.
        bool setCameraToFree = false;
        bool showGizmo = true;
    };

    // Authoring tools and display (no effect while the game runs).
    LayerMask layerToPlaceNewCamera;
    bool useRaycastToPlaceCameras = false;
    Vector3 eventTriggerScale;

    std::vector<cameraElement> lockedCameraList;

    bool showGizmo = false;
    bool showGizmoOnPlaying = false;
    Color gizmoColor;
    Color gizmoLabelColor;
    float gizmoRadius = 0.3f;
    float gizmoArrowLength = 1.4f;
    float gizmoArrowLineLength = 3.4f;
    float gizmoArrowAngle = 20;
    Color gizmoArrowColor;
    Ref<SceneObject> cameraTransformPrefab;
    Ref<SceneObject> cameraTriggerPrefab;
    bool useFreeHandle = false;
    float handleRadius = 0.1f;
    Color handleGizmoColor;
    Color boundColor = Color(1, 0, 0, 1);
    bool showDoPositionHandles = false;
    bool showButtons = true;
    float buttonsSize = 0.1f;
    bool showFloorTriggersCubes = false;
    Color floorTriggersCubesColor;
    bool showWaypointList = false;
    Color waypointListColor;
    std::string cameraViewExplanation =
        "The camera position stays at the origin of its axis. Place a view by moving the axis in "
        "X and Z, turn it by rotating the axis about its Y axis, and tilt it by rotating the "
        "camera position about its X axis.";

    // Run time: the player camera the next switch applies to, and the character (or driver)
    // last handed to the component.
    Ref<::playerCamera> playerCameraManager;
    Ref<SceneObject> currentPlayer;

    void start() override;
    const engine::MessageTable* messageTable() const override;

    // Selects the player camera of the character, or of the driver of the vehicle, that entered.
    void getPlayerGameObject(SceneObject* objectToCheck);
    // Switches the selected player camera to every record whose camera position is that object.
    void setCameraTransform(SceneObject* cameraTransform);
    void findPlayerOnScene();

    // The first record of the first zone's multiple look-at targets.
    void addLookAtCustomMultipleTargetsList(Transform* newTarget);
    void removeLookAtCustomMultipleTargetsList(Transform* targetToRemove);
    void addOrRemoveLookAtCustomMultipleTargetsList(Transform* target, bool state);

    // Each sets one field on every record of every zone; a view in force keeps what it applied.
    void setAllCamerasAsPointAndClickOrFree(bool state);
    void setCanChangeCameraToFreeViewByInputInAllCameras(bool state);
    void setAllCamerasAsTankControlsOrRegular(bool state);
    void setAllCamerasAsRelativeMovementsOrRegular(bool state);
    void setAllCamerasAsChangeRootMotionEnabledOrDisabled(bool state);
    void setAllCamerasAsUseRootMotionEnabledOrDisabled(bool state);
    void setAllCamerasAsUseClampAimDirectionEnabledOrDisabled(bool state);

  private:
    engine::Task setStartViews();
    template <typename Apply>
    void forEveryRecord(Apply apply) {
        for (cameraElement& zone : lockedCameraList)
            for (cameraAxis& record : zone.cameraTransformList) apply(record);
    }
};
