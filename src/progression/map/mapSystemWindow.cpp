// The map window's move between its place on the HUD and its place on the full map, the turn
// of the closed map with the player, and the player's icon over the map window.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/ui/rectTransform.h"
#include "src/progression/map/mapSystem.h"
#include "src/progression/map/mapUISystem.h"

namespace {

// A missing rect is skipped, so callers can pass the result of get() straight in.
void setSize(engine::RectTransform* rt, Vector2 size) {
    if (rt) rt->sizeDelta = size;
}

// The window and the picture hang under the full map's place while the map is open and under
// the HUD's place while it is closed; on the round mini-map the picture sits in its circle.
void reparentMapWindow(mapSystem& map, mapUISystem& panel) {
    // The current parent is compared first, so repeated calls cause no needless reparenting. If
    // the wanted place cannot be found, parent stays null and the window remains where it hangs
    // now.
    engine::RectTransform* window = map.mapWindow.get();
    if (!window) return;
    Transform* parent = nullptr;
    if (map.mapOpened) {
        // The window becomes a sibling of the target place, not its child; the same goes for the
        // closed case and the menu.
        if (engine::RectTransform* place = panel.mapWindowTargetPosition.get())
            parent = place->parent();
    } else if (SceneObject* menu = panel.mapMenu.get()) {
        parent = menu->transform().parent();
    }
    if (parent && window->parent() != parent) window->setParent(parent, true);
}

// With the map open the picture hangs under the window itself, and closed it goes into the circle.
// Nothing happens when the map is not round or when the picture or its holder is missing.
void placeCircleMapRender(mapSystem& map, mapUISystem& panel) {
    if (!map.usingCircleMap) return;
    engine::RectTransform* picture = map.mapRender.get();
    if (!picture) return;
    Transform* holder = map.mapOpened ? static_cast<Transform*>(map.mapWindow.get())
                                      : panel.mapCircleTransform.get();
    if (!holder) return;
    picture->setParent(holder, true);
    // First sibling means drawn behind the holder's other children, so the picture does not cover
    // the icons or frame beside it. This has to follow setParent, because the order is counted
    // within the new parent.
    picture->setAsFirstSibling();
}

void placeAtOnce(mapSystem& map) {
    if (engine::RectTransform* window = map.mapWindow.get())
        window->setPosition(map.targetMapPosition);
    setSize(map.mapWindow.get(), map.targetScale);
    setSize(map.mapRender.get(), map.targetScale);
}

// About a second: the fraction of the way is the time since the start.
engine::Task slideMapWindow(mapSystem& map) {
    // Each pass blends from the current place, not from the starting one, so the steps compound
    // and the window gets there faster than a straight slide. With steps of 0.1 the distance left
    // is 0.9, then 0.9 * 0.8 = 0.72, then 0.72 * 0.7 = 0.504. The last pass has t at 1 or above,
    // clamped to f = 1, which lands exactly on the target. The target is read again on each pass,
    // so a change during the slide is followed.
    float t = 0;
    while (t < 1) {
        t += map.getDeltaTime();
        const float f = Mathf::clamp01(t);
        if (engine::RectTransform* window = map.mapWindow.get()) {
            const Vector3 at = window->position();
            window->setPosition(Vector3(Mathf::lerp(at.x, map.targetMapPosition.x, f),
                                        Mathf::lerp(at.y, map.targetMapPosition.y, f), 0));
        }
        for (engine::RectTransform* rt : {map.mapWindow.get(), map.mapRender.get()})
            if (rt) rt->sizeDelta = Vector2::lerp(rt->sizeDelta, map.targetScale, f);
        co_await engine::NextFrame{};
    }
    // The round picture changes its holder only after the slide has finished; a slide stopped
    // earlier never gets here.
    if (mapUISystem* panel = map.mainMapUISystem.get()) placeCircleMapRender(map, *panel);
}

}  // namespace

