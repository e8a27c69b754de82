// The full map opened by hand with its key shows the floor the player is on filling its window:
// the drawn parts, taken together, reach across the window's width or height (short of its
// edges) with their middle at the window's centre, and the player's icon lies on the window.
// The mouse wheel zooms the picture in from there, and the map opened again is fitted again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/scenes/levelNames.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "src/character/playerComponentsManager.h"
#include "src/progression/map/mapSystem.h"
#include "src/progression/map/mapWindowPanel.h"
#include "tests/content/playedByHand.h"

namespace {

struct Extent {
    float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    float width() const { return xmax - xmin; }
    float height() const { return ymax - ymin; }
};

class MapFitsTheFloor : public testing_support::PlayedByHand,
                        public ::testing::WithParamInterface<const char*> {
  protected:
    MapFitsTheFloor() : PlayedByHand(GetParam(), {"(the player alone)"}) {}

    mapSystem& map() const { return *part<playerComponentsManager>()->getMapSystem(); }
    mapWindowPanel& window() const { return *part<mapWindowPanel>(); }

    // The box round the part tiles drawn now, in the window's own units.
    static Extent drawnParts() {
        Extent e;
        bool any = false;
        for (engine::Image* image : engine::findObjectsOfType<engine::Image>()) {
            if (image->sceneObject().name() != "Map Part Tile") continue;
            const auto& rt = *image->sceneObject().getComponent<engine::RectTransform>();
            const engine::Vector2 lo = rt.anchoredPosition - rt.sizeDelta * 0.5f;
            const engine::Vector2 hi = rt.anchoredPosition + rt.sizeDelta * 0.5f;
            e = any ? Extent{std::min(e.xmin, lo.x), std::min(e.ymin, lo.y), std::max(e.xmax, hi.x),
                             std::max(e.ymax, hi.y)}
                    : Extent{lo.x, lo.y, hi.x, hi.y};
            any = true;
        }
        return e;
    }
    void openTheMap() {
        tap(engine::KeyCode::M);
        step(30);
        ASSERT_TRUE(map().isMapOpened());
    }
    void expectTheFloorFitted() {
        const engine::Vector2 size = window().windowSize;
        const Extent parts = drawnParts();
        const float share = std::max(parts.width() / size.x, parts.height() / size.y);
        EXPECT_GT(share, 0.85f) << "the floor fills " << share << " of the window";
        EXPECT_LE(parts.width(), size.x);
        EXPECT_LE(parts.height(), size.y);
        EXPECT_NEAR((parts.xmin + parts.xmax) * 0.5f, 0, 1);
        EXPECT_NEAR((parts.ymin + parts.ymax) * 0.5f, 0, 1);
        const engine::Vector2 icon = window().playerIconPosition();
        EXPECT_LE(std::abs(icon.x), size.x * 0.5f);
        EXPECT_LE(std::abs(icon.y), size.y * 0.5f);
    }
};

TEST_P(MapFitsTheFloor, TheOpenMapShowsTheFloorFillingItsWindowAndZoomsFromThere) {
    openTheMap();
    expectTheFloorFitted();
    const float fitted = drawnParts().height();

    for (int i = 0; i < 10; ++i) {
        engine::InputSystem::current()->scripted().scroll({0, 1});
        step(1);
    }
    step(2);
    EXPECT_GT(drawnParts().height(), fitted * 1.05f) << "the wheel did not zoom the map in";

    tap(engine::KeyCode::M);
    step(30);
    ASSERT_FALSE(map().isMapOpened());
    openTheMap();
    expectTheFloorFitted();
    tap(engine::KeyCode::M);
}

INSTANTIATE_TEST_SUITE_P(Levels, MapFitsTheFloor,
                         ::testing::Values(content::kCourseLevel, content::kCompoundLevel,
                                           content::kProvingLevel));

}  // namespace
