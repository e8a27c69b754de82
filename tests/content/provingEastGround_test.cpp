// The east ground's stations built together, as the level builds them: each one's walks, rides
// and flights go clear of its neighbours' things, and each ends with the player back on the
// strip.
#include <cstdio>
#include <string>
#include <vector>

#include "content/levels/proving/eastGround/provingAirfield.h"
#include "content/levels/proving/eastGround/provingCircuit.h"
#include "content/levels/proving/eastGround/provingDivePool.h"
#include "content/levels/proving/eastGround/provingGunEmplacement.h"
#include "content/levels/proving/eastGround/provingHovercraft.h"
#include "content/levels/proving/eastGround/provingOneWayDoor.h"
#include "content/levels/proving/eastGround/provingPlatedTarget.h"
#include "content/levels/proving/eastGround/provingRollingBall.h"
#include "content/levels/proving/eastGround/provingScannerPost.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelNames.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "tests/support/demoLevelFixture.h"

namespace {

// Each name serves twice: it picks the areas built for this level, and it begins the log lines the
// test waits for. The names in the test's own table have to match these to the letter.
const std::vector<std::string> kEastStations = {"circuit",       "airfield",        "hovercraft",
                                                "dive pool",     "one-way door",    "scanner post",
                                                "plated target", "gun emplacement", "rolling ball"};

class ProvingEastGround : public testing_support::DemoLevelFixture {
  protected:
    ProvingEastGround() : DemoLevelFixture(content::kProvingLevel) {}
    void SetUp() override {
        // Set before the base SetUp runs, so the choice of stations is already in place when the
        // level comes up.
        content::setLevelAreasOnly(kEastStations);
        DemoLevelFixture::SetUp();
    }
    // The choice outlives the fixture, so it is emptied here lest a later test in the same process
    // inherit it.
    void TearDown() override { content::setLevelAreasOnly({}); }
};

TEST_F(ProvingEastGround, EachStationEndsOnTheStripWithItsNeighboursBuilt) {
    // Rows stand in playing order, because the player's place is checked as soon as a station's
    // closing line is found; a row out of turn would check him during another station.
    const struct {
        const char* station;
        float end;
    } windows[] = {{"circuit", content::kCircuitEnd},
                   {"airfield", content::kAirfieldEnd},
                   {"hovercraft", content::kHovercraftEnd},
                   {"dive pool", content::kDivePoolEnd},
                   {"one-way door", content::kOneWayDoorEnd},
                   {"scanner post", content::kScannerPostEnd},
                   {"plated target", content::kPlatedTargetEnd},
                   {"gun emplacement", content::kGunEmplacementEnd},
                   {"rolling ball", content::kRollingBallEnd}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.station);
        const std::string back = std::string(w.station) + ": back on the strip";
        while (lineOf(back) < 0 && content::levelTime() < w.end) step(1);
        // The wait ends on the closing line or at the station's end time; a negative index here
        // means time ran out first.
        EXPECT_GE(lineOf(back), 0);
        expectOnStrip(player->transform().position());
        // Non-fatal failures count too, so the first station to go wrong prints its log lines and
        // ends the loop, before later stations add failures that merely follow from it.
        if (HasFailure()) {
            for (const std::string& line : lines)
                if (line.find(w.station) != std::string::npos) std::printf("%s\n", line.c_str());
            break;
        }
    }
}

}  // namespace
