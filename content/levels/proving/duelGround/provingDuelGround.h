// The ground north of the bank's (x -95..-45, z 65..100), reached from the bank's ground over a
// walkway at x -53 (z 59..66), and the base of the stations on it: the way there from the strip
// and the way back.
#pragma once

#include "content/levels/proving/provingKit.h"

namespace content {

// Lays the ground and its walkway (and the bank's ground they are reached from) unless they are
// there already, so that a station built on its own still has its floor.
void provingDuelGround();

class DuelGroundStation : public ProvingStation {
  protected:
    using ProvingStation::ProvingStation;

    // Actions: west south of the survival station, north past the turret, west onto the bank's
    // ground and north over the walkway onto this ground.
    void walkOntoGround();
    // Actions: the same way back to the strip, ending with the "back on the strip" line.
    void walkHome();
};

}  // namespace content
