// Sits on the player and lets scene scripting switch tap-to-move on or off and send the player
// to a place or along waypoints.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerNavMeshSystem;

class remotePlayerNavmeshOverride : public engine::Behaviour {
  public:
    Ref<playerNavMeshSystem> mainPlayerNavMeshSystem;
    bool playerNavMeshActive = false;

    // Drives the scheme from outside (no touch scan, no marker effect) while on.
    void setPlayerNavMeshEnabledState(bool state);
    void enablePlayerNavMeshState() { setPlayerNavMeshEnabledState(true); }
    void disablePlayerNavMeshState() { setPlayerNavMeshEnabledState(false); }
    void setPlayerNavMeshTransformTargetPosition(Transform* target);
    void setPlayerNavMeshTargetPosition();
    void setPlayerNavMeshWaypointTargetPosition(const std::vector<Ref<Transform>>& waypoints);

    const engine::MessageTable* messageTable() const override;
};
