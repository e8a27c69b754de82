// Screen-space UI drawn over the frame: images where their rectangles are, text as wide as the
// font measures it.
#include <array>

#include "engine/render/renderTexture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/inputField.h"
#include "engine/ui/mask.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectMask2D.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/trueTypeFont.h"
#include "engine/ui/uiRaycaster.h"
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

// The lit pixels' columns and rows: x0, y0, x1, y1 (x1 < x0 when nothing is lit).
std::array<int, 4> litBox(const Texture2D& image) {
    std::array<int, 4> box{image.width(), image.height(), -1, -1};
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.getPixel(x, y).r > 0.3f) {
                box[0] = std::min(box[0], x), box[1] = std::min(box[1], y);
                box[2] = std::max(box[2], x), box[3] = std::max(box[3], y);
            }
    return box;
}

TEST_F(GlRenderFixture, TextIsDrawnAsItsSettingsFitItToItsRectangle) {
    UiScreen::setSize(kWidth, kHeight);
    camera();
    ASSERT_NE(TrueTypeFont::systemDefault(), nullptr)
        << "fonts-dejavu-core provides the system font";
    SceneObject& root = SceneObject::create("Canvas");
    root.addComponent<RectTransform>();
    root.addComponent<Canvas>();
    // A 32 x 40 rectangle in the middle of the screen: x 16..48, y 4..44.
    auto& label = element(root, Vector2(0, 0), Vector2(32, 40)).addComponent<Text>();
    label.text = "HH HH HH";
    label.fontSize = 12;
    label.color = Color(1, 1, 1, 1);
    label.alignment = TextAnchor::MiddleCenter;

    // Wrapped: three lines, every lit pixel inside the rectangle.
    render();
    std::array<int, 4> lit = litBox(frame());
    EXPECT_GE(lit[0], 16);
    EXPECT_LE(lit[2], 47);
    EXPECT_GT(lit[3] - lit[1], 2 * 12) << "three lines high";

    // Running on: one line, out past both sides.
    label.horizontalOverflow = HorizontalWrapMode::Overflow;
    render();
    lit = litBox(frame());
    EXPECT_LT(lit[0], 16);
    EXPECT_GT(lit[2], 47);
    EXPECT_LT(lit[3] - lit[1], 12);

    // Best fit: one line, smaller, within the rectangle again.
    label.resizeTextForBestFit = true;
    label.resizeTextMinSize = 4;
    label.resizeTextMaxSize = 12;
    render();
    lit = litBox(frame());
    EXPECT_GE(lit[0], 16);
    EXPECT_LE(lit[2], 47);
    EXPECT_LT(lit[3] - lit[1], 9);

    // Cut to a rectangle one line high: only the first of the wrapped lines.
    label.horizontalOverflow = HorizontalWrapMode::Wrap;
    label.resizeTextForBestFit = false;
    label.verticalOverflow = VerticalWrapMode::Truncate;
    label.sceneObject().getComponent<RectTransform>()->sizeDelta = Vector2(32, 16);
    render();
    lit = litBox(frame());
    EXPECT_GE(lit[1], 16);
    EXPECT_LE(lit[3], 31);
    EXPECT_LE(lit[2] - lit[0], 16) << "one word of the three";
}

TEST_F(GlRenderFixture, ASoftMaskFadesWhatSlidesPastItsEndsInsteadOfCuttingIt) {
    UiScreen::setSize(kWidth, kHeight);
    camera();
    SceneObject& root = SceneObject::create("Canvas");
    root.addComponent<RectTransform>();
    root.addComponent<Canvas>();
    // A strip over the middle 48 columns (8..56) that fades over 12 columns at each end, and a
    // white bar across the whole screen under it.
    SceneObject& strip = element(root, Vector2(0, 0), Vector2(48, 16));
    strip.addComponent<RectMask2D>().softness = Vector2(12, 0);
    element(strip, Vector2(0, 0), Vector2(64, 16)).addComponent<Image>().color = Color(1, 1, 1, 1);
    render();
    Texture2D image = frame();
    const float end = image.getPixel(8, 24).r, halfway = image.getPixel(14, 24).r,
                middle = image.getPixel(32, 24).r, otherEnd = image.getPixel(55, 24).r;
    EXPECT_LT(end, 0.15f);
    EXPECT_NEAR(halfway, 0.5f, 0.1f);
    EXPECT_GT(middle, 0.98f);
    EXPECT_LT(otherEnd, 0.15f);
    EXPECT_TRUE(near(image.getPixel(4, 24), Color(0, 0, 0))) << "still cut past the edge";
    // Up and down, where it has no softness, the strip ends hard.
    EXPECT_GT(image.getPixel(32, 17).r, 0.98f);
    EXPECT_TRUE(near(image.getPixel(32, 33), Color(0, 0, 0)));
}

