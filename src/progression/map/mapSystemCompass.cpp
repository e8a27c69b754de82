// The compass strip of the player map: the direction letters and the compass icons of followed
// objects slide along the strip as the player turns.
#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/ui/rectTransform.h"
#include "src/character/controller/playerController.h"
#include "src/progression/map/mapCreator.h"
#include "src/progression/map/mapSystem.h"
#include "src/progression/map/mapUISystem.h"

// Keeps the compass strip in step with the player. Enabling the compass shows the panel and
// registers the direction letters once through addCompassIcon, which fills compassIconList, the
// list that letters and followed objects share. From then on fixedUpdate leads through
// checkUpdateCompass to updateCompassIcons, which takes a heading from compassViewTransform,
// measures the angle to each target and moves its icon along the strip. Entries whose target has
// gone are dropped during that walk.
void mapSystem::setCompassInitialState() {
    updateCompassCurrentEnabledState();
    // A compass without a map still knows the icon types.
    if (!mapEnabled)
        if (mapCreator* creator = mapCreatorManager.get()) mapIconTypes = creator->mapIconTypes;
}

void mapSystem::updateCompassCurrentEnabledState() {
    enableOrDisableCompass(compassEnabled);
    if (compassEnabled) initializeMainCompassElements();
}

void mapSystem::enableOrDisableCompass(bool state) {
    if (mapUISystem* panel = mainMapUISystem.get()) panel->enableOrDisableCompass(state);
}

void mapSystem::initializeMainCompassElements() {
    // The letters are registered once. The flag is set before the panel is looked up, so
    // mainMapUISystem has to be assigned by the first call.
    if (compassInitialized) return;
    compassInitialized = true;
    mapUISystem* panel = mainMapUISystem.get();
    if (!panel) return;
    if (!showIntermediateDirections) panel->disableMainCompassDirections();
    const auto letter = [](const Ref<engine::RectTransform>& rt) {
        return rt ? &rt->sceneObject() : nullptr;
    };
    // Letters are ordinary list entries that follow a scene object. They pass false for the clamp,
    // so they slide on past the strip's ends instead of piling up there.
    addCompassIcon(northGameObject.get(), letter(panel->north), compassOffset, false);
    addCompassIcon(southGameObject.get(), letter(panel->south), compassOffset, false);
    addCompassIcon(eastGameObject.get(), letter(panel->east), compassOffset, false);
    addCompassIcon(westGameObject.get(), letter(panel->west), compassOffset, false);
    if (showIntermediateDirections) {
        addCompassIcon(northEastGameObject.get(), letter(panel->northEast), compassOffset, false);
        addCompassIcon(southWestGameObject.get(), letter(panel->southWest), compassOffset, false);
        addCompassIcon(southEastGameObject.get(), letter(panel->southEast), compassOffset, false);
        addCompassIcon(northwestGameObject.get(), letter(panel->northWest), compassOffset, false);
    }
}

// The returned reference points into compassIconList, so do not keep it across a later add or
// removal. A null objectToFollow leaves the target empty, which updateCompassIcons treats as a
// followed object that is gone: it destroys the icon and drops the entry.
mapSystem::compassIconInfo& mapSystem::addCompassIcon(SceneObject* objectToFollow,
                                                      SceneObject* icon, float verticalOffset,
                                                      bool useClamp) {
    compassIconInfo info;
    if (objectToFollow) {
        info.Name = objectToFollow->name();
        info.iconTargetTransform = &objectToFollow->transform();
    }
    if (icon) {
        info.iconGameObject = icon;
        info.iconTransform = &icon->transform();
        // The cast gives null for an icon without a RectTransform; such an entry is tracked but
        // not moved.
        info.iconRectTransform = dynamic_cast<engine::RectTransform*>(&icon->transform());
    }
    info.verticalOffset = verticalOffset;
    info.useCompassClamp = useClamp;
    compassIconList.push_back(std::move(info));
    return compassIconList.back();
}

// Only the list entry goes; the icon object itself is left to the caller. An icon that is not
// listed changes nothing.
void mapSystem::removeCompassIcon(SceneObject* icon) {
    auto it = std::find_if(compassIconList.begin(), compassIconList.end(),
                           [icon](const compassIconInfo& c) { return c.iconGameObject == icon; });
    if (it != compassIconList.end()) compassIconList.erase(it);
}

void mapSystem::fixedUpdate() {
    checkUpdateCompass();
    placeMapIcons();
}

// While the full map is open the strip keeps its last positions.
void mapSystem::checkUpdateCompass() {
    if (compassEnabled && !mapOpened) updateCompassIcons();
}

