// The durability of a shield: its carrier is the shield component's current character.
#pragma once

#include "src/items/durability/durabilityInfo.h"

class durabilityInfoOnMeleeShields : public durabilityInfo {
  public:
    void updateDurabilityAmountState() override { durabilityInfo::updateDurabilityAmountState(); }
    void setFullDurabilityState() override { durabilityInfo::setFullDurabilityState(); }
    void getMainCharacterGameObject() override;

  protected:
    bool followsCarrier() const override { return true; }
};
