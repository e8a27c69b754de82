// The far south ground, past the south ground (x -40..40, z -86..-110), which neither the level's
// ground nor the south ground reaches: each station set out on it lays it, once, as it is built.
// The way there from the strip goes round the tower stations' west side onto the south ground,
// then south down the lane at x -9, between the barrel's and the launcher's stations and west of
// the laser fence, onto the far ground's north edge.
#pragma once

#include "content/levels/proving/provingWeaponHands.h"
#include "engine/math/vector3.h"

namespace content {

// The lane south across the south ground, clear of its stations.
inline constexpr float kFarSouthLaneX = -9;
// The far ground's north edge, where the lane comes out onto it.
inline constexpr float kFarSouthEdge = -88;

void provingFarSouthGround();

// A station on the far south ground: the walks there from the strip and back.
class FarSouthStation : public WeaponHandsStation {
  public:
    using WeaponHandsStation::WeaponHandsStation;

  protected:
    // Actions: from the strip to `spot` on the far ground, and from wherever the station left
    // the player back to the strip (its last line "back on the strip").
    void goTo(engine::Vector3 spot, const char* what);
    void backToTheStrip();
};

}  // namespace content
