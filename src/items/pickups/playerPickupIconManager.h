// A player's icons over the pickups it can see: one icon per pickup registered with the scene's
// pickup manager, under the HUD panel "Pickup Objects Icons".
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/items/pickups/pickUpIconInfo.h"
#include "src/prelude.h"

class playerCamera;
class playerController;

class playerPickupIconManager : public engine::Behaviour {
  public:
    enum class checkIconType { raycast = 0, distance = 1, always_visible = 2, nothing = 3 };

    bool showIconsActive = true;
    bool showIconsPaused = false;
    // Obstacles for the line-of-sight test in the third-person, first-person and full-body
    // awareness views.
    LayerMask layer;
    LayerMask layerForFirstPerson;
    LayerMask layerForFBA;
    checkIconType checkIcontype = checkIconType::raycast;
    float maxDistanceIconEnabled = 0;
    std::string mainPanelName = "Pickup Objects Icons";
    bool useCanvasGroupOnIcons = false;
    std::vector<pickUpIconInfo> pickUpIconList;
    Ref<SceneObject> pickUpIconObject;
    Ref<Transform> pickupObjectIconParent;
    Ref<SceneObject> playerGameObject;
    Ref<Camera> mainCamera;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> mainPlayerCamera;

    // Run-time state: the obstacle mask of the current view mode, the screen size (read once)
    // and the HUD canvas values taken from the player camera.
    LayerMask currentLayer;
    int screenWidth = 0;
    int screenHeight = 0;
    Vector2 mainCanvasSizeDelta;
    Vector2 halfMainCanvasSizeDelta;
    bool usingScreenSpaceCamera = false;

    // Registers with the scene's pickup manager; without one, icons are switched off.
    void awake() override;
    // Takes the canvas values and the camera from the player camera.
    void start() override;
    // Shows, hides and places every icon over its pickup.
    void fixedUpdate() override;

    // Draws one icon for a registered pickup (once per id).
    void setPickUpIcon(SceneObject* target, Texture* iconTexture, int objectID,
                       SceneObject* iconPrefab);
    void removeAtTargetByID(int objectID);
    void removeAtTarget(int objectIndex);
    void setPauseState(bool state, int index);
    void enableOrDisableIcon(bool state, int index);
    void pauseOrResumeShowIcons(bool state);
    void setShowIconsActiveState(bool state) { showIconsActive = state; }
    // Reads the screen size.
    void updateScreenValues();

  private:
    enum class viewMode { none, thirdPerson, firstPerson, fullBodyAwareness };
    bool panelChecked = false;
    viewMode currentViewMode = viewMode::none;
    bool screenValuesRead = false;

    void updateCurrentLayer();
    // Whether the icon's pickup is on screen and passes this player's visibility test; `point`
    // gets the projected position.
    bool isTargetVisible(const pickUpIconInfo& icon, Camera& camera, Vector3& point) const;
    void showIcon(pickUpIconInfo& icon, int index, const Vector3& point);
    void hideIcon(pickUpIconInfo& icon, int index);
};
