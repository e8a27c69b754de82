// Pixel formats of textures and render textures, and what each can hold.
#pragma once

#include "engine/math/color.h"

namespace engine {

enum class TextureFormat { Alpha8, R8, RGB24, RGBA32, ARGB32, RFloat, RGBAHalf, RGBAFloat };
enum class RenderTextureFormat { ARGB32, Default, ARGBHalf, ARGBFloat, RFloat, R8, Depth };

namespace texture_format {

// A colour as the format stores it: 8-bit formats round each kept channel to 1/255 (clamped to
// 0..1); channels the format lacks read 1 for alpha and 0 for colour (Alpha8 keeps only
// alpha and reads white); float formats keep the value (half floats round to 11 bits).
Color store(TextureFormat format, Color c);
Color store(RenderTextureFormat format, Color c);
bool hasAlpha(TextureFormat format);
int bytesPerPixel(TextureFormat format);

}  // namespace texture_format
}  // namespace engine
