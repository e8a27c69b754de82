// The level's persistent elements: objects placed in a level whose state a save keeps and a
// rebuilt level (a load, a death reload, a return by station or door) takes back, so a pickup
// taken before a save is not lying in the level again after it. Each level has one manager;
// its elements are numbered in the order the level places them, which is the same at every
// build of the level. Objects created while playing (what a crate drops, what a chest lays out)
// are numbered apart, from kFirstCreatedElementID on, so they never take the number of an
// element an area sets out later; a load recreates those still lying from the level's pickup
// templates, with the look the level gave them.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}
class chestSystem;
class crate;
class dropPickUpSystem;
class health;
class inventoryManager;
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

// Takes the next `count` numbers of elements placed in the level without placing any. An area
// whose set-out lies wholly behind the moment a level built again from a load goes on from, and
// which does not set it out again, calls it at the level's first frame with the number of
// persistent elements that set-out holds: saves number the elements in the order they are set
// out, so without it every element set out after it would take a number lower than the one it
// was saved under, and with it another element's record.
void reserveLevelElementNumbers(int count);

// Whether the load the level was built from holds a record of `element`, under the number the
// element was set out with. An area that, in a level built again past the moment it set an
// element out at, sets it out again at once (so that the element keeps its number and every
// element set out after it is matched to its own record) asks it: the element takes the state
// the load holds for it, and without a record the slot was saved before the set-out, so the
// element is not to be in the level.
bool loadHoldsStateOf(const elementOnScene& element);

// Makes a pickup placed in the level persistent: taken, it is gone from the level's saves on;
// partly taken, it keeps what is left.
void makePickupPersistent(engine::SceneObject& pickup);

// A look a level gives some of the pickups it creates (a painted box, a body that lets it fall),
// named `look`: `dress` gives it to a pickup. The level's templates gain a dressed copy of the
// pickup of each of `items`, which a load recreates such a pickup from. Call it as the level is
// built (before a load recreates anything), in the same order at every build: the templates'
// numbers are kept in the saves.
void addCreatedPickupLook(const std::string& look, const std::vector<std::string>& items,
                          const std::function<void(engine::SceneObject&)>& dress);

// Makes a pickup created while playing persistent: lying in the level at a save, it is there
// again, where it lay, in the level rebuilt from the save, with the `look` it was given (one
// added with addCreatedPickupLook; none: the catalog's own); taken, it is gone.
void makeCreatedPickupPersistent(engine::SceneObject& pickup, const std::string& look = {});

// Keeps what `inventory` drops into the level (the player's drop from the menu, a drop of the
// whole inventory) pickup by pickup, as created pickups with the catalog's look: lying at a
// save, a dropped pickup lies there again in the level rebuilt from it; taken back, it is gone.
// The level's manager does it for every inventory of the level at its first frame.
void makeInventoryDropsPersistent(inventoryManager& inventory);

// Keeps what `drops` drops (a crate's contents, a character's loot) pickup by pickup, as
// created pickups with `look`.
void makeDropPersistent(dropPickUpSystem& drops, const std::string& look = {});

// Makes a crate placed in the level persistent: broken (its damage receiver killed by the
// break), it stays gone; what it dropped is created pickups, kept as such (with `pickupLook`).
void makeCratePersistent(crate& box, const std::string& pickupLook = {});

// Makes a chest placed in the level persistent: opened, it stays open and spawns nothing again;
// what it laid out is created pickups, kept as such (with `pickupLook`); removed from the level
// (removeFromLevel), it stays gone.
void makeChestPersistent(chestSystem& chest, const std::string& pickupLook = {});

// Makes a character placed in the level persistent: down (its damage receiver dead), it stays
// gone, so it neither stands nor drops its loot again in a level rebuilt from a later save; what
// it dropped is created pickups, kept as such (with `pickupLook`). False when the load holds it
// as gone: its object is then destroyed (the caller removes what else belongs to it).
bool makeCharacterPersistent(health& life, const std::string& pickupLook = {});

// Takes an object out of the level for good, as an area's clean-up does once its window has
// passed: each persistent element on it is first recorded as gone, so that a level rebuilt from
// a later save does not set it out again as new (a chest opened or not, a crate whole or
// broken, a pickup lying), then the object is destroyed.
void removeFromLevel(engine::SceneObject& object);

}  // namespace content
