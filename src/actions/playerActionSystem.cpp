#include "src/actions/playerActionSystem.h"

#include "src/actions/actionSystem.h"

void playerActionSystem::setPlayerActionActive(actionSystem* newActionSystem) {
    if (actionActive || !newActionSystem) return;
    currentActionSystem = newActionSystem;
    actionFound = true;
}

void playerActionSystem::setPlayerActionDeactivate(actionSystem* newActionSystem) {
    (void)newActionSystem;
    if (!actionActive) actionFound = false;
}

actionSystem* playerActionSystem::getCurrentActionSystem() const {
    return currentActionSystem.get();
}
