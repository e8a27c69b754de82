/*
 * Adds the drop key's action and its router entries in one call; it binds no handler to them, and
 * does nothing for a player without a playerInputManager.
 */
#include "content/player/playerWeaponDrop.h"

#include "content/scenes/levelActions.h"
#include "engine/core/sceneObject.h"
#include "engine/input/keyCode.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"

namespace content {

using engine::KeyCode;
using engine::SceneObject;

void addArmoryDropKey(SceneObject& player) {
    auto* router = player.getComponent<playerInputManager>();
    if (!router) return;
    // Both entries use index 0, the single "Drop" key, once for press and once for release.
    addLevelKeyGroup(*router, "Weapon Drop", {{"Drop", KeyCode::Backspace}},
                     {{"Drop", 0, inputManager::buttonType::getKeyDown},
                      {"Drop Release", 0, inputManager::buttonType::getKeyUp}});
}

}  // namespace content
