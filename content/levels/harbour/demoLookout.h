// The lookout on the harbour's strip: what a player does with the camera and the developer
// console, played through the keys and the mouse. The console opened with ` lists its commands
// and sets the pixelated camera effect, a photo is taken with Print Screen, = steps to the next
// effect and a second photo is taken, \ switches the effects off; Home opens the gallery, where the
// first photo is picked, viewed full size, paged to the second and the gallery closed. Then the
// console's "fly" lifts the player on the thrust key H for a photo from the air, the dive key C
// brings him down and "fly" again puts him back on his feet.
#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kLookoutStart = 160.0f, kLookoutEnd = 215.0f;

// Where on the strip the lookout is played.
inline constexpr float kLookoutX = 4, kLookoutZ = -2.5f;

// The lookout's driver on the player; its lines go to `journal` under "lookout".
void addLookoutDriver(engine::SceneObject& player, std::vector<std::string>& journal);

}  // namespace content
