// The touch scan of each pass: hover tracking, presses, and turning a press into a target.
#include <algorithm>
#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/navigation/navMeshAgent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/eventSystem.h"
#include "engine/ui/pointerEventData.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/applyDamage.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/navigation/playerNavMeshSystem.h"
#include "src/input/navigation/pointAndClickElement.h"
#include "src/input/touch/touchJoystick.h"

namespace {

// Press and hover rays hit trigger colliders too: a clickable element is often just its
// trigger volume. Ground searches and probes ignore triggers.
constexpr auto pressTriggers = engine::QueryTriggerInteraction::Collide;
constexpr auto groundTriggers = engine::QueryTriggerInteraction::Ignore;
// Presses, hovering and ground searches have no length limit; only the downward search for a
// vehicle is bounded.
constexpr float unlimited = engine::Physics::infinity;

// Gives null when the hit no longer has a collider, so callers have to check the result.
SceneObject* objectOf(const engine::RaycastHit& hit) {
    Collider* collider = hit.collider.get();
    return collider ? &collider->sceneObject() : nullptr;
}

// A null on either side counts as not under, so an unset panel or an empty entry in the ignore
// list blocks no press.
bool isUnder(SceneObject* object, SceneObject* ancestor) {
    return object && ancestor && object->transform().isChildOf(ancestor->transform());
}

}  // namespace

// Runs one pass: touches first, then following, so that a press takes effect in the same pass.
// Under external control the touches are not read at all. A false from checkTouches skips
// following for this pass. The controller check here also covers checkTouches, which uses the
// controller without testing it.
void playerNavMeshSystem::updateSystem() {
    playerController* controller = playerControllerManager.get();
    if (!playerNavMeshEnabled || !controller) return;
    if (controller->gamePaused || controller->playerMenuActive) return;
    if (!usingPlayerNavmeshExternally && !checkTouches()) return;
    updateFollowing();
}

bool playerNavMeshSystem::checkTouches() {
    playerController* controller = playerControllerManager.get();
    const float now = engine::Time::time();

    // Device use started or stopped: the element may hide or show the panel.
    playerIsUsingDevice = controller->usingDevice;
    // Comparing with the value of the last pass makes this run only when device use changes.
    // Otherwise the panel would be forced to one state on each pass.
    if (playerIsUsingDevice != playerIsUsingDeviceChecked) {
        playerIsUsingDeviceChecked = playerIsUsingDevice;
        pointAndClickElement* element = currentPointAndClickElement.get();
        if (element && usePointAndClickPanel) {
            if (playerIsUsingDevice && element->disablePanelAfterUse) setPanelState(false);
            if (!playerIsUsingDevice && element->activePanelAfterStopUse) setPanelState(true);
        }
    }

    // A first click is forgotten once the double click window has passed. With a window of 0.5, a
    // press at 10.0 is dropped after 10.5, and the next press on the same element counts as a
    // first one again.
    if (useDoubleClickToMoveTowardDevices && now > lastTimePressed + timeBetweenClicks) {
        previousElementToUse = nullptr;
        lastTimePressed = 0;
    }

    std::vector<engine::Touch> touches;
    if (touchPlatform) {
        touches = engine::Input::touches();
    } else {
        // Off a touch platform every entry is the mouse read as a finger. An idle mouse reads
        // as an all-zero record in phase began; it is no press, or every pass would press at
        // the screen's corner.
        const engine::Touch finger = touchJoystick::convertMouseIntoFinger();
        // The list gets one entry more than the touch count, so with no real touches the mouse
        // still yields one.
        if (finger.fingerId == 11)
            touches.assign(static_cast<std::size_t>(engine::Input::touchCount() + 1), finger);
    }

    for (const engine::Touch& touch : touches) {
        currentTouch = touch;
        if (useCheckHoverPointAndClickElements && !controller->usingDevice)
            checkHover(touch.position);
        // Hovering is tracked in all phases, but only the start of a touch is a press; dragging or
        // lifting the finger does not choose a new target.
        if (touch.phase != engine::TouchPhase::Began) continue;

        currentTouchPosition = touch.position;
        // Cleared up front, so that without an event system the loop below does not see widgets
        // from an earlier press.
        captureRaycastResults.clear();
        if (engine::EventSystem* events = engine::EventSystem::current()) {
            engine::PointerEventData pointer(events);
            pointer.position = touch.position;
            events->raycastAll(pointer, captureRaycastResults);
        }
        for (const engine::RaycastResult& result : captureRaycastResults) {
            SceneObject* widget = result.gameObject.get();
            // A press on the panel is ignored in any case, one on the listed widgets only if the
            // option is on. Returning here also drops the remaining touches and this pass's
            // following.
            if (isUnder(widget, pointAndClickPanel.get())) return false;
            if (ignoreClickOnLevelIfUIDetected)
                for (const Ref<SceneObject>& ignored : UIToIgnoreClickList)
                    if (isUnder(widget, ignored.get())) return false;
        }
        Camera* camera = mainCamera.get();
        if (!camera) continue;
        vRay = camera->screenPointToRay(Vector3(touch.position.x, touch.position.y, 0));
        checkRaycastPosition(vRay);
    }
    return true;
}