TEST_F(GlRenderFixture, MasksClipTheirChildrenAndRadialFillsDrawTheirShare) {
    UiScreen::setSize(kWidth, kHeight);
    camera();
    SceneObject& root = SceneObject::create("Canvas");
    root.addComponent<RectTransform>();
    root.addComponent<Canvas>();
    // A mask over the left half (x 0..32) holding a red strip across the whole width.
    SceneObject& mask = element(root, Vector2(-16, 0), Vector2(32, 48));
    mask.addComponent<RectMask2D>();
    element(mask, Vector2(16, 0), Vector2(64, 8)).addComponent<Image>().color = Color(1, 0, 0, 1);
    // A hidden mask graphic: its own image does not draw, its child does (and is clipped).
    SceneObject& hidden = element(root, Vector2(16, 16), Vector2(16, 8));
    hidden.addComponent<Image>().color = Color(1, 1, 1, 1);
    hidden.addComponent<Mask>().showMaskGraphic = false;
    element(hidden, Vector2(0, 0), Vector2(40, 4)).addComponent<Image>().color = Color(0, 0, 1, 1);
    // A quarter of a radial fill from the bottom, clockwise: the bottom left of its square
    // (x 32..64, y 0..16 on screen: the square spans 40..56 by 0..16).
    auto& dial = element(root, Vector2(16, -16), Vector2(16, 16)).addComponent<Image>();
    dial.color = Color(0, 1, 0, 1);
    dial.type = Image::Type::Filled;
    dial.fillMethod = Image::FillMethod::Radial360;
    dial.fillOrigin = 0;
    dial.setFillAmount(0.25f);
    render();
    Texture2D image = frame();
    EXPECT_TRUE(near(image.getPixel(20, 24), Color(1, 0, 0))) << "inside the mask";
    EXPECT_TRUE(near(image.getPixel(44, 24), Color(0, 0, 0))) << "clipped by the mask";
    EXPECT_TRUE(near(image.getPixel(40, 40), Color(0, 0, 1))) << "the hidden mask's child";
    EXPECT_TRUE(near(image.getPixel(46, 43), Color(0, 0, 0))) << "the hidden mask graphic";
    EXPECT_TRUE(near(image.getPixel(30, 40), Color(0, 0, 0))) << "the child clipped";
    EXPECT_TRUE(near(image.getPixel(43, 3), Color(0, 1, 0))) << "the filled quarter";
    EXPECT_TRUE(near(image.getPixel(53, 3), Color(0, 0, 0))) << "the bottom right is empty";
    EXPECT_TRUE(near(image.getPixel(43, 13), Color(0, 0, 0))) << "the top left is empty";
}

