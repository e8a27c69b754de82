// The grab yard of the compound, at its west edge north of the hideout (x -49..-40, z 5..20): a
// crate the player picks up with the grab key (F), carries north in both hands and sets down on
// a stand, whose mount point takes it; then a loose crate that the grab power lifts ("3"),
// keeps floating above the player and, with "3" held for a moment and let go, hurls at the
// target wall at the yard's north end. The yard's objects stay switched off outside its window.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kGrabYardStart = 745.0f, kGrabYardEnd = 790.0f;

// Builds the crate, the stand and its mount point, the loose crate and the target wall,
// switched off until the window opens.
void buildGrabYardArea(std::vector<std::string>& journal);

// Gives the player the grab power and its key ("3"), and the yard's moves on the player: the
// grab key at the crate and at the stand, the power's key at the loose crate; it writes the
// journal lines "grab yard: ...".
void addGrabYardDriver(engine::SceneObject& player, std::vector<std::string>& journal);

// The pilot's walks of the yard.
std::vector<DemoPilot::Step> grabYardSteps();

}  // namespace content
