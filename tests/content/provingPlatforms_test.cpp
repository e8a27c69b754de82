// The proving ground's platforms, played by the pilot's walks and keys: the one-way ledge lets
// him through from below and holds him on top until the stick pulled back drops him through, the
// turntable carries him round a quarter turn and lets him go when he steps off, and the hoist
// carries him up to the high ledge and down again, waiting while no one rides.
#include <cstdlib>
#include <string>

#include "content/levels/proving/strip/provingPlatforms.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

// The number after `marker` in `line`; -99 when the marker is missing.
float numberAfter(const std::string& line, const std::string& marker) {
    const std::size_t at = line.find(marker);
    return at == std::string::npos ? -99.0f
                                   : std::strtof(line.c_str() + at + marker.size(), nullptr);
}

class ProvingOneWayLedge : public ProvingStationFixture {
  protected:
    ProvingOneWayLedge() : ProvingStationFixture("one-way ledge") {}
};

TEST_F(ProvingOneWayLedge, AJumpFromBelowPassesThroughAndTheStickPulledBackDropsHimThrough) {
    playStation(content::kOneWayLedgeEnd);
    expectInOrder({
        "under the ledge at height 0.0",
        "press Space: jump",
        "the ledge lets him through from below",
        "above the ledge at height 2.",
        "after the jump he stands at height 2.4, on the ledge",
        "the ledge lets him drop through",
        "out of the ledge's zone",
        "after the drop he stands at height 0.0",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
}

class ProvingTurntable : public ProvingStationFixture {
  protected:
    ProvingTurntable() : ProvingStationFixture("turntable") {}
};

TEST_F(ProvingTurntable, ItCarriesItsRiderRoundAQuarterTurnAndLetsHimGoWhenHeStepsOff) {
    playStation(content::kTurntableEnd);
    expectInOrder({
        "on the turntable at x 31.0",
        "the turntable turns",
        "after a quarter turn he stands at",
        "carried no more",
        "back on the strip",
    });
    // South of the middle (x 31, z 7) before the turn, as far west or east of it after.
    const std::string before = lineWith("turntable: on the turntable at");
    const std::string after = lineWith("after a quarter turn he stands at");
    const float radius = 7.0f - numberAfter(before, "z ");
    EXPECT_GT(radius, 0.5f) << before;
    EXPECT_NEAR(std::abs(numberAfter(after, "at x ") - 31.0f), radius, 0.15f) << after;
    EXPECT_NEAR(numberAfter(after, "z "), 7.0f, 0.15f) << after;
    expectOnStrip(player->transform().position());
    EXPECT_EQ(player->transform().parent(), nullptr);
}

class ProvingHoist : public ProvingStationFixture {
  protected:
    ProvingHoist() : ProvingStationFixture("hoist") {}
};

TEST_F(ProvingHoist, ItCarriesItsRiderUpToTheHighLedgeAndDownAgainAndWaitsWithoutOne) {
    playStation(content::kHoistEnd);
    expectInOrder({
        "the hoist waits at height 0.0",
        "the hoist moves with him on it",
        "the hoist stops at the top; he stands at height 3.0",
        "on the high ledge at height 3.0; the hoist waits",
        "the hoist moves with him on it",
        "the hoist stops at the bottom; he stands at height 0.0",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
    EXPECT_EQ(player->transform().parent(), nullptr);
}

}  // namespace
