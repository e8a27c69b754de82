// The level's one action table: every area that binds actions (devices, weapons, menus, ...)
// adds its group to the same "Input Manager", so routers keep one table and group indexes stay
// valid whichever areas the level holds.
#pragma once

#include <initializer_list>
#include <string>

#include "src/input/inputManager.h"

class playerInputManager;

namespace content {

// The scene's action table, made on first use. Areas add their groups to it as the level is
// built; `loadLevelKeyBindings` then takes the player's keys from the key-binding file.
inputManager& levelActionTable();

// Reads the player's keys for the level's actions from the key-binding file (written from the
// level's table when there is none, or when it lacks some of the level's groups), once every
// area has added its groups. A group added later takes its keys from the file as it is added.
void loadLevelKeyBindings();

// Adds `group` to the level's table unless a group of that name is already there, resolves the
// table's indexes again, and returns the group's index.
int addLevelActionGroup(const inputManager::multiAxes& group);

// One key action of a group, and one entry the player's router reads from it (the entry's name
// is also its action name, `key` the index of its action in the group). An action without a
// gamepad control of its own has none: the table's default, the A button, would fire all such
// actions with one press.
struct LevelKey {
    const char* name;
    engine::KeyCode key;
    const char* keyText = nullptr;  // the key as the controls menu shows it, when it has a name
    inputManager::joystickButtons pad = inputManager::joystickButtons::None;
};
struct LevelKeyEntry {
    const char* name;
    int key;
    inputManager::buttonType press;
};

// Adds the key group `groupName` of `keys` to the level's table (as addLevelActionGroup) and
// returns its index.
int addLevelKeys(const std::string& groupName, std::initializer_list<LevelKey> keys);

// Adds the key group `groupName` to the level's table and its entries to `router`, which then
// reads the level's table; the caller binds the entries' handlers.
void addLevelKeyGroup(playerInputManager& router, const char* groupName,
                      std::initializer_list<LevelKey> keys,
                      std::initializer_list<LevelKeyEntry> entries);

}  // namespace content