void mapSystem::moveMapWindow() {
    // A slide still running would keep writing position and size against the new placement, so it
    // is stopped before anything else, even when no panel is found below.
    stopTask(windowTask);
    mapUISystem* panel = mainMapUISystemAssigned ? mainMapUISystem.get() : nullptr;
    if (!panel) return;
    // The slide needs a mini-map to slide from or to, and an active object to run its task;
    // otherwise the window jumps to its place.
    if (miniMapWindowEnabledInGame && miniMapWindowSmoothOpening &&
        sceneObject().activeInHierarchy()) {
        windowTask = startTask(slideMapWindow(*this));
        return;
    }
    if (!miniMapWindowEnabledInGame) {
        // Without a mini-map the window is there only while the full map is.
        enableOrDisableMapWindow(mapOpened);
        placeAtOnce(*this);
        reparentMapWindow(*this, *panel);
    } else {
        placeAtOnce(*this);
        // With a mini-map the window changes its parent only when a mask is used; otherwise it
        // keeps one parent and just moves.
        if (miniMapWindowWithMask) reparentMapWindow(*this, *panel);
    }
    // Comes last, so the picture is hung in its holder after the window has its final size and
    // parent.
    placeCircleMapRender(*this, *panel);
}

// Either the camera turns and the icon stays still, or the camera stays still and the icon turns.
// The open map does neither: it only squares up a rotating 2-D view, and leaves the camera alone
// while its position is being reset.
void mapSystem::updateMapRotation() {
    Transform* camera = mapCamera ? &mapCamera->transform() : nullptr;
    const float yaw = player ? player->transform().eulerAngles().y : 0;
    if (mapOpened) {
        if (rotateMap && mapViewIn2dActive && !resetingCameraPosition && camera)
            camera->setLocalRotation(Quaternion::identity());
        return;
    }
    engine::RectTransform* icon = playerMapIcon.get();
    if (rotateMap) {
        if (!camera) return;
        // Only the y angle follows the player; x and z are taken from the camera as it stands, so
        // its tilt is kept.
        mapCameraRotation = camera->localEulerAngles();
        mapCameraRotation.y = yaw;
        const Quaternion wanted =
            Quaternion::euler(mapCameraRotation.x, mapCameraRotation.y, mapCameraRotation.z);
        if (smoothRotationMap) {
            if (icon) icon->setLocalRotation(Quaternion::identity());
            // The factor is a share of the angle still left, so the turn slows as it closes in:
            // 0.02 s at a speed of 5 covers a tenth of the remainder in that frame.
            camera->setLocalRotation(
                Quaternion::slerp(camera->localRotation(), wanted, getDeltaTime() * rotationSpeed));
        } else {
            camera->setLocalRotation(wanted);
        }
        return;
    }
    if (camera) camera->setLocalRotation(Quaternion::identity());
    if (!icon) return;
    float z = 0;
    // The icon turns about z, the axis facing out of the window. A player yaw of 90 gives z = -90
    // on the XY and XZ maps and z = 0 on the YZ map, where a yaw of 0 gives -90.
    switch (cameraMovement) {
        case mapCameraMovement::XY:
        case mapCameraMovement::XZ:
            z = -yaw;
            break;
        case mapCameraMovement::YZ:
            z = yaw - 90;
            break;
    }
    icon->setLocalRotation(Quaternion::euler(0, 0, z));
}

void mapSystem::placePlayerMapIcon() {
    if (playerUseMapObjectInformation || !player) return;
    if (engine::RectTransform* icon = playerMapIcon.get())
        icon->anchoredPosition =
            getMapWindowPosition(player->transform().position() + playerIconOffset);
    if (engine::RectTransform* child = playerIconChild.get()) {
        // The wanted size is always taken from the original size, so changing the multiplier
        // repeatedly does not compound. The clamp stops a long frame from overshooting: 0.5 s at a
        // speed of 4 gives 2, cut to 1, which lands on the wanted size.
        const Vector2 wanted = originalPlayerMapIconSize * currentIconSizeMultiplier;
        child->sizeDelta = Vector2::lerp(child->sizeDelta, wanted,
                                         Mathf::clamp01(getDeltaTime() * changeIconSizeSpeed));
    }
}
