// Decals are drawn on the surface they lie on: in their material's colour over the wall, only
// within their size, faded by their fade factor, and not at all beyond their draw distance.
#include "glRenderFixture.h"

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/decal.h"

using namespace engine;

namespace {

// A decal on the wall's face toward the camera, projecting into the wall (+Z).
Decal& mark(Vector3 at, Color color, float size) {
    auto& o = SceneObject::create("Mark");
    o.transform().setPosition(at);
    Decal& d = o.addComponent<Decal>();
    Material* m = Material::create(Shader::find("Unlit/Color"));
    m->setColor(color);
    d.material = m;
    d.size = Vector3(size, size, 0.2f);
    d.pivot = Vector3(0, 0, 0.1f);
    return d;
}

}  // namespace

TEST_F(GlRenderFixture, ADecalShowsOnTheWallWithinItsSize) {
    camera();
    // A grey wall 4 m ahead whose face toward the camera is at z 3.9.
    shape(PrimitiveType::Cube, Vector3(0, 0, 4), Color(0.5f, 0.5f, 0.5f, 1))
        .transform()
        .setLocalScale(Vector3(6, 6, 0.2f));
    mark(Vector3(0, 0, 3.9f), Color(1, 0, 0, 1), 0.6f);
    render();
    Texture2D image = frame();
    EXPECT_TRUE(near(image.getPixel(kWidth / 2, kHeight / 2), Color(1, 0, 0)));
    // Outside the decal the wall shows as it is.
    EXPECT_TRUE(near(image.getPixel(4, kHeight / 2), Color(0.5f, 0.5f, 0.5f)));
    EXPECT_EQ(backend->stats().decals, 1);
}

TEST_F(GlRenderFixture, DecalsFadeAndStopAtTheirDrawDistance) {
    struct Case {
        const char* what;
        float fade;
        float drawDistance;
        Color expected;
        int drawn;
    };
    const Case cases[] = {
        {"half faded: half red over the grey wall", 0.5f, 100, Color(0.75f, 0.25f, 0.25f), 1},
        {"fully faded", 0, 100, Color(0.5f, 0.5f, 0.5f), 0},
        {"beyond the draw distance", 1, 2, Color(0.5f, 0.5f, 0.5f), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine fresh;
        std::string error;
        auto made = GlRenderBackend::createOffscreen(error);
        ASSERT_TRUE(made) << error;
        GlRenderBackend* b = made.get();
        fresh.system<RenderSystem>().setBackend(std::move(made));
        Screen::setResolution(kWidth, kHeight, false);
        camera();
        shape(PrimitiveType::Cube, Vector3(0, 0, 4), Color(0.5f, 0.5f, 0.5f, 1))
            .transform()
            .setLocalScale(Vector3(6, 6, 0.2f));
        Decal& d = mark(Vector3(0, 0, 3.9f), Color(1, 0, 0, 1), 0.6f);
        d.fadeFactor = c.fade;
        d.drawDistance = c.drawDistance;
        fresh.runFrame(1.0f / 60.0f);
        Texture2D image(1, 1);
        ASSERT_TRUE(b->captureScreen(image));
        EXPECT_TRUE(near(image.getPixel(kWidth / 2, kHeight / 2), c.expected, 0.03f));
        EXPECT_EQ(b->stats().decals, c.drawn);
    }
}
