// The proving ground's head-burst mannequins, played by the pilot through the weapon keys and
// the fire button: the round that fells the first bandit bursts his head away and slows the
// clock for a while; the one that fells the second hides his head with the clock left as it is.
#include "content/levels/proving/southGround/provingHeadshot.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingHeadshot : public ProvingStationFixture {
  protected:
    ProvingHeadshot() : ProvingStationFixture("headshot") {}
};

TEST_F(ProvingHeadshot, TheFelledBanditsHeadsGoOneWithSlowMotionOneWithout) {
    playStation(content::kHeadshotEnd);
    expectInOrder({
        "before: the first bandit standing, the second standing, the clock at 1.0",
        "press G, draw the Pistol",
        "after the shot at the first: the first bandit down, his head gone, the second standing, "
        "the clock at 0.2",
        "some seconds later: the first bandit down, his head gone, the second standing, the clock "
        "at 1.0",
        "after the shot at the second: the first bandit down, his head gone, the second down, his "
        "head gone, the clock at 1.0",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
}

}  // namespace
