// The demo game's armed computer-run character: a copy of the player's body and motor, moved by
// the navigation driver, carrying the pistol and rifle in the same weapons manager the player
// uses, worked by the fire-weapons brain through its behaviour, with a decision core, a faction
// and a health of its own. Dying pauses its AI and takes it out of its faction.
#pragma once

#include <string>

#include "engine/math/vector3.h"

class AINavMesh;
class AIFireWeaponsSystemBrain;
class characterFactionManager;
class findObjectivesSystem;
class health;

namespace engine {
class SceneObject;
}

namespace content {

struct aiCharacterParts {
    engine::SceneObject* body = nullptr;
    findObjectivesSystem* core = nullptr;
    AINavMesh* nav = nullptr;
    AIFireWeaponsSystemBrain* brain = nullptr;
    characterFactionManager* member = nullptr;
    health* life = nullptr;
};

// Builds the character `name` of the faction at `factionIndex` of the scene's faction table,
// standing at `at` and turned `facing` degrees about the up axis. Its agent is an object of its
// own ("<name> Agent"). Its shots deal a tenth of the weapon's damage.
aiCharacterParts buildAICharacter(const std::string& name, const std::string& faction,
                                  int factionIndex, engine::Vector3 at, float facing);

}  // namespace content
