// Lets a render camera serve world-space canvases: add it to the camera's object (or use
// `of`) and set the canvas's `worldCamera` to it. It forwards to the camera on its own object;
// without one, points read as behind the view (z -1) and rays as the default ray.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/uiCamera.h"

namespace engine {

class Camera;

class UiCameraAdapter : public Component, public UiCamera {
  public:
    // The adapter on the camera's object, added when missing.
    static UiCameraAdapter& of(Camera& camera);
    Camera* camera() const;

    Vector3 worldToScreenPoint(const Vector3& world) const override;
    Ray screenPointToRay(Vector2 screen) const override;
};

}  // namespace engine
