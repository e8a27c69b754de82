// The proving ground's rolling ball, played by the pilot: got into with the use key, the stick
// rolls it along the view, its shell turning as it rolls, and let go it rolls to a stop.
#include <cstdlib>
#include <cstring>
#include <string>

#include "content/levels/proving/eastGround/provingRollingBall.h"
#include "content/scenes/levelBuilder.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingRollingBall : public ProvingStationFixture {
  protected:
    ProvingRollingBall() : ProvingStationFixture("rolling ball") {}
};

TEST_F(ProvingRollingBall, TheStickRollsItAlongTheViewAndItsShellTurns) {
    playStation(content::kRollingBallEnd);
    expectInOrder({
        "press E at the Rolling Ball",
        "in the ball: the ball at z 0, 0 km/h",
        "rolling: ",
        "rolled to a stop: ",
        "out of the ball",
        "back on the strip",
    });
    // Rolled north along the view, and on a little once let go.
    const auto number = [](const std::string& line, const char* marker) {
        const size_t at = line.find(marker);
        EXPECT_NE(at, std::string::npos) << line;
        return at == std::string::npos
                   ? 0.0f
                   : std::strtof(line.c_str() + at + std::strlen(marker), nullptr);
    };
    const std::string rolling = lineWith("rolling: "), stopped = lineWith("rolled to a stop: ");
    EXPECT_GT(number(rolling, "at z "), 5.0f);
    EXPECT_GT(number(rolling, ", "), 15.0f) << "km/h";
    EXPECT_GE(number(stopped, "at z "), number(rolling, "at z "));
    EXPECT_NE(stopped.find(", 0 km/h"), std::string::npos) << stopped;
    expectOnStrip(player->transform().position());
}

}  // namespace
