// The proving ground's hideout yard, played by the pilot: the sentry's field of view is drawn on
// the ground, white and cut short by the crate before him; the tin cans the player rattles at
// their post make their named noise, whose ring grows, and the sentry who hears it leaves his
// post for them; spotting the player there turns his drawn field of view red.
#include <string>

#include "content/levels/proving/provingHideoutYard.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingHideoutYard : public ProvingStationFixture {
  protected:
    ProvingHideoutYard() : ProvingStationFixture("hideout yard") {}
};

TEST_F(ProvingHideoutYard, TheRattleDrawsTheSentryAndHisDrawnFieldOfViewTurnsRed) {
    playStation(content::kHideoutYardEnd);
    expectInOrder({
        "the sentry's field of view on the ground: white, 33 points, the shortest ray 3.4 m",
        "press E at the Tin Cans",
        "a noise ring grows at the cans",
        "the sentry heard the rattle: he leaves his post for the cans",
        "the sentry spots the player by the cans: his field of view on the ground: red,",
        "back on the strip",
    });
}

}  // namespace
