// The player's hints on the HUD in every level: the info panel that a level's hint zones hang
// over a point of the world ("Hint"), and the message panel across the top of the screen that
// the player's own systems write to for a few seconds ("Custom Message": a hard landing, a
// landing roll, a photo taken).
#pragma once

#include <string>

namespace engine {
class SceneObject;
}

namespace content {

// The name of the player's info panel that hint zones name, and how long a message shows.
inline constexpr const char* kHintPanelName = "Hint";
inline constexpr float kMessageSeconds = 3;

// Gives the player the info panel system (in his registry) and the message system, on a HUD
// canvas of their own, and shows a message when a fall hurts him.
void addPlayerHints(engine::SceneObject& player);

// Shows `text` in the player's message panel, when he has one, in the player's language (a text
// of the menus' table), with `amount` put in for "-AMOUNT-".
void showPlayerMessage(engine::SceneObject& player, const std::string& text,
                       const std::string& amount = "");

}  // namespace content
