// On a live grenade: offered to a character near it, the grenade goes to that character's
// grenade-throwing ability (one more to throw, fired as the ability weapon's projectile, with a
// HUD hint), so that the character can throw it back; withdrawn, all of that is undone.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class projectileSystem;

class addGrenadeToThrowAwayFromCharacter : public engine::Behaviour {
  public:
    bool checkGrenadeOnCharacterEnabled = true;
    std::string throwGrenadeAbilityName = "Throw Grenade";
    std::string messagePanelName = "Return Grenade";
    bool setThrowGrenadeAbilityAutomatically = true;
    Ref<projectileSystem> mainProjectileSystem;

    // Run-time state.
    Ref<SceneObject> currentPlayer;
    bool confirmThrowGrenadeActive = false;

    void addGrenadeToCharacterSystem(SceneObject* playerToCheck);
    void removeGrenadeToCharacterSystem();
    void confirmThrowAwayGrenade();
    void checkPlayer(bool addingGrenade);

    const engine::MessageTable* messageTable() const override;
};
