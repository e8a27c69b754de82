// Names the impact entry of the decal manager that a surface uses (its sound, decal and
// particles when a projectile hits it).
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class decalTypeInformation : public engine::Behaviour {
  public:
    std::string mainManagerName = "Decal Manager";
    int impactDecalIndex = 0;
    std::string impactDecalName;
    bool parentScorchOnThisObject = false;
    bool decalSurfaceActive = true;
    // The decal manager's entry names, in its order.
    std::vector<std::string> impactDecalList;

    int getDecalImpactIndex() const { return decalSurfaceActive ? impactDecalIndex : -1; }
    void setDecalSurfaceActiveState(bool state) { decalSurfaceActive = state; }
    bool isParentScorchOnThisObjectEnabled() const { return parentScorchOnThisObject; }
    // The surface takes the decal manager's entry of that name (the last of equal names); an
    // unknown name changes nothing. A list left empty is read from the manager first.
    void setNewDecalType(const std::string& decalName);
};
