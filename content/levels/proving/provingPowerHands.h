// What the proving ground's power stations share: a power of the station added to the player's
// power list, whose shot calls what the station binds, and the hands that play it through the
// power keys (N until the power is selected, U to aim, B to fire at a point the view is steered
// onto), and the walk out to the power ground west of the other stations and back.
#pragma once

#include <string>

#include "content/levels/proving/provingWeaponHands.h"
#include "engine/math/vector3.h"
#include "src/powers/energyPowers/otherPowers.h"

namespace engine {
class SceneObject;
}

namespace content {

// The player's powers; null when he has none.
otherPowers* powersOf(engine::SceneObject& player);

// A power record whose shot is replaced by its `eventToCall`, costing no energy; the caller
// binds the event and hands it to addStationPower.
otherPowers::Powers stationPower(const char* name);

// Adds `power` to the player's power list behind the powers he has, in a slot of its own.
void addStationPower(engine::SceneObject& player, otherPowers::Powers power);

class PowerHandsStation : public WeaponHandsStation {
  public:
    using WeaponHandsStation::WeaponHandsStation;

  protected:
    otherPowers* powers() const;
    std::string currentPower() const;

    // Actions: the walk from the strip out to `spot` on the power ground, and back.
    void walkOut(engine::Vector3 spot);
    void walkBack();
    // Actions: the next-power key until `power` is the current one, then the aim key.
    void takeUpPower(const std::string& power);
    // Actions: the view steered onto `point`, then the fire-power key.
    void fireAt(engine::Vector3 point, const std::string& what);
    // Actions: the view let go and the aim key pressed again to stop aiming.
    void putDownPower();

  private:
    float nextPress_ = 0;
};

}  // namespace content
