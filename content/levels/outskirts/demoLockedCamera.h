// The locked camera show, east of the open strip (x 19..36, z -15..-5): the player walks through
// a gate into a locked camera zone and the view cuts to a fixed camera that turns to follow him;
// a step further a 2.5D side view takes over, its pivot following him along the corridor within
// the zone's limits (the camera stops at the corridor's east end while he walks on), and a wall
// between that camera and him turns see-through while it stands in the way; at the corridor's
// end a zone returns the camera to the free view, and he walks back to the strip. The zones'
// triggers are armed for the show's window only.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"
#include "engine/input/keyCode.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kLockedCameraStart = 535.0f, kLockedCameraEnd = 570.0f;

// In the gate's fixed view these keys move its camera a metre nearer along its view or farther.
inline constexpr const char* kLockedCameraGroup = "Locked Camera";
inline constexpr engine::KeyCode kLockedViewCloserKey = engine::KeyCode::F5;
inline constexpr engine::KeyCode kLockedViewFartherKey = engine::KeyCode::F6;

// The gate, the corridor with its see-through wall, the three zones with their triggers and
// the zone limit of the side view.
void buildLockedCameraArea(std::vector<std::string>& journal);

// Gives the player's camera rig its locked-view objects, state and keys, the player the
// see-through check, and the driver that plays the show.
void addLockedCameraDriver(engine::SceneObject& player, DemoPilot& pilot,
                           std::vector<std::string>& journal);

}  // namespace content
