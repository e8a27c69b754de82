#include "content/player/playerCameraKeys.h"

#include "content/scenes/levelActions.h"
#include "engine/core/sceneObject.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"

namespace content {

void addPlayerCameraKeys(engine::SceneObject& player) {
    auto* router = player.getComponent<playerInputManager>();
    auto* registry = player.getComponent<playerComponentsManager>();
    playerCamera* camera = registry ? registry->getPlayerCamera() : nullptr;
    if (!router || !camera) return;
    using press = inputManager::buttonType;
    // Every gamepad button holds an action of every level already: these are keys only. A lean
    // key leans until pressed again, the other side's key leans the other way at once; the
    // lock-on key locks on and, pressed again, lets go.
    addLevelKeyGroup(*router, kCameraGroup,
                     {{kLeanLeftAction, kLeanLeftKey, "Left Arrow"},
                      {kLeanRightAction, kLeanRightKey, "Right Arrow"},
                      {kLockOnAction, kLockOnKey, "Up Arrow"},
                      {kLookBehindAction, kLookBehindKey, "Down Arrow"},
                      {kFartherViewAction, kFartherViewKey, "Mouse 4"}},
                     {{kLeanLeftAction, 0, press::getKeyDown},
                      {kLeanRightAction, 1, press::getKeyDown},
                      {kLockOnAction, 2, press::getKeyDown},
                      {kLookBehindAction, 3, press::getKeyDown},
                      {kFartherViewAction, 4, press::getKeyDown}});
    router->bindInputHandler(kCameraGroup, kLeanLeftAction, *camera, "inputToggleLeftLean");
    router->bindInputHandler(kCameraGroup, kLeanRightAction, *camera, "inputToggleRightLean");
    router->bindInputHandler(kCameraGroup, kLockOnAction, *camera, "inputLookAtTarget");
    router->bindInputHandler(kCameraGroup, kLookBehindAction, *camera,
                             "inputSetExtraCameraRotation");
    // The farther view is the rig's "Move Away" state; its key switches to it and back.
    camera->settings.moveAwayCameraEnabled = true;
    router->bindInputHandler(kCameraGroup, kFartherViewAction, *camera, "inputMoveCamerAway");
}

}  // namespace content
