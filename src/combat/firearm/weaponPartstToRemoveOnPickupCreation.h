// Edit-time helper on a weapon model: the parts a pickup built from the model must not keep
// (hand points, muzzles, HUD anchors).
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class weaponPartstToRemoveOnPickupCreation : public engine::Behaviour {
  public:
    std::vector<Ref<SceneObject>> objectListToRemove;

    // Destroys each listed part at once, in order, logging "destroy <name>" for each; missing
    // entries are skipped. The list is empty afterwards.
    void removeWeaponObjects();
};
