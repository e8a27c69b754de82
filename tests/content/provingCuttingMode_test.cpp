// The proving ground's cutting mode, played by the pilot through the stance and cut keys and
// the mouse: the stance shows the panel, the mouse turns it, each cut key slices the log along
// the panel's plane, the view key hands the mouse to the view (which turns while the panel holds
// still) and back, and out of the stance the cut key cuts nothing; the blade sheathed, a later
// grab on the ground (the fuse box's) takes what it reaches for.
#include <string>

#include "content/levels/proving/lab/provingFuseBox.h"
#include "content/levels/proving/strip/provingCuttingMode.h"

#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "src/combat/melee/slicing/cuttingModeSystem.h"
#include "src/combat/melee/slicing/surfaceToSlice.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingCuttingMode : public ProvingStationFixture {
  protected:
    ProvingCuttingMode() : ProvingStationFixture("cutting mode") {}
};

int piecesIn(const std::string& line) {
    const size_t at = line.find("the log in ");
    return at == std::string::npos ? -1 : std::stoi(line.substr(at + 11));
}

TEST_F(ProvingCuttingMode, TheStancesCutKeySlicesTheLogAlongTheTurnedPanelAndNothingOutOfIt) {
    playStation(content::kCuttingModeEnd);
    expectInOrder({
        "the log stands whole: the log in 1 piece",
        "press E at the Cutting Blade Rack",
        "press Insert, the cutting stance",
        "the cutting stance is taken, the panel shows",
        "move the mouse right: turn the panel",
        "the panel is turned",
        "press Delete, cut",
        "after the cut: the log in 2 pieces",
        "press Keypad 6, the mouse turns the view",
        "the view turned",
        "press Keypad 6, the mouse turns the panel again",
        "after the second cut: the log in",
        "press Insert, leave the stance",
        "the cutting stance is left, the panel is hidden",
        "after the cut key out of the stance: the log in",
        "back on the strip",
    });
    const std::string turned = lineWith("the panel is turned");
    const size_t at = turned.find("turned ");
    ASSERT_NE(at, std::string::npos);
    EXPECT_GT(std::stoi(turned.substr(at + 7)), 5) << turned;
    // With the mouse handed to the view, the view turns and the panel holds still.
    const std::string handed = lineWith("the view turned");
    const size_t view = handed.find("turned ");
    const size_t panel = handed.find("the panel ");
    ASSERT_NE(view, std::string::npos);
    ASSERT_NE(panel, std::string::npos);
    EXPECT_GT(std::stoi(handed.substr(view + 7)), 5) << handed;
    EXPECT_EQ(std::stoi(handed.substr(panel + 10)), 0) << handed;
    // The second cut runs along the first one's plane (the panel held still while the view
    // turned): it meets the standing piece only on its cut face and splits nothing more. The key
    // out of the stance cuts nothing.
    const int second = piecesIn(lineWith("after the second cut:"));
    EXPECT_EQ(second, 2);
    EXPECT_EQ(piecesIn(lineWith("after the cut key out of the stance:")), second);
    auto* stance = player->getComponent<cuttingModeSystem>();
    ASSERT_NE(stance, nullptr);
    EXPECT_FALSE(stance->cuttingModeActive);
    expectOnStrip(player->transform().position());
}

// The blade goes back out of the hands with the stance's station: the fuse box's grab (F) later
// on the ground takes the fuse up.
class ProvingFuseBoxAfterTheCuttingStance : public ProvingStationFixture {
  protected:
    ProvingFuseBoxAfterTheCuttingStance() : ProvingStationFixture("fuse box", {"cutting mode"}) {}
};

TEST_F(ProvingFuseBoxAfterTheCuttingStance, ALaterGrabTakesTheFuse) {
    playStation(content::kFuseBoxEnd);
    ASSERT_GE(lineOf("cutting mode: back on the strip"), 0);
    expectInOrder({
        "press F at the fuse rack",
        "the fuse is carried in both hands",
        "back on the strip",
    });
}

}  // namespace
