// Scroll views driven by the pointer, the wheel, linked scroll bars and code.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/scrollRect.h"
#include "engine/ui/scrollbar.h"
#include "tests/engine/ui/uiFixture.h"

using namespace ui_test;

namespace {

// A 200 x 200 view in the middle of the 800 x 600 screen (x 300..500, y 200..400) scrolling a
// 200 x 600 content whose top starts at the view's top: 400 units can scroll by.
class Scrolling : public UiFixture {
  protected:
    SceneObject& root = canvas();
    SceneObject& view = widget("View", root, {}, {200, 200});
    ScrollRect& scroll = view.addComponent<ScrollRect>();
    RectTransform& content = makeContent();

    RectTransform& makeContent() {
        auto& rt = *widget("Content", view, {}, {200, 600}).getComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = {0.5f, 1};
        rt.pivot = {0.5f, 1};
        scroll.content = &rt;
        scroll.horizontal = false;
        return rt;
    }

    // Press at `from`, move in `steps` equal frames to `to`, optionally release.
    void drag(Vector2 from, Vector2 to, int steps, bool release = true) {
        script.moveMouse(from);
        script.pressMouseButton(0);
        step();
        for (int i = 1; i <= steps; ++i) {
            script.moveMouse(from + (to - from) * (static_cast<float>(i) / steps));
            step();
        }
        if (!release) return;
        script.releaseMouseButton(0);
        step();
    }
};

}  // namespace

TEST_F(Scrolling, DragMovesTheContentAndTheScrollbarBothWays) {
    scroll.inertia = false;
    SceneObject& barObject = widget("Bar", root, {150, 0}, {20, 200});
    Scrollbar& bar = barObject.addComponent<Scrollbar>();
    bar.direction = Scrollbar::Direction::BottomToTop;
    scroll.setVerticalScrollbar(&bar);
    std::vector<float> changes;
    scroll.onValueChanged.addListener([&](Vector2 v) { changes.push_back(v.y); });
    step();
    EXPECT_FLOAT_EQ(bar.value(), 1.0f);  // at the top
    EXPECT_FLOAT_EQ(bar.size(), 200.0f / 600.0f);
    EXPECT_TRUE(changes.empty());

    // Up by 100 pixels in two frames: the content follows from the press point.
    drag({400, 300}, {400, 400}, 2);
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 100);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.75f);
    EXPECT_FLOAT_EQ(bar.value(), 0.75f);
    EXPECT_EQ(changes, (std::vector<float>{0.875f, 0.75f}));

    // The bar moved by the player moves the content at once.
    bar.setValue(0);
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 400);
    step();
    EXPECT_FLOAT_EQ(bar.value(), 0.0f);
    EXPECT_EQ(changes.back(), 0.0f);
}

TEST_F(Scrolling, MovementTypesPastTheTopEdge) {
    // Dragging 100 down from the top edge: free, rubber-banded, or stopped.
    struct Case {
        ScrollRect::MovementType type;
        float whileDragged;
    };
    const float rubber = (1 - 1 / (100 * 0.55f / 200 + 1)) * 200;
    const Case cases[] = {{ScrollRect::MovementType::Unrestricted, -100},
                          {ScrollRect::MovementType::Elastic, -rubber},
                          {ScrollRect::MovementType::Clamped, 0}};
    for (const Case& c : cases) {
        content.anchoredPosition = {};
        scroll.stopMovement();
        scroll.movementType = c.type;
        scroll.inertia = false;
        drag({400, 300}, {400, 200}, 2, false);
        EXPECT_NEAR(content.anchoredPosition.y, c.whileDragged, 1e-3f) << static_cast<int>(c.type);
        script.releaseMouseButton(0);
        step();
    }

    // Released past the edge, the elastic content springs back over time (unscaled: it returns
    // with the game paused too).
    scroll.movementType = ScrollRect::MovementType::Elastic;
    content.anchoredPosition = {};
    drag({400, 300}, {400, 200}, 2);
    Time::setTimeScale(0);
    const float released = content.anchoredPosition.y;
    EXPECT_LT(released, -30);
    step(3);
    EXPECT_GT(content.anchoredPosition.y, released);
    EXPECT_LT(content.anchoredPosition.y, 0);
    step(60);
    EXPECT_NEAR(content.anchoredPosition.y, 0, 0.01f);
    EXPECT_EQ(scroll.velocity(), Vector2{});

    // Clamped content cannot be dragged past the bottom edge either.
    scroll.movementType = ScrollRect::MovementType::Clamped;
    drag({400, 250}, {400, 550}, 3);  // asks for 300, then another 300
    drag({400, 250}, {400, 550}, 3);
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 400);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.0f);
}

