// The proving ground's dive pool, played by the pilot: the stick drives the car down the ramp
// into the water, where it floats a moment and sinks, its driver told he is under water; the
// crate on its roof rack is carried along; backed up the ramp the car leaves the water and the
// driver is told no more.
#include <cstdlib>
#include <string>

#include "content/levels/proving/eastGround/provingDivePool.h"
#include "content/scenes/levelBuilder.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingDivePool : public ProvingStationFixture {
  protected:
    ProvingDivePool() : ProvingStationFixture("dive pool") {}

    // The number written after `marker` on the line holding `text`.
    static float numberAfter(const std::string& text, const std::string& marker) {
        const std::string line = lineWith(text);
        const size_t at = line.find(marker);
        EXPECT_NE(at, std::string::npos) << line;
        return at == std::string::npos ? 0
                                       : std::strtof(line.c_str() + at + marker.size(), nullptr);
    }
};

TEST_F(ProvingDivePool, TheCarDivesAndSinksItsDriverToldAndItsCrateCarriedThenBacksOut) {
    playStation(content::kDivePoolEnd);
    expectInOrder({
        "at the car: ",
        "press E at the Dive Car",
        "in the car: the car at depth 0.0 m, out of the water; the driver is told nothing",
        "the stick forward, down the ramp",
        "dived: ",
        "the stick back, up the ramp",
        "backed out: the car at depth 0.0 m, out of the water; the driver is told nothing",
        "press E to get out",
        "out of the car: ",
        "back on the strip",
    });
    // Under the surface and sinking, its driver told so.
    EXPECT_GT(numberAfter("dived: ", "at depth "), 0.5f);
    EXPECT_NE(
        lineWith("dived: ").find("in the water, sinking; the driver is told he is under water"),
        std::string::npos);
    // The crate rides on the roof the whole way, in the rack's keeping.
    const float onRoof = numberAfter("at the car: ", "the crate ");
    for (const char* moment : {"at the car: ", "dived: ", "backed out: "}) {
        SCOPED_TRACE(moment);
        EXPECT_NEAR(numberAfter(moment, "the crate "), onRoof, 0.15f);
        EXPECT_NE(lineWith(moment).find("carried by its rack"), std::string::npos);
    }
    engine::SceneObject* crate = engine::SceneObject::find("Roof Crate");
    engine::SceneObject* car = engine::SceneObject::find("Dive Car");
    ASSERT_TRUE(crate && car);
    EXPECT_EQ(crate->transform().parent(), &car->transform());
    expectOnStrip(player->transform().position());
}

}  // namespace
