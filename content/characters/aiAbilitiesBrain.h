// A character's own abilities, and an abilities brain that uses one of them only when an order
// asks for it: it attacks with nothing on its own, so a station's or an area's action decides
// when.
#pragma once

#include "content/characters/aiCharacterTemplate.h"

class AIAbilitiesSystemBrain;
class playerAbilitiesSystem;
class playerController;

namespace content {

// Gives `c` an abilities system of his own, moved by his motor, that spends no energy, registered
// with his components.
playerAbilitiesSystem& addCharacterAbilities(aiCharacterParts& c);

// Gives `c` an abilities brain over `abilities` (moved by `motor`) that knows only the ability
// `ability`, used for `duration` seconds, and the behaviour that runs it in his core.
AIAbilitiesSystemBrain& addAskedAbilityBrain(aiCharacterParts& c, playerAbilitiesSystem& abilities,
                                             playerController* motor, const char* ability,
                                             float duration);

}  // namespace content