TEST_F(Scrolling, InertiaCarriesTheReleaseVelocityAndDecays) {
    scroll.movementType = ScrollRect::MovementType::Unrestricted;
    content.sizeDelta = {200, 10000};
    drag({400, 220}, {400, 380}, 8, false);  // 20 pixels a frame
    const float v0 = scroll.velocity().y;
    EXPECT_GT(v0, 500);
    const float y0 = content.anchoredPosition.y;
    EXPECT_FLOAT_EQ(y0, 160);

    script.releaseMouseButton(0);
    step();
    const float v1 = scroll.velocity().y;
    EXPECT_NEAR(v1, v0 * std::pow(0.135f, frame), 1e-2f);
    EXPECT_NEAR(content.anchoredPosition.y, y0 + v1 * frame, 1e-3f);

    // Decays to a stop; stopMovement ends it at once.
    step(30);
    EXPECT_LT(scroll.velocity().y, v1);
    EXPECT_GT(scroll.velocity().y, 0);
    scroll.stopMovement();
    const float stopped = content.anchoredPosition.y;
    step();
    EXPECT_EQ(content.anchoredPosition.y, stopped);

    scroll.setVelocity({0, 600});
    step(600);
    EXPECT_EQ(scroll.velocity(), Vector2{});
    const float rest = content.anchoredPosition.y;
    step();
    EXPECT_EQ(content.anchoredPosition.y, rest);
}

TEST_F(Scrolling, WheelScrollsBySensitivity) {
    scroll.scrollSensitivity = 30;
    scroll.movementType = ScrollRect::MovementType::Clamped;
    script.moveMouse({400, 300});
    script.scroll({0, -1});  // wheel down: toward the bottom, the content moves up
    step();
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 30);
    script.scroll({0, 2});
    step();
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 0);  // clamped at the top
    // A sideways wheel drives a vertical-only view too (right: toward the end).
    script.scroll({3, 0});
    step();
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 90);
}

TEST_F(Scrolling, NormalizedPositionMovesTheContent) {
    scroll.horizontal = true;
    content.sizeDelta = {400, 600};
    EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0.5f);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);

    scroll.setVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 200);
    scroll.setNormalizedPosition({0, 0});
    EXPECT_EQ(content.anchoredPosition, Vector2(100, 400));
    EXPECT_EQ(scroll.normalizedPosition(), Vector2(0, 0));

    // Content narrower than the view does not scroll that way.
    content.sizeDelta = {100, 600};
    content.anchoredPosition = {};
    scroll.setHorizontalNormalizedPosition(1);
    EXPECT_EQ(content.anchoredPosition.x, 0);

    scroll.setVerticalNormalizedPosition(std::nanf(""));
    EXPECT_EQ(content.anchoredPosition.y, 0);
    EXPECT_TRUE(log.contains("ScrollRect View: normalized position nan ignored"));
}

// With hideScrollbarsWhenAllInView, the bar shows only while there is content out of view.
TEST_F(Scrolling, ABarHidesWhileAllTheContentIsInView) {
    scroll.hideScrollbarsWhenAllInView = true;
    SceneObject& barObject = widget("Bar", root, {150, 0}, {20, 200});
    Scrollbar& bar = barObject.addComponent<Scrollbar>();
    bar.direction = Scrollbar::Direction::BottomToTop;
    scroll.setVerticalScrollbar(&bar);
    step();
    EXPECT_TRUE(barObject.activeSelf());  // 600 units in a 200 unit view
    content.sizeDelta = {200, 150};
    step();
    EXPECT_FALSE(barObject.activeSelf());
    content.sizeDelta = {200, 201};
    step();
    EXPECT_TRUE(barObject.activeSelf());
}
