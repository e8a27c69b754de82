// The map view moved by hand and by the player: while the full map is closed the view follows
// the player (the map camera object at its follow rate; without a camera the view sits on the
// player); while it is open, touches and the mouse press icons and drag the map picture (a pan
// in the flat view, the orbit in the 3-D view), the movement keys pan, and the recentre move
// brings the view back over the player.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/uiRaycaster.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/touchJoystick.h"
#include "src/progression/map/mapSystem.h"

namespace {

// The drag step: the pointer's travel since the last frame, at most one unit long.
Vector3 clampedStep(Vector3 d) {
    const float length = d.magnitude();
    if (length > 1) d = d / length;
    if (d.magnitude() < 0.00001f) return Vector3();
    return d;
}

}  // namespace

Vector3 mapSystem::mapViewUp() const {
    if (SceneObject* camera = mapCamera.get()) return camera->transform().up();
    // The flat map is seen from above with north up, or from a side for the side planes.
    return cameraMovement == mapCameraMovement::XZ ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
}

Vector3 mapSystem::mapViewRight() const {
    if (SceneObject* camera = mapCamera.get()) return camera->transform().right();
    return cameraMovement == mapCameraMovement::YZ ? Vector3(0, 0, 1) : Vector3(1, 0, 0);
}

void mapSystem::moveMapView(Vector3 delta) {
    if (!mapViewIn2dActive) {
        if (Transform* pivot = mapSystemPivotTransform.get())
            pivot->translate(delta, engine::Space::World);
        return;
    }
    if (SceneObject* camera = mapCamera.get())
        camera->transform().translate(delta, engine::Space::World);
    else
        mapViewOffset += delta;
}

void mapSystem::updateMapViewControl() {
    // Follow: the closed map's view goes with the player.
    if (!mapOpened) {
        movingMap = false;
        if (SceneObject* camera = mapCamera.get()) {
            Transform& t = camera->transform();
            t.setPosition(Vector3::lerp(t.position(), getCameraPosition(),
                                        Mathf::clamp01(getDeltaTime() * playerIconMovementSpeed)));
        } else {
            mapViewOffset = Vector3();
        }
        return;
    }

    // Pointers: every touch, and on a platform without touch the left mouse button as one.
    std::vector<engine::Touch> pointers;
    for (int i = 0; i < engine::Input::touchCount(); ++i)
        pointers.push_back(engine::Input::getTouch(i));
    if (!touchPlatform && (engine::Input::getMouseButtonDown(0) ||
                           engine::Input::getMouseButton(0) || engine::Input::getMouseButtonUp(0)))
        pointers.push_back(touchJoystick::convertMouseIntoFinger());
    for (const engine::Touch& pointer : pointers) {
        const Vector3 at(pointer.position.x, pointer.position.y, 0);
        if (!movingMap && pointer.phase == engine::TouchPhase::Began) {
            // A press on the map picture starts a drag; one on an icon also selects it.
            std::vector<engine::RaycastResult> hits;
            engine::UiRaycaster::raycastAll(pointer.position, hits);
            SceneObject* picture = mapWindow ? &mapWindow->sceneObject() : nullptr;
            for (const engine::RaycastResult& hit : hits)
                if (picture && hit.gameObject.get() == picture) {
                    movingMap = true;
                    beginTouchPosition = at;
                }
            checkPointerOnMap(pointer.position);
        } else if (movingMap && (pointer.phase == engine::TouchPhase::Moved ||
                                 pointer.phase == engine::TouchPhase::Stationary)) {
            const Vector3 d = clampedStep(at - beginTouchPosition);
            beginTouchPosition = at;
            if (mapViewIn2dActive) {
                zoomAmountMultiplier = zoomWhenOpen != 0 ? currentCameraSize / zoomWhenOpen : 1;
                moveMapView((mapViewUp() * d.y + mapViewRight() * d.x) *
                            (-mouseDragMapSpeed * zoomAmountMultiplier));
            }
        } else if (pointer.phase == engine::TouchPhase::Ended) {
            movingMap = false;
        }
    }

    if (!playerInput && player) playerInput = player->getComponent<playerInputManager>();
    playerInputManager* input = playerInput.get();
    if (!input) return;
    // Movement keys: a step per frame, not scaled by time.
    const Vector2 raw = input->getPlayerRawMovementAxis();
    if (raw.x * raw.x + raw.y * raw.y >= 1e-10f) {
        const Vector2 axis = input->getPlayerMovementAxis();
        if (mapViewIn2dActive)
            moveMapView((mapViewUp() * axis.y + mapViewRight() * axis.x) * keysDragMapSpeed);
        else if (Transform* pivot = mapSystemPivotTransform.get())
            pivot->translate(pivot->rotation() * (Vector3(axis.x, 0, axis.y) * map3dPositionSpeed),
                             engine::Space::World);
    }
    // Orbit: the 3-D view turns while a drag runs.
    if (mapViewIn2dActive || !movingMap) return;
    const Vector2 look = input->getPlayerMouseAxis();
    if (look.x == 0 && look.y == 0) return;
    currentLookAngle.x = std::clamp(currentLookAngle.x + look.x, rangeAngleY.x, rangeAngleY.y);
    currentLookAngle.y = std::clamp(currentLookAngle.y - look.y, rangeAngleX.x, rangeAngleX.y);
    const float f = getDeltaTime() * map3dRotationSpeed;
    if (Transform* pivot = mapSystemPivotTransform.get())
        pivot->setLocalRotation(Quaternion::slerp(pivot->localRotation(),
                                                  Quaternion::euler(0, currentLookAngle.x, 0), f));
    if (Transform* holder = mapSystemCameraTransform.get())
        holder->setLocalRotation(Quaternion::slerp(holder->localRotation(),
                                                   Quaternion::euler(currentLookAngle.y, 0, 0), f));
}

namespace {

// The view goes back over the player within about a second.
engine::Task recenterView(mapSystem& map) {
    float t = 0;
    for (;;) {
        const Vector3 target = map.player ? map.player->transform().position() : Vector3();
        Vector3 from;
        Vector3 goal;
        if (SceneObject* camera = map.mapCamera.get(); camera && map.mapViewIn2dActive) {
            from = camera->transform().position();
            goal = target + Vector3(0, map.cameraOffset.y, 0);
        } else if (Transform* pivot = map.mapSystemPivotTransform.get();
                   pivot && !map.mapViewIn2dActive) {
            from = pivot->position();
            goal = target;
        } else {
            from = map.mapViewOffset;
            goal = Vector3();
        }
        if ((goal - from).magnitude() < 0.1f) co_return;
        t += map.getDeltaTime();
        map.moveMapView(
            (Vector3::lerp(from, goal, Mathf::clamp01(t * map.recenterCameraSpeed)) - from));
        if (t >= 1) co_return;
        co_await engine::NextFrame{};
    }
}

}  // namespace

void mapSystem::recenterCameraPosition() {
    stopTask(recenterTask);
    recenterTask = startTask(recenterView(*this));
}
