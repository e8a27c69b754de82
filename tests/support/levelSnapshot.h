// A snapshot of what a player can see and use in the running level: every object's active state
// and place, the state of its doors, devices, machines, containers, pickups and persistent
// elements, each character's side, health and weapons, and the player's inventory, money, stats,
// weapons and rounds. Two snapshots compare entry by entry (places within a tolerance), and the
// differences read as one line each; an exception list of path patterns, each with its reason,
// leaves out what is allowed to differ.
//
// Every entry has a path: "object:Root/Child/active", "object:Root/Child/at",
// "object:Root/Child/door", "player:money", "player:coins", "player:weapon/Pistol/rounds" and so
// on. An object's path is its chain of names from its root; of siblings with one name the second is
// "Name#2", the third "Name#3". A root's place is in the world, a child's on its parent; of an
// object switched off, or held by the level's persistent elements as gone, only that it is off is
// taken, which compares equal to its absence. Patterns take
// `*` for any run of characters, the slash included.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/vector3.h"

namespace testing_support {

class LevelSnapshot {
  public:
    // What may differ between two snapshots, and why.
    struct Exception {
        std::string pattern;
        std::string reason;
    };

    // The running level, as the player of the scene (the object tagged "Player") sees it.
    static LevelSnapshot take();

    // The entries that differ from `after`, one line each ("path: before -> after"), places
    // farther apart than `tolerance` metres; entries whose path matches an exception's
    // pattern are left out.
    std::vector<std::string> differencesFrom(const LevelSnapshot& after,
                                             const std::vector<Exception>& exceptions = {},
                                             float tolerance = 0.25f) const;

    // The entry of `path` as text; empty when there is none.
    std::string valueOf(const std::string& path) const;
    std::size_t size() const { return entries_.size(); }

    // Whether `path` matches `pattern` (`*`: any run of characters).
    static bool matches(const std::string& pattern, const std::string& path);

  private:
    struct Entry {
        std::string text;
        bool isPlace = false;
        engine::Vector3 place;
    };
    std::map<std::string, Entry> entries_;

    friend class SnapshotWriter;
};

}  // namespace testing_support
