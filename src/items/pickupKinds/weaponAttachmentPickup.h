// Pickup kind for a weapon attachment: stored as an item, or fitted on the named weapon.
#pragma once

#include <string>

#include "src/items/pickups/pickupType.h"

class weaponAttachmentPickup : public pickupType {
  public:
    std::string weaponName;
    std::string attachmentName;

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
    void setAttachmentName(const std::string& name) { attachmentName = name; }
};
