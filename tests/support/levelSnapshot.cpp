/*
 * Turns the running level into a flat map from paths to short texts, and compares two such maps so
 * that a test can tell what a save and load, or any other stretch of play, has changed.
 * LevelSnapshot::take() drives a SnapshotWriter through the scene in a fixed order: first the
 * records of elements that are gone, then the object tree from its roots, then the player. The
 * writer keeps what it learns on the way, the gone elements and the door leaves, and uses it for
 * the objects it visits later. differencesFrom() then walks the paths of both maps, leaving out
 * those that match an exception's pattern.
 */
#include "tests/support/levelSnapshot.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "engine/core/objectQueries.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "src/ai/characterFactionManager.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/devices/doors/doorSystem.h"
#include "src/devices/doors/elevatorSystem.h"
#include "src/devices/props/vendingMachine.h"
#include "src/devices/puzzles/puzzleSystem.h"
#include "src/devices/terminals/accessTerminal.h"
#include "src/devices/terminals/computerDevice.h"
#include "src/devices/terminals/padlockSystem.h"
#include "src/items/containers/chestSystem.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/items/vendors/coinPocketSystem.h"
#include "src/items/vendors/currencySystem.h"
#include "src/progression/playerStatsSystem.h"
#include "src/save/sceneElements/elementOnScene.h"
#include "src/save/sceneElements/elementOnSceneManager.h"

namespace testing_support {

namespace {

// Rounds to one decimal for the texts: 2.34 gives "2.3", and -0.04 gives "-0.0", which is turned
// into "0.0". A text too long for the buffer is cut off by snprintf, not written past its end.
std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    // "-0.0" and "0.0" are one value.
    return std::string(text) == "-0.0" ? "0.0" : text;
}

std::string yesNo(bool value) {
    return value ? "yes" : "no";
}

std::string placeText(const engine::Vector3& p) {
    return "(" + number(p.x) + ", " + number(p.y) + ", " + number(p.z) + ")";
}

}  // namespace

// Fills a snapshot from the scene.
class SnapshotWriter {
  public:
    explicit SnapshotWriter(LevelSnapshot& snapshot) : snapshot_(snapshot) {}

    // A path written twice keeps the later text, so callers have to make their paths unique, as
    // the numbering of equal names does.
    void set(const std::string& path, const std::string& text) {
        snapshot_.entries_[path] = LevelSnapshot::Entry{text, false, {}};
    }
    // Keeps the vector beside its text: the comparison measures the distance between vectors, and
    // the rounded text is only for the report.
    void place(const std::string& path, const engine::Vector3& at) {
        snapshot_.entries_[path] = LevelSnapshot::Entry{placeText(at), true, at};
    }

    // An object and what it holds, then its children; the player's hierarchy and the screens'
    // canvases are left out (the player is taken on his own).
    // A switched-off object shows nothing of itself: only that it is off. A root's place is
    // its place in the world, a child's its place on its parent, so an object carried along
    // by its parent does not differ where the parent alone does.
    void object(engine::SceneObject& object, const std::string& path) {
        // The return also cuts off everything below the object, as the children are reached only
        // from the end of this method.
        if (object.compareTag("Player") || object.getComponent<engine::Canvas>()) return;
        const std::string key = "object:" + path + "/";
        // A persistent element the level has recorded as gone is, to the player, not there.
        const auto* element = object.getComponent<elementOnScene>();
        // An element is known by its scene and its ID together, since the ID alone may occur in
        // another scene. This relies on recordsOfGone() having run before the walk.
        const bool gone = element && gone_.count({element->elementScene, element->elementID}) > 0;
        set(key + "active", yesNo(object.activeSelf() && !gone));
        // Nothing below a switched-off object is visited either, so its whole branch shrinks to
        // the one entry "active: no".
        if (!object.activeSelf() || gone) return;
        engine::Transform& transform = object.transform();
        // A door's leaves get no place, though their other states are still taken.
        if (!leaves_.count(&object))
            place(key + "at",
                  transform.parent() ? transform.localPosition() : transform.position());
        // This has to come before the children: on a door it notes the leaves, and the leaves
        // below that door are then recognised when the walk reaches them.
        states(object, key);
        children(transform, path + "/");
    }

