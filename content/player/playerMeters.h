// The player's health and energy meters in every level: his health's own bar and amount, and
// the energy pool his powers draw from, on the HUD canvas of content/ui/playerMetersCanvas.
#pragma once

namespace engine {
class SceneObject;
}

namespace content {

// Hands the meters' bars and amounts to the player's health and powers (the energy row is hidden
// when he has no powers). Call it after his powers are made and before his first frame, when
// each reads its bar's maximum and value.
void addPlayerMeters(engine::SceneObject& player);

}  // namespace content
