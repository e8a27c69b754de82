// The GLSL 3.30 sources of the renderer's programs, by name: "lit" (meshes with lights, fog and
// the directional shadow), "shadow" (depth only, for the shadow map), their "lit skinned" and
// "shadow skinned" variants (vertices moved by bones), "water" (the lit program with a moving
// surface), "sky" (the procedural sky behind the
// scene) and "overlay" (lines, trails, particles and UI: coloured, optionally textured, no
// lighting).
#pragma once

#include <string_view>

namespace engine {

struct GlShaderSource {
    std::string_view name;
    std::string_view vertex;
    std::string_view fragment;
};

// Null when there is no source of that name.
const GlShaderSource* findGlShaderSource(std::string_view name);

// Lights the lit program takes per draw.
constexpr int kGlMaxLights = 8;
// Bones a skinned program takes per draw; meshes with more are skinned on the CPU.
constexpr int kGlMaxBones = 128;

}  // namespace engine
