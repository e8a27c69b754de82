// A light as data: kind, colour, intensity, reach, spot cone, shadows and the layers it lights.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace engine {

class Texture;

enum class LightType { Spot, Directional, Point, Area };
enum class LightShadows { None, Hard, Soft };
enum class LightRenderMode { Auto, ForcePixel, ForceVertex };

class Light : public Component {
  public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float bounceIntensity = 1.0f;
    float range = 10.0f;
    // Full cone angle in degrees (outer, inner).
    float spotAngle = 30.0f;
    float innerSpotAngle = 21.8f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    float shadowBias = 0.05f;
    float shadowNormalBias = 0.4f;
    float shadowNearPlane = 0.2f;
    int cullingMask = -1;
    LightRenderMode renderMode = LightRenderMode::Auto;
    Ref<Texture> cookie;
    float cookieSize = 10.0f;

    // Light reaching a world point from this light, as a factor 0..1 of its colour times
    // intensity: 1 for directional lights; for point and spot lights a smooth fall-off to 0
    // at the range, and 0 outside a spot light's cone. Disabled lights give 0.
    float attenuationAt(const Vector3& worldPoint) const;
};

}  // namespace engine
