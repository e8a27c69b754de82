// What a display backend needs from a material to draw it with the built-in programs: base
// colour, main texture with its offset and scale, emission, whether light applies, blending and
// the alpha cut-off. Read once per material per frame.
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector4.h"

namespace engine {

class Material;
class Texture;

struct MaterialLook {
    Color color = Color::white();
    Color emission{0, 0, 0, 0};
    Texture* mainTexture = nullptr;
    Vector4 mainTextureST{1, 1, 0, 0};  // scale xy, offset zw
    bool unlit = false;
    bool transparent = false;
    float cutoff = 0.0f;  // 0: no alpha test
    // A moving water surface of this wave strength ("_WaveStrength"; 0: a still surface).
    float wave = 0.0f;
    // The outline shell of a shader that declares "_Outline" (its width in metres, out along
    // the surface) and "_OutlineColor"; a width of 0 draws none. A material that only holds
    // the values (its outline shader swapped back for its own) draws none either.
    float outline = 0.0f;
    Color outlineColor{0, 0, 0, 1};

    // The look of `material` (null: the default white lit look). Reads only properties the
    // material holds or its shader declares, so it never logs.
    static MaterialLook of(const Material* material);
};

}  // namespace engine
