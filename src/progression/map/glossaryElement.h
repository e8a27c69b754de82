// A row of the map's icon legend: the record of one icon type (its name text, its type name and
// the switch that shows or hides that type's icons), filled by the player's map when it builds
// the legend.
#pragma once

#include "engine/core/behaviour.h"
#include "src/progression/map/mapSystem.h"

class glossaryElement : public engine::Behaviour {
  public:
    mapSystem::glossaryElementInfo glossaryInfo;
};
