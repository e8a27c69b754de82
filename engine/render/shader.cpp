/*
 * Looks shaders up by name in the registry held by the RenderSystem instance, and numbers property
 * names in a table shared by the whole process. Registering a known name rewrites the existing
 * object instead of adding another, so pointers handed out earlier stay valid and show the new
 * declaration. A property name gets an id whether or not a shader declares it.
 */
#include "engine/render/shader.h"

#include <unordered_map>

#include "engine/core/debug.h"
#include "engine/render/renderSystem.h"

namespace engine {
namespace {

// Property ids are shared by every engine of the run, like instance ids.
struct PropertyIds {
    std::unordered_map<std::string, int> byName;
    // A name's index here is its id. Slot 0 is filled from the start, so the first name registered
    // gets id 1.
    std::vector<std::string> names{""};
};

PropertyIds& ids() {
    static PropertyIds table;
    return table;
}

}  // namespace

Shader::Shader(std::string name, std::vector<ShaderProperty> properties, int renderQueue)
    : Object(std::move(name)), properties_(std::move(properties)), renderQueue_(renderQueue) {}

Shader* Shader::find(std::string_view name) {
    for (auto& s : RenderSystem::instance().shaders())
        if (s->name() == name) return s.get();
    Debug::logWarning("Shader \"" + std::string(name) + "\" not found.");
    return nullptr;
}

Shader& Shader::registerShader(std::string name, std::vector<ShaderProperty> properties,
                               int renderQueue) {
    auto& list = RenderSystem::instance().shaders();
    for (auto& s : list)
        if (s->name() == name) {
            s->redefine(std::move(properties), renderQueue);
            return *s;
        }
    list.push_back(std::make_unique<Shader>(std::move(name), std::move(properties), renderQueue));
    // The list holds owning pointers, so this reference survives later growth of the list.
    return *list.back();
}

std::vector<Shader*> Shader::all() {
    std::vector<Shader*> out;
    for (auto& s : RenderSystem::instance().shaders()) out.push_back(s.get());
    return out;
}

int Shader::propertyToID(std::string_view name) {
    PropertyIds& t = ids();
    std::string key(name);
    auto it = t.byName.find(key);
    if (it != t.byName.end()) return it->second;
    int id = int(t.names.size());
    // The key is copied here before the next line moves it into the map; the other order would
    // store an emptied name.
    t.names.push_back(key);
    t.byName.emplace(std::move(key), id);
    return id;
}

const std::string& Shader::idToName(int id) {
    PropertyIds& t = ids();
    // Zero, negative and not yet issued ids all end at slot 0.
    if (id <= 0 || id >= int(t.names.size())) return t.names[0];
    return t.names[id];
}

// The pointer leads into properties_ and holds only until redefine replaces the list.
const ShaderProperty* Shader::findProperty(std::string_view name) const {
    int i = findPropertyIndex(name);
    return i < 0 ? nullptr : &properties_[i];
}

int Shader::findPropertyIndex(std::string_view name) const {
    for (size_t i = 0; i < properties_.size(); ++i)
        if (properties_[i].name == name) return int(i);
    return -1;
}

void Shader::redefine(std::vector<ShaderProperty> properties, int renderQueue) {
    properties_ = std::move(properties);
    renderQueue_ = renderQueue;
}

}  // namespace engine
