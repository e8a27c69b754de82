// The player's own mouse in a test: the input system's scripted source, which the game reads
// whether or not the level is played by hand (the pilots' presses, through content::pilotHands,
// are dropped when it is). Header-only, as the tests that use it link the demo's content.
#pragma once

#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/ui/rectTransform.h"

namespace testing_support {

// Moves the mouse onto the centre of a shown UI object and presses the left button; the click
// lands with the release. False, nothing pressed, when the object is hidden or has no rectangle.
inline bool pressPlayersMouseOn(const engine::SceneObject& target) {
    const auto* rect = target.getComponent<engine::RectTransform>();
    if (!rect || !target.activeInHierarchy()) return false;
    const auto corners = rect->worldCorners();
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    auto& mouse = engine::InputSystem::current()->scripted();
    mouse.moveMouse(engine::Vector2(centre.x, centre.y));
    mouse.pressMouseButton(0);
    return true;
}

inline void releasePlayersMouse() {
    engine::InputSystem::current()->scripted().releaseMouseButton(0);
}

}  // namespace testing_support