// Tells elements about hovering only when the object under the pointer changes. The current object
// and its element are kept as a pair between calls, so both must be updated together.
void playerNavMeshSystem::checkHover(Vector2 screenPosition) {
    Camera* camera = mainCamera.get();
    if (!camera) return;
    const engine::Ray ray =
        camera->screenPointToRay(Vector3(screenPosition.x, screenPosition.y, 0));
    engine::RaycastHit hoverHit;
    if (engine::Physics::raycast(ray, hoverHit, unlimited, layerForElements, pressTriggers)) {
        SceneObject* object = objectOf(hoverHit);
        if (object == currentHoverGameObjectDetected.get()) return;
        // The old element is told first, while it is still known. Once the field is overwritten it
        // could no longer be reached and would stay in its hover state.
        if (pointAndClickElement* previous = currentHoverPointAndClickElement.get())
            previous->setHoveringPointAndClickElementState(false);
        previosHoverGameObjectDetected = currentHoverGameObjectDetected;
        currentHoverGameObjectDetected = object;
        currentHoverPointAndClickElement =
            object ? object->getComponent<pointAndClickElement>() : nullptr;
        if (pointAndClickElement* element = currentHoverPointAndClickElement.get())
            element->setHoveringPointAndClickElementState(true);
    } else if (currentHoverGameObjectDetected) {
        currentHoverGameObjectDetected = nullptr;
        previosHoverGameObjectDetected = nullptr;
        if (pointAndClickElement* element = currentHoverPointAndClickElement.get())
            element->setHoveringPointAndClickElementState(false);
        currentHoverPointAndClickElement = nullptr;
    }
}

