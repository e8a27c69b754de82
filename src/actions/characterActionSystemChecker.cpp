/*
 * Reads the name of the runner's current action and asks the runner to play it when that name is
 * listed and no action is active. It stores nothing between calls, so each message repeats the
 * whole check.
 */
#include "src/actions/characterActionSystemChecker.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "src/actions/playerActionSystem.h"

const engine::MessageTable* characterActionSystemChecker::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("checkToPlayActionAutomatically",
                 &characterActionSystemChecker::checkToPlayActionAutomatically);
    return &table;
}

void characterActionSystemChecker::checkToPlayActionAutomatically() {
    playerActionSystem* runner = mainPlayerActionSystem.get();
    if (!actionSystemCheckerEnabled || !runner) return;
    if (showDebugPrint)
        Debug::log(std::string("Is action active ") + (runner->actionActive ? "True" : "False"),
                   this);
    if (runner->actionActive) return;
    const std::string name = runner->currentActionName;
    if (showDebugPrint) Debug::log("checking action detected " + name, this);
    if (name.empty() ||
        std::find(actionsToPlayAutomaticallyList.begin(), actionsToPlayAutomaticallyList.end(),
                  name) == actionsToPlayAutomaticallyList.end())
        return;
    if (showDebugPrint) Debug::log("action detected, calling to play animation for " + name, this);
    // The runner still applies its own conditions: playCurrentAnimation returns without starting
    // when no action is found or its start checks fail.
    runner->playCurrentAnimation();
}
