// The arrow-in-a-limb area, south of the arrival strip (x -10..6, z -48..-25): the player runs
// south to a stand facing a bandit on watch, draws his bow, aims at the bandit's left thigh (the
// arc of the shot is shown), shoots, and the arrow sticks in the thigh and sinks a little deeper;
// the bandit then limps east with the arrow in his leg, and the player runs back to the strip.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"
#include "engine/input/keyCode.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kArrowLimbStart = 675.0f, kArrowLimbEnd = 700.0f;
// The bow's keys (draw, aim, fire), read straight from the keyboard.
inline constexpr engine::KeyCode kArrowLimbBowKey = engine::KeyCode::F3,
                                 kArrowLimbAimKey = engine::KeyCode::F4,
                                 kArrowLimbFireKey = engine::KeyCode::F6;

// Builds the bandit (still, with his limbs' colliders, until the window).
void buildArrowLimbArea(std::vector<std::string>& journal);

// The player's hands for the area: the bow with its arc, the keys that draw, aim and shoot it.
void addArrowLimbDriver(engine::SceneObject& player, std::vector<std::string>& journal);

// The walk to the stand and back to the strip.
std::vector<DemoPilot::Step> arrowLimbAreaSteps();

}  // namespace content
