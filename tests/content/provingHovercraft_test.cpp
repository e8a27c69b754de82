// The proving ground's hover dock, played by the pilot: the use key mounts the hovercraft, the
// stick drives it on its hover engines and turns its handlebars with the throttle and the
// steering, and let go its main engine brakes it to a stop.
#include <cstdlib>
#include <string>

#include "content/levels/proving/eastGround/provingHovercraft.h"
#include "content/scenes/levelBuilder.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingHovercraft : public ProvingStationFixture {
  protected:
    ProvingHovercraft() : ProvingStationFixture("hovercraft") {}

    // The number written after `marker` on the line holding `text`.
    static float numberAfter(const std::string& text, const std::string& marker) {
        const std::string line = lineWith(text);
        const size_t at = line.find(marker);
        EXPECT_NE(at, std::string::npos) << line;
        return at == std::string::npos ? 0
                                       : std::strtof(line.c_str() + at + marker.size(), nullptr);
    }
};

TEST_F(ProvingHovercraft, TheStickDrivesItAndTurnsItsHandlebarsAndLetGoItBrakesToAStop) {
    playStation(content::kHovercraftEnd);
    expectInOrder({
        "at the hovercraft: ",
        "press E at the Hover Dock Hovercraft",
        "on the hovercraft: ",
        "the stick forward",
        "riding north: ",
        "turning right: ",
        "braked to a stop at ",
        "press E to get off",
        "off the hovercraft: ",
        "back on the strip",
    });
    // It floats on its hover engines, standing and riding alike.
    const float standing = numberAfter("at the hovercraft: ", "floating at ");
    EXPECT_GT(standing, 0.8f);
    EXPECT_NEAR(numberAfter("riding north: ", "floating at "), standing, 0.3f);
    EXPECT_GT(numberAfter("riding north: ", ", at "), 15.0f);
    // Throttle turns both bars forward; steering right turns the right one back.
    EXPECT_NEAR(numberAfter("riding north: ", "handlebars left "), 30, 3);
    EXPECT_NEAR(numberAfter("riding north: ", " right "), 30, 3);
    EXPECT_NEAR(numberAfter("turning right: ", "handlebars left "), 30, 3);
    EXPECT_NEAR(numberAfter("turning right: ", " right "), -30, 3);
    EXPECT_NEAR(numberAfter("braked to a stop", "handlebars left "), 0, 1);
    // It stopped on the east ground, not off its edge.
    const float x = numberAfter("braked to a stop", "at x "),
                z = numberAfter("braked to a stop", " z ");
    EXPECT_TRUE(x > 120 && x < 200 && z > -40 && z < 60) << x << ", " << z;
    expectOnStrip(player->transform().position());
}

}  // namespace