// Turns a ray into a place to walk to. positionToReach is overwritten early, but the marker and
// targetToReach change only in calculatePathToPositionToReach, so a press refused on the way
// leaves them where they were.
void playerNavMeshSystem::checkRaycastPosition(const engine::Ray& ray) {
    playerController* controller = playerControllerManager.get();
    if (!controller) return;
    if (!engine::Physics::raycast(ray, hit, unlimited, layerToPress, pressTriggers)) return;
    if (controller->usingDevice) return;

    positionToReach = hit.point;
    currentObjectPressed = objectOf(hit);
    SceneObject* pressed = currentObjectPressed.get();
    if (!pressed) return;

    // A press on a body or a vehicle walks toward the vehicle found on or under it.
    if (pressed->getComponent<Rigidbody>() || applyDamage::isVehicle(pressed)) {
        // The search starts one unit above the hit point and looks down through everything within
        // 100. Sorting by distance makes the loop take the highest matching vehicle; if there is
        // none, the object and point first hit stay in use.
        std::vector<engine::RaycastHit> hits = engine::Physics::raycastAll(
            hit.point + Vector3::up(), -Vector3::up(), 100, layerToPress, pressTriggers);
        std::sort(hits.begin(), hits.end(),
                  [](const engine::RaycastHit& a, const engine::RaycastHit& b) {
                      return a.distance < b.distance;
                  });
        for (const engine::RaycastHit& h : hits) {
            SceneObject* object = objectOf(h);
            if (object && !applyDamage::applyForce(object) && applyDamage::isVehicle(object)) {
                positionToReach = h.point + h.normal * 0.1f;
                currentObjectPressed = object;
                break;
            }
        }
        pressed = currentObjectPressed.get();
    }

    // Read after the vehicle search, so the layer of the vehicle decides the branch and not that
    // of the part first hit.
    const int layer = pressed->layer();
    if (layerForGround.contains(layer)) {
        previousElementToUse = nullptr;
        lastTimePressed = engine::Time::time();
        // updateFollowing prefers the element distance over all target kinds. Left on, the
        // distance of an element pressed earlier would decide how near the player gets to this
        // ground point.
        useCustomElementMinDistance = false;
        if (controller->isPlayerAiming()) {
            debugLog("player is aiming, so he can't move");
            return;
        }
        if (controller->usingDevice) {
            debugLog("player is using a device, he can't move");
            return;
        }
        debugLog("pressed surface");

        Transform* self = player();
        const Vector3 up = self ? self->up() : Vector3::up();
        const float angle = Vector3::angle(up, hit.normal);
        // The angle lies between the player's up and the surface normal: 0 on a level floor, 90 on
        // a wall. With a maximum of 45 a slope of exactly 45 is already too steep.
        if (angle >= maxSurfaceAngle) {
            if (!searchCorrectSurfaceOnHighAngle) {
                debugLog("not valid surface");
                return;
            }
            // Step out of the steep face and look straight down for ground in front of it.
            debugLog("search for correct position");
            engine::RaycastHit ground;
            // The offset keeps the downward ray clear of the steep face. A wall hit at (2, 1.5, 0)
            // with normal (-1, 0, 0) is searched from (1.6, 1.5, 0), which finds (1.6, 0, 0) on a
            // floor at height 0. If nothing lies below, the hit point itself is kept.
            if (engine::Physics::raycast(hit.point + hit.normal * 0.4f, -Vector3::up(), ground,
                                         unlimited, layerToFindGround, groundTriggers))
                positionToReach = ground.point;
        }

        if (usePointAndClickPanel && disablePointAndClickPanelOnSurfacePressed)
            setPanelState(false);
        setTargetType(false, false, true);
        if (!usingPlayerNavmeshExternally) showTargetParticles();
    } else if (layerForElements.contains(layer)) {
        debugLog("pressed element");
        // False means that the press needs no walk or was refused, so no path is calculated and
        // the present target stays.
        if (!checkPointAndClickElementPressed()) return;
    }
    // Any other pressable layer: the hit point is walked to, the target kind unchanged.

    calculatePathToPositionToReach();
}

// Makes positionToReach the target if a path can be calculated. The agent is enabled first,
// because an earlier failed press may have left it off. Dropping the old path and corners keeps
// updateCurrentNavMeshPath from reusing them for the new point.
void playerNavMeshSystem::calculatePathToPositionToReach() {
    engine::NavMeshAgent* a = agent.get();
    if (!a) return;
    a->setEnabled(true);
    currentNavMeshPath = engine::NavMeshPath{};
    pathCorners.clear();
    if (a->calculatePath(positionToReach, currentNavMeshPath)) {
        targetSelected = true;
        // Following works on a transform, so a bare point is represented by moving the marker
        // there. Without a marker targetToReach does not change.
        if (Transform* marker = transformToFollow.get()) {
            marker->setPosition(positionToReach);
            targetToReach = marker;
        }
    } else {
        // Disabled, so that it does not keep following an old path.
        a->setEnabled(false);
    }
}

