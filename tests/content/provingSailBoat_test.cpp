// The proving ground's sail boat, played by the pilot through the keys at its helm: the wind key
// puts the boat to the wind, the sail key hoists the sail, which takes the wind blowing north
// over the pond and sails the boat before it, and lowered again it stops pushing; the wind key
// once more puts the boat back on its motor.
#include <cstdlib>
#include <string>

#include "content/levels/proving/carYard/provingSailBoat.h"
#include "content/scenes/levelBuilder.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingSailBoat : public ProvingStationFixture {
  protected:
    ProvingSailBoat() : ProvingStationFixture("sail boat") {}

    // The number written after `marker` on the line holding `text`.
    static float numberAfter(const std::string& text, const std::string& marker) {
        const std::string line = lineWith(text);
        const size_t at = line.find(marker);
        EXPECT_NE(at, std::string::npos) << line;
        return at == std::string::npos ? 0
                                       : std::strtof(line.c_str() + at + marker.size(), nullptr);
    }
};

TEST_F(ProvingSailBoat, TheSailTakesTheWindOnlyWhenTheBoatIsPutToItAndTheSailIsUp) {
    playStation(content::kSailBoatEnd);
    expectInOrder({
        "at the boat: motor mode, the sail down and stowed",
        "press E at the Pond Boat",
        "at the helm: motor mode, the sail down and stowed, the wind felt",
        "press Keypad 9, the wind",
        "in the wind, the sail down: wind mode, the sail down and stowed, the wind felt",
        "press Keypad 8, the sail",
        "the sail hoisted: wind mode, the sail up and shown",
        "sailing before the wind: wind mode, the sail up and shown",
        "press Keypad 8, the sail again",
        "the sail lowered: wind mode, the sail down and stowed",
        "press Keypad 9, back to the motor",
        "on the motor: motor mode, the sail down and stowed",
        "press E to get out",
        "out of the boat at ",
        "back on the strip",
    });
    // With the sail down the wind does not move the boat; with it up, the boat sails north.
    const float still = numberAfter("in the wind, the sail down: ", ", at z ");
    EXPECT_NEAR(numberAfter("the sail hoisted: ", ", at z "), still, 0.5f);
    EXPECT_LT(numberAfter("in the wind, the sail down: ", "speed "), 0.5f);
    const float sailed = numberAfter("sailing before the wind: ", ", at z ");
    EXPECT_GT(sailed, still + 2);
    // Lowered, the sail pushes no more: the boat slows.
    EXPECT_LT(numberAfter("drifting: ", "speed "),
              numberAfter("sailing before the wind: ", "speed "));
    // He got out onto the ground, not into the water.
    EXPECT_GT(numberAfter("out of the boat at ", "height "), -0.3f);
    expectOnStrip(player->transform().position());
}

}  // namespace
