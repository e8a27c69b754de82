#include "src/ui/showGameInfoHud.h"

// The HUD elements belong to the menus subsystem; until it is built no panel exists.
SceneObject* showGameInfoHud::getHudElementParent(const std::string& parentName) {
    return nullptr;
}
