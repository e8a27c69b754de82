// The stats of a grabbable melee weapon: its owner is the character that holds the weapon.
#pragma once

#include "src/items/stats/objectStatsSystem.h"

class objectStatsSystemOnMeleeWeapons : public objectStatsSystem {
  public:
    void getMainCharacterGameObject() override;
};