// Sets up the target for a pressed element and returns whether to walk to it. An object without
// the element component returns true and is walked to at the hit point. Only devices go past the
// switch, since they have a stand point, panel texts and a use button.
bool playerNavMeshSystem::checkPointAndClickElementPressed() {
    SceneObject* pressed = currentObjectPressed.get();
    currentPointAndClickElement = pressed ? pressed->getComponent<pointAndClickElement>() : nullptr;
    pointAndClickElement* element = currentPointAndClickElement.get();
    if (!element) return true;

    const float now = engine::Time::time();
    switch (element->elementType) {
        case pointAndClickElement::typeOfObject::enemy:
            previousElementToUse = nullptr;
            lastTimePressed = now;
            useCustomElementMinDistance = false;
            setTargetType(false, false, false);
            return true;
        case pointAndClickElement::typeOfObject::friend_:
            previousElementToUse = nullptr;
            lastTimePressed = now;
            useCustomElementMinDistance = false;
            setTargetType(true, false, false);
            attacking = following = waiting = hiding = false;
            return true;
        case pointAndClickElement::typeOfObject::vehicle:
            return true;
        case pointAndClickElement::typeOfObject::device:
            break;
    }

    setTargetType(false, true, false);
    Transform* self = player();
    const Vector3 playerPosition = self ? self->position() : Vector3::zero();
    Transform* standPoint = element->getPositionForNavMesh(playerPosition);
    if (!standPoint) {
        debugLog("WARNING: navmesh position not configured in point and click element");
        return false;
    }

    const Vector3 stand = standPoint->position();
    // Height is left out because the stand point may float above the ground. For a player at the
    // origin and a stand point at (3, 1.2, 4) the distance is 5, not about 5.14.
    const float d = std::hypot(stand.x - playerPosition.x, stand.z - playerPosition.z);
    debugLog("Distance to target " + std::to_string(d));
    bool reached = true;
    if (d > minDistanceToObjects) {
        reached = false;
        engine::RaycastHit ground;
        // The stand point is dropped onto the ground below it to get a point that can be walked
        // to. If no ground is found, positionToReach remains the point that was pressed.
        if (engine::Physics::raycast(stand, -Vector3::up(), ground, unlimited, layerToFindGround,
                                     groundTriggers)) {
            positionToReach = ground.point;
            if (!usingPlayerNavmeshExternally) showTargetParticles();
        }
    }

    currentElementToUse = element->objectToUse;
    // Only a different element restarts the click time. A second press on the same one keeps the
    // time of the first, which the double click test below relies on.
    if (currentElementToUse.get() != previousElementToUse.get()) {
        previousElementToUse = currentElementToUse;
        lastTimePressed = now;
        debugLog("new element pressed");
    }

    // The panel texts.
    if (element->useElementTextInfo) {
        if (useElementInfoText)
            if (engine::Text* info = elementInfoText.get())
                info->text = localized(element->elementTextInfo);
        if (usePointAndClickPanel) setPanelState(true);
        if (useElementNameText) {
            std::string name;
            SceneObject* device = currentElementToUse.get();
            // The device's own prompt comes before the custom name. With neither, the name is
            // empty, which wipes the name of the element pressed before.
            if (auto* prompt =
                    device ? device->getComponentInChildren<deviceStringAction>() : nullptr)
                name = prompt->deviceName;
            else if (element->useCustomElementName)
                name = element->customElementName;
            if (engine::Text* nameText = elementNameText.get()) nameText->text = localized(name);
        }
    } else if (engine::Text* info = elementInfoText.get()) {
        info->text.clear();
    }

    usingDevicesSystem* devices = devicesManager.get();
    const bool inReach = devices && devices->existInDeviceList(currentElementToUse.get());
    if (!inReach) {
        setStartAndStopUseDeviceButtonsState(false, false);
        if (useDoubleClickToMoveTowardDevices) {
            // The exact comparison works because lastTimePressed was set from this same now a few
            // steps earlier. Equal values mean that this press is the first on the element.
            if (lastTimePressed == now) {
                debugLog("first presss");
                return false;
            }
            // With a window of 0.5 and a first press at 10.0, a press at 10.3 goes on to the walk,
            // while one that comes too late is forgotten and the player has to start over.
            if (currentElementToUse.get() != previousElementToUse.get() ||
                now > lastTimePressed + timeBetweenClicks) {
                debugLog("too slow press or different element");
                previousElementToUse = nullptr;
                lastTimePressed = 0;
                return false;
            }
        }
    }

    // A device already within reach gets its start button instead of a walk.
    if (inReach && useDeviceButtons) {
        showDeviceStartButton();
        return false;
    }

    useCustomElementMinDistance = element->useCustomElementMinDistance;
    customElementMinDistance = element->customElementMinDistance;
    // A player already at the stand point has nowhere to go, unless the element sets its own
    // distance; updateFollowing then has to judge the arrival by that distance.
    if (reached && !useCustomElementMinDistance) return false;
    return true;
}
