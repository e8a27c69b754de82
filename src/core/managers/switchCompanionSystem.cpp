/*
 * Passes an input request on to the roster after checking the character's state. Missing
 * references or a forbidden state end the request silently. The message table makes the handler
 * callable by name.
 */
#include "src/core/managers/switchCompanionSystem.h"

#include "engine/core/messageTable.h"
#include "src/character/controller/playerController.h"
#include "src/core/managers/playerCharactersManager.h"

void switchCompanionSystem::inputSwitchToNextCharacter() {
    if (!switchCompanionEnabled) return;
    playerCharactersManager* roster = mainPlayerCharactersManager.get();
    playerController* controller = playerControllerManager.get();
    if (!roster || !controller) return;
    if (controller->playerMenuActive) return;
    // Driving counts as using a device, and is allowed.
    if (controller->usingDevice && !controller->driving) return;
    if (controller->gamePaused || !controller->canPlayerMove()) return;
    roster->inputSetNextCharacterToControl();
}

// The input handlers scene data binds by name.
const engine::MessageTable* switchCompanionSystem::messageTable() const {
    using T = switchCompanionSystem;
    // Built once, on the first call, and shared by all instances; it starts from the base class's
    // table, so inherited handlers stay reachable.
    static const engine::MessageTable table =
        engine::MessageTable(engine::Behaviour::messageTable())
            .add("inputSwitchToNextCharacter", &T::inputSwitchToNextCharacter);
    return &table;
}
