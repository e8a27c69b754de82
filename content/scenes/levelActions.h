// The level's one action table: every area that binds actions (devices, weapons, menus, ...)
// adds its group to the same "Input Manager", so routers keep one table and group indexes stay
// valid whichever areas the level holds.
#pragma once

#include "src/input/inputManager.h"

namespace content {

// The scene's action table, made on first use. It holds the level's own bindings: no
// key-binding file is read or written for it.
inputManager& levelActionTable();

// Adds `group` to the level's table unless a group of that name is already there, resolves the
// table's indexes again, and returns the group's index.
int addLevelActionGroup(const inputManager::multiAxes& group);

}  // namespace content
