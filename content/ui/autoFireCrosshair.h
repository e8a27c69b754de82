// The crosshair auto-fire shows while it is on: four corner ticks round an open centre, where
// the quick-access marker and the sniper sight's arms may show.
#pragma once

namespace engine {
class SceneObject;
}
namespace AutoAimSystem {
class QRNAutoFire;
}

namespace content {

// A canvas named `canvasName`, drawn over the HUD in its canvas units (so the ticks keep clear of
// the touch controls), holding the "Crosshair": the four ticks, each a white raw image that
// takes no clicks. The crosshair starts hidden and is returned; its ticks are its raw images.
engine::SceneObject& autoFireCrosshair(const char* canvasName);

// Shows the crosshair while auto-fire can fire (the touch scheme on, auto-fire switched on in its
// setting, the player in weapons mode with a weapon to fire) and hides it otherwise: unarmed, or
// with auto-fire switched off, there is nothing for it to aim.
void showAutoFireCrosshair(engine::SceneObject& crosshair,
                           const AutoAimSystem::QRNAutoFire& autoFire, bool touch);

}  // namespace content
