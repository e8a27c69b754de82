// The proving ground's cutting mode, played by the pilot through the stance and cut keys and
// the mouse: the stance shows the panel, the mouse turns it, each cut key slices the log along
// the panel's plane, and out of the stance the cut key cuts nothing.
#include <string>

#include "content/levels/proving/provingCuttingMode.h"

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
    // The second cut cuts again; the key out of the stance cuts nothing.
    const int second = piecesIn(lineWith("after the second cut:"));
    EXPECT_GT(second, 2);
    EXPECT_EQ(piecesIn(lineWith("after the cut key out of the stance:")), second);
    auto* stance = player->getComponent<cuttingModeSystem>();
    ASSERT_NE(stance, nullptr);
    EXPECT_FALSE(stance->cuttingModeActive);
    expectOnStrip(player->transform().position());
}

}  // namespace
