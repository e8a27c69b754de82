// The proving ground's hideout yard, played by the pilot: the sentry's field of view is drawn on
// the ground, white and cut short by the crate before him; the lure thrown with the power keys
// lands behind him and calls him from his post until he has come to it; the tin cans the player
// rattles make their named noise, whose ring grows, and the sentry who hears it leaves the lure
// for them; spotting the player there turns his drawn field of view red.
#include <string>

#include "content/levels/proving/eastYard/provingHideoutYard.h"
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
        "press B: throw the lure behind the sentry",
        "the lure lands at x 99, z -24",
        "the lure calls the sentry: he leaves his post for it",
        "the sentry stands by the lure",
        // Its call ends by itself as the sentry reaches it.
        "the lure falls silent, the sentry",
        "press E at the Tin Cans",
        "a noise ring grows at the cans",
        "the sentry heard the rattle: he leaves the lure for the cans",
        "the sentry spots the player by the cans: his field of view on the ground: red,",
        "back on the strip",
    });
    // It fell silent with the sentry come to it, not on a timer of the station's.
    const std::string silent = lineWith("the lure falls silent, the sentry ");
    const size_t at = silent.find("the sentry ");
    ASSERT_NE(at, std::string::npos);
    EXPECT_LT(std::stof(silent.substr(at + 11)), 2.5f) << silent;
}

}  // namespace
