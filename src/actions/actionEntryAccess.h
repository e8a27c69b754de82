// The runner's current entry and the character components it reaches, for the runner's sources.
#pragma once

#include "src/actions/actionSystem.h"
#include "src/actions/playerActionSystem.h"

// The definition's entry the runner plays, or none (no entry chosen, definition gone, or the
// index no longer inside its list).
inline actionSystem::actionInfo* currentInfo(const playerActionSystem& runner) {
    actionSystem* definition = runner.currentActionInfoSystem.get();
    const int index = runner.currentActionInfoEntryIndex;
    if (!definition || index < 0 || index >= static_cast<int>(definition->actionInfoList.size()))
        return nullptr;
    return &definition->actionInfoList[static_cast<size_t>(index)];
}

class health;
// The health changes of an entry (added, then taken with damage reactions held paused around the
// taking), at the start of the action or, with `setHealthOnActionEnd`, at its end.
void applyActionHealthChanges(health* target, const actionSystem::actionInfo& entry);
