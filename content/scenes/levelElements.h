// The level's persistent elements: objects placed in a level whose state a save keeps and a
// rebuilt level (a load, a death reload, a return by station or door) takes back, so a pickup
// taken before a save is not lying in the level again after it. Each level has one manager;
// its elements are numbered in the order the level places them, which is the same at every
// build of the level.
#pragma once

#include <string>

namespace engine {
class SceneObject;
}
class elementOnScene;
class elementOnSceneManager;

namespace content {

// The current level's elements manager, made when the level has none yet; its elements carry
// the level's build index.
elementOnSceneManager& levelElementsManager();

// Gives `object` an element placed in the level, with the next number of the level, and
// registers it; with `statName`, a yes/no stat of that name (its holder is wired by the caller).
elementOnScene& addLevelElement(engine::SceneObject& object, const std::string& statName = {});

// Makes a pickup placed in the level persistent: taken, it is gone from the level's saves on;
// partly taken, it keeps what is left.
void makePickupPersistent(engine::SceneObject& pickup);

}  // namespace content
