// A material: a shader and the values of named properties (colours, floats, ints, vectors,
// textures with offset and scale), shader keywords and a render queue. Copying a material makes
// an independent instance with the same values (renderers use this for their own materials).
//
// Reading a property the material has not set gives the shader's declared default; a name
// neither set nor declared reads black / 0 / zero / null with a warning. `hasProperty` is true
// for names the shader declares and for names set on the material (so a material without a
// shader still answers for what it holds).
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"

namespace engine {

class Shader;
class Texture;

class Material : public Object {
  public:
    explicit Material(Shader* shader = nullptr);
    Material(const Material& other);

    // A new engine-owned material with that shader, or a copy of `source`.
    static Material* create(Shader* shader);
    static Material* create(const Material& source);

    Shader* shader() const { return shader_.get(); }
    // Keeps the values; the render queue follows the new shader unless set explicitly.
    void setShader(Shader* shader);

    // "_Color".
    Color color() const { return getColor("_Color"); }
    void setColor(Color c) { setColor("_Color", c); }
    // "_MainTex" with its offset and scale.
    Texture* mainTexture() const { return getTexture("_MainTex"); }
    void setMainTexture(Texture* t) { setTexture("_MainTex", t); }
    Vector2 mainTextureOffset() const { return getTextureOffset("_MainTex"); }
    void setMainTextureOffset(Vector2 v) { setTextureOffset("_MainTex", v); }
    Vector2 mainTextureScale() const { return getTextureScale("_MainTex"); }
    void setMainTextureScale(Vector2 v) { setTextureScale("_MainTex", v); }

    void setColor(std::string_view name, Color c);
    void setFloat(std::string_view name, float v);
    void setInt(std::string_view name, int v);
    void setVector(std::string_view name, Vector4 v);
    void setTexture(std::string_view name, Texture* t);
    void setTextureOffset(std::string_view name, Vector2 offset);
    void setTextureScale(std::string_view name, Vector2 scale);
    Color getColor(std::string_view name) const;
    float getFloat(std::string_view name) const;
    int getInt(std::string_view name) const;
    Vector4 getVector(std::string_view name) const;
    Texture* getTexture(std::string_view name) const;
    // (0, 0) and (1, 1) until set.
    Vector2 getTextureOffset(std::string_view name) const;
    Vector2 getTextureScale(std::string_view name) const;

    // The same through property ids.
    void setColor(int id, Color c);
    void setFloat(int id, float v);
    void setInt(int id, int v);
    void setVector(int id, Vector4 v);
    void setTexture(int id, Texture* t);
    Color getColor(int id) const;
    float getFloat(int id) const;
    Vector4 getVector(int id) const;
    Texture* getTexture(int id) const;
    bool hasProperty(int id) const;

    bool hasProperty(std::string_view name) const;
    // Names of textures set or declared.
    std::vector<std::string> getTexturePropertyNames() const;

    void enableKeyword(std::string_view keyword);
    void disableKeyword(std::string_view keyword);
    bool isKeywordEnabled(std::string_view keyword) const;
    std::vector<std::string> shaderKeywords() const;
    void setShaderKeywords(const std::vector<std::string>& keywords);

    // -1 means "the shader's queue"; reading gives the queue in effect.
    int renderQueue() const;
    void setRenderQueue(int queue) { renderQueue_ = queue; }
    int rawRenderQueue() const { return renderQueue_; }

    // Copies every value and keyword of `other`; the shader stays.
    void copyPropertiesFromMaterial(const Material& other);
    // Blends colours, floats and vectors that both hold (or declare) toward `b` by t.
    void lerp(const Material& a, const Material& b, float t);

    bool enableInstancing = false;
    bool doubleSidedGI = false;

  private:
    template <typename T>
    using Table = std::map<std::string, T, std::less<>>;
    struct TextureSlot {
        Ref<Texture> texture;
        Vector2 offset{0.0f, 0.0f};
        Vector2 scale{1.0f, 1.0f};
        bool textureSet = false;
    };
    void missing(const char* kind, std::string_view name) const;

    Ref<Shader> shader_;
    Table<Color> colors_;
    Table<float> floats_;
    Table<Vector4> vectors_;
    Table<TextureSlot> textures_;
    std::set<std::string, std::less<>> keywords_;
    int renderQueue_ = -1;
};

}  // namespace engine
