/*
 * Keeps a material's values in tables by name, one each for colours, floats, vectors and texture
 * slots, beside a keyword set and a queue number. Setters write to the tables without asking the
 * shader whether it declares the name. The colour, float and vector getters look in the tables
 * first, then take the shader's declared default, and warn through missing() only when both fail.
 * Overloads that take an id turn it into a name first, so both forms reach the same entry.
 */
#include "engine/render/material.h"

#include "engine/core/debug.h"
#include "engine/render/renderAsset.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// The tables can be searched with a string_view, but inserting through operator[] needs a real
// std::string.
std::string key(std::string_view name) {
    return std::string(name);
}

}  // namespace

Material::Material(Shader* shader) : Object(shader ? shader->name() : "New Material") {
    shader_ = shader;
}

Material::Material(const Material& other)
    : Object(other),
      enableInstancing(other.enableInstancing),
      doubleSidedGI(other.doubleSidedGI),
      shader_(other.shader_),
      colors_(other.colors_),
      floats_(other.floats_),
      vectors_(other.vectors_),
      textures_(other.textures_),
      keywords_(other.keywords_),
      renderQueue_(other.renderQueue_) {}

void Material::setShader(Shader* shader) {
    shader_ = shader;
}

Material* Material::create(Shader* shader) {
    return render_asset::create<Material>("Material.create", shader);
}

Material* Material::create(const Material& source) {
    return render_asset::create<Material>("Material.create", source);
}

void Material::missing(const char* kind, std::string_view name) const {
    Debug::logWarning(
        "Material \"" + this->name() + "\" has no " + kind + " property \"" + key(name) + "\"",
        this);
}

void Material::setColor(std::string_view name, Color c) {
    colors_[key(name)] = c;
}
void Material::setFloat(std::string_view name, float v) {
    floats_[key(name)] = v;
}
void Material::setInt(std::string_view name, int v) {
    // Ints share the float table, so getFloat reads them too. Beyond 16777216 a float can't hold
    // every int: 16777217 comes back as 16777216.
    floats_[key(name)] = float(v);
}
void Material::setVector(std::string_view name, Vector4 v) {
    vectors_[key(name)] = v;
}

void Material::setTexture(std::string_view name, Texture* t) {
    TextureSlot& slot = textures_[key(name)];
    slot.texture = t;
    // Marks a texture that was set, even to null, apart from a slot that exists only because an
    // offset or scale was stored.
    slot.textureSet = true;
}

void Material::setTextureOffset(std::string_view name, Vector2 offset) {
    // Creates the slot if needed, after which hasProperty answers true for the name although no
    // texture was set.
    textures_[key(name)].offset = offset;
}

void Material::setTextureScale(std::string_view name, Vector2 scale) {
    textures_[key(name)].scale = scale;
}

// Colours and vectors share storage in shaders: a vector property read as a colour (and the
// reverse) gives the same four numbers.
Color Material::getColor(std::string_view name) const {
    // If a name was set both as a colour and as a vector, the colour wins here and the vector wins
    // in getVector, whichever was set last.
    if (auto it = colors_.find(name); it != colors_.end()) return it->second;
    if (auto it = vectors_.find(name); it != vectors_.end()) return Color::fromVector4(it->second);
    if (Shader* s = shader())
        if (const ShaderProperty* p = s->findProperty(name))
            return Color::fromVector4(p->defaultValue);
    missing("colour", name);
    return Color(0, 0, 0, 0);
}

float Material::getFloat(std::string_view name) const {
    if (auto it = floats_.find(name); it != floats_.end()) return it->second;
    if (Shader* s = shader())
        if (const ShaderProperty* p = s->findProperty(name)) return p->defaultValue.x;
    missing("float", name);
    return 0.0f;
}

int Material::getInt(std::string_view name) const {
    // The cast drops the fraction toward zero, so a stored 2.9 reads as 2 and -2.9 as -2.
    return int(getFloat(name));
}

Vector4 Material::getVector(std::string_view name) const {
    if (auto it = vectors_.find(name); it != vectors_.end()) return it->second;
    if (auto it = colors_.find(name); it != colors_.end()) return it->second.toVector4();
    if (Shader* s = shader())
        if (const ShaderProperty* p = s->findProperty(name)) return p->defaultValue;
    missing("vector", name);
    return Vector4::zero();
}

Texture* Material::getTexture(std::string_view name) const {
    if (auto it = textures_.find(name); it != textures_.end() && it->second.textureSet)
        return it->second.texture.get();
    // A declared texture that was not set reads as null without a warning; the shader's default
    // value is not used for textures.
    if (Shader* s = shader())
        if (s->findProperty(name)) return nullptr;
    // A slot holding only an offset or scale counts as known, so it gives null quietly too.
    if (textures_.find(name) == textures_.end()) missing("texture", name);
    return nullptr;
}

