// The proving ground's platforms, played by the pilot's walks and keys: the one-way ledge lets
// him through from below and holds him on top until the back key drops him through, the
// turnstile's bar holds him back while across his way and lets him through once turned, and
// the hoist carries him up to the high ledge and down again, waiting while no one rides.
#include <cmath>
#include <cstdlib>
#include <string>

#include "content/levels/proving/provingPlatforms.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

// The number after `marker` in the line holding `marker`.
float numberAfter(const std::string& line, const std::string& marker) {
    const std::size_t at = line.find(marker);
    return at == std::string::npos ? -99.0f
                                   : std::strtof(line.c_str() + at + marker.size(), nullptr);
}

class ProvingOneWayLedge : public ProvingStationFixture {
  protected:
    ProvingOneWayLedge() : ProvingStationFixture("one-way ledge") {}
};

TEST_F(ProvingOneWayLedge, AJumpFromBelowPassesThroughAndTheBackKeyDropsHimThrough) {
    playStation(content::kOneWayLedgeEnd);
    expectInOrder({
        "under the ledge at height 0.0, the ledge lets him through",
        "press Space: jump",
        "after the jump he stands at height 0.6, on the ledge",
        "press S: drop",
        "after the drop he stands at height 0.0",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
}

class ProvingTurnstile : public ProvingStationFixture {
  protected:
    ProvingTurnstile() : ProvingStationFixture("turnstile") {}
};

TEST_F(ProvingTurnstile, ItsBarHoldsThePlayerBackUntilItHasTurnedOutOfHisWay) {
    playStation(content::kTurnstileEnd);
    expectInOrder({
        "walk on while the bar is across the way",
        "the bar holds him at z",
        "step back clear of the bar",
        "the bar has turned to",
        "past the turnstile",
        "back on the strip",
    });
    // Held on the near side of the bar (at z 6), then through it.
    EXPECT_LT(numberAfter(lineWith("the bar holds him at z"), "at z "), 5.8f);
    const float turned = numberAfter(lineWith("the bar has turned to"), "turned to ");
    EXPECT_NEAR(turned, 90.0f, 3.0f);
    expectOnStrip(player->transform().position());
}

class ProvingHoist : public ProvingStationFixture {
  protected:
    ProvingHoist() : ProvingStationFixture("hoist") {}
};

TEST_F(ProvingHoist, ItCarriesItsRiderUpToTheHighLedgeAndDownAgainAndWaitsWithoutOne) {
    playStation(content::kHoistEnd);
    expectInOrder({
        "the hoist waits at height 0.0",
        "step onto the hoist",
        "the hoist moves with him on it",
        "the hoist stops at the top; he stands at height 3.0",
        "on the high ledge at height 3.0; the hoist waits",
        "step back onto the hoist",
        "the hoist moves with him on it",
        "the hoist stops at the bottom; he stands at height 0.0",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
    EXPECT_EQ(player->transform().parent(), nullptr);
}

}  // namespace
