// Per-renderer property overrides that leave the materials alone: a renderer drawn with a block
// uses the block's values over its materials' for the names the block holds.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector4.h"

namespace engine {

class Texture;

class MaterialPropertyBlock {
  public:
    void setColor(std::string_view name, Color c) { colors_[std::string(name)] = c; }
    void setFloat(std::string_view name, float v) { floats_[std::string(name)] = v; }
    void setInt(std::string_view name, int v) { floats_[std::string(name)] = float(v); }
    void setVector(std::string_view name, Vector4 v) { vectors_[std::string(name)] = v; }
    void setTexture(std::string_view name, Texture* t);
    void setColor(int id, Color c);
    void setFloat(int id, float v);
    void setVector(int id, Vector4 v);
    void setTexture(int id, Texture* t);

    // Unset names read black, 0, zero and null.
    Color getColor(std::string_view name) const;
    float getFloat(std::string_view name) const;
    int getInt(std::string_view name) const { return int(getFloat(name)); }
    Vector4 getVector(std::string_view name) const;
    Texture* getTexture(std::string_view name) const;

    bool hasColor(std::string_view name) const { return colors_.count(name) > 0; }
    bool hasFloat(std::string_view name) const { return floats_.count(name) > 0; }
    bool hasVector(std::string_view name) const { return vectors_.count(name) > 0; }
    bool hasTexture(std::string_view name) const { return textures_.count(name) > 0; }
    bool hasProperty(std::string_view name) const;

    bool isEmpty() const;
    void clear();

  private:
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
};

}  // namespace engine
