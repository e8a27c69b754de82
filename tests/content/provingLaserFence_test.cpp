// The proving ground's laser fence, met on a walk: the player walking through its beam is hurt
// by it, and walking round its end costs him nothing.
#include "content/levels/proving/southGround/provingLaserFence.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingLaserFence : public ProvingStationFixture {
  protected:
    ProvingLaserFence() : ProvingStationFixture("laser fence") {}
};

TEST_F(ProvingLaserFence, WalkingThroughTheBeamHurtsAndRoundItsEndDoesNot) {
    playStation(content::kLaserFenceEnd);
    expectInOrder({
        "before the beam: health 100 of 100",
        "through the beam: health 82 of 100",
        "round its end: health 82 of 82",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
}

}  // namespace