    // The elements the level's manager has recorded as gone (the last record of each says).
    void recordsOfGone() {
        // Without a manager the set stays empty, and an object's own switch alone decides whether
        // it counts as active.
        auto* manager = engine::findObjectOfType<elementOnSceneManager>();
        if (!manager) return;
        // Going through the list in order makes the last record win: an element recorded as gone
        // and later as active is put in and then taken out again.
        for (const auto& record : manager->temporalElementOnSceneInfoList) {
            if (record.elementActiveState)
                gone_.erase({record.elementScene, record.elementID});
            else
                gone_.insert({record.elementScene, record.elementID});
        }
    }

    void roots() {
        std::map<std::string, int> seen;
        for (engine::SceneObject* root : engine::SceneManager::activeScene().rootObjects())
            if (root) object(*root, nameOf(*root, seen));
    }

    // Always the world position, even if he stands on something that carries him. His children are
    // not walked, so his states come only from components on this object itself.
    void player(engine::SceneObject& player) {
        place("player:at", player.transform().position());
        states(player, "player:");
        if (auto* money = player.getComponent<currencySystem>())
            set("player:money", std::to_string(money->currentMoneyAmount));
        // The coins in his pocket, apart from money, which the HUD counts.
        if (auto* pocket = player.getComponent<coinPocketSystem>())
            set("player:coins", std::to_string(pocket->getCoinAmount()));
        // A stat is either an amount or a switch, and only the value that its kind uses is
        // written.
        if (auto* stats = player.getComponent<playerStatsSystem>())
            for (const playerStatsSystem::statInfo& stat : stats->statInfoList)
                set("player:stat/" + stat.Name,
                    stat.statIsAmount ? number(stat.currentValue) : yesNo(stat.currentBoolState));
    }

  private:
    LevelSnapshot& snapshot_;
    std::set<std::pair<int, int>> gone_;
    // Used only to recognise objects by address within a single pass; the pointers are never
    // followed.
    std::set<const engine::SceneObject*> leaves_;

    // Tells siblings of one name apart by their order: three crates become "Crate", "Crate#2" and
    // "Crate#3". Switched-off siblings are counted too, so switching the first one off does not
    // rename the others. If one is taken out of the scene, those after it move up a number.
    static std::string nameOf(const engine::SceneObject& object, std::map<std::string, int>& seen) {
        const int count = ++seen[object.name()];
        return count == 1 ? object.name() : object.name() + "#" + std::to_string(count);
    }

    void children(engine::Transform& parent, const std::string& prefix) {
        // A new count for each parent, as names have to be unique only among siblings; the prefix
        // separates the rest.
        std::map<std::string, int> seen;
        for (engine::Transform* child : parent.children())
            if (child) object(child->sceneObject(), prefix + nameOf(child->sceneObject(), seen));
    }

