// The shaders every engine knows by name: the lit standard shader, unlit and legacy shaders,
// sprites and UI, particles and skyboxes, the outlined shader, with the properties each declares.
#include "engine/render/shader.h"

namespace engine {
namespace {

using T = ShaderPropertyType;

ShaderProperty color(const char* name, Vector4 v = {1, 1, 1, 1}) {
    return {name, T::Color, v, ""};
}
// The value goes into the first component and the rest stay 0, so 0.5 is stored as {0.5, 0, 0, 0}.
// T::Range only tags the property; its limits are not recorded.
ShaderProperty number(const char* name, float v, T type = T::Float) {
    return {name, type, {v, 0, 0, 0}, ""};
}
// The vector stays zero; the fallback name travels in the last field, which the other helpers
// leave empty.
ShaderProperty texture(const char* name, const char* fallback = "white") {
    return {name, T::Texture, {}, fallback};
}

// Builds the 23 properties both standard shaders share, then adds the two that set them apart, so
// each list ends with 25. A property meant for both belongs in the shared block; one added to a
// single branch is undeclared in the other shader.
std::vector<ShaderProperty> standardProperties(bool specular) {
    std::vector<ShaderProperty> p = {
        color("_Color"),
        texture("_MainTex"),
        number("_Cutoff", 0.5f, T::Range),
        number("_Glossiness", 0.5f, T::Range),
        number("_GlossMapScale", 1.0f, T::Range),
        number("_SmoothnessTextureChannel", 0.0f),
        number("_BumpScale", 1.0f),
        texture("_BumpMap", "bump"),
        number("_Parallax", 0.02f, T::Range),
        texture("_ParallaxMap", "black"),
        number("_OcclusionStrength", 1.0f, T::Range),
        texture("_OcclusionMap"),
        color("_EmissionColor", {0, 0, 0, 1}),
        texture("_EmissionMap"),
        texture("_DetailMask"),
        texture("_DetailAlbedoMap", "grey"),
        number("_DetailNormalMapScale", 1.0f),
        texture("_DetailNormalMap", "bump"),
        number("_UVSec", 0.0f),
        number("_Mode", 0.0f),
        number("_SrcBlend", 1.0f),
        number("_DstBlend", 0.0f),
        number("_ZWrite", 1.0f),
    };
    if (specular) {
        p.push_back(color("_SpecColor", {0.2f, 0.2f, 0.2f, 1}));
        p.push_back(texture("_SpecGlossMap"));
    } else {
        p.push_back(number("_Metallic", 0.0f, T::Range));
        p.push_back(texture("_MetallicGlossMap"));
    }
    return p;
}

// Serves the three legacy particle shaders. The colour is _TintColor and starts at half grey with
// half alpha, not the opaque white that color gives by default.
std::vector<ShaderProperty> particleProperties() {
    return {color("_TintColor", {0.5f, 0.5f, 0.5f, 0.5f}), texture("_MainTex"),
            number("_InvFade", 1.0f, T::Range)};
}

// _Flip is written out in full because the helpers above make only colours, numbers and textures.
// PixelSnap has no leading underscore, unlike its neighbours.
std::vector<ShaderProperty> spriteProperties() {
    return {texture("_MainTex"),
            color("_Color"),
            color("_RendererColor"),
            {"_Flip", T::Vector, {1, 1, 1, 1}, ""},
            number("PixelSnap", 0.0f),
            texture("_AlphaTex"),
            number("_EnableExternalAlpha", 0.0f)};
}

std::vector<ShaderProperty> uiProperties() {
    return {texture("_MainTex"),
            color("_Color"),
            number("_StencilComp", 8.0f),
            number("_Stencil", 0.0f),
            number("_StencilOp", 0.0f),
            number("_StencilWriteMask", 255.0f),
            number("_StencilReadMask", 255.0f),
            number("_ColorMask", 15.0f),
            number("_UseUIAlphaClip", 0.0f)};
}

}  // namespace

// Makes a new set on each call and hands ownership to the caller, in the order of the add calls.
// Names are not checked for repeats here, so a second entry with the same name would sit beside
// the first.
std::vector<std::unique_ptr<Shader>> makeBuiltinShaders() {
    std::vector<std::unique_ptr<Shader>> out;
    // props is taken by value so a list built in the call can be moved into the shader without a
    // copy.
    auto add = [&](const char* name, std::vector<ShaderProperty> props, int queue) {
        out.push_back(std::make_unique<Shader>(name, std::move(props), queue));
    };
    const int G = RenderQueue::Geometry, A = RenderQueue::AlphaTest, X = RenderQueue::Transparent;
    add("Standard", standardProperties(false), G);
    add("Standard (Specular setup)", standardProperties(true), G);
    add("Unlit/Color", {color("_Color")}, G);
    add("Unlit/Texture", {texture("_MainTex")}, G);
    add("Unlit/Transparent", {texture("_MainTex")}, X);
    // Both cutout shaders pair a _Cutoff of 0.5 with the alpha test queue; the standard shaders
    // declare _Cutoff too but are given the geometry queue.
    add("Unlit/Transparent Cutout", {texture("_MainTex"), number("_Cutoff", 0.5f, T::Range)}, A);
    add("Legacy Shaders/Diffuse", {color("_Color"), texture("_MainTex")}, G);
    add("Legacy Shaders/Specular",
        {color("_Color"), color("_SpecColor", {0.5f, 0.5f, 0.5f, 1}),
         number("_Shininess", 0.078125f, T::Range), texture("_MainTex")},
        G);
    add("Legacy Shaders/Bumped Diffuse",
        {color("_Color"), texture("_MainTex"), texture("_BumpMap", "bump")}, G);
    add("Legacy Shaders/Transparent/Diffuse", {color("_Color"), texture("_MainTex")}, X);
    // _SpecColor takes the helper's white here, against half grey in the legacy specular shader,
    // and the emission property is _Emission, not the _EmissionColor of the standard shaders.
    add("Legacy Shaders/Transparent/VertexLit",
        {color("_Color"), color("_SpecColor"), color("_Emission", {0, 0, 0, 0}),
         number("_Shininess", 0.7f, T::Range), texture("_MainTex")},
        X);
    add("Legacy Shaders/Transparent/Cutout/Diffuse",
        {color("_Color"), texture("_MainTex"), number("_Cutoff", 0.5f, T::Range)}, A);
    // Lit like the diffuse shader, with a shell in `_OutlineColor` drawn `_Outline` metres out
    // around it (the highlight of an object a player can take or use).
    add("Outlined/Diffuse",
        {color("_Color"), texture("_MainTex"), color("_OutlineColor", {0, 0, 0, 1}),
         number("_Outline", 0.02f, T::Range)},
        G);
    add("Legacy Shaders/Self-Illumin/Diffuse",
        {color("_Color"), texture("_MainTex"), texture("_Illum")}, G);
    // These three entries share one property list and one queue, so the name is the only thing
    // here that tells them apart.
    add("Legacy Shaders/Particles/Additive", particleProperties(), X);
    add("Legacy Shaders/Particles/Alpha Blended", particleProperties(), X);
    add("Legacy Shaders/Particles/Alpha Blended Premultiply", particleProperties(), X);
    add("Particles/Standard Unlit",
        {color("_Color"), texture("_MainTex"), color("_EmissionColor", {0, 0, 0, 1}),
         number("_Mode", 0.0f)},
        X);
    add("Particles/Standard Surface",
        {color("_Color"), texture("_MainTex"), number("_Glossiness", 0.5f, T::Range),
         number("_Metallic", 0.0f, T::Range), color("_EmissionColor", {0, 0, 0, 1})},
        X);
    // The mobile shaders declare the texture alone, so there is no _Color or _TintColor to carry a
    // tint.
    add("Mobile/Diffuse", {texture("_MainTex")}, G);
    add("Mobile/Particles/Additive", {texture("_MainTex")}, X);
    add("Mobile/Particles/Alpha Blended", {texture("_MainTex")}, X);
    add("Sprites/Default", spriteProperties(), X);
    add("Sprites/Diffuse", spriteProperties(), X);
    add("UI/Default", uiProperties(), X);
    add("GUI/Text Shader", {texture("_MainTex"), color("_Color")}, X);
    add("Skybox/Procedural",
        {number("_SunSize", 0.04f, T::Range), number("_SunSizeConvergence", 5.0f, T::Range),
         number("_AtmosphereThickness", 1.0f, T::Range), color("_SkyTint", {0.5f, 0.5f, 0.5f, 1}),
         color("_GroundColor", {0.369f, 0.349f, 0.341f, 1}), number("_Exposure", 1.3f, T::Range)},
        RenderQueue::Background);
    // The six faces name grey as their fallback, where the helper's default would be white.
    add("Skybox/6 Sided",
        {color("_Tint", {0.5f, 0.5f, 0.5f, 0.5f}), number("_Exposure", 1.0f, T::Range),
         number("_Rotation", 0.0f, T::Range), texture("_FrontTex", "grey"),
         texture("_BackTex", "grey"), texture("_LeftTex", "grey"), texture("_RightTex", "grey"),
         texture("_UpTex", "grey"), texture("_DownTex", "grey")},
        RenderQueue::Background);
    add("Hidden/Internal-Colored", {color("_Color")}, X);
    // Image shaders, for `Graphics::blit` and camera effects (full-screen passes, no queue use).
    const int O = RenderQueue::Overlay;
    auto vector = [](const char* name, Vector4 v) -> ShaderProperty {
        return {name, T::Vector, v, ""};
    };
    add("Hidden/BlitCopy", {texture("_MainTex")}, O);
    // BlockSize is one over BlockCount: 128 by 72 blocks are each 1/128 wide and 1/72 high.
    // Nothing here derives one from the other, so code that changes either must set both.
    add("Hidden/Camera Pixelate",
        {texture("_MainTex"), vector("BlockCount", {128, 72, 0, 0}),
         vector("BlockSize", {1.0f / 128, 1.0f / 72, 0, 0}), color("_TintColor")},
        O);
    add("Hidden/Camera Sprite Cells",
        {texture("_MainTex"), vector("BlockCount", {128, 72, 0, 0}),
         vector("BlockSize", {1.0f / 128, 1.0f / 72, 0, 0}), color("_TintColor"), color("_Color"),
         texture("_SprTex")},
        O);
    add("Hidden/Camera Color Grade",
        {texture("_MainTex"), number("_Brightness", 1.0f), number("_Contrast", 1.0f),
         number("_VignetteFade", 0.0f, T::Range), number("_VignetteIntensity", 0.45f, T::Range)},
        O);
    // Shares the _Size name that BackdropBlur::radius reads, where a value of 1 gives a radius of
    // 2.
    add("Hidden/Camera Blur", {texture("_MainTex"), number("_Size", 1.0f)}, O);
    return out;
}

}  // namespace engine
