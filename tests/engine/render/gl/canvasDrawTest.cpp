// Screen-space UI drawn over the frame: images where their rectangles are, text as wide as the
// font measures it.
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/trueTypeFont.h"
#include "engine/ui/uiScreen.h"
#include "glRenderFixture.h"

using namespace engine;

namespace {

SceneObject& element(SceneObject& parent, Vector2 centre, Vector2 size) {
    SceneObject& w = SceneObject::create("Element", &parent.transform());
    auto& rt = w.addComponent<RectTransform>();
    rt.anchoredPosition = centre;
    rt.sizeDelta = size;
    return w;
}

}  // namespace

TEST_F(GlRenderFixture, CanvasImagesAndTextDrawOverTheScene) {
    UiScreen::setSize(kWidth, kHeight);
    camera();
    SceneObject& root = SceneObject::create("Canvas");
    root.addComponent<RectTransform>();
    root.addComponent<Canvas>();
    // A red panel over the left half, and a half-filled green bar at the top right.
    element(root, Vector2(-16, 0), Vector2(32, 48)).addComponent<Image>().color = Color(1, 0, 0, 1);
    auto& bar = element(root, Vector2(16, 18), Vector2(24, 6)).addComponent<Image>();
    bar.color = Color(0, 1, 0, 1);
    bar.type = Image::Type::Filled;
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.setFillAmount(0.5f);
    render();
    Texture2D image = frame();
    EXPECT_TRUE(near(image.getPixel(8, 24), Color(1, 0, 0)));
    EXPECT_TRUE(near(image.getPixel(40, 24), Color(0, 0, 0)));
    // The bar spans x 36..60; its left half (36..48) is filled.
    EXPECT_TRUE(near(image.getPixel(40, 42), Color(0, 1, 0)));
    EXPECT_TRUE(near(image.getPixel(56, 42), Color(0, 0, 0)));
    EXPECT_EQ(backend->stats().uiGraphics, 2);
}

TEST_F(GlRenderFixture, TextCoversTheWidthItsFontMeasures) {
    UiScreen::setSize(kWidth, kHeight);
    camera();
    TrueTypeFont* font = TrueTypeFont::systemDefault();
    ASSERT_NE(font, nullptr) << "fonts-dejavu-core provides the system font";
    SceneObject& root = SceneObject::create("Canvas");
    root.addComponent<RectTransform>();
    root.addComponent<Canvas>();
    auto& label = element(root, Vector2(0, 0), Vector2(64, 48)).addComponent<Text>();
    label.font = font;
    label.text = "HHHH";
    label.fontSize = 12;
    label.color = Color(1, 1, 1, 1);
    label.alignment = TextAnchor::MiddleLeft;
    render();
    Texture2D image = frame();
    // Lit columns run from the left edge to about the measured width (the last H's right
    // bearing is empty).
    int leftmost = kWidth, rightmost = -1;
    for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < kHeight; ++y)
            if (image.getPixel(x, y).r > 0.5f) {
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
            }
    const float measured = font->measureWidth("HHHH", 12);
    EXPECT_NEAR(measured, label.preferredWidth(), 1e-4);
    EXPECT_LE(leftmost, 2);
    EXPECT_NEAR(float(rightmost + 1), measured, 2.5f);
}
