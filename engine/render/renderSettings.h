// Scene-wide lighting and fog values, one record per engine. Game code reads and writes the
// fields of `RenderSettings::current()`.
#pragma once

#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace engine {

class Material;
class Light;

enum class AmbientMode { Skybox, Trilight, Flat, Custom };
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct RenderSettings {
    AmbientMode ambientMode = AmbientMode::Skybox;
    Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1.0f};
    Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
    Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1.0f};
    float ambientIntensity = 1.0f;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    FogMode fogMode = FogMode::ExponentialSquared;
    Ref<Material> skybox;
    Ref<Light> sun;
    float reflectionIntensity = 1.0f;
    float haloStrength = 0.5f;
    float flareStrength = 1.0f;

    // The flat ambient colour is the sky colour.
    Color ambientLight() const { return ambientSkyColor; }
    void setAmbientLight(Color c) { ambientSkyColor = c; }
    // Fog density at a distance from the camera as the fog mode defines it: 1 is clear air,
    // 0 is all fog. Off means 1.
    float fogFactor(float distance) const;

    // The record of the current engine.
    static RenderSettings& current();
};

}  // namespace engine
