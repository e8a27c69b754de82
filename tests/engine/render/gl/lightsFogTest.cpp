// Point and spot lights add their share only within their range, each draw lit by the lights
// that reach it (the rest drawn by the sun alone), and fog blends toward its colour with the
// distance as each of its modes has it.
#include "glRenderFixture.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/renderSettings.h"

using namespace engine;

namespace {

class LightsFogTest : public GlRenderFixture {
  protected:
    // A sun of half strength straight onto the faces the camera sees, and no ambient.
    Light& halfSun() {
        RenderSettings::current().ambientMode = AmbientMode::Flat;
        RenderSettings::current().ambientSkyColor = Color(0, 0, 0, 1);
        auto& light = SceneObject::create("Sun").addComponent<Light>();
        light.type = LightType::Directional;
        light.intensity = 0.5f;
        return light;
    }
    Light& lamp(LightType type, Vector3 at, Color color, float range) {
        auto& o = SceneObject::create("Lamp");
        o.transform().setPosition(at);
        auto& light = o.addComponent<Light>();
        light.type = type;
        light.color = color;
        light.intensity = 0.4f;
        light.range = range;
        return light;
    }
    Color at(const Camera& cam, Vector3 world) {
        const Vector3 p = cam.worldToScreenPoint(world);
        return frame().getPixel(int(p.x), int(p.y));
    }
};

// The lit program's fall-off: (1 - (d / range)^2)^2.
float falloff(float distance, float range) {
    const float x = std::min(distance / range, 1.0f);
    return (1 - x * x) * (1 - x * x);
}

}  // namespace

TEST_F(LightsFogTest, PointLightLightsOnlyWhatItReachesAndTheRestTakesTheSunAlone) {
    Camera& cam = camera();
    halfSun();
    // Two white cubes (each its own material, so each its own draw); a red lamp half a metre
    // before the left one's face, its range far short of the right one.
    shape(PrimitiveType::Cube, Vector3(-1.5f, 0, 5), Color(1, 1, 1, 1), "Standard");
    shape(PrimitiveType::Cube, Vector3(1.5f, 0, 5), Color(1, 1, 1, 1), "Standard");
    Light& red = lamp(LightType::Point, Vector3(-1.5f, 0, 4), Color(1, 0, 0, 1), 2.0f);
    render();
    // The lamps shine at 0.4.
    const float share = 0.4f * falloff(0.5f, 2.0f);
    EXPECT_TRUE(near(at(cam, Vector3(-1.5f, 0, 4.5f)), Color(0.5f + share, 0.5f, 0.5f), 0.03f));
    EXPECT_TRUE(near(at(cam, Vector3(1.5f, 0, 4.5f)), Color(0.5f, 0.5f, 0.5f), 0.03f));

    // Moved before the right cube: the light follows it, the left one is the sun's alone.
    red.transform().setPosition(Vector3(1.5f, 0, 4));
    render();
    EXPECT_TRUE(near(at(cam, Vector3(-1.5f, 0, 4.5f)), Color(0.5f, 0.5f, 0.5f), 0.03f));
    EXPECT_TRUE(near(at(cam, Vector3(1.5f, 0, 4.5f)), Color(0.5f + share, 0.5f, 0.5f), 0.03f));

    // A spot light pointing away from the face lights none of it; turned onto it, it does.
    red.setEnabled(false);
    Light& spot = lamp(LightType::Spot, Vector3(-1.5f, 0, 4), Color(0, 0, 1, 1), 2.0f);
    spot.spotAngle = 60;
    spot.transform().setRotation(Quaternion::euler(0, 180, 0));
    render();
    EXPECT_TRUE(near(at(cam, Vector3(-1.5f, 0, 4.5f)), Color(0.5f, 0.5f, 0.5f), 0.03f));
    spot.transform().setRotation(Quaternion::identity());
    render();
    EXPECT_TRUE(near(at(cam, Vector3(-1.5f, 0, 4.5f)), Color(0.5f, 0.5f, 0.5f + share), 0.03f));
}

TEST_F(LightsFogTest, FogBlendsTowardItsColourWithDistanceInEachMode) {
    camera();
    // An unlit white cube whose face the camera sees 3.5 m away at the centre.
    shape(PrimitiveType::Cube, Vector3(0, 0, 4), Color(1, 1, 1, 1));
    RenderSettings& rs = RenderSettings::current();
    rs.fog = true;
    rs.fogColor = Color(0, 0, 1, 1);
    rs.fogDensity = 0.2f;
    rs.fogStartDistance = 0.5f;
    rs.fogEndDistance = 6.5f;
    struct Case {
        FogMode mode;
        float white;  // how much of the cube's colour is left
    };
    const Case cases[] = {
        {FogMode::Linear, (6.5f - 3.5f) / (6.5f - 0.5f)},
        {FogMode::Exponential, std::exp(-0.2f * 3.5f)},
        {FogMode::ExponentialSquared, std::exp(-(0.2f * 3.5f) * (0.2f * 3.5f))},
    };
    for (const Case& c : cases) {
        rs.fogMode = c.mode;
        render();
        EXPECT_TRUE(near(frame().getPixel(kWidth / 2, kHeight / 2), Color(c.white, c.white, 1),
                         0.02f))
            << "fog mode " << int(c.mode);
    }
    // Beyond the linear fog's end only the fog's colour is left.
    rs.fogMode = FogMode::Linear;
    rs.fogEndDistance = 2.0f;
    rs.fogStartDistance = 1.0f;
    render();
    EXPECT_TRUE(near(frame().getPixel(kWidth / 2, kHeight / 2), Color(0, 0, 1)));
}