    // The states a player can change of the components on `object`, under `key`.
    void states(engine::SceneObject& object, const std::string& key) {
        // A door is taken as it stands or as it goes (opening counts as open), and its leaves
        // without their places: a door a load opens again slides open over a moment.
        if (auto* door = object.getComponent<doorSystem>()) {
            // The direction of travel outweighs the recorded state: a door on its way open counts
            // as open before it gets there, and one still marked opened but already closing counts
            // as closed.
            const bool open =
                door->enter ||
                (door->doorState == doorSystem::doorCurrentState::opened && !door->exit);
            set(key + "door",
                std::string(open ? "open" : "closed") + (door->locked ? ", locked" : ""));
            for (const doorSystem::singleDoorInfo& part : door->doorsInfo)
                if (const engine::SceneObject* leaf = part.doorMesh.get()) leaves_.insert(leaf);
        }
        if (auto* terminal = object.getComponent<accessTerminal>())
            set(key + "terminal", std::string(terminal->unlocked ? "unlocked" : "not unlocked") +
                                      (terminal->locked ? ", locked" : ""));
        if (auto* computer = object.getComponent<computerDevice>())
            set(key + "computer", computer->unlocked ? "unlocked" : "locked");
        if (auto* padlock = object.getComponent<padlockSystem>())
            set(key + "padlock", padlock->unlocked ? "unlocked" : "locked");
        if (auto* lift = object.getComponent<elevatorSystem>())
            set(key + "floor",
                std::to_string(lift->currentFloor) + (lift->lockedElevator ? ", locked" : ""));
        if (auto* puzzle = object.getComponent<puzzleSystem>())
            set(key + "puzzle", puzzle->puzzleSolved ? "solved" : "not solved");
        if (auto* chest = object.getComponent<chestSystem>())
            set(key + "chest", std::string(chest->opened ? "opened" : "shut") +
                                   (chest->isLocked ? ", locked" : ""));
        if (auto* machine = object.getComponent<vendingMachine>())
            set(key + "machine", "dispensed " + std::to_string(machine->currentSpawnAmount) +
                                     (machine->vendingMachineEnabled ? "" : ", off"));
        if (auto* pickup = object.getComponent<pickUpObject>())
            set(key + "pickup", std::to_string(pickup->amount));
        // Rounded to a whole number first, so 79.6 is written as "80.0" and small fractions of
        // healing or damage make no difference. A dead character's amount is ignored.
        if (auto* life = object.getComponent<health>())
            set(key + "health", life->dead ? "dead" : number(std::round(life->healthAmount)));
        if (auto* side = object.getComponent<characterFactionManager>())
            set(key + "side", side->factionName);
        // An item that fills several slots counts as their sum.
        if (auto* inventory = object.getComponent<inventoryManager>()) {
            // Two slots with 3 and 2 of one item give a single "5", so a load that spreads the
            // stack differently shows no change. Empty slots write nothing, and an item used up is
            // therefore reported as "(none)".
            std::map<std::string, int> held;
            for (const inventoryInfo& item : inventory->getInventoryList())
                if (!item.Name.empty() && item.amount > 0) held[item.Name] += item.amount;
            for (const auto& [name, amount] : held)
                set(key + "inventory/" + name, std::to_string(amount));
        }
        if (auto* weapons = object.getComponent<playerWeaponsManager>()) {
            std::map<std::string, int> seen;
            for (const auto& held : weapons->weaponsList) {
                IKWeaponSystem* weapon = held.get();
                if (!weapon) continue;
                const std::string& name = weapon->getWeaponSystemName();
                // Weapons of one name are numbered in list order, in the same way as objects of
                // one name.
                const int count = ++seen[name];
                const std::string at = key + "weapon/" +
                                       (count == 1 ? name : name + "#" + std::to_string(count)) +
                                       "/";
                set(at + "enabled", yesNo(weapon->weaponEnabled));
                set(at + "current", yesNo(weapon->currentWeapon));
                // The total stands beside the clip because a reload only moves rounds: 7 in the
                // clip and 20 in reserve make 27, and so do 12 and 15. A test can then except the
                // clip and still notice lost ammunition. A weapon without a firearm part has
                // neither entry.
                if (const playerWeaponSystem* firearm = weapon->weaponSystemManager.get()) {
                    set(at + "rounds", std::to_string(firearm->weaponSettings.clipSize +
                                                      firearm->weaponSettings.remainAmmo));
                    set(at + "clip", std::to_string(firearm->weaponSettings.clipSize));
                }
            }
        }
    }
};

