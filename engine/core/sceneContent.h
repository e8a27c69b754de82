// What the loaded scenes make besides their objects, each listed with its scene: template roots
// and render assets (meshes, materials, textures, sprites). The single load that unloads a scene
// destroys its templates and frees its render assets that nothing else holds a Ref to, so a
// level left gives back what it built and the next builds its own; an asset that something
// kept across the load still holds (a cache, the render settings' sky until the next level sets
// its own) stays while it is held, and goes at a later single load once nothing holds it any
// more. What is made while no loaded
// scene is active (in the empty scene a run starts in) is not listed and lasts the run.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/engineSystem.h"
#include "engine/core/ref.h"

namespace engine {

class Engine;

class SceneContent : public EngineSystem {
  public:
    // Lists a new template root, or a new asset, under the active scene when that is a loaded one.
    static void noteTemplate(Engine& engine, SceneObject& root);
    static void noteAsset(Engine& engine, Object& asset);

    // The scene manager's part of a single load, for the scenes whose handles are in `unloaded`:
    // their templates are destroyed with their objects, and once those are freed, their assets
    // that no Ref holds any more.
    void destroyTemplatesOf(Engine& engine, const std::vector<int>& unloaded);
    void freeUnheldAssetsOf(Engine& engine, const std::vector<int>& unloaded);

  private:
    std::vector<std::pair<int, Ref<SceneObject>>> templates_;
    std::vector<std::pair<int, Ref<Object>>> assets_;
    // Assets of scenes unloaded earlier that were still held then: tried again at each single load.
    std::vector<Ref<Object>> leftBehind_;
};

}  // namespace engine
