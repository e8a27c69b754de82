// The deep south ground (x -40..40, z -145..-175), south of the far south ground, which no other
// ground reaches: each station set out on it lays it, once, as it is built, with the lane that
// leads there, at x -9 from the far south ground's south edge (z -110) down to it. The way there
// from the strip is the far south ground's, on south down that lane; the lane keeps to x -11..-7
// across whatever lies between.
#pragma once

#include "content/levels/proving/provingFarSouth.h"
#include "engine/math/vector3.h"

namespace content {

// Where the lane comes out onto the deep south ground.
inline constexpr float kDeepSouthEdge = -146;

void provingDeepSouthGround();

// A station on the deep south ground: the walks there from the strip and back.
class DeepSouthStation : public FarSouthStation {
  public:
    using FarSouthStation::FarSouthStation;

  protected:
    // Actions: from the strip to `spot` on the deep ground, and from wherever the station left
    // the player back to the strip (its last line "back on the strip").
    void goTo(engine::Vector3 spot, const char* what);
    void backToTheStrip();
};

}  // namespace content
