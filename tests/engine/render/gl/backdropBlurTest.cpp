// A backdrop blur: what was drawn before it, under its image's rectangle, shows blurred by the
// radius its material's "_Size" gives, with the image's colour over it as a tint.
#include "engine/render/backdropBlur.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/uiScreen.h"
#include "glRenderFixture.h"

using namespace engine;

namespace {

Image& panel(SceneObject& parent, Vector2 centre, Vector2 size, Color color) {
    SceneObject& w = SceneObject::create("Panel", &parent.transform());
    auto& rt = w.addComponent<RectTransform>();
    rt.anchoredPosition = centre;
    rt.sizeDelta = size;
    auto& image = w.addComponent<Image>();
    image.color = color;
    return image;
}

}  // namespace

TEST_F(GlRenderFixture, BackdropBlurSoftensTheEdgeBehindItByItsSize) {
    UiScreen::setSize(kWidth, kHeight);
    camera();
    SceneObject& root = SceneObject::create("Canvas");
    root.addComponent<RectTransform>();
    root.addComponent<Canvas>();
    // White over the left half; the right half stays the camera's black.
    panel(root, Vector2(-16, 0), Vector2(32, 48), Color(1, 1, 1, 1));
    Image& backdrop = panel(root, Vector2(0, 0), Vector2(64, 48), Color(0, 0, 0, 0));
    Material* material = Material::create(nullptr);
    backdrop.sceneObject().addComponent<BackdropBlur>().material = material;

    material->setFloat("_Size", 0);  // no blur: the edge stays sharp
    render();
    Texture2D sharp = frame();
    EXPECT_TRUE(near(sharp.getPixel(30, 24), Color(1, 1, 1)));
    EXPECT_TRUE(near(sharp.getPixel(33, 24), Color(0, 0, 0)));

    material->setFloat("_Size", 3);  // a radius of 6 pixels
    render();
    Texture2D soft = frame();
    const float inside = soft.getPixel(30, 24).r, outside = soft.getPixel(33, 24).r;
    EXPECT_GT(inside, 0.5f);
    EXPECT_LT(inside, 0.95f);
    EXPECT_GT(outside, 0.05f);
    EXPECT_LT(outside, 0.5f);
    // Far from the edge the picture is as before.
    EXPECT_TRUE(near(soft.getPixel(4, 24), Color(1, 1, 1)));
    EXPECT_TRUE(near(soft.getPixel(60, 24), Color(0, 0, 0)));

    // The image's colour tints the blurred picture.
    backdrop.color = Color(1, 0, 0, 0.5f);
    render();
    EXPECT_TRUE(near(frame().getPixel(4, 24), Color(1, 0.5f, 0.5f), 0.03f));
}
