// A shield the player wears with no weapon in hand: the invisible grip the melee runner arms to
// hold it, the mounts on his left forearm and his back, and the shield and grip on his melee
// weapons manager's lists.
#pragma once

class grabbedObjectMeleeAttackSystem;
class meleeWeaponsGrabbedManager;
namespace engine {
class SceneObject;
}

namespace content {

// The template of the invisible melee weapon named `gripName` (its trigger "<gripName>
// Trigger") that the runner arms to hold a shield when no weapon is in hand; it can block.
engine::SceneObject& makeShieldGrip(const char* gripName);

// Puts the shield `shield` named `shieldName` and its grip `grip` named `gripName` on `player`:
// the shield rides on "<mountName> Arm Mount" on the left forearm and hangs on "<mountName> Back
// Mount" when put away, and with no weapon in hand the runner arms the grip to hold it.
void strapShieldOn(engine::SceneObject& player, grabbedObjectMeleeAttackSystem& runner,
                   meleeWeaponsGrabbedManager& manager, const char* mountName,
                   const char* shieldName, engine::SceneObject* shield, const char* gripName,
                   engine::SceneObject* grip);

// The shield keys' work on `player`: the shield named `shieldName` strapped on, drawn or put away
// when he has none in hand, taken off when he carries it; and its guard raised and lowered.
void toggleWornShield(engine::SceneObject& player, const char* shieldName);
void raiseShieldGuard(engine::SceneObject& player);
void lowerShieldGuard(engine::SceneObject& player);

}  // namespace content
