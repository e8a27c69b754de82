// Creation of engine-owned render assets (materials, meshes, textures, sprites). One made while
// a loaded scene is active is freed after that scene is unloaded once no Ref holds it; the
// others live as long as the engine. Without a running engine nothing can own them, so
// creation is refused with an error and null is returned.
#pragma once

#include <utility>

#include "engine/core/debug.h"
#include "engine/core/engine.h"

namespace engine::render_asset {

template <typename T, typename... Args>
T* create(const char* what, Args&&... args) {
    Engine* e = Engine::current();
    if (!e) {
        Debug::logError(std::string(what) + ": no running engine to own the asset");
        return nullptr;
    }
    return &e->createSceneAsset<T>(std::forward<Args>(args)...);
}

}  // namespace engine::render_asset
