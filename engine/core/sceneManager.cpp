/*
 * Loads and unloads the scenes of the current engine. The static load calls only check and queue a
 * request; the work waits until applyPendingLoads takes the queue in request order and passes
 * ready entries to load. A single load first tears the old scenes down in a fixed sequence; either
 * mode then makes the new scene active while its builder runs and calls the subscribers. The
 * loaded list owns its scenes, so pointers to them end with the next single load.
 */
#include "engine/core/sceneManager.h"

#include <algorithm>

#include "engine/core/allocatorSetup.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/objectHeap.h"
#include "engine/core/sceneContent.h"
#include "engine/core/sceneObject.h"

namespace engine {
namespace {

SceneManagerState& state() {
    return Engine::current()->scenes();
}

// Gives the heap pages freed by the scenes just unloaded back to the system, so the next scene
// starts from what is still held and its peak is its own, not on top of the last one's: the C
// heap's, and the object slabs the unloaded scenes left nearly empty.
void returnFreedHeap() {
    detail::returnFreeHeapPages();
    detail::ObjectHeap::objects().drainSparseSlabs();
    detail::ObjectHeap::transforms().drainSparseSlabs();
}

}  // namespace

// Walks every object of the engine, so the cost follows the whole object count, not this scene's
// share.
std::vector<SceneObject*> Scene::rootObjects() const {
    std::vector<SceneObject*> roots;
    Engine* e = Engine::current();
    if (!e || !loaded_) return roots;
    for (const auto& o : e->objects())
        if (o && o->alive() && !o->isTemplate() && !o->transform().parent() && o->scene() == this)
            roots.push_back(o.get());
    return roots;
}

// Handles count up from 1: this scene gets 1, the kept-objects scene 2, the first scene loaded 3.
// That leaves 0 free to mean no scene.
SceneManagerState::SceneManagerState() {
    // A run starts in an empty scene that no build entry names.
    loaded_.push_back(std::make_unique<Scene>("Untitled", -1, nextHandle_++));
    active_ = loaded_.back().get();
    // Held apart from loaded_, so a single load does not drop it and sceneCount leaves it out.
    dontDestroyOnLoad_ = std::make_unique<Scene>("DontDestroyOnLoad", -1, nextHandle_++);
}

SceneManagerState::~SceneManagerState() = default;

// Changing the root is enough, since descendants look their scene up through it.
void SceneManagerState::moveToDontDestroyOnLoad(SceneObject& root) {
    root.scene_ = dontDestroyOnLoad_.get();
}

// The first match wins, so of two entries with one name the later can be loaded only by index.
int SceneManagerState::indexOf(std::string_view name) const {
    for (size_t i = 0; i < build_.size(); ++i)
        if (build_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool SceneManagerState::validIndex(int index) const {
    return index >= 0 && index < static_cast<int>(build_.size());
}

void SceneManagerState::applyPendingLoads() {
    // At-once loads first, in request order; background loads advance one frame each.
    std::vector<Request> requests;
    // The swap leaves requests_ empty, so a load requested by a builder or handler during this
    // pass waits for the next call instead of growing the vector being walked.
    requests.swap(requests_);
    for (Request& r : requests) {
        if (!r.operation) {
            load(r.buildIndex, r.mode);
            continue;
        }
        AsyncOperation& op = *r.operation;
        ++r.framesLoaded;
        // With the default of 2 frames the first call gives 0.5, so progress 0.45, and the second
        // gives 1, so 0.9. The max keeps a setting of 0 from dividing by zero.
        const float loaded =
            std::min(1.0f, static_cast<float>(r.framesLoaded) /
                               static_cast<float>(std::max(1, backgroundLoadFrames)));
        op.progress_ = 0.9f * loaded;
        if (loaded >= 1.0f && op.allowSceneActivation) {
            load(r.buildIndex, r.mode);
            op.progress_ = 1.0f;
            op.done_ = true;
            // Comes after the scene-loaded handlers, which load has already called. The request's
            // shared pointer keeps the operation alive even if the caller dropped theirs.
            if (op.completed) op.completed(op);
        } else {
            // A held request returns here each frame and activates in the first pass that finds
            // allowSceneActivation true.
            requests_.push_back(std::move(r));
        }
    }
}

// The index was checked when queued and stays valid, because build entries are only appended.
void SceneManagerState::load(int buildIndex, LoadSceneMode mode) {
    Engine& e = *Engine::current();
    if (mode == LoadSceneMode::Single) {
        // The old scenes are torn down (disable and destroy calls) before the new scene's
        // objects are created; objects kept across loads stay. What else the old scenes made
        // goes with them: their templates, and the assets nothing kept holds.
        Scene* keep = dontDestroyOnLoad_.get();
        e.destroySceneObjects([keep](const SceneObject& o) { return o.scene() != keep; });
        std::vector<int> unloaded;
        for (auto& s : loaded_) {
            s->loaded_ = false;
            unloaded.push_back(s->handle());
        }
        SceneContent* content = e.findSystem<SceneContent>();
        if (content) content->destroyTemplatesOf(e, unloaded);
        // Must run before the assets are tested: Refs held by the old objects still count until
        // those objects are freed.
        e.applyDestruction();
        e.notifyScenesUnloaded();
        if (content) content->freeUnheldAssetsOf(e, unloaded);
        e.trimAfterUnload();
        loaded_.clear();
        returnFreedHeap();
    }
    loaded_.push_back(std::make_unique<Scene>(build_[static_cast<size_t>(buildIndex)].name,
                                              buildIndex, nextHandle_++));
    Scene& scene = *loaded_.back();
    Scene* previousActive = active_;
    active_ = &scene;  // the builder's objects go into the new scene
    if (build_[static_cast<size_t>(buildIndex)].build)
        build_[static_cast<size_t>(buildIndex)].build();
    // Only an additive load goes back; a single load has removed the former active scene. Handlers
    // run afterwards and may still choose another.
    if (mode == LoadSceneMode::Additive && previousActive) active_ = previousActive;
    // Handlers may unsubscribe while being called: iterate over a copy.
    auto handlers = loadedHandlers_;
    // A handler removed during this pass is still called once more, and one added now first hears
    // of the next load.
    for (auto& [token, handler] : handlers) handler(scene, mode);
}

// ---- SceneManager ----

int SceneManager::registerScene(std::string name, Builder build) {
    auto& s = state();
    s.build_.push_back({std::move(name), std::move(build)});
    return static_cast<int>(s.build_.size()) - 1;
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(state().build_.size());
}

std::string SceneManager::sceneNameFromBuildIndex(int buildIndex) {
    auto& s = state();
    return s.validIndex(buildIndex) ? s.build_[static_cast<size_t>(buildIndex)].name
                                    : std::string();
}

void SceneManager::loadScene(std::string_view name, LoadSceneMode mode) {
    const int index = state().indexOf(name);
    if (index < 0) {
        Debug::logError("Scene '" + std::string(name) +
                        "' is not in the build list and cannot be loaded");
        return;
    }
    loadScene(index, mode);
}

void SceneManager::loadScene(int buildIndex, LoadSceneMode mode) {
    auto& s = state();
    if (!s.validIndex(buildIndex)) {
        Debug::logError("Scene with build index " + std::to_string(buildIndex) +
                        " is not in the build list and cannot be loaded");
        return;
    }
    // The null operation marks an at-once load, which skips the frame counting.
    s.requests_.push_back({buildIndex, mode, nullptr});
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
    const int index = state().indexOf(name);
    if (index < 0) {
        Debug::logError("Scene '" + std::string(name) +
                        "' is not in the build list and cannot be loaded");
        return nullptr;
    }
    return loadSceneAsync(index, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto& s = state();
    if (!s.validIndex(buildIndex)) {
        Debug::logError("Scene with build index " + std::to_string(buildIndex) +
                        " is not in the build list and cannot be loaded");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    s.requests_.push_back({buildIndex, mode, op});
    return op;
}

Scene& SceneManager::activeScene() {
    return *state().active_;
}

// Compares by address within the loaded list, so the DontDestroyOnLoad scene is refused.
bool SceneManager::setActiveScene(Scene& scene) {
    auto& s = state();
    for (auto& l : s.loaded_)
        if (l.get() == &scene) {
            s.active_ = &scene;
            return true;
        }
    return false;
}

int SceneManager::sceneCount() {
    return static_cast<int>(state().loaded_.size());
}

Scene* SceneManager::getSceneAt(int index) {
    auto& s = state();
    if (index < 0 || index >= static_cast<int>(s.loaded_.size())) return nullptr;
    return s.loaded_[static_cast<size_t>(index)].get();
}

// If a scene was loaded additively twice, the copy loaded first is returned.
Scene* SceneManager::getSceneByName(std::string_view name) {
    for (auto& l : state().loaded_)
        if (l->name() == name) return l.get();
    return nullptr;
}

Scene* SceneManager::getSceneByBuildIndex(int buildIndex) {
    for (auto& l : state().loaded_)
        if (l->buildIndex() == buildIndex) return l.get();
    return nullptr;
}

int SceneManager::subscribeSceneLoaded(LoadedHandler handler) {
    auto& s = state();
    const int token = s.nextToken_++;
    s.loadedHandlers_.emplace_back(token, std::move(handler));
    return token;
}

// Tokens are not reused, so repeating the call removes nothing.
void SceneManager::unsubscribeSceneLoaded(int token) {
    std::erase_if(state().loadedHandlers_, [token](const auto& p) { return p.first == token; });
}

}  // namespace engine
