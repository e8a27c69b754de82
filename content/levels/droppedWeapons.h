// The weapons a player drops in a level: each lies as a plain stock-sized box, one model per
// weapon name, and lies where it fell through the saves.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/core/ref.h"

class playerWeaponsManager;

namespace engine {
class SceneObject;
}

namespace content {

// The model the weapon called `weaponName` leaves when dropped, made once per level build.
engine::SceneObject& droppedWeaponModel(const std::string& weaponName);

// Makes the dropped models of `weaponNames` afresh and adds each as a template a load lays a
// kept drop out again from, with the body a drop gives it.
void addDroppedWeaponTemplates(std::initializer_list<std::string> weaponNames);

// Keeps the weapon `weapons` dropped last through the saves, once; `kept` remembers it.
void keepLastDroppedWeapon(playerWeaponsManager* weapons, engine::Ref<engine::SceneObject>& kept);

}  // namespace content
