/*
 * Selects a player and hands this zone's limits to that player's camera. Selection looks up the
 * controller and camera through the object's components manager, or through the driver's when the
 * object belongs to a driven vehicle, and keeps them in members. Applying works from those
 * members, so a selection has to come first; the `setCameraLimitOnPlayer` overload that takes a
 * player does both in order.
 */
#include "src/camera/camera2_5dZoneLimitSystem.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/vehicles/manager/vehicleHUDManager.h"

void camera2_5dZoneLimitSystem::start() {
    if (!startGameWithThisLimit) return;
    if (useMultiplePlayers) {
        // Each pass replaces the selection, so the last usable player in the list stays selected
        // after the loop. The copy keeps the iteration valid if the list member changes during the
        // calls.
        const std::vector<Ref<SceneObject>> players = playerForViewList;
        for (const Ref<SceneObject>& player : players) setCameraLimitOnPlayer(player.get());
    } else {
        setCameraLimitOnPlayer(playerForView.get());
    }
}

void camera2_5dZoneLimitSystem::setCurrentPlayer(SceneObject* newPlayer) {
    if (!newPlayer) {
        Debug::log(
            "WARNING: the zone limit system is trying to assign an empty player, make sure "
            "the system is properly configured");
        return;
    }
    currentPlayer = newPlayer;
    // Reports false, leaving both references untouched, when the object has no components manager
    // or no controller. That result is what sends the search on to the vehicle.
    auto take = [&](SceneObject* character) {
        auto* registry = character->getComponent<playerComponentsManager>();
        if (!registry || !registry->getPlayerController()) return false;
        playerControlerManager = registry->getPlayerController();
        playerCameraManager = registry->getPlayerCamera();
        return true;
    };
    if (take(newPlayer)) return;
    vehicleHUDManager* vehicle = applyDamage::getVehicleHUDManager(newPlayer);
    if (!vehicle || !vehicle->isVehicleBeingDriven()) return;
    if (SceneObject* driver = vehicle->getCurrentDriver()) {
        // The driver replaces the vehicle as the selected player.
        currentPlayer = driver;
        take(driver);
    }
}

void camera2_5dZoneLimitSystem::setCameraLimitOnPlayer() {
    setConfigurationToPlayer();
}

void camera2_5dZoneLimitSystem::setCameraLimitOnPlayer(SceneObject* newPlayer) {
    setCurrentPlayer(newPlayer);
    setConfigurationToPlayer();
}

void camera2_5dZoneLimitSystem::setConfigurationToPlayer() {
    playerCamera* camera = playerCameraManager.get();
    // Without a selected player and a camera there is nothing to configure, so the call does
    // nothing.
    if (!currentPlayer || !camera) return;
    camera->setCameraLimit(useCameraLimit, useWidthLimit, widthLimitRight, widthLimitLeft,
                           useHeightLimit, heightLimitUpper, heightLimitLower,
                           transform().position(), useDepthLimit, depthLimitFront,
                           depthLimitBackward);
    // The forward position is passed on only while the camera has a locked axis.
    if (setCameraForwardPosition && camera->currentLockedCameraAxisInfo)
        camera->setNewCameraForwardPosition(cameraForwardPosition);
}

// Built on the first call and shared by the instances. The cast picks the overload that takes a
// player, since the bare name is ambiguous.
const engine::MessageTable* camera2_5dZoneLimitSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("setCurrentPlayer", &camera2_5dZoneLimitSystem::setCurrentPlayer)
            .add("setCameraLimitOnPlayer",
                 static_cast<void (camera2_5dZoneLimitSystem::*)(SceneObject*)>(
                     &camera2_5dZoneLimitSystem::setCameraLimitOnPlayer))
            .add("setConfigurationToPlayer", &camera2_5dZoneLimitSystem::setConfigurationToPlayer);
    return &table;
}
