// The proving ground's car yard, played by the pilot through the keys at the car's controls: the
// tank runs dry and stops the engine, the refill key pours the fuel can from the inventory into
// it, the horn sounds and calls Wren, the lift key held pushes the car up, the weapon keys turn
// the roof weapons over both ways, and the self-destruct key puts the driver off and destroys
// the car once its beeper has counted down.
#include <cstdlib>
#include <string>

#include "content/levels/proving/carYard/provingCarYard.h"
#include "content/scenes/levelBuilder.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingCarYard : public ProvingStationFixture {
  protected:
    ProvingCarYard() : ProvingStationFixture("car yard") {}

    // The number written after `marker` on the line holding `text`.
    static float numberAfter(const std::string& text, const std::string& marker) {
        const std::string line = lineWith(text);
        const size_t at = line.find(marker);
        EXPECT_NE(at, std::string::npos) << line;
        return at == std::string::npos ? 0
                                       : std::strtof(line.c_str() + at + marker.size(), nullptr);
    }
    static bool has(const std::string& text, const std::string& part) {
        return lineWith(text).find(part) != std::string::npos;
    }
};

TEST_F(ProvingCarYard, FuelHornLiftWeaponsAndSelfDestructionAtTheCarsControls) {
    playStation(content::kCarYardEnd);
    expectInOrder({
        "picked up the can: fuel 4.0 of 40, engine off, fuel cans 1",
        "press E at the Yard Car",
        "in the car: ",
        "ran dry at z ",
        "still at z ",
        "press Keypad 9, refill the tank from the inventory",
        "refilled: fuel 25.0 of 40, engine off, fuel cans 0",
        "press Left Alt, the engine",
        "engine: fuel 25.0 of 40, engine on",
        "before the horn: Wren waits",
        "press Keypad 8, the horn",
        "the horn sounds",
        "after the horn: Wren follows the driver as his companion",
        "Wren got in: Wren follows the driver as his companion, in the passenger seat",
        "on the ground at ",
        "lifted to ",
        "back down at ",
        "the roof weapon is the Roof Gun",
        "the roof weapon is the Roof Cannon",
        "the roof weapon is the Roof Gun",
        "press [, the previous weapon",
        "the roof weapon is the Roof Cannon",
        "press Help, the self-destruction",
        "put off the car, the countdown beeps, the car stands",
        "the car is destroyed, health 0",
        "back on the strip",
    });
    // The engine started as he got in, and the tank ran dry on the way north.
    EXPECT_TRUE(has("in the car: ", "engine on")) << lineWith("in the car: ");
    EXPECT_TRUE(has("ran dry at z ", "fuel 0.0 of 40, engine off")) << lineWith("ran dry at z ");
    const float dryAt = numberAfter("ran dry at z ", "ran dry at z ");
    EXPECT_GT(dryAt, 12);
    // With the tank empty, the stick does not move the car.
    EXPECT_NEAR(numberAfter("still at z ", "still at z "), dryAt, 1);
    // Wren came from across the yard and got in beside him.
    EXPECT_GT(numberAfter("before the horn: ", "Wren waits, "), 15);
    // The lift pushed the car well up and let it down again.
    const float ground = numberAfter("on the ground at ", "on the ground at ");
    const float lifted = numberAfter("lifted to ", "lifted to ");
    EXPECT_GT(lifted, ground + 3);
    EXPECT_LT(numberAfter("back down at ", "back down at "), ground + 1);
    EXPECT_GT(numberAfter("the car is destroyed", "the player "), 8);
    expectOnStrip(player->transform().position());
}

}  // namespace
