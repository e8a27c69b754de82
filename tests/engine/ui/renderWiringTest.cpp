// The UI on the render area's screen and cameras.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rectTransformUtility.h"
#include "engine/ui/uiCameraAdapter.h"
#include "tests/engine/ui/uiFixture.h"

using namespace ui_test;

namespace {

// Checks that the UI takes its screen size and dpi from the render side's Screen, and that a
// canvas placed in the world can be hit through a render camera. The camera reaches the canvas as
// a UiCameraAdapter, which then serves both the coordinate conversions and the pointer events.
class RenderWiring : public UiFixture {};

}  // namespace

TEST_F(RenderWiring, ScreenSpaceCanvasesFollowTheScreen) {
    SceneObject& root = canvas();
    Screen::setSize(1024, 768);
    EXPECT_EQ(UiScreen::size(), Vector2(1024, 768));
    EXPECT_EQ(root.getComponent<RectTransform>()->rect().size(), Vector2(1024, 768));
    Screen::setDpi(160);
    EXPECT_EQ(UiScreen::dpi(), 160);
    // NaN compares unequal to everything, itself included, so the check for 160 proves the earlier
    // value was kept.
    UiScreen::setDpi(std::nanf(""));
    EXPECT_EQ(UiScreen::dpi(), 160);
    EXPECT_TRUE(log.contains("UiScreen: dpi nan refused"));
}

TEST_F(RenderWiring, WorldSpaceCanvasHitsThroughARenderCamera) {
    SceneObject& cameraObject = object("Camera");
    Camera& camera = cameraObject.addComponent<Camera>();
    cameraObject.transform().setPosition({0, 0, -10});
    SceneObject& root = canvas("World");
    Canvas& c = *root.getComponent<Canvas>();
    c.renderMode = RenderMode::WorldSpace;
    c.worldCamera = &UiCameraAdapter::of(camera);
    // Asking again for the same camera must give the same adapter, not a new one.
    EXPECT_EQ(&UiCameraAdapter::of(camera), c.worldCamera.get());
    auto& rt = *root.getComponent<RectTransform>();
    // In world space the size is in world units, not pixels, so how much of the screen it covers
    // depends on the camera.
    rt.sizeDelta = {4, 4};

    // The canvas's centre is in the middle of the 800 x 600 screen; a click there reaches it.
    const Vector2 centre = RectTransformUtility::worldToScreenPoint(c.eventCamera(), {0, 0, 0});
    EXPECT_NEAR(centre.x, 400, 1e-3f);
    EXPECT_NEAR(centre.y, 300, 1e-3f);
    EXPECT_TRUE(
        RectTransformUtility::rectangleContainsScreenPoint(rt, {400, 300}, c.eventCamera()));
    EXPECT_FALSE(RectTransformUtility::rectangleContainsScreenPoint(rt, {10, 10}, c.eventCamera()));

    root.addComponent<EventJournal>(&journal, "canvas");
    // The image gives the pointer's ray cast something to hit; the journal only records what
    // arrives.
    root.addComponent<Image>();
    click({400, 300});
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"canvas:enter", "canvas:down -1",
                                                       "canvas:up", "canvas:click"}));
}
