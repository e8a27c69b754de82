// The level's persistent elements: objects of a level whose state a save keeps and a rebuilt
// level (a load, a death reload, a return by station or door) takes back, so a pickup taken
// before a save is not lying in the level again after it, and a gate opened stays open. Each
// level has one manager. An element set out by the level takes its number from what it is: the
// level, the area that sets it out and its name (a hash of the three), so the numbers do not
// depend on the order or the moment the areas set their objects out; two names that come to
// the same number are reported as the level is built, and the later one takes a number of its
// own. Objects created while playing (what a crate drops, what a chest lays out) are numbered
// apart, from kFirstCreatedElementID on; a load recreates those still lying from the level's
// pickup templates, with the look the level gave them.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}
class chestSystem;
class crate;
class doorSystem;
class dropPickUpSystem;
class health;
class inventoryManager;
class elementOnScene;
class elementOnSceneManager;
class IKDrivingSystem;

namespace content {

// The numbers created elements get start after this one.
inline constexpr int kFirstCreatedElementID = 100000;
// The numbers of the elements the level sets out lie from this one on, far above those of
// created ones.
inline constexpr int kFirstNamedElementID = 1 << 28;

// The current level's elements manager, made when the level has none yet; its elements carry
// the level's build index.
elementOnSceneManager& levelElementsManager();

// The area whose objects the level sets out now (the level's builder names each area while it
// builds and plays it; empty between areas): the elements set out meanwhile carry its name in
// their identity.
void setLevelElementArea(const std::string& area);

// The number of the element named `name` of `area` in the current level: a hash of the level's
// name, the area and the name, from kFirstNamedElementID on. The same at every build.
int levelElementNumber(const std::string& area, const std::string& name);

// The clashes found in the current level so far, one line each naming both elements: two
// different names whose numbers are the same, or two live elements of one name in one area.
const std::vector<std::string>& levelElementClashes();

// A state of a persistent element, kept as one of its stats: an amount or a yes/no value, read
// from what holds it before every save and set back on it after a load.
struct LevelElementStat {
    std::string name;
    bool isAmount = false;
    std::function<float()> getAmount;
    std::function<void(float)> setAmount;
    std::function<bool()> getState;
    std::function<void(bool)> setState;
};
LevelElementStat amountStat(std::string name, std::function<float()> get,
                            std::function<void(float)> set);
LevelElementStat yesNoStat(std::string name, std::function<bool()> get,
                           std::function<void(bool)> set);

// Makes `object` a persistent element of the level named `name` (unique within its area), its
// state kept as `stats`: each stat's get is read before every save and its set is called with
// the saved value after a load, in the order given (the object then counts as present, even one
// switched off now that is set out later; an element taken out of the level, see
// removeFromLevel, stays gone). `area` empty: the area being set out now. An element set out
// after the level was loaded takes the load's state at once. The getters and setters must check
// what they hold still exists (capture `Ref`s).
elementOnScene& makeLevelObjectPersistent(engine::SceneObject& object, const std::string& name,
                                          std::vector<LevelElementStat> stats,
                                          const std::string& area = {});

// Keeps whether `object`, which the level builds switched off (what an area sets out as its
// window opens, a lamp a device lights), is switched on, under `name`: a level built from a save
// made once it was switched on has it on again, and the saved states of the elements under it
// are applied after it is (its element, on a holder of its own, goes first in the manager's
// list).
elementOnScene& makeSwitchedOnPersistent(engine::SceneObject& object, const std::string& name);

// Makes a loose object persistent under `name` (a crate pushed, a fuse carried off): its place
// and turn are kept with `stats`, and a load puts it back where it lay.
elementOnScene& makeLooseObjectPersistent(engine::SceneObject& object, const std::string& name,
                                          std::vector<LevelElementStat> stats = {},
                                          const std::string& area = {});

// Makes the level's own vehicle `object`, ridden through its `rider`, keep its place under
// `name` but while the player drives it. A save made while he drives it keeps it through the
// driven vehicle's record, which seats him in a new one where he was: the level's own then takes
// no record of its own, so it stands where it was built and no two are set down on one spot.
elementOnScene& makeParkedVehiclePersistent(engine::SceneObject& object, IKDrivingSystem& rider,
                                            const std::string& name);

// Makes a door or gate persistent under `name`: whether it is open and whether it is locked.
// A load puts it back as saved (an open one opens, a locked one is locked again).
elementOnScene& makeDoorPersistent(doorSystem& door, const std::string& name,
                                   const std::string& area = {});

// Makes what `life` holds persistent under `name` (a target burnt, a friend healed, a dummy
// drained): its health amount; saved down, it is down again after a load.
elementOnScene& makeHealthPersistent(health& life, const std::string& name,
                                     const std::string& area = {});

// Gives `object` an element placed in the level, numbered from the area being set out now, its
// object's name and its place, and registers it; with `statName`, a yes/no stat of that name
// (its holder is wired by the caller).
elementOnScene& addLevelElement(engine::SceneObject& object, const std::string& statName = {});

// An element an area sets out after the level was loaded takes the state the load holds for it;
// call it once the element's callbacks are wired.
void takeSavedState(elementOnScene& element);

// Whether the load the level was built from holds a record of `element`. An area that, in a
// level built again past the moment it set an element out at, sets it out again at once asks
// it: the element takes the state the load holds for it, and without a record the slot was
// saved before the set-out, so the element is not to be in the level.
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
// it dropped is created pickups, kept as such (with `pickupLook`). Standing, it keeps its place
// and facing, its health, its side (a turncoat's new one), its weapons (which it has and holds)
// and their rounds, the point of
// its patrol round it walks to next (it goes on from there) and a companion's order (whether he
// joins and follows the player). False when the load holds it as gone: its object is then
// destroyed (the caller removes what else belongs to it). Call it once the character is built
// (its weapons, patrol and senses added): its stats are read from what it has.
bool makeCharacterPersistent(health& life, const std::string& pickupLook = {});

// Makes a character persistent under `name` whose being down the level keeps as a health at zero
// (a load puts it down again, not paying its killer twice) rather than taking it out of the
// level: its place and facing, health, side, rounds, patrol point and a companion's order, as
// makeCharacterPersistent keeps them. Call it once the character is built. Its health is its
// first stat, as makeHealthPersistent's is, so a save made when only its health was kept under
// that name gives it back.
elementOnScene& makeCharacterStatePersistent(health& life, const std::string& name,
                                             const std::string& area = {});

// Objects made while playing that are not pickups (a crate a machine hands out, a campfire set
// down), kept as created pickups are. `original`, the object the level copies them from (a
// template or an object kept switched off), gets an element that keeps its place and turn, and
// the level's templates gain a copy of it under `kind`, named `copiesNamed` (empty: the
// original's name), the name its copies carry: a copy lying in the level at a save is there
// again, where it lay and so named, in the level rebuilt from it. `wire`, when given, runs on
// every copy as it comes to life (one made while playing or by a load), for what a copy needs
// beyond its template's own parts. Call it as the level is built, in the same order at every
// build: the saves keep the templates' numbers.
void addCreatedObjectTemplate(engine::SceneObject& original, const std::string& kind,
                              const std::string& copiesNamed = {},
                              std::function<void(engine::SceneObject&)> wire = {});

// Makes `copy`, made while playing from a template added with addCreatedObjectTemplate, take
// part in the saves; once taken out of the level (removeFromLevel), it is gone from them.
void makeCreatedObjectPersistent(engine::SceneObject& copy);

// Takes an object out of the level for good, as an area's clean-up does once its window has
// passed: each persistent element on it is first recorded as gone, so that a level rebuilt from
// a later save does not set it out again as new (a chest opened or not, a crate whole or
// broken, a pickup lying), then the object is destroyed.
void removeFromLevel(engine::SceneObject& object);

}  // namespace content
