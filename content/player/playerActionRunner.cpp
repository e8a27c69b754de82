/*
 * Adds the action component and stores its pointer in whichever of the registry, motor and input
 * router the player already carries. A missing one is skipped silently, so they have to be added
 * before this runs.
 */
#include "content/player/playerActionRunner.h"

#include "content/scenes/levelActions.h"
#include "engine/core/sceneObject.h"
#include "src/actions/playerActionSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"

namespace content {

playerActionSystem& addPlayerActionRunner(engine::SceneObject& player) {
    auto& runner = player.addComponent<playerActionSystem>();
    if (auto* registry = player.getComponent<playerComponentsManager>())
        registry->mainPlayerActionSystem = &runner;
    if (auto* motor = player.getComponent<playerController>())
        motor->mainPlayerActionSystem = &runner;
    if (auto* router = player.getComponent<playerInputManager>()) {
        // The handler is named by a string, so the compiler won't notice if the method is renamed.
        router->bindInputHandler(kMovementGroup, kJumpAction, runner,
                                 "inputCheckIfResumePlayerOnJump");
    }
    return runner;
}

}  // namespace content
