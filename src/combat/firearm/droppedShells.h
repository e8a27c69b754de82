// The spent shells of the two plain shooters: one thrown from each of the weapon's shell
// places, the oldest destroyed past the weapon's cap, the kept ones destroyed 3 s after the
// last shot. The player's firearm pools its shells and does its own.
#pragma once

#include <vector>

#include "src/prelude.h"

struct weaponInfo;

namespace droppedShells {

// Throws the shot's shells; kept ones join `shells` and set `shellsActive`.
void eject(const weaponInfo& w, Collider* playerCollider, std::vector<Ref<SceneObject>>& shells,
           bool& shellsActive);

// Counts `destroyShellsTimer` up and, past 3 s (or at once with `all`), destroys the kept shells.
void removeAfterDelay(std::vector<Ref<SceneObject>>& shells, bool& shellsActive,
                      float& destroyShellsTimer, bool all);

}  // namespace droppedShells
