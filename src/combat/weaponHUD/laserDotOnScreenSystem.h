// The HUD laser dot: one icon on the player's canvas moved to the screen projection of a world
// point. The laser sight and the player's simple laser ability drive it.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerCamera;
namespace engine {
class RectTransform;
}

class laserDotOnScreenSystem : public engine::Behaviour {
  public:
    bool laserDotEnabled = true;
    bool laserDotActive = false;
    Ref<SceneObject> laserDotIcon;
    Ref<engine::RectTransform> laserDotIconRectTransform;
    Ref<Camera> mainCamera;
    Ref<playerCamera> mainPlayerCamera;
    Vector2 mainCanvasSizeDelta;
    Vector2 halfMainCanvasSizeDelta;
    bool usingScreenSpaceCamera = false;
    bool targetOnScreen = false;
    Vector3 currentIconPosition;
    Vector3 screenPoint;
    float screenWidth = 0;
    float screenHeight = 0;
    Vector2 iconPosition2d;

    void setLasetDotIconActiveState(bool state);
    void updateLaserDotPosition(Vector3 hitPoint);
};
