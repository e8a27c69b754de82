// Rect transforms in a screen-space canvas, the canvas scaler, and screen/local conversions.
#include <gtest/gtest.h>

#include "engine/ui/canvasScaler.h"
#include "engine/ui/rectTransformUtility.h"
#include "tests/engine/ui/uiFixture.h"

using namespace ui_test;

namespace {

// Builds widgets under a canvas that fills an 800 x 600 screen and compares where they land in
// pixels with numbers worked out by hand. Most checks go through screenRect, which turns a
// transform's world corners into a pixel rectangle. Fields are written and the result is read back
// straight away, with no frame stepped between, so the tests also rely on layout and scale being
// up to date on reading.
class Layout : public UiFixture {};

// Corner 0 is the bottom left and corner 2 the top right, so two corners describe the rectangle as
// long as it is not rotated.
Rect screenRect(const RectTransform& rt) {
    const auto c = rt.worldCorners();
    return Rect::fromMinMax(c[0].x, c[0].y, c[2].x, c[2].y);
}

}  // namespace

TEST_F(Layout, AnchorsPivotAndSizeDeltaPlaceTheRectangle) {
    SceneObject& root = canvas();
    // The anchor is the screen's centre (400, 300); taking off half the size gives the corner
    // (350, 275). rect() is measured from the pivot instead, hence (-50, -25).
    auto& centred = *widget("Centred", root, {0, 0}, {100, 50}).getComponent<RectTransform>();
    EXPECT_EQ(screenRect(centred), Rect(350, 275, 100, 50));
    EXPECT_EQ(centred.rect(), Rect(-50, -25, 100, 50));

    // Stretched to the parent minus a 10 px margin on each side.
    auto& stretched = *widget("Stretched", root).getComponent<RectTransform>();
    stretched.anchorMin = {0, 0};
    stretched.anchorMax = {1, 1};
    // With the anchors spread over the parent, sizeDelta is added to the parent's size: 800 - 20 =
    // 780 and 600 - 20 = 580.
    stretched.sizeDelta = {-20, -20};
    EXPECT_EQ(screenRect(stretched), Rect(10, 10, 780, 580));

    // Bottom-left anchor and pivot; a child anchored to its parent's top right.
    auto& corner = *widget("Corner", root).getComponent<RectTransform>();
    corner.anchorMin = corner.anchorMax = {0, 0};
    corner.pivot = {0, 0};
    corner.anchoredPosition = {10, 20};
    corner.sizeDelta = {200, 100};
    EXPECT_EQ(screenRect(corner), Rect(10, 20, 200, 100));
    auto& badge =
        *widget("Badge", corner.sceneObject(), {}, {20, 20}).getComponent<RectTransform>();
    // The parent's top right is (10 + 200, 20 + 100) = (210, 120). The pivot is the badge's own
    // top right, so it extends 20 back from there, to (190, 100).
    badge.anchorMin = badge.anchorMax = {1, 1};
    badge.pivot = {1, 1};
    EXPECT_EQ(screenRect(badge), Rect(190, 100, 20, 20));

    // Changing the parent moves the child with it.
    corner.anchoredPosition = {30, 20};
    EXPECT_EQ(screenRect(badge), Rect(210, 100, 20, 20));
    // The anchors coincide, so the parent adds nothing to the width and sizeDelta.x equals the
    // size asked for.
    corner.setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
    EXPECT_EQ(corner.sizeDelta.x, 50);
}

TEST_F(Layout, PositionWrittenThroughTheTransformIsKept) {
    SceneObject& root = canvas();
    auto& rt = *widget("Moved", root, {0, 0}, {10, 10}).getComponent<RectTransform>();
    rt.worldCorners();
    rt.setPosition({100, 200, 0});  // screen pixels in a screen-space canvas
    EXPECT_EQ(screenRect(rt), Rect(95, 195, 10, 10));
    // The position is that of the pivot, and the anchored position is its offset from the anchor
    // at the centre: 100 - 400 = -300 and 200 - 300 = -100.
    EXPECT_EQ(rt.anchoredPosition, Vector2(-300, -100));
}