TEST_F(GlRenderFixture, WorldSpaceCanvasesDrawInTheSceneBehindNearerObjects) {
    UiScreen::setSize(kWidth, kHeight);
    Camera& cam = camera();
    SceneObject& root = SceneObject::create("Sign");
    root.addComponent<RectTransform>().sizeDelta = Vector2(200, 200);
    root.addComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    root.transform().setPosition(Vector3(0, 0, 5));
    root.transform().setLocalScale(Vector3(0.01f, 0.01f, 0.01f));  // 2 m square
    element(root, Vector2(0, 0), Vector2(200, 200)).addComponent<Image>().color = Color(1, 1, 0, 1);
    render();
    EXPECT_TRUE(near(frame().getPixel(32, 24), Color(1, 1, 0))) << "the sign in front";
    EXPECT_TRUE(near(frame().getPixel(2, 2), Color(0, 0, 0))) << "outside the sign";
    EXPECT_EQ(backend->stats().uiGraphics, 1);

    // A cube nearer the camera hides the sign's middle.
    shape(PrimitiveType::Cube, Vector3(0, 0, 3), Color(0, 0, 1, 1));
    render();
    EXPECT_TRUE(near(frame().getPixel(32, 24), Color(0, 0, 1)));

    // A camera that does not see the sign's layer does not draw it.
    root.setLayer(5);
    cam.cullingMask = ~(1 << 5);
    render();
    EXPECT_EQ(backend->stats().uiGraphics, 0);
}

TEST_F(GlRenderFixture, TextBeyondAsciiAndTheCaretSitWhereTheFontMeasures) {
    UiScreen::setSize(kWidth, kHeight);
    camera();
    TrueTypeFont* font = TrueTypeFont::systemDefault();
    ASSERT_NE(font, nullptr) << "fonts-dejavu-core provides the system font";
    SceneObject& root = SceneObject::create("Canvas");
    root.addComponent<RectTransform>();
    root.addComponent<Canvas>();
    auto& label = element(root, Vector2(0, 12), Vector2(64, 24)).addComponent<Text>();
    label.text = "\xD0\x96\xD0\x96\xD0\x96";  // three Cyrillic capital zhe
    label.fontSize = 12;
    label.color = Color(1, 1, 1, 1);
    label.alignment = TextAnchor::MiddleLeft;

    // A focused field with invisible text and a red caret after the second character.
    SceneObject& fieldObject = element(root, Vector2(0, -12), Vector2(64, 24));
    auto& field = fieldObject.addComponent<InputField>();
    auto& shown = element(fieldObject, Vector2(0, 0), Vector2(64, 24)).addComponent<Text>();
    shown.fontSize = 12;
    shown.color = Color(0, 0, 0, 1);
    shown.alignment = TextAnchor::MiddleLeft;
    field.textComponent = &shown;
    field.setText("WiW");
    field.caretBlinkRate = 0;
    field.customCaretColor = true;
    field.caretColor = Color(1, 0, 0, 1);
    field.caretWidth = 1;
    field.activateInputField();
    field.setCaretPosition(2);
    render();
    Texture2D image = frame();

    int rightmost = -1;
    for (int x = 0; x < kWidth; ++x)
        for (int y = 24; y < kHeight; ++y)
            if (image.getPixel(x, y).g > 0.5f) rightmost = std::max(rightmost, x);
    EXPECT_NEAR(float(rightmost + 1), font->measureWidth(label.text, 12), 2.5f)
        << "the Cyrillic glyphs are drawn, as wide as measured";

    int caret = -1;
    for (int x = 0; x < kWidth && caret < 0; ++x)
        if (image.getPixel(x, 12).r > 0.5f && image.getPixel(x, 12).g < 0.2f) caret = x;
    EXPECT_NEAR(float(caret), font->measureWidth("Wi", 12), 1.0f);
}

