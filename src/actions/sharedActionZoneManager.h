// The scene's list of shared action zones.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class sharedActionZone;

class sharedActionZoneManager : public engine::Behaviour {
  public:
    bool sharedActionZonesEnabled = true;
    std::vector<Ref<sharedActionZone>> sharedActionZoneList;

    const engine::MessageTable* messageTable() const override;

    bool isSharedActionZonesEnabled() const { return sharedActionZonesEnabled; }
    void setSharedActionZonesEnabledState(bool state) { sharedActionZonesEnabled = state; }
    std::vector<Ref<sharedActionZone>>& getSharedActionZoneList() { return sharedActionZoneList; }
    // Authoring tool: the list becomes every zone of the scene, once each.
    void getAllSharedActionZonesOnScene();
};
