// A player's icons over the pickups it can see: one icon per pickup registered with the scene's
// pickup manager, under the HUD panel "Pickup Objects Icons".
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/items/pickUpIconInfo.h"
#include "src/prelude.h"

class playerPickupIconManager : public engine::Behaviour {
  public:
    enum class checkIconType { raycast = 0, distance = 1, always_visible = 2, nothing = 3 };

    bool showIconsActive = true;
    bool showIconsPaused = false;
    checkIconType checkIcontype = checkIconType::raycast;
    float maxDistanceIconEnabled = 0;
    std::string mainPanelName = "Pickup Objects Icons";
    bool useCanvasGroupOnIcons = false;
    std::vector<pickUpIconInfo> pickUpIconList;
    Ref<SceneObject> pickUpIconObject;
    Ref<Transform> pickupObjectIconParent;
    Ref<SceneObject> playerGameObject;

    // Registers with the scene's pickup manager; without one, icons are switched off.
    void awake() override;

    // Draws one icon for a registered pickup (once per id).
    void setPickUpIcon(SceneObject* target, Texture* iconTexture, int objectID,
                       SceneObject* iconPrefab);
    void removeAtTargetByID(int objectID);
    void removeAtTarget(int objectIndex);
    void setPauseState(bool state, int index);
    void enableOrDisableIcon(bool state, int index);
    void pauseOrResumeShowIcons(bool state);
    void setShowIconsActiveState(bool state) { showIconsActive = state; }

  private:
    bool panelChecked = false;
};