// Chooses whose facing counts as the heading. The third-person setting is the default, first
// person replaces it, and the locked camera is looked at only outside first person. The result is
// null only without a player.
Transform* mapSystem::compassViewTransform() const {
    SceneObject* followed = player.get();
    if (!followed) return nullptr;
    const playerController* controller = followed->getComponent<playerController>();
    if (!controller) return &followed->transform();
    bool usePlayer = usePlayerTransformOrientationOnCompassOnThirdPerson;
    if (controller->isPlayerOnFirstPerson())
        usePlayer = usePlayerTransformOrientationOnCompassOnFirstPerson;
    else if (controller->isLockedCameraStateActive())
        usePlayer = usePlayerTransformOrientationOnCompassOnLockedCamera;
    if (controller->isPlayerDriving()) {
        if (usePlayer) {
            if (SceneObject* vehicle = controller->getCurrentVehicle())
                return &vehicle->transform();
        } else if (Transform* camera = controller->getCurrentVehicleCameraControllerTransform()) {
            return camera;
        }
        // Driving with no vehicle or vehicle camera to be had falls back to the player, not to the
        // player's own camera.
        return &followed->transform();
    }
    if (!usePlayer)
        if (SceneObject* camera = controller->getPlayerCameraGameObject())
            return &camera->transform();
    return &followed->transform();
}

void mapSystem::updateCompassIcons() {
    if (!compassEnabled) return;
    SceneObject* followed = player.get();
    if (!followed) return;
    const Vector3 p = followed->transform().position();
    // The directions object moves with the player but does not turn, so anything parented to it
    // keeps its world bearing. It is moved before the targets' positions are read below.
    if (Transform* directions = compassDirections.get())
        directions->setPositionAndRotation(p, Quaternion::identity());
    Transform* view = compassViewTransform();
    if (!view) return;
    // The facing is taken level: a camera or vehicle pitched up or down still reads the same
    // heading, so a letter straight ahead stays at the strip's centre.
    Vector3 forward = view->forward();
    forward.y = 0;
    // Looking straight up or down leaves no level heading, and dividing by that length would give
    // useless numbers, so the whole strip stays as it is.
    if (forward.magnitude() < 1e-5f) return;
    forward = forward / forward.magnitude();

    for (size_t i = 0; i < compassIconList.size(); ++i) {
        compassIconInfo& icon = compassIconList[i];
        Transform* target = icon.iconTargetTransform.get();
        if (!target) {
            // The followed object is gone: its icon goes with it, and the rest wait a step.
            if (SceneObject* shown = icon.iconGameObject.get()) engine::Object::destroy(shown);
            // Erasing moves the later entries down one place, so going on with the next index
            // would skip one. If two targets vanish together, the second is dropped on the next
            // step.
            compassIconList.erase(compassIconList.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
        const Vector3 t = target->position();
        Vector3 d(t.x - p.x, 0, t.z - p.z);
        const float length = d.magnitude();
        // Straight above or below the player there is no direction: the icon stays put.
        if (length < 1e-5f) continue;
        d = d / length;
        // The gap between two unit vectors stands in for the angle: 0 straight ahead, about 1.41
        // at 90 degrees, 2 straight behind. It carries no side.
        const float distance = (d - forward).magnitude();
        const float angle = Vector3::signedAngle(d, forward, Vector3::up());
        // x = -angle * scale: a positive angle is drawn left of the centre.
        const bool onTheLeft = angle > 0;
        // Straight ahead or behind, either side draws the same place.
        const bool mirrored = icon.firstValueAssigned && onTheLeft != icon.placedOnTheLeft &&
                              std::abs(angle) > minDifferenceToUpdateDistanceToObject &&
                              180 - std::abs(angle) > minDifferenceToUpdateDistanceToObject;
        if (std::abs(icon.lastIconAngle - distance) <= 0.01f && icon.firstValueAssigned &&
            !mirrored)
            continue;
        // Despite its name this holds the unsigned gap computed above, not degrees.
        icon.lastIconAngle = distance;
        // The comparison is with the angle last drawn, so slow turning adds up until it passes the
        // limit.
        if (std::abs(icon.currentCompassTargetRotation - std::abs(angle)) >
                minDifferenceToUpdateDistanceToObject ||
            !icon.firstValueAssigned || mirrored) {
            icon.currentCompassTargetRotation = std::abs(angle);
            icon.firstValueAssigned = true;
            icon.placedOnTheLeft = onTheLeft;
            // With compassScale 4, an angle of 30 gives x = -120.
            float x = -angle * compassScale;
            // std::clamp needs maximumLeftDistance to be no greater than maximumRightDistance.
            if (icon.useCompassClamp) x = std::clamp(x, maximumLeftDistance, maximumRightDistance);
            if (engine::RectTransform* rt = icon.iconRectTransform.get())
                rt->anchoredPosition = Vector2(x, compassScale * icon.verticalOffset);
        }
    }
}
