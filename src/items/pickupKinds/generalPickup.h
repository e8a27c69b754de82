// Pickup kind for anything else: it changes the taker's stats by a list and can enable
// abilities and unlock blueprints, or stores its item.
#pragma once

#include <string>
#include <vector>

#include "src/items/pickups/pickupType.h"

class generalPickup : public pickupType {
  public:
    struct statInfo {
        std::string Name;
        float amountToAdd = 0;
        bool useRemoteEvent = false;
        std::vector<std::string> remoteEventList;
    };
    std::vector<statInfo> statInfoList;
    std::string pickupName;

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
    void setConsumableName(const std::string& name) { pickupName = name; }
};
