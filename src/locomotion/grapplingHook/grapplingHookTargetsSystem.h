// The character's hook targets: points registered by hook-target volumes, each with a screen
// icon. After each frame it picks the visible point nearest the screen centre, shows its icon
// and hands it to the character's grappling hooks and to the teleport ability.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/layerMask.h"
#include "src/prelude.h"

// Holds the settings, the list of hook targets and the working values for choosing one target out
// of many. Targets come and go through the add and remove calls, which take the target's
// transform, while start and lateUpdate are the hooks the engine runs. The current and the
// previous closest target are both kept as members, so one frame's choice can be compared with the
// one before.
class grapplingHookSystem;
class playerTeleportSystem;
class playerCamera;

class grapplingHookTargetsSystem : public engine::Behaviour {
  public:
    // One record per target, tying the point in the world to its icon. A fresh record may be
    // shown, but counts as neither visible nor having its icon on.
    struct grapplingHookTargetInfo {
        Ref<engine::Transform> targetTransform;
        Ref<engine::Transform> targetRectTransform;
        bool targetCanBeShown = true;
        Vector3 positionOffset;
        bool targetVisible = false;
        bool iconCurrentlyEnabled = false;
    };

    bool showGrapplingHookTargetsActive = true;
    LayerMask layerForThirdPerson;
    LayerMask layerForFirstPerson;
    bool checkObstaclesToGrapplingHookTargets = false;
    bool showGrapplingHookTargetsPaused = false;
    Ref<SceneObject> grapplingHookTargetIconPrefab;
    Ref<engine::Transform> grapplingHookTargetIconsParent;
    std::vector<Ref<grapplingHookSystem>> grapplingHookSystemList;
    Ref<playerTeleportSystem> mainPlayerTeleportSystem;
    Ref<Camera> mainCamera;
    Ref<engine::Transform> mainCameraTransform;
    Ref<playerCamera> mainPlayerCamera;

    // Run-time state.
    std::vector<grapplingHookTargetInfo> grapplingHookTargetInfoList;
    int grapplingHookTargetInfoListCount = 0;
    bool hookTargetsDetected = false;
    Ref<engine::Transform> closestTarget;
    Ref<engine::Transform> previousClosestTarget;
    // The indices start at -1 because 0 is already a valid position in a vector and could not
    // stand for none.
    int closestTargetInfo = -1;
    int previousClosestTargetInfo = -1;
    int currentGrapplingHookTargetInfo = -1;
    LayerMask currentLayer;
    bool layerForThirdPersonAssigned = false;
    bool layerForFirstPersonAssigned = false;
    bool usingScreenSpaceCamera = false;
    Vector2 mainCanvasSizeDelta;
    Vector2 halfMainCanvasSizeDelta;
    float screenWidth = 0;
    float screenHeight = 0;
    Vector3 centerScreen;
    Vector3 screenPoint;
    Vector2 iconPosition2d;
    Vector3 currentPosition;
    Vector3 currentTargetPosition;
    Vector3 mainCameraPosition;
    Vector3 direction;
    float distanceToMainCamera = 0;
    bool targetOnScreen = false;
    bool activeIcon = false;
    float currentDistanceToTarget = 0;
    float minDistanceToTarget = 0;

    void start() override;
    void lateUpdate() override;
    const engine::MessageTable* messageTable() const override;

    void addNewGrapplingHookTarget(engine::Transform* newTarget);
    void removeNewGrapplingHookTarget(engine::Transform* targetToRemove);
    void setCurrentGrapplingHookTargetState(bool state);
    void enableOrDisableGrapplingHookTargets(bool state);
    // Both wrappers fix the argument and go through the bool version, so the switching itself has
    // a single place to change.
    void enableGrapplingHookTargets() { enableOrDisableGrapplingHookTargets(true); }
    void disableGrapplingHookTargets() { enableOrDisableGrapplingHookTargets(false); }
    void pauseOrResumeShowGrapplingHookTargets(bool state);

  private:
    void handTargetOver(engine::Transform* target);
    void showIcon(int index, bool state);
};