TEST_F(GlRenderFixture, ACanvasDrawsInHierarchyOrderNotInTheOrderObjectsWereMade) {
    UiScreen::setSize(kWidth, kHeight);
    camera();
    SceneObject& root = SceneObject::create("Canvas");
    root.addComponent<RectTransform>();
    root.addComponent<Canvas>();
    // The red panel is made first but moved after the blue one, and a green child is made on
    // the blue panel last: drawn by the hierarchy, red covers blue, and blue's child draws right
    // after blue, under red.
    SceneObject& red = element(root, Vector2(0, 0), Vector2(32, 32));
    red.addComponent<Image>().color = Color(1, 0, 0, 1);
    SceneObject& blue = element(root, Vector2(8, 0), Vector2(32, 32));
    blue.addComponent<Image>().color = Color(0, 0, 1, 1);
    red.transform().setSiblingIndex(1);
    element(blue, Vector2(0, 0), Vector2(48, 8)).addComponent<Image>().color = Color(0, 1, 0, 1);
    render();
    Texture2D image = frame();
    EXPECT_TRUE(near(image.getPixel(32, 24), Color(1, 0, 0)));  // red over blue and green
    EXPECT_TRUE(near(image.getPixel(52, 30), Color(0, 0, 1)));  // blue beyond red's right edge
    EXPECT_TRUE(near(image.getPixel(54, 24), Color(0, 1, 0)));  // green beyond red, over blue
    // Three plain images in one canvas, in order, are one draw.
    EXPECT_EQ(backend->stats().uiGraphics, 3);
    EXPECT_EQ(backend->stats().uiDraws, 1);
}

// A raw image on the HUD showing a render texture that a second camera draws into (a picture in
// picture): the image's rectangle shows what that camera sees, here its green background.
TEST_F(GlRenderFixture, ARawImageShowsTheRenderTextureACameraDrawsInto) {
    UiScreen::setSize(kWidth, kHeight);
    camera();
    Camera& feed = camera(Vector3(0, 100, 0));
    feed.sceneObject().setTag("Untagged");
    feed.backgroundColor = Color(0, 1, 0, 1);
    feed.depth = -1;
    RenderTexture* picture = RenderTexture::create(16, 16);
    ASSERT_NE(picture, nullptr);
    feed.targetTexture = picture;
    SceneObject& root = SceneObject::create("Canvas");
    root.addComponent<RectTransform>();
    root.addComponent<Canvas>();
    // Over the left half.
    element(root, Vector2(-16, 0), Vector2(32, 48)).addComponent<RawImage>().texture = picture;
    render();
    render();
    Texture2D image = frame();
    EXPECT_TRUE(near(image.getPixel(8, 24), Color(0, 1, 0))) << "the raw image shows no feed";
    EXPECT_TRUE(near(image.getPixel(40, 24), Color(0, 0, 0)));
}

// A nested canvas with a sorting order of its own (an open drop-down's list hangs from its box
// over the rows below) is drawn where its order puts it among all canvases, and what is drawn
// on top at a point is what a click there reaches first.
TEST_F(GlRenderFixture, ANestedCanvasWithItsOwnOrderDrawsWhereTheClickTestFindsIt) {
    UiScreen::setSize(kWidth, kHeight);
    camera();
    auto rootCanvas = [](int order) -> SceneObject& {
        SceneObject& root = SceneObject::create("Canvas");
        root.addComponent<RectTransform>();
        root.addComponent<Canvas>().sortingOrder = order;
        return root;
    };
    SceneObject& menu = rootCanvas(5);
    // The box at the top, a row below it (a later sibling), the list a child of the box
    // reaching down over the row, with order 20.
    SceneObject& box = element(menu, Vector2(0, 16), Vector2(40, 10));
    box.addComponent<Image>().color = Color(0, 0, 1, 1);
    SceneObject& row = element(menu, Vector2(0, 0), Vector2(60, 10));
    row.addComponent<Image>().color = Color(1, 0, 0, 1);
    SceneObject& list = element(box, Vector2(0, -14), Vector2(40, 24));
    Canvas& nested = list.addComponent<Canvas>();
    nested.overrideSorting = true;
    nested.sortingOrder = 20;
    list.addComponent<Image>().color = Color(0, 1, 0, 1);
    // A root canvas of order 10 under the list, one of order 30 over it on its left.
    element(rootCanvas(10), Vector2(0, -10), Vector2(64, 6)).addComponent<Image>().color =
        Color(1, 1, 0, 1);
    element(rootCanvas(30), Vector2(-20, -2), Vector2(8, 40)).addComponent<Image>().color =
        Color(1, 1, 1, 1);
    render();
    Texture2D image = frame();
    struct Case {
        Vector2 point;  // pixels from the bottom left
        Color drawn;
        const char* hit;
    };
    const Case cases[] = {
        {{32, 40}, Color(0, 0, 1), "box"},       // above the list
        {{32, 24}, Color(0, 1, 0), "list"},      // over the row
        {{60, 24}, Color(1, 0, 0), "row"},       // the row beyond the list
        {{32, 14}, Color(0, 1, 0), "list"},      // over the order-10 strip
        {{62, 14}, Color(1, 1, 0), "strip"},     // the strip beyond the list
        {{12, 24}, Color(1, 1, 1), "order 30"},  // the order-30 bar over the list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hit);
        EXPECT_TRUE(near(image.getPixel(int(c.point.x), int(c.point.y)), c.drawn));
        std::vector<RaycastResult> hits;
        UiRaycaster::raycastAll(c.point, hits);
        ASSERT_FALSE(hits.empty());
        EXPECT_TRUE(near(hits.front().graphic->color, c.drawn));
    }
}

