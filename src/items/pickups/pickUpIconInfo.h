// One pickup icon record: the pickup manager keeps one per registered pickup, each player one per
// icon it drew.
#pragma once

#include "src/prelude.h"

namespace engine {
class CanvasGroup;
class RawImage;
class RectTransform;
}  // namespace engine

class pickUpIconInfo {
  public:
    int ID = 0;
    Ref<SceneObject> iconObject;
    Ref<SceneObject> target;
    Ref<Transform> targetTransform;
    bool iconActive = false;
    Ref<engine::RawImage> pickupIconImage;
    bool paused = false;
    Ref<engine::RectTransform> iconRectTransform;
    Ref<engine::CanvasGroup> mainCanvasGroup;
    Ref<SceneObject> iconPrefab;
    Ref<Texture> iconTexture;
};
