// Switches the plane in which a player's map follows the player, and the map's orientation
// (bound by scene data to trigger callbacks).
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class setMapOrientationSystem : public engine::Behaviour {
  public:
    enum class mapCameraMovement { XY = 0, XZ = 1, YZ = 2 };

    mapCameraMovement mapCameraMovementType = mapCameraMovement::XY;
    // Its position becomes the map camera's offset and its orientation the map camera's.
    Ref<Transform> mapOrientationTransform;
    Ref<SceneObject> currentPlayer;

    void setMapOrientation();
    void setCurrentPlayer(SceneObject* newPlayer);

    const engine::MessageTable* messageTable() const override;
};
