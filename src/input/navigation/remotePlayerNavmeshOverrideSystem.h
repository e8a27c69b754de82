// The scene-side switch of a scripted walk: turns the player's tap-to-move on through its
// override and sends the player to a transform or along waypoints, or turns it off again.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class remotePlayerNavmeshOverride;

class remotePlayerNavmeshOverrideSystem : public engine::Behaviour {
  public:
    bool activateNavmesh = false;
    Ref<Transform> navmeshTargetTransform;
    bool useWaypointList = false;
    std::vector<Ref<Transform>> waypointList;
    // Found in the scene when not set.
    Ref<remotePlayerNavmeshOverride> mainRemotePlayerNavmeshOverride;

    void setRemoteNavmeshState();
    void setRemoteNavmeshStateExternally(bool state);
    void activateRemoteNavmesh();
    void disableRemoteNavmesh();

    const engine::MessageTable* messageTable() const override;

  private:
    remotePlayerNavmeshOverride* findOverride();
};
