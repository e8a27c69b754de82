// The player's menus that a pause closes, as it closes the map. Each menu's canvas sorts above
// the pause screen: left open, it would be drawn over the pause menu and take Resume's click.
// The menu is listed with the player's pause hub as an in-game menu that closes when the game
// is paused; the hub closes the open ones before it shows the pause screen.
#pragma once

#include <functional>
#include <string>

class menuPause;
namespace engine {
class SceneObject;
}

namespace content {

// Lists the menu `name` with the pause hub of `player` (now, or as the level starts when the hub
// is made after the menu): a pause while the menu is open calls `close`. The hub knows the menu
// is open from the menu's own open and close calls (`menuPause::setIngameMenuOpenedState` with
// `name`); a menu that makes no such calls reports them with `reportMenuOpenToPause`.
void closeMenuOnPause(engine::SceneObject& player, const std::string& name,
                      std::function<void()> close);

// Tells the pause hub of `player` that the menu `name` opened or closed.
void reportMenuOpenToPause(engine::SceneObject& player, const std::string& name, bool open);

}  // namespace content
