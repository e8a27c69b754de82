// What one pausing or restoring of the character works on, taken once as it starts, so that
// every step sees the same definition, entry and components even when a step's events change the
// runner's current action.
#pragma once

#include "src/actions/actionSystem.h"
#include "src/actions/playerActionSystem.h"

struct playerActionSystem::actionScope {
    // Set for every pausing; none for a restoring after the definition is gone.
    actionSystem* definition = nullptr;
    // The current entry (a blank one for a restoring without an entry).
    actionSystem::actionInfo& entry;
    playerController* controller = nullptr;
    playerCamera* camera = nullptr;
    SceneObject* self = nullptr;
};
