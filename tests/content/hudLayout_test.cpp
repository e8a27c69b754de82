// The demo's HUD laid out at the window sizes and aspect ratios the options offer: every element
// stays on the screen at its anchor, and the elements of different HUD parts never overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rectMask2D.h"
#include "engine/ui/rectTransform.h"
#include "tests/support/demoLevelFixture.h"

namespace {

struct Box {
    std::string part, name;
    float xmin, ymin, xmax, ymax;
};

class HudLayout : public testing_support::DemoLevelFixture {
  protected:
    // The HUD's parts: the screen-space root canvases drawn under the menus (sorting order
    // below 10), each with every element it holds shown, as it may be at some moment of play.
    std::vector<Box> layOut(int width, int height) {
        engine::Screen::setSize(width, height);
        std::vector<Box> boxes;
        for (engine::Canvas* canvas : engine::findObjectsOfType<engine::Canvas>(true)) {
            if (!canvas->isRootCanvas() || !canvas->isScreenSpace() || canvas->sortingOrder >= 10)
                continue;
            engine::SceneObject& root = canvas->sceneObject();
            if (!root.activeInHierarchy() || root.isTemplate()) continue;
            for (engine::Graphic* g : root.getComponentsInChildren<engine::Graphic>(true)) {
                engine::SceneObject& o = g->sceneObject();
                if (o.isTemplate()) continue;
                auto* rt = dynamic_cast<engine::RectTransform*>(&o.transform());
                if (!rt) continue;
                rt->applyLayout();
                const auto c = rt->worldCorners();
                Box b{root.name(), o.name(), c[0].x, c[0].y, c[2].x, c[2].y};
                // What a mask cuts away is not seen: the box is the part inside the masks.
                for (engine::Transform* t = o.transform().parent(); t; t = t->parent()) {
                    if (!t->sceneObject().getComponent<engine::RectMask2D>()) continue;
                    const auto m = static_cast<engine::RectTransform*>(t)->worldCorners();
                    b.xmin = std::max(b.xmin, m[0].x);
                    b.ymin = std::max(b.ymin, m[0].y);
                    b.xmax = std::min(b.xmax, m[2].x);
                    b.ymax = std::min(b.ymax, m[2].y);
                }
                if (b.xmax - b.xmin < 1 || b.ymax - b.ymin < 1) continue;
                boxes.push_back(b);
            }
        }
        return boxes;
    }
};

TEST_F(HudLayout, HudPartsStayOnScreenAndNeverOverlap) {
    step(5);
    const int width = engine::Screen::width(), height = engine::Screen::height();
    struct Size {
        int width, height;
    };
    for (const Size s : {Size{1280, 720}, Size{1920, 1080}, Size{1024, 768}, Size{1440, 1080},
                         Size{1560, 720}, Size{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        const std::vector<Box> boxes = layOut(s.width, s.height);
        ASSERT_FALSE(boxes.empty());
        for (const Box& b : boxes) {
            EXPECT_TRUE(b.xmin >= 0 && b.ymin >= 0 && b.xmax <= s.width && b.ymax <= s.height)
                << b.part << " / " << b.name << " leaves the screen";
        }
        // Within one part the elements are laid out together (a bar over its back); parts
        // must keep apart.
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const Box &a = boxes[i], &b = boxes[j];
                if (a.part == b.part) continue;
                const bool overlap =
                    a.xmin < b.xmax && b.xmin < a.xmax && a.ymin < b.ymax && b.ymin < a.ymax;
                EXPECT_FALSE(overlap)
                    << a.part << " / " << a.name << " overlaps " << b.part << " / " << b.name;
            }
    }
    engine::Screen::setSize(width, height);
}

}  // namespace
