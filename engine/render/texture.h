// The common part of images a material can use: size, sampling and wrapping.
#pragma once

#include "engine/core/object.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };

class Texture : public Object {
  public:
    Texture() = default;
    explicit Texture(std::string name) : Object(std::move(name)) {}

    virtual int width() const = 0;
    virtual int height() const = 0;

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    int anisoLevel = 1;
    float mipMapBias = 0.0f;
};

}  // namespace engine
