/*
 * Holds a loose set of named property values with no shader behind them. Since there are no
 * declared defaults to fall back on, a name that was not set reads as zero or null, without a
 * warning; hasProperty tells that apart from a stored zero. Overloads that take an id go through
 * the name, so both forms share an entry.
 */
#include "engine/render/materialPropertyBlock.h"

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

void MaterialPropertyBlock::setTexture(std::string_view name, Texture* t) {
    // Setting null still stores an entry: hasProperty is then true and isEmpty false, though
    // getTexture returns null as it does for an unset name.
    textures_[std::string(name)] = t;
}

void MaterialPropertyBlock::setColor(int id, Color c) {
    setColor(Shader::idToName(id), c);
}
void MaterialPropertyBlock::setFloat(int id, float v) {
    setFloat(Shader::idToName(id), v);
}
void MaterialPropertyBlock::setVector(int id, Vector4 v) {
    setVector(Shader::idToName(id), v);
}
void MaterialPropertyBlock::setTexture(int id, Texture* t) {
    setTexture(Shader::idToName(id), t);
}

Color MaterialPropertyBlock::getColor(std::string_view name) const {
    // Searches with find because operator[] would insert an entry, which a const getter can't do.
    auto it = colors_.find(name);
    return it == colors_.end() ? Color(0, 0, 0, 0) : it->second;
}

float MaterialPropertyBlock::getFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

Vector4 MaterialPropertyBlock::getVector(std::string_view name) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? Vector4::zero() : it->second;
}

Texture* MaterialPropertyBlock::getTexture(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.get();
}

bool MaterialPropertyBlock::hasProperty(std::string_view name) const {
    return colors_.count(name) || floats_.count(name) || vectors_.count(name) ||
           textures_.count(name);
}

bool MaterialPropertyBlock::isEmpty() const {
    return colors_.empty() && floats_.empty() && vectors_.empty() && textures_.empty();
}

void MaterialPropertyBlock::clear() {
    // Empties each table that isEmpty checks; a table left out would let old values carry over
    // when the block is reused.
    colors_.clear();
    floats_.clear();
    vectors_.clear();
    textures_.clear();
}

}  // namespace engine
