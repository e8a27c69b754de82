/*
 * Builds a trailing camera and moves it by one shared step, which snaps at a blend of 1 and
 * otherwise covers part of the remaining distance each frame.
 */
#include "content/scenes/demoLook.h"

#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"

namespace content {

DemoLook& DemoLook::follow(engine::SceneObject& player) {
    engine::SceneObject& view = engine::SceneObject::create("Player View");
    auto& camera = view.addComponent<engine::Camera>();
    camera.depth = 10;
    camera.fieldOfView = 55;
    camera.nearClipPlane = 0.1f;
    camera.farClipPlane = 300;
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = engine::Color(0.55f, 0.7f, 0.88f, 1);
    auto& look = view.addComponent<DemoLook>();
    look.target = &player.transform();
    look.place(1.0f);
    return look;
}

void DemoLook::start() {
    // Snaps again, so any move the target made since follow() is not shown as a glide.
    place(1.0f);
}

void DemoLook::lateUpdate() {
    const float frames = engine::Time::deltaTime() * 60.0f;
    // Compounds the per-1/60 s fraction over the real frame time, keeping the trailing speed
    // independent of frame rate: 0.15 at 60 fps, 1 - 0.85^2 = 0.2775 at 30.
    place(1.0f - std::pow(1.0f - smoothing, frames));
}

void DemoLook::place(float blend) {
    if (!target) return;
    // Behind the player's facing, flattened so a tilted body does not tip the view.
    engine::Vector3 back = target->forward() * -1.0f;
    back.y = 0;
    // Facing straight up or down flattens to almost nothing, so world -Z stands in.
    back = back.magnitude() > 1e-4f ? back.normalized() : engine::Vector3(0, 0, -1);
    const engine::Vector3 focus = target->position() + engine::Vector3(0, lookHeight, 0);
    const engine::Vector3 wanted =
        target->position() + back * distance + engine::Vector3(0, height, 0);
    engine::Transform& t = transform();
    const engine::Vector3 at = engine::Vector3::lerp(t.position(), wanted, blend);
    // Aimed from the blended position, not the wanted one, so the focus stays centred while the
    // camera lags.
    t.setPositionAndRotation(at,
                             engine::Quaternion::lookRotation(focus - at, engine::Vector3::up()));
}

}  // namespace content
