// The proving ground's airfield, played by the pilot: Tab at the controls takes the plane off
// the runway and lands it again, the bracket keys roll it while held, and the cockpit's
// instruments show the flight (the altitude, the roll, whether it can land, its engines) only
// while the plane is flown.
#include <cstdlib>
#include <string>

#include "content/levels/proving/provingAirfield.h"
#include "content/scenes/levelBuilder.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/vehicles/controllers/airCraftController.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingAirfield : public ProvingStationFixture {
  protected:
    ProvingAirfield() : ProvingStationFixture("airfield") {}

    // The number written after `marker` on the line holding `text`.
    static float numberAfter(const std::string& text, const std::string& marker) {
        const std::string line = lineWith(text);
        const size_t at = line.find(marker);
        EXPECT_NE(at, std::string::npos) << line;
        return at == std::string::npos ? 0
                                       : std::strtof(line.c_str() + at + marker.size(), nullptr);
    }
    // A roll of the instruments as an angle either side of level.
    static float rollOn(const std::string& text) {
        const float roll = numberAfter(text, "roll ");
        return roll > 180 ? roll - 360 : roll;
    }
};

TEST_F(ProvingAirfield, TabTakesOffAndLandsTheBracketsRollAndTheInstrumentsShowTheFlight) {
    playStation(content::kAirfieldEnd);
    expectInOrder({
        "at the plane: the instruments are dark",
        "press E at the Airfield Plane",
        "in the cockpit: the instruments read altitude 0 m, speed 0 m/s, roll 0 º, can land YES, "
        "engines OFF",
        "press Tab to take off",
        "flying at ",
        "hold [ to roll left",
        "rolling left: ",
        "hold ] to roll right",
        "rolling right: ",
        "press Tab to land",
        "landed, stopped at 0 m: the instruments read altitude 0 m, speed 0 m/s",
        "out of the plane, at rest at ",
        "back on the strip",
    });
    // Aloft the engines run and the ground is within the landing ray.
    EXPECT_NE(lineWith("flying at ").find("can land YES, engines ON"), std::string::npos);
    EXPECT_GT(numberAfter("flying at ", "altitude "), 1.0f);
    // The left bracket rolls it one way; the right one brings it back the other.
    const float left = rollOn("rolling left: "), right = rollOn("rolling right: ");
    EXPECT_GT(left, 3.0f);
    EXPECT_LT(right, left - 3.0f);
    EXPECT_NE(lineWith("landed, stopped at ").find("engines OFF"), std::string::npos);
    EXPECT_NE(lineWith("out of the plane").find("the instruments are dark"), std::string::npos);

    engine::SceneObject* plane = engine::SceneObject::find("Airfield Plane");
    ASSERT_NE(plane, nullptr);
    // Landed, its own gravity control's pull, paused while the engines ran, sets it down.
    EXPECT_LT(plane->transform().position().y, 1.0f) << "settled on the runway";
    auto* flight = plane->getComponent<airCraftController>();
    ASSERT_NE(flight, nullptr);
    EXPECT_FALSE(flight->enginesOn);
    expectOnStrip(player->transform().position());
}

}  // namespace
