#include "engine/core/sceneContent.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"

namespace engine {
namespace {

// The handle of the active scene when it is a loaded one; 0 otherwise.
int loadedSceneHandle(Engine& engine) {
    const Scene* active = engine.scenes().activeSceneForNewObjects();
    return active && active->buildIndex() >= 0 ? active->handle() : 0;
}

bool listed(const std::vector<int>& handles, int handle) {
    return std::find(handles.begin(), handles.end(), handle) != handles.end();
}

}  // namespace

void SceneContent::noteTemplate(Engine& engine, SceneObject& root) {
    if (const int scene = loadedSceneHandle(engine))
        engine.system<SceneContent>().templates_.emplace_back(scene, &root);
}

void SceneContent::noteAsset(Engine& engine, Object& asset) {
    if (const int scene = loadedSceneHandle(engine))
        engine.system<SceneContent>().assets_.emplace_back(scene, &asset);
}

void SceneContent::destroyTemplatesOf(Engine& engine, const std::vector<int>& unloaded) {
    std::vector<Ref<SceneObject>> going;
    std::erase_if(templates_, [&](std::pair<int, Ref<SceneObject>>& t) {
        if (!t.second) return true;  // destroyed already
        if (!listed(unloaded, t.first)) return false;
        going.push_back(std::move(t.second));
        return true;
    });
    for (const Ref<SceneObject>& t : going)
        if (SceneObject* root = t.get()) engine.destroyNow(*root);
}

void SceneContent::freeUnheldAssetsOf(Engine& engine, const std::vector<int>& unloaded) {
    // The older ones first, so the passes below (newest first) free holders before what they hold.
    std::vector<Ref<Object>> candidates = std::move(leftBehind_);
    leftBehind_.clear();
    std::erase_if(assets_, [&](std::pair<int, Ref<Object>>& a) {
        if (!a.second) return true;
        if (!listed(unloaded, a.first)) return false;
        candidates.push_back(std::move(a.second));
        return true;
    });
    // Newest first, in passes: an asset freed lets go of the ones it holds (a material of its
    // texture), which may then go too. The object's own hold and the candidate's Ref make 2.
    for (bool freed = true; freed;) {
        freed = false;
        for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
            Object* asset = it->get();
            if (!asset || asset->lifeBlock()->refs > 2) continue;
            *it = nullptr;
            engine.destroyAsset(*asset);
            freed = true;
        }
    }
    for (Ref<Object>& held : candidates)
        if (held) leftBehind_.push_back(std::move(held));
}

}  // namespace engine
