// The proving ground's wind tunnel, played by the pilot: the use key at the panel starts the
// fan, whose wind carries the loose crate out of the zone (its wind state told of the wind and
// then of its end) and makes a player standing in it drift east, until he walks out of it.
#include <cstdlib>
#include <string>

#include "content/levels/proving/tower/provingWind.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelNames.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/core/physics/addForceToObjectSystem.h"
#include "src/core/physics/windOnObjectState.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingWind : public ProvingStationFixture {
  protected:
    ProvingWind() : ProvingStationFixture("wind zone") {}

    // The number written after `marker` on the line holding `text`.
    static float numberAfter(const std::string& text, const std::string& marker) {
        const std::string line = lineWith(text);
        const size_t at = line.find(marker);
        EXPECT_NE(at, std::string::npos) << line;
        return at == std::string::npos ? 0
                                       : std::strtof(line.c_str() + at + marker.size(), nullptr);
    }
};

TEST_F(ProvingWind, ThePanelStartsTheFanWhoseWindCarriesTheCrateOutAndThePlayerWhileHeStaysIn) {
    playStation(content::kWindZoneEnd);
    expectInOrder({
        "the fan is still: the zone holds 1 object: Tunnel Crate; the crate's wind state says "
        "wind blowing east at 5",
        "press E at the Wind Fan Panel",
        "the fan blows east through the zone",
        "the crate slides out of the wind to x ",
        "standing in the wind for 2 s, the player drifts ",
        "standing out of the wind for 2 s, the player moves 0.0 m; the zone holds 0 objects",
        "back on the strip",
    });
    // Out of the zone the crate keeps no wind; it came to rest east of the zone's end.
    EXPECT_NE(lineWith("the crate slides out of the wind to x ")
                  .find("the zone holds 0 objects; the crate's wind state says no wind"),
              std::string::npos);
    EXPECT_GT(numberAfter("the crate slides out of the wind", "to x "), 6.0f);
    // Standing still in the wind he is carried east; the zone holds him alone.
    EXPECT_GT(numberAfter("standing in the wind for 2 s", "drifts "), 1.0f);
    EXPECT_NE(lineWith("standing in the wind for 2 s").find("the zone holds 1 object: the player"),
              std::string::npos);

    engine::SceneObject* crate = engine::SceneObject::find("Tunnel Crate");
    ASSERT_NE(crate, nullptr);
    auto* state = crate->getComponent<windOnObjectState>();
    ASSERT_NE(state, nullptr);
    EXPECT_FALSE(state->isWindDetected());
    EXPECT_EQ(state->getWindForce(), 0);
    expectOnStrip(player->transform().position());
}

// Built beside its neighbour the gravity ramp, which stands between the west route and the fan's
// panel, the station's walks go round the ramp's south end and it still ends on the strip.
class ProvingWindBesideTheRamp : public testing_support::DemoLevelFixture {
  protected:
    ProvingWindBesideTheRamp() : DemoLevelFixture(content::kProvingLevel) {}
    void SetUp() override {
        content::setLevelAreasOnly({"wind zone", "gravity ramp"});
        DemoLevelFixture::SetUp();
    }
    void TearDown() override { content::setLevelAreasOnly({}); }
};

TEST_F(ProvingWindBesideTheRamp, ItsWalksGoRoundTheRampAndEndOnTheStrip) {
    while (lineOf("wind zone: back on the strip") < 0 &&
           content::levelTime() < content::kWindZoneEnd)
        step(1);
    EXPECT_GE(lineOf("wind zone: the fan blows east through the zone"), 0);
    EXPECT_GE(lineOf("wind zone: back on the strip"), 0);
    expectOnStrip(player->transform().position());
}

}  // namespace
