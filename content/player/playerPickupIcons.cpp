#include "content/player/playerPickupIcons.h"

#include "content/scenes/playerTemplate.h"
#include "engine/core/sceneObject.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/pickups/playerPickupIconManager.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector2;

// Farther than this from the camera a pickup shows no icon: the markers point out what lies
// around the player, not every pickup of the level.
constexpr float kIconReach = 14;

// The marker every pickup gets: a small amber square, its centre on the pickup. Kept switched
// off: the icon manager copies it and shows the copies.
SceneObject& pickupMarker(SceneObject& player) {
    SceneObject& marker = SceneObject::create("Pickup Icon", &player.transform());
    auto& rect = marker.addComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = Vector2(0, 0);
    rect.pivot = Vector2(0.5f, 0.5f);
    rect.sizeDelta = Vector2(14, 14);
    auto& look = marker.addComponent<engine::Image>();
    look.color = engine::Color(1, 0.78f, 0.2f, 0.9f);
    look.raycastTarget = false;
    marker.setActive(false);
    return marker;
}

}  // namespace

void addPlayerPickupIcons(SceneObject& player) {
    auto* registry = player.getComponent<playerComponentsManager>();
    auto& icons = player.addComponent<playerPickupIconManager>();
    icons.pickUpIconObject = &pickupMarker(player);
    icons.playerGameObject = &player;
    icons.checkIcontype = playerPickupIconManager::checkIconType::raycast;
    icons.maxDistanceIconEnabled = kIconReach;
    // A wall between the pickup and the camera hides its icon; the player himself and the
    // levels' trigger volumes (the pickups' own among them) do not.
    const int obstacles = ~((1 << kPlayerCharacterLayer) | (1 << kTriggerVolumeLayer));
    icons.layer = icons.layerForFirstPerson = icons.layerForFBA = obstacles;
    if (registry) {
        icons.playerControllerManager = registry->getPlayerController();
        icons.mainPlayerCamera = registry->getPlayerCamera();
    }
}

}  // namespace content
