// The durability of a grabbable melee weapon: its carrier is the character that holds the
// weapon; a weapon put away keeps the carrier it was given last (its melee weapons manager's
// character), so its write-back still reaches that character's inventory.
#pragma once

#include "src/items/durability/durabilityInfo.h"

class durabilityInfoOnMeleeWeapons : public durabilityInfo {
  public:
    void updateDurabilityAmountState() override { durabilityInfo::updateDurabilityAmountState(); }
    void setFullDurabilityState() override { durabilityInfo::setFullDurabilityState(); }
    void getMainCharacterGameObject() override;

  protected:
    bool followsCarrier() const override { return true; }
};