// An open drop-down's list lies over the rows below it in the list's colours, the current
// option's item marked, its labels in the caption's font.
TEST_F(GlRenderFixture, AnOpenDropDownListCoversTheRowsBelowInItsStyle) {
    UiScreen::setSize(kWidth, kHeight);
    camera();
    SceneObject& root = SceneObject::create("Canvas");
    root.addComponent<RectTransform>();
    root.addComponent<Canvas>();
    SceneObject& box = element(root, Vector2(0, 18), Vector2(48, 8));
    box.addComponent<Image>().color = Color(0.2f, 0.2f, 0.2f, 1);
    auto& drop = box.addComponent<Dropdown>();
    auto& caption = element(box, Vector2(0, 0), Vector2(48, 8)).addComponent<Text>();
    caption.fontSize = 6;
    caption.font = TrueTypeFont::systemDefault();
    drop.captionText = &caption;
    drop.itemHeight = 10;
    drop.listStyle.back = Color(0, 0, 0, 1);
    drop.listStyle.item = Color(0, 0, 1, 1);
    drop.listStyle.current = Color(0, 1, 0, 1);
    drop.listStyle.text = Color(1, 1, 1, 1);
    drop.addOptions(std::vector<std::string>{"a", "b", "c"});
    drop.setValueWithoutNotify(1);
    // Two rows below the box, made after it.
    for (float y : {4.0f, -10.0f})
        element(root, Vector2(0, y), Vector2(64, 10)).addComponent<Image>().color =
            Color(1, 0, 0, 1);
    drop.show();
    ASSERT_EQ(drop.items().size(), 3u);
    render();
    Texture2D image = frame();
    // Items 10 units tall under the box (box bottom at y 38): a at 33, b (current) at 23, c at 13.
    EXPECT_TRUE(near(image.getPixel(12, 33), Color(0, 0, 1)));
    EXPECT_TRUE(near(image.getPixel(12, 23), Color(0, 1, 0)));
    EXPECT_TRUE(near(image.getPixel(12, 13), Color(0, 0, 1)));
    // Beyond the list the rows still show.
    EXPECT_TRUE(near(image.getPixel(62, 23), Color(1, 0, 0)));
    auto* label = drop.items()[0]->transform().children()[0]->sceneObject().getComponent<Text>();
    EXPECT_EQ(label->font.get(), caption.font.get());
    EXPECT_EQ(label->fontSize, 6);
}

// A graphic is drawn in its drawn colour: the tint its selectable gives it (a chosen slot, a
// pressed button) multiplies its own colour.
TEST_F(GlRenderFixture, ASelectablesTintIsDrawn) {
    UiScreen::setSize(kWidth, kHeight);
    camera();
    SceneObject& root = SceneObject::create("Canvas");
    root.addComponent<RectTransform>();
    root.addComponent<Canvas>();
    auto& face = element(root, Vector2(0, 0), Vector2(64, 48)).addComponent<Image>();
    face.color = Color(0.5f, 0.5f, 0.5f, 1);
    face.tintColor = Color(2, 1, 0, 1);
    render();
    EXPECT_TRUE(near(frame().getPixel(32, 24), Color(1, 0.5f, 0)));
}
