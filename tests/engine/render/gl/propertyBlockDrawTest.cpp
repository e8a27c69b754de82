// A renderer's property block draws over its material's look: the colour and the main texture
// it sets show on that renderer alone, and the renderers after it that share the material keep
// the material's own look.
#include "glRenderFixture.h"

#include <vector>

#include "engine/core/transform.h"
#include "engine/render/materialPropertyBlock.h"

using namespace engine;

TEST_F(GlRenderFixture, PropertyBlockColourAndTextureShowOnTheirRendererAlone) {
    Camera& cam = camera();
    // Four cubes in a row sharing one white material; the second tinted green by its block, the
    // third given a blue texture by its block.
    auto* white = Material::create(Shader::find("Unlit/Texture"));
    white->setColor(Color(1, 1, 1, 1));
    Texture2D blue(2, 2);
    blue.setPixels(std::vector<Color>(4, Color(0, 0, 1, 1)));
    blue.apply();
    const float xs[] = {-2.4f, -0.8f, 0.8f, 2.4f};
    std::vector<MeshRenderer*> cubes;
    for (float x : xs) {
        auto& o = SceneObject::create("Cube");
        o.transform().setPosition(Vector3(x, 0, 6));
        o.addComponent<MeshFilter>().setSharedMesh(
            RenderSystem::instance().primitive(PrimitiveType::Cube));
        auto& r = o.addComponent<MeshRenderer>();
        r.setSharedMaterial(white);
        cubes.push_back(&r);
    }
    MaterialPropertyBlock tint;
    tint.setColor("_Color", Color(0, 1, 0, 1));
    cubes[1]->setPropertyBlock(tint);
    MaterialPropertyBlock picture;
    picture.setTexture("_MainTex", &blue);
    cubes[2]->setPropertyBlock(picture);
    render();
    Texture2D image = frame();
    const auto pixel = [&](float x) {
        const Vector3 p = cam.worldToScreenPoint(Vector3(x, 0, 6));
        return image.getPixel(int(p.x), int(p.y));
    };
    EXPECT_TRUE(near(pixel(xs[0]), Color(1, 1, 1)));
    EXPECT_TRUE(near(pixel(xs[1]), Color(0, 1, 0)));
    EXPECT_TRUE(near(pixel(xs[2]), Color(0, 0, 1)));
    EXPECT_TRUE(near(pixel(xs[3]), Color(1, 1, 1)));
}
