// The proving ground's laser line, walked through by the pilot: the beam reaches the far post,
// stops at the player while he stands in it, and reaches the far post again once he is through.
#include <cstdio>

#include "content/levels/proving/farSouthGround/provingLaserSight.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingLaserSight : public ProvingStationFixture {
  protected:
    ProvingLaserSight() : ProvingStationFixture("laser line") {}

    float reach(const std::string& what) {
        const std::string line = lineWith("laser line: " + what + ": the beam reaches");
        float metres = -1;
        const size_t at = line.find("reaches ");
        if (at != std::string::npos) std::sscanf(line.c_str() + at + 8, "%f", &metres);
        return metres;
    }
};

TEST_F(ProvingLaserSight, TheBeamStopsAtThePlayerInItsWay) {
    playStation(content::kLaserSightEnd);
    expectInOrder({"before: the beam reaches", "in the beam: the beam reaches",
                   "through it: the beam reaches", "back on the strip"});
    // The far post's face is 7.75 m from the emitter; the player stands 3.8 m along the beam.
    EXPECT_NEAR(reach("before"), 7.75f, 0.1f);
    EXPECT_GT(reach("in the beam"), 2.5f);
    EXPECT_LT(reach("in the beam"), 3.8f);
    EXPECT_NEAR(reach("through it"), 7.75f, 0.1f);
    expectOnStrip(player->transform().position());
}

}  // namespace
