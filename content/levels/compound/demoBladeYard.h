// The blade yard on the compound's east edge (x 40..49, z -20..0): a sparring post that swings
// at whoever stands before it, a buckler the player straps on with H and raises with J to block the
// post's swing, a perfect dodge (left Alt during the post's wind-up) that slows the post down,
// a tall crate the sword cuts in two once its edge is made a slicing blade, and a target board the
// sword is thrown into and called back from (the comma key). The pilot plays it
// between kBladeYardStart and kBladeYardEnd seconds, starting and ending on the open strip; the
// yard's objects stay switched off outside that window.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kBladeYardStart = 550.0f, kBladeYardEnd = 600.0f;

// Builds the post, the perfect-dodge keeper, the crate and the buckler's template, switched off
// until the window opens.
void buildBladeYardArea(std::vector<std::string>& journal);

// Gives the player the buckler, the yard's keys (H buckler, J block, left Alt dodge)
// and the moves that play the yard; it writes the journal lines "blade yard: ...".
void addBladeYardDriver(engine::SceneObject& player, std::vector<std::string>& journal);

// The pilot's walk through the yard.
std::vector<DemoPilot::Step> bladeYardSteps();

}  // namespace content
