// The proving ground's airfield, played by the pilot: Tab at the controls takes the plane off
// the runway and lands it again, the bracket keys roll it while held, and the cockpit's
// instruments show the flight (the altitude, the roll, whether it can land, its engines) only
// while the plane is flown, on a board clear of the rest of the HUD.
#include <cstdlib>
#include <string>
#include <vector>

#include "content/levels/proving/eastGround/provingAirfield.h"
#include "content/scenes/levelBuilder.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rectTransform.h"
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

// The screen box of a HUD element, laid out at the screen's size.
struct Box {
    std::string name;
    float xmin, ymin, xmax, ymax;
};
Box boxOf(engine::SceneObject& o) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&o.transform());
    if (!rect) return {o.name(), 0, 0, 0, 0};
    rect->applyLayout();
    const auto c = rect->worldCorners();
    return {o.name(), c[0].x, c[0].y, c[2].x, c[2].y};
}

TEST_F(ProvingAirfield, WhileFlownTheInstrumentBoardCoversNoneOfTheHud) {
    while (lineOf("airfield: flying at ") < 0 && content::levelTime() < content::kAirfieldEnd)
        step(1);
    ASSERT_GE(lineOf("airfield: flying at "), 0);
    engine::SceneObject* board = engine::SceneObject::find("Plane Instrument Board");
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->activeInHierarchy()) << "shown while flown";
    // The readings under the survival bars (stamina, oxygen, fuel, a station's coins) are laid
    // out whether shown now or not: a reading that shows later must not come up under it.
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1280, 720}, {1680, 720}}) {
        engine::Screen::setSize(width, height);
        const Box b = boxOf(*board);
        EXPECT_TRUE(b.xmin >= 0 && b.ymin >= 0 && b.xmax <= width && b.ymax <= height);
        for (engine::Canvas* canvas : engine::findObjectsOfType<engine::Canvas>(true)) {
            engine::SceneObject& root = canvas->sceneObject();
            if (!canvas->isRootCanvas() || !canvas->isScreenSpace() || canvas->sortingOrder >= 10 ||
                root.isTemplate() || &root == &board->transform().parent()->sceneObject() ||
                root.name() == "Device Prompt Canvas")
                continue;
            for (engine::Graphic* g : root.getComponentsInChildren<engine::Graphic>(true)) {
                // A touch stick's zone lies under everything on its half of the screen; the
                // scan and pickup markers move onto what they mark.
                const std::string& name = g->sceneObject().name();
                const engine::Transform* up = g->sceneObject().transform().parent();
                if (name.ends_with(" Zone") || name == "Scan Icon" ||
                    (up && up->sceneObject().name() == "Pickup Objects Icons"))
                    continue;
                const Box o = boxOf(g->sceneObject());
                if (o.xmax - o.xmin < 1 || o.ymax - o.ymin < 1) continue;
                const bool overlap =
                    b.xmin < o.xmax && o.xmin < b.xmax && b.ymin < o.ymax && o.ymin < b.ymax;
                EXPECT_FALSE(overlap) << "at " << width << " x " << height << " the board covers "
                                      << root.name() << " / " << o.name;
            }
        }
    }
}

}  // namespace
