// The proving ground's circuit, played by the pilot: a computer-driven car laps its route behind
// its tracker's target; the pit board's use calls it off the route to the pit box, where its
// driver lets go and brakes it to a stop, and leaving the board sends it out on the route again.
// The hoverboard's rider stands turned to the riding side, leans against the board's lean in a
// turn and turns round as the board backs.
#include <cstdlib>
#include <string>

#include "content/levels/proving/eastGround/provingCircuit.h"
#include "content/scenes/levelBuilder.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/vehicles/routes/WaypointProgressTracker.h"
#include "src/vehicles/routes/vehicleAINavMesh.h"
#include "tests/content/provingStation.h"

namespace {

using engine::Vector3;
using testing_support::ProvingStationFixture;

class ProvingCircuit : public ProvingStationFixture {
  protected:
    ProvingCircuit() : ProvingStationFixture("circuit") {}

    // The number written after `marker` on the line holding `text`.
    static float numberAfter(const std::string& text, const std::string& marker) {
        const std::string line = lineWith(text);
        const size_t at = line.find(marker);
        EXPECT_NE(at, std::string::npos) << line;
        return at == std::string::npos ? 0
                                       : std::strtof(line.c_str() + at + marker.size(), nullptr);
    }
};

TEST_F(ProvingCircuit, TheCarLapsIsCalledInToThePitAndSentOutAndTheRiderLeansOnTheBoard) {
    playStation(content::kCircuitEnd);
    expectInOrder({
        "the computer car sets off on its route: route mode on",
        "the computer car completes lap 1 in ",
        "press E at the Pit Board",
        "the pit board calls the car in: route mode off, heading for the pit box",
        "the car stops ",
        "press E at the Pit Board",
        "the pit board sends the car out: route mode on",
        "press E at the Circuit Hoverboard",
        "on the hoverboard: the rider stands turned -20 deg and leans 0 deg",
        "turning right: the rider stands turned -20 deg",
        "riding backwards: the rider stands turned 20 deg",
        "press E to get off",
        "off the hoverboard: its rider pose rests",
        "back on the strip",
    });
    // A lap of the 224 m route takes the car well under a minute.
    EXPECT_LT(numberAfter("completes lap 1", "in "), 40.0f);
    EXPECT_GT(numberAfter("completes lap 1", "up to "), 20.0f);
    // Called in, it stops at the pit box: its driver reached it, let go and braked.
    EXPECT_LT(numberAfter("the car stops ", "stops "), 6.0f);
    EXPECT_NE(lineWith("the car stops ").find("its driver let go of the pit box and braked"),
              std::string::npos);
    // In the turn the rider leans against the board's roll.
    EXPECT_GT(std::abs(numberAfter("turning right: ", "leans ")), 2.0f);

    // Sent out, the car is back on its route, away from the pit.
    engine::SceneObject* car = engine::SceneObject::find("Circuit Car");
    ASSERT_NE(car, nullptr);
    auto* driver = car->getComponent<vehicleAINavMesh>();
    auto* tracker = car->getComponent<WaypointProgressTracker>();
    ASSERT_TRUE(driver && tracker);
    EXPECT_TRUE(driver->usingTrackActive && driver->driving && tracker->waypointActive);
    Vector3 fromPit = car->transform().position() - Vector3(131, 0, 30);
    fromPit.y = 0;
    EXPECT_GT(fromPit.magnitude(), 10.0f);
    expectOnStrip(player->transform().position());
}

}  // namespace
