// The template of an objective's screen marker, which the screen objectives copy for each
// objective they show.
#pragma once

#include "engine/math/color.h"

namespace engine {
class SceneObject;
}

namespace content {

// A marker template named `name`: the "On Screen Icon" over the objective (a 22 px square of
// `iconColour`, turned `iconTurn` degrees), the "Off Screen Arrow" at the screen's edge while the
// objective is off screen (`arrowColour`, hidden until then), and the "Distance Text" under it.
engine::SceneObject& objectiveMarkerTemplate(const char* name, engine::Color iconColour,
                                             engine::Color arrowColour, float iconTurn = 0);

}  // namespace content
