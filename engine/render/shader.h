// A shader as the data side knows it: a name, the properties it declares (with their kinds and
// defaults) and its render queue. Shaders live in a registry per engine that knows the built-in
// names the game uses; game shaders are added with `registerShader`. Property names map to
// stable integer ids (`propertyToID`) for the calls that take ids.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector4.h"

namespace engine {

enum class ShaderPropertyType { Color, Vector, Float, Range, Int, Texture };

struct ShaderProperty {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    Vector4 defaultValue;        // colour or vector; x holds a float default
    std::string defaultTexture;  // "white", "black", "grey", "bump" or empty
};

// Standard render queue values.
struct RenderQueue {
    static constexpr int Background = 1000;
    static constexpr int Geometry = 2000;
    static constexpr int AlphaTest = 2450;
    static constexpr int Transparent = 3000;
    static constexpr int Overlay = 4000;
};

class Shader : public Object {
  public:
    Shader(std::string name, std::vector<ShaderProperty> properties,
           int renderQueue = RenderQueue::Geometry);

    // The registered shader of that name, or null with the warning
    // `Shader "<name>" not found.`
    static Shader* find(std::string_view name);
    // Adds a shader (or replaces the declaration of one of the same name, keeping its identity).
    static Shader& registerShader(std::string name, std::vector<ShaderProperty> properties,
                                  int renderQueue = RenderQueue::Geometry);
    // Every registered shader, built-in ones first.
    static std::vector<Shader*> all();

    // Stable per run: the same name gives the same id, in every engine.
    static int propertyToID(std::string_view name);
    // The name behind an id ("" for an unknown id).
    static const std::string& idToName(int id);

    int renderQueue() const { return renderQueue_; }
    bool isSupported() const { return true; }
    const std::vector<ShaderProperty>& properties() const { return properties_; }
    const ShaderProperty* findProperty(std::string_view name) const;
    int propertyCount() const { return int(properties_.size()); }
    // Index of a property, -1 when not declared.
    int findPropertyIndex(std::string_view name) const;

    // Replaces the declaration (used by registerShader).
    void redefine(std::vector<ShaderProperty> properties, int renderQueue);

  private:
    std::vector<ShaderProperty> properties_;
    int renderQueue_ = RenderQueue::Geometry;
};

// The built-in declarations the registry starts with.
std::vector<std::unique_ptr<Shader>> makeBuiltinShaders();

}  // namespace engine
