// A fighter's bare fists for the demo's brawls: two sphere triggers in front of the chest on
// the fighter's close combat component, a jab with the left and a cross with the right, and a
// block. The fists touch nothing until the close combat mode puts them up.
#pragma once

namespace engine {
class SceneObject;
}
class closeCombatSystem;

namespace content {

// Adds the close combat component to `fighter` (which has its motor and health already): each
// punch hits for `damage`; a raised block keeps `blockProtection` (0..1) of a blockable hit off.
closeCombatSystem& giveFists(engine::SceneObject& fighter, float damage, float blockProtection);

}  // namespace content