Vector2 Material::getTextureOffset(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? Vector2(0.0f, 0.0f) : it->second.offset;
}

Vector2 Material::getTextureScale(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? Vector2(1.0f, 1.0f) : it->second.scale;
}

void Material::setColor(int id, Color c) {
    setColor(Shader::idToName(id), c);
}
void Material::setFloat(int id, float v) {
    setFloat(Shader::idToName(id), v);
}
void Material::setInt(int id, int v) {
    setInt(Shader::idToName(id), v);
}
void Material::setVector(int id, Vector4 v) {
    setVector(Shader::idToName(id), v);
}
void Material::setTexture(int id, Texture* t) {
    setTexture(Shader::idToName(id), t);
}
Color Material::getColor(int id) const {
    return getColor(Shader::idToName(id));
}
float Material::getFloat(int id) const {
    return getFloat(Shader::idToName(id));
}
Vector4 Material::getVector(int id) const {
    return getVector(Shader::idToName(id));
}
Texture* Material::getTexture(int id) const {
    return getTexture(Shader::idToName(id));
}
bool Material::hasProperty(int id) const {
    return hasProperty(Shader::idToName(id));
}

bool Material::hasProperty(std::string_view name) const {
    // An empty name is never a property, even if a setter stored a value under it.
    if (name.empty()) return false;
    if (Shader* s = shader())
        if (s->findProperty(name)) return true;
    return colors_.count(name) || floats_.count(name) || vectors_.count(name) ||
           textures_.count(name);
}

std::vector<std::string> Material::getTexturePropertyNames() const {
    std::vector<std::string> out;
    if (Shader* s = shader())
        for (const auto& p : s->properties())
            if (p.type == ShaderPropertyType::Texture) out.push_back(p.name);
    // Declared names come first in the shader's order, then the material's own in sorted order.
    // The scan keeps a name that is both declared and set from appearing twice.
    for (const auto& [name, slot] : textures_) {
        bool known = false;
        for (const auto& n : out) known = known || n == name;
        if (!known) out.push_back(name);
    }
    return out;
}

void Material::enableKeyword(std::string_view keyword) {
    keywords_.insert(key(keyword));
}

void Material::disableKeyword(std::string_view keyword) {
    // Erases through the iterator because erasing by a string_view key is not available before
    // C++23. A keyword that is not enabled is ignored.
    if (auto it = keywords_.find(keyword); it != keywords_.end()) keywords_.erase(it);
}

bool Material::isKeywordEnabled(std::string_view keyword) const {
    return keywords_.find(keyword) != keywords_.end();
}

std::vector<std::string> Material::shaderKeywords() const {
    return {keywords_.begin(), keywords_.end()};
}

void Material::setShaderKeywords(const std::vector<std::string>& keywords) {
    // Replaces the whole set. Empty strings are skipped and duplicates collapse, so
    // shaderKeywords() may return fewer keywords, in sorted order.
    keywords_.clear();
    for (const auto& k : keywords)
        if (!k.empty()) keywords_.insert(k);
}

int Material::renderQueue() const {
    // Any negative value means no explicit queue, while 0 is a valid one. Without a shader the
    // answer is the Geometry queue.
    if (renderQueue_ >= 0) return renderQueue_;
    return shader() ? shader()->renderQueue() : RenderQueue::Geometry;
}

void Material::copyPropertiesFromMaterial(const Material& other) {
    colors_ = other.colors_;
    floats_ = other.floats_;
    vectors_ = other.vectors_;
    textures_ = other.textures_;
    keywords_ = other.keywords_;
    // Copies the raw number, so a -1 makes this material follow its own shader's queue rather than
    // the one in effect for `other`.
    renderQueue_ = other.renderQueue_;
}

void Material::lerp(const Material& a, const Material& b, float t) {
    // The colour and vector blends below don't clamp, so t is limited to 0..1 here once for all
    // three loops.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    // The loops run over names set on `a`; `b` may supply its shader's default instead of a set
    // value. Names set only on `b` are left alone, as are textures and keywords. For floats, 2 and
    // 6 at t 0.25 give 3.
    for (const auto& [name, ca] : a.colors_)
        if (b.hasProperty(name)) setColor(name, Color::lerpUnclamped(ca, b.getColor(name), t));
    for (const auto& [name, fa] : a.floats_)
        if (b.hasProperty(name)) setFloat(name, fa + (b.getFloat(name) - fa) * t);
    for (const auto& [name, va] : a.vectors_)
        if (b.hasProperty(name)) setVector(name, Vector4::lerpUnclamped(va, b.getVector(name), t));
}

}  // namespace engine
