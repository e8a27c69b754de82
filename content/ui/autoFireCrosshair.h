// The crosshair auto-fire shows while it is on: four corner ticks round an open centre, where
// the quick-access marker and the sniper sight's arms may show.
#pragma once

namespace engine {
class SceneObject;
}

namespace content {

// A canvas named `canvasName`, drawn over the HUD in its canvas units (so the ticks keep clear of
// the touch controls), holding the "Crosshair": the four ticks, each a white raw image that
// takes no clicks. The crosshair starts hidden and is returned; its ticks are its raw images.
engine::SceneObject& autoFireCrosshair(const char* canvasName);

}  // namespace content
