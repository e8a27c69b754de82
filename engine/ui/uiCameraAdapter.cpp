/*
 * Passes both conversions on to a camera that is looked up on the adapter's own object at each
 * call, so no camera pointer is kept here that could go stale.
 */
#include "engine/ui/uiCameraAdapter.h"

#include "engine/core/sceneObject.h"
#include "engine/render/camera.h"

namespace engine {

UiCameraAdapter& UiCameraAdapter::of(Camera& camera) {
    SceneObject& o = camera.sceneObject();
    if (UiCameraAdapter* a = o.getComponent<UiCameraAdapter>()) return *a;
    return o.addComponent<UiCameraAdapter>();
}

Camera* UiCameraAdapter::camera() const {
    return sceneObject().getComponent<Camera>();
}

Vector3 UiCameraAdapter::worldToScreenPoint(const Vector3& world) const {
    const Camera* c = camera();
    return c ? c->worldToScreenPoint(world) : Vector3{0, 0, -1};
}

Ray UiCameraAdapter::screenPointToRay(Vector2 screen) const {
    const Camera* c = camera();
    // The camera takes a three-component point; its z is given as 0.
    return c ? c->screenPointToRay({screen.x, screen.y, 0}) : Ray{};
}

}  // namespace engine