TEST_F(Layout, ScaledCanvasSizesItsChildrenInCanvasUnits) {
    SceneObject& root = canvas();
    auto& scaler = root.addComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Both ratios are 2 (800 / 400 and 600 / 300), so the match setting cannot affect the result.
    // The box's centre lands at 400 + 50 * 2 = 500, and its 100 units cover 200 pixels.
    scaler.referenceResolution = {400, 300};
    auto& rt = *widget("Box", root, {50, 0}, {100, 100}).getComponent<RectTransform>();
    EXPECT_EQ(root.getComponent<RectTransform>()->rect(), Rect(-200, -150, 400, 300));
    EXPECT_EQ(screenRect(rt), Rect(400, 200, 200, 200));

    Vector2 local;
    ASSERT_TRUE(
        RectTransformUtility::screenPointToLocalPointInRectangle(rt, {450, 250}, nullptr, local));
    // From the pivot at pixel (500, 300), (450, 250) is 50 pixels off on each axis, which is 25
    // canvas units at scale 2.
    EXPECT_EQ(local, Vector2(-25, -25));
    EXPECT_TRUE(RectTransformUtility::rectangleContainsScreenPoint(rt, {401, 201}));
    EXPECT_FALSE(RectTransformUtility::rectangleContainsScreenPoint(rt, {399, 201}));
    EXPECT_FALSE(RectTransformUtility::rectangleContainsScreenPoint(rt, {Mathf::infinity, 201}));
}

TEST_F(Layout, CanvasScalerAtTwoResolutions) {
    struct Case {
        CanvasScaler::ScaleMode mode;
        CanvasScaler::ScreenMatchMode match;
        // 0 follows the width ratio, 1 the height ratio.
        float matchWidthOrHeight;
        int width, height;
        float expected;
    };
    using M = CanvasScaler::ScaleMode;
    using S = CanvasScaler::ScreenMatchMode;
    // At 1280 x 1024 the ratios to the reference differ, 1 for the width and about 1.42 for the
    // height, which tells the modes apart: Expand takes the smaller, Shrink the larger.
    const Case cases[] = {
        {M::ScaleWithScreenSize, S::MatchWidthOrHeight, 0.0f, 1920, 1080, 1.5f},
        {M::ScaleWithScreenSize, S::MatchWidthOrHeight, 1.0f, 1920, 1080, 1.5f},
        {M::ScaleWithScreenSize, S::MatchWidthOrHeight, 0.0f, 1280, 1024, 1.0f},
        {M::ScaleWithScreenSize, S::MatchWidthOrHeight, 1.0f, 1280, 1024, 1024.0f / 720.0f},
        // Halfway in log space: the geometric mean of the two ratios.
        {M::ScaleWithScreenSize, S::MatchWidthOrHeight, 0.5f, 1280, 1024,
         std::sqrt(1024.0f / 720.0f)},
        {M::ScaleWithScreenSize, S::Expand, 0.0f, 1280, 1024, 1.0f},
        {M::ScaleWithScreenSize, S::Shrink, 0.0f, 1280, 1024, 1024.0f / 720.0f},
        {M::ConstantPixelSize, S::MatchWidthOrHeight, 0.0f, 1920, 1080, 2.0f},
        {M::ConstantPhysicalSize, S::MatchWidthOrHeight, 0.0f, 1920, 1080, 96.0f / 72.0f},
    };
    SceneObject& root = canvas();
    auto& scaler = root.addComponent<CanvasScaler>();
    scaler.referenceResolution = {1280, 720};
    // Only the ConstantPixelSize case expects this 2; the other modes must leave it out.
    scaler.scaleFactor = 2;
    for (const Case& c : cases) {
        scaler.uiScaleMode = c.mode;
        scaler.screenMatchMode = c.match;
        scaler.matchWidthOrHeight = c.matchWidthOrHeight;
        UiScreen::setSize(c.width, c.height);
        const float s = root.getComponent<Canvas>()->scaleFactor();
        EXPECT_NEAR(s, c.expected, 1e-5f)
            << c.width << "x" << c.height << " match " << c.matchWidthOrHeight;
        const Rect r = root.getComponent<RectTransform>()->rect();
        // The root's width in canvas units is pixels over scale, such as 1920 / 1.5 = 1280.
        EXPECT_NEAR(r.width, c.width / c.expected, 1e-2f);
    }

    // A known screen dpi replaces the fallback; a bad reference resolution falls back to 1.
    scaler.uiScaleMode = M::ConstantPhysicalSize;
    UiScreen::setDpi(144);
    EXPECT_FLOAT_EQ(scaler.computeScaleFactor(), 2.0f);
    scaler.uiScaleMode = M::ScaleWithScreenSize;
    scaler.referenceResolution = {0, 720};
    EXPECT_EQ(scaler.computeScaleFactor(), 1.0f);
    EXPECT_TRUE(
        log.contains("CanvasScaler Canvas: reference resolution must be positive, using scale 1"));
}
