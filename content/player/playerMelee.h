// The player's melee kit: the weapons manager with the training sword, the hold and carry
// points, the hand IK for carried boxes, the journal lines of grabs, drops and attacks, and the
// action table's "Melee" group bound on his router.
#pragma once

#include <string>
#include <vector>

class grabObjects;
class grabbedObjectMeleeAttackSystem;
class meleeWeaponsGrabbedManager;
namespace engine {
class SceneObject;
}

namespace content {

// Gives a character that grabs and attacks through `grab` and `runner` (the player, a bandit who
// fights with a sword) a melee weapons manager that starts him with the training sword.
meleeWeaponsGrabbedManager& addTrainingSwordManager(engine::SceneObject& character,
                                                    grabObjects& grab,
                                                    grabbedObjectMeleeAttackSystem& runner);

// Gives the player its melee weapons manager with the training sword as the start-up list,
// before his save hub is made: the hub's melee section saves and loads what it carries.
void addPlayerMeleeWeapons(engine::SceneObject& player);

// Gives the player its melee kit (the weapons manager with the training sword), binds the
// "Melee" actions to it and writes its grabs, drops and attacks to the journal.
void addPlayerMelee(engine::SceneObject& player, std::vector<std::string>& journal);

}  // namespace content
