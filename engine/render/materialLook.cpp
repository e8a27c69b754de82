/*
 * Condenses a material into the plain values a draw needs. Properties are read only after a check
 * that they are held or declared, and the defaults of MaterialLook stand where the check fails.
 * Lighting is decided from the shader's name, transparency from the render queue, and the alpha
 * cut-off from both.
 */
#include "engine/render/materialLook.h"

#include <algorithm>
#include <string_view>

#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace engine {
namespace {

bool startsWith(std::string_view s, std::string_view prefix) {
    // substr stops at the end of a shorter string, so a name shorter than the prefix simply
    // compares unequal.
    return s.substr(0, prefix.size()) == prefix;
}

bool unlitShader(std::string_view name) {
    // These match at the start of the name, but "Particles/" may stand anywhere in it, as in
    // "Mobile/Particles/Additive".
    return startsWith(name, "Unlit/") || startsWith(name, "UI/") ||
           startsWith(name, "Sprites/Default") || startsWith(name, "GUI/") ||
           startsWith(name, "Hidden/") || name.find("Particles/") != std::string_view::npos ||
           name == "Particles/Standard Unlit" || startsWith(name, "Skybox/");
}

}  // namespace

MaterialLook MaterialLook::of(const Material* material) {
    MaterialLook look;
    if (!material) return look;
    // The ids are looked up on the first call that gets here and reused by later ones.
    static const int colorId = Shader::propertyToID("_Color");
    static const int tintId = Shader::propertyToID("_TintColor");
    static const int mainTexId = Shader::propertyToID("_MainTex");
    static const int emissionId = Shader::propertyToID("_EmissionColor");
    static const int cutoffId = Shader::propertyToID("_Cutoff");
    static const int waveId = Shader::propertyToID("_WaveStrength");
    if (material->hasProperty(colorId))
        look.color = material->getColor(colorId);
    else if (material->hasProperty(tintId))
        look.color = material->getColor(tintId);
    if (material->hasProperty(mainTexId)) {
        look.mainTexture = material->getTexture(mainTexId);
        const Vector2 scale = material->getTextureScale("_MainTex");
        const Vector2 offset = material->getTextureOffset("_MainTex");
        look.mainTextureST = Vector4(scale.x, scale.y, offset.x, offset.y);
    }
    if (material->hasProperty(emissionId)) look.emission = material->getColor(emissionId);
    if (material->hasProperty(waveId)) look.wave = std::max(0.0f, material->getFloat(waveId));
    const Shader* shader = material->shader();
    const std::string_view name = shader ? std::string_view(shader->name()) : std::string_view();
    look.unlit = unlitShader(name);
    if (shader && shader->findProperty("_Outline") && shader->findProperty("_OutlineColor")) {
        static const int outlineId = Shader::propertyToID("_Outline");
        static const int outlineColorId = Shader::propertyToID("_OutlineColor");
        look.outline = std::max(0.0f, material->getFloat(outlineId));
        look.outlineColor = material->getColor(outlineColorId);
    }
    const int queue = material->renderQueue();
    look.transparent = queue >= 2500;
    // Queues 2450 to 2499 are alpha tested whatever the name, and 2500 up are blended. A "Cutout"
    // name turns the test on at any queue, so at 3000 the look is both blended and tested. Without
    // "_Cutoff" the threshold is 0.5.
    if (name.find("Cutout") != std::string_view::npos || (queue >= 2450 && queue < 2500))
        look.cutoff = material->hasProperty(cutoffId) ? material->getFloat(cutoffId) : 0.5f;
    return look;
}

}  // namespace engine