LevelSnapshot LevelSnapshot::take() {
    LevelSnapshot snapshot;
    SnapshotWriter writer(snapshot);
    // Has to come first: the walk over the roots asks for each persistent element whether it is
    // gone, and would find an empty set.
    writer.recordsOfGone();
    writer.roots();
    // A level without a player still gives a snapshot, only with no "player:" entries.
    if (engine::SceneObject* player = engine::SceneObject::findWithTag("Player"))
        writer.player(*player);
    return snapshot;
}

bool LevelSnapshot::matches(const std::string& pattern, const std::string& path) {
    // Greedy matching with one back-track point: the last `*` seen.
    std::size_t p = 0, s = 0, star = std::string::npos, mark = 0;
    while (s < path.size()) {
        // Tested before the plain comparison, so a `*` in the pattern is a wildcard even where the
        // path has that character too.
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = s;
        } else if (p < pattern.size() && pattern[p] == path[s]) {
            ++p;
            ++s;
        } else if (star != std::string::npos) {
            // On a mismatch the last star swallows one more character, and the match is tried
            // again from just behind it. Earlier stars need no second try, since the last one can
            // take up whatever they might have.
            p = star + 1;
            s = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The path is used up here; anything but stars left in the pattern means it asked for more.
    return p == pattern.size();
}

// Called on the earlier snapshot with the later one as argument, so each line reads from old to
// new.
std::vector<std::string> LevelSnapshot::differencesFrom(const LevelSnapshot& after,
                                                        const std::vector<Exception>& exceptions,
                                                        float tolerance) const {
    const auto excepted = [&exceptions](const std::string& path) {
        for (const Exception& exception : exceptions)
            if (matches(exception.pattern, path)) return true;
        return false;
    };
    // The union of both sides, so that entries which appeared or vanished are seen too. The set
    // also puts the report in path order, the same on every run.
    std::set<std::string> paths;
    for (const auto& [path, entry] : entries_) paths.insert(path);
    for (const auto& [path, entry] : after.entries_) paths.insert(path);
    std::vector<std::string> differences;
    for (const std::string& path : paths) {
        if (excepted(path)) continue;
        const auto was = entries_.find(path);
        const auto is = after.entries_.find(path);
        // An object switched off and one not there look the same to the player.
        const auto off = [&path](const auto& found, const auto& end) {
            // "/active" has 7 characters. The length is tested first because the subtraction is
            // unsigned and would wrap round on a shorter path.
            return found != end && found->second.text == "no" && path.size() > 7 &&
                   path.compare(path.size() - 7, 7, "/active") == 0;
        };
        // Only "off" against "not there" is let through. An object that was active and has
        // vanished still gives "yes -> (none)", and its place and states are listed as well.
        if ((was == entries_.end() && off(is, after.entries_.end())) ||
            (is == after.entries_.end() && off(was, entries_.end())))
            continue;
        // The path came from one of the two maps, so when one side lacks it the other is sure to
        // have it and can be read.
        if (was == entries_.end()) {
            differences.push_back(path + ": (none) -> " + is->second.text);
        } else if (is == after.entries_.end()) {
            differences.push_back(path + ": " + was->second.text + " -> (none)");
        } else if (was->second.isPlace && is->second.isPlace) {
            // A distance of exactly the tolerance still passes. It is the straight-line distance,
            // not a limit on each axis.
            if ((was->second.place - is->second.place).magnitude() > tolerance)
                differences.push_back(path + ": " + was->second.text + " -> " + is->second.text);
        } else if (was->second.text != is->second.text) {
            differences.push_back(path + ": " + was->second.text + " -> " + is->second.text);
        }
    }
    return differences;
}

// An unknown path gives an empty text and adds no entry, so asking about something absent does not
// alter a later comparison.
std::string LevelSnapshot::valueOf(const std::string& path) const {
    const auto found = entries_.find(path);
    return found == entries_.end() ? std::string() : found->second.text;
}

}  // namespace testing_support
