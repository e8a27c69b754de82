// The character's fire-weapon manager. This declaration holds what the framework core reads,
// writes and calls.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerWeaponsManager : public engine::Behaviour {
  public:
    bool carryWeaponInLowerPositionActive = false;
    bool fireWeaponsInputActive = true;
    // The carried weapon's name; may be empty.
    std::string currentWeaponName;

    // Run-time state read by the queries below.
    bool usingWeapons = false;
    bool carryingWeapon = false;
    bool shootingActive = false;
    bool IKOnWeaponsDuringActionEnabled = true;
    bool currentWeaponsMeshActive = true;
    // The character's camera is in first-person view.
    bool firstPersonActive = false;
    // Mirrors the character's run state (the motor sets it).
    bool running = false;

    // True while a fire weapon is carried in first or third person.
    virtual bool isUsingWeapons();
    // Whether a fire weapon is held drawn (with dual weapons: both hands).
    virtual bool isPlayerCarringWeapon();
    // Resets firing and aiming when a carried weapon is firing; whether it stopped something.
    virtual bool stopShootingFireWeaponIfActive();
    // Switches the hand IK of the current weapon(s) on or off for the length of an action.
    virtual void enableOrDisableIKOnWeaponsDuringAction(bool state);
    // While a weapon is carried, shows or hides the current weapon object(s).
    virtual void enableOrDisableCurrentWeaponsMesh(bool state);
    // The draw-or-holster input of the current weapon (puts a drawn weapon away).
    virtual void drawOrKeepWeaponInput();
};
