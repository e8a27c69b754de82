// The durability of a fire weapon or bow: its carrier is the held weapon's player.
#pragma once

#include "src/items/durability/durabilityInfo.h"

class durabilityInfoOnFireWeapons : public durabilityInfo {
  public:
    void updateDurabilityAmountState() override { durabilityInfo::updateDurabilityAmountState(); }
    void setFullDurabilityState() override { durabilityInfo::setFullDurabilityState(); }
    void getMainCharacterGameObject() override;

  protected:
    bool followsCarrier() const override { return true; }
};
