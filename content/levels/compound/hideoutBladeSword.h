// The Blade Bandit's sword, which falls where he goes down: through a save it lies where it
// lay. A load puts him down again before his sword is made (he is set out asleep, his weapons
// made as he wakes), so his sword comes switched off in his keeping; it is then laid out where
// the save found it.
#pragma once

class health;
class meleeWeaponsGrabbedManager;

namespace content {

// Keeps the sword `swords` makes for the character `life` where it lies once he is down. Call
// it as the area is built, once his melee weapons are given.
void keepSwordWhereItFell(health& life, meleeWeaponsGrabbedManager& swords);

}  // namespace content
