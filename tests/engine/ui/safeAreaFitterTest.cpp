// A fitter holds its rect to the screen's safe area: a control anchored to its corner keeps
// clear of the notch and the rounded corners; an area the platform reports badly falls back to
// the whole screen.
#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "engine/ui/safeAreaFitter.h"
#include "tests/engine/ui/uiFixture.h"

namespace ui_test {
namespace {

class SafeAreaFitterTest : public UiFixture {};

TEST_F(SafeAreaFitterTest, ACornerControlKeepsInsideTheSafeArea) {
    struct Case {
        const char* what;
        Rect safeArea;
        Vector2 topRight;  // the control's top right corner on the screen
    };
    const Case cases[] = {
        {"the whole screen", Rect(0, 0, 800, 600), {780, 580}},
        {"a notch at the right and a bar at the top", Rect(0, 0, 760, 570), {740, 550}},
        {"a notch at the left only", Rect(44, 0, 756, 600), {780, 580}},
        {"partly off the screen: cut to it", Rect(-50, -50, 900, 620), {780, 550}},
        {"empty: the whole screen", Rect(100, 100, 0, 0), {780, 580}},
        {"off the screen: the whole screen", Rect(900, 700, 50, 50), {780, 580}},
    };
    SceneObject& root = canvas();
    SceneObject& safe = object("Safe Area", &root.transform());
    safe.addComponent<RectTransform>();
    safe.addComponent<SafeAreaFitter>();
    SceneObject& control = widget("Control", safe, {-20, -20}, {60, 60});
    auto& rect = *control.getComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {1, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen::setSafeArea(c.safeArea);
        step();
        const auto corners = rect.worldCorners();
        EXPECT_NEAR(corners[2].x, c.topRight.x, 0.01f);
        EXPECT_NEAR(corners[2].y, c.topRight.y, 0.01f);
    }
    // A new screen size (the phone turned, the window resized) is followed by the next frame.
    Screen::setSafeArea(Rect(0, 0, 960, 500));
    UiScreen::setSize(1000, 500);
    step();
    EXPECT_NEAR(rect.worldCorners()[2].x, 940, 0.01f);
    EXPECT_NEAR(rect.worldCorners()[2].y, 480, 0.01f);
}

}  // namespace
}  // namespace ui_test
