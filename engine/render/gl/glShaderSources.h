// The GLSL 3.30 sources of the renderer's programs, by name: "lit" (meshes with lights and fog),
// "shadow" (depth only, for the shadow map), their "lit skinned" and "shadow skinned" variants
// (vertices moved by bones), "water" (the lit program with a moving surface), "sky" (the
// procedural sky behind the scene), "outline" and "outline skinned" (an outline shader's shell
// round a mesh, in one colour) and "overlay" (lines, trails, particles and UI: coloured,
// optionally textured, no lighting). Each lit program also comes with " cutout" (alpha cut at
// `_Cutoff`), " shadowed" (the directional shadow map sampled), " textured" (the main texture
// multiplied in) and " sun only" (the first, directional light alone) or " unlit" in its name,
// in that order, as it has those parts.
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct GlShaderSource {
    std::string_view name;
    std::string_view vertex;
    std::string_view fragment;
};

// The lit program's variants: a base (0 plain, 1 skinned on the GPU, 2 water), with or without
// the alpha cut, the shadow map and the main texture, and lit by every light of the frame, by
// the first (directional) light only, or not at all.
constexpr int kGlAllLights = 0, kGlSunOnly = 1, kGlUnlit = 2;
constexpr int kGlLitVariants = 72;
constexpr int glLitVariant(int base, bool cutout, bool shadowed, bool textured = true,
                           int lights = kGlAllLights) {
    return base + (cutout ? 3 : 0) + (shadowed ? 6 : 0) + (textured ? 12 : 0) + lights * 24;
}
constexpr int glLitVariantBase(int variant) { return variant % 3; }
constexpr bool glLitVariantCutout(int variant) { return variant / 3 % 2 == 1; }
constexpr bool glLitVariantShadowed(int variant) { return variant / 6 % 2 == 1; }
constexpr bool glLitVariantTextured(int variant) { return variant / 12 % 2 == 1; }
constexpr int glLitVariantLights(int variant) { return variant / 24; }
// "lit textured", "lit skinned cutout textured sun only", "water shadowed unlit", ...
std::string glLitVariantName(int variant);

// Null when there is no source of that name.
const GlShaderSource* findGlShaderSource(std::string_view name);

// Lights the lit program takes per draw.
constexpr int kGlMaxLights = 8;
// Bones a skinned program takes per draw; meshes with more are skinned on the CPU.
constexpr int kGlMaxBones = 128;

}  // namespace engine
