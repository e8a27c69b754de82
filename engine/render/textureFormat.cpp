/*
 * Reduces a colour to the precision and channels a pixel format can hold, while the result stays a
 * float Color. The render texture overload of store() mostly maps its format to a texture format
 * and hands over to the first overload, so both kinds round alike. The remaining functions answer
 * questions about a format from fixed tables.
 */
#include "engine/render/textureFormat.h"

#include <cmath>
#include <cstring>

#include "engine/math/mathf.h"

namespace engine::texture_format {
namespace {

// Clamping comes first, so 1.7 stores as 1. For example 0.5 * 255 = 127.5 rounds to 128 and reads
// back as about 0.50196.
float byte(float v) {
    return std::round(Mathf::clamp01(v) * 255.0f) / 255.0f;
}

// Rounds to the 11 significant bits of a half float (range limits are not modelled).
float half(float v) {
    if (v == 0.0f || !std::isfinite(v)) return v;
    int e;
    // frexp gives a mantissa of magnitude 0.5 up to 1, so scaling by 2048 leaves 11 bits before
    // the point. 0.1 is 0.8 * 2^-3: 1638.4 rounds to 1638, which gives about 0.099976.
    float m = std::frexp(v, &e);
    return std::ldexp(std::round(m * 2048.0f) / 2048.0f, e);
}

}  // namespace

Color store(TextureFormat f, Color c) {
    switch (f) {
        case TextureFormat::Alpha8:
            return {1, 1, 1, byte(c.a)};
        case TextureFormat::R8:
            return {byte(c.r), 0, 0, 1};
        case TextureFormat::RGB24:
            return {byte(c.r), byte(c.g), byte(c.b), 1};
        case TextureFormat::RGBA32:
        case TextureFormat::ARGB32:
            return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
        case TextureFormat::RFloat:
            return {c.r, 0, 0, 1};
        case TextureFormat::RGBAHalf:
            return {half(c.r), half(c.g), half(c.b), half(c.a)};
        case TextureFormat::RGBAFloat:
            return c;
    }
    return c;
}

Color store(RenderTextureFormat f, Color c) {
    switch (f) {
        case RenderTextureFormat::ARGB32:
        case RenderTextureFormat::Default:
            return store(TextureFormat::RGBA32, c);
        case RenderTextureFormat::ARGBHalf:
            return store(TextureFormat::RGBAHalf, c);
        case RenderTextureFormat::ARGBFloat:
            return c;
        case RenderTextureFormat::RFloat:
            return store(TextureFormat::RFloat, c);
        case RenderTextureFormat::R8:
            return store(TextureFormat::R8, c);
        case RenderTextureFormat::Depth:
            // Alpha is 0 here too, unlike the colour formats without alpha, which read 1.
            return {0, 0, 0, 0};
    }
    return c;
}

bool hasAlpha(TextureFormat f) {
    switch (f) {
        case TextureFormat::Alpha8:
        case TextureFormat::RGBA32:
        case TextureFormat::ARGB32:
        case TextureFormat::RGBAHalf:
        case TextureFormat::RGBAFloat:
            return true;
        default:
            return false;
    }
}

// The size the format itself implies, not the memory a Texture2D takes, which keeps a whole Color
// per pixel in any format.
int bytesPerPixel(TextureFormat f) {
    switch (f) {
        case TextureFormat::Alpha8:
        case TextureFormat::R8:
            return 1;
        case TextureFormat::RGB24:
            return 3;
        case TextureFormat::RGBA32:
        case TextureFormat::ARGB32:
        case TextureFormat::RFloat:
            return 4;
        case TextureFormat::RGBAHalf:
            return 8;
        case TextureFormat::RGBAFloat:
            return 16;
    }
    return 4;
}

}  // namespace engine::texture_format
