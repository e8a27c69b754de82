// A held fire weapon's positions and hand targets. This declaration holds what the framework
// core reads and calls.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerWeaponsManager;

class IKWeaponSystem : public engine::Behaviour {
  public:
    bool aiming = false;
    // This weapon is the character's current one.
    bool currentWeapon = false;
    bool fullBodyAwarenessActive = false;
    // The weapons manager of the character that holds this weapon.
    Ref<playerWeaponsManager> weaponsManager;

    // Whether the owning weapons manager is in first-person view.
    bool isPlayerCameraFirstPersonActive();
    // Edit-time: creates the weapon's ammunition item through the shared helper's builder.
    void createInventoryWeaponAmmo();
};
