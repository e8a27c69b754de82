// The player's side of a gunfight in the compound, played through the input layer as a player
// would: one key or mouse button pressed in a frame and released in the next, the look input
// eased toward the chest of the aimed character, a reload when the magazine is empty and a shot
// once the view rests on the target within range. The AI area and the hideout share it.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"
#include "engine/math/vector3.h"

class playerWeaponsManager;

namespace content {

class GunfightDriver {
  public:
    std::vector<std::string>* journal = nullptr;
    playerWeaponsManager* weapons = nullptr;
    // The point the look eases toward, when there is one; whether the view rests on it.
    engine::Vector3 lookPoint;
    bool lookTarget = false, onTarget = false;

    // Releases what the last frame pressed: true when something was released (the frame's
    // input is then spent).
    bool releaseHeld();
    // Eases the look toward `lookPoint` (or lets it go without a target); updates `onTarget`.
    bool steerLook();
    // Aims at the chest of a character standing at `feet`; the distance from the view to it.
    float aimAt(engine::Vector3 feet);
    void stopAiming();
    void note(const std::string& line) const;
    void press(engine::KeyCode key, const std::string& line);
    void click(int button, const std::string& line);
    void waitFor(float seconds);
    bool waiting() const;

    enum class Reload { none, underWay, pressed };
    // Waits out a reload, or presses `reloadKey` when the magazine is empty.
    Reload reloadIfNeeded(engine::KeyCode reloadKey, const std::string& reloadLine);
    // Fires (left mouse button) when the aimed point is within `range` and the view rests on
    // it; whether it fired.
    bool fireIfOnTarget(float distance, float range = 20);

  private:
    float waitUntil = 0;
    bool held = false, heldIsMouse = false;
    int heldButton = 0;
    engine::KeyCode heldKey = engine::KeyCode::None;
};

}  // namespace content
