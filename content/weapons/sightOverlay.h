// A scope's overlay for the demo's sniper sights: a thin black crosshair of four arms round an
// open centre (where the quick-access marker may show), on a canvas of its own above the HUD,
// hidden until the sight is on.
#pragma once

#include <string>

namespace engine {
class SceneObject;
}

namespace content {

// The overlay's panel ("<owner> Sight Panel" on "<owner> Sight Canvas"), inactive.
engine::SceneObject& sightOverlay(const std::string& owner);

}  // namespace content
