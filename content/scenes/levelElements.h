// The level's persistent elements: objects placed in a level whose state a save keeps and a
// rebuilt level (a load, a death reload, a return by station or door) takes back, so a pickup
// taken before a save is not lying in the level again after it. Each level has one manager;
// its elements are numbered in the order the level places them, which is the same at every
// build of the level. Objects created while playing (what a crate drops, what a chest lays out)
// are numbered apart, from kFirstCreatedElementID on, so they never take the number of an
// element an area sets out later; a load recreates those still lying from the level's pickup
// templates.
#pragma once

#include <string>

namespace engine {
class SceneObject;
}
class chestSystem;
class crate;
class elementOnScene;
class elementOnSceneManager;

namespace content {

// The numbers created elements get start after this one.
inline constexpr int kFirstCreatedElementID = 100000;

// The current level's elements manager, made when the level has none yet; its elements carry
// the level's build index.
elementOnSceneManager& levelElementsManager();

// Gives `object` an element placed in the level, with the next number of the level, and
// registers it; with `statName`, a yes/no stat of that name (its holder is wired by the caller).
elementOnScene& addLevelElement(engine::SceneObject& object, const std::string& statName = {});

// An element an area sets out after the level was loaded takes the state the load holds for it;
// call it once the element's callbacks are wired.
void takeSavedState(elementOnScene& element);

// Makes a pickup placed in the level persistent: taken, it is gone from the level's saves on;
// partly taken, it keeps what is left.
void makePickupPersistent(engine::SceneObject& pickup);

// Makes a pickup created while playing persistent: lying in the level at a save, it is there
// again, where it lay, in the level rebuilt from the save; taken, it is gone.
void makeCreatedPickupPersistent(engine::SceneObject& pickup);

// Makes a crate placed in the level persistent: broken (its damage receiver killed by the
// break), it stays gone; what it dropped is created pickups, kept as such.
void makeCratePersistent(crate& box);

// Makes a chest placed in the level persistent: opened, it stays open and spawns nothing again;
// what it laid out is created pickups, kept as such.
void makeChestPersistent(chestSystem& chest);

}  // namespace content
