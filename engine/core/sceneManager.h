// Scenes: registered by name with a build function (in build order), loaded single or additive,
// at once (at the end of the frame) or in the background with progress and held activation.
// The scene-loaded notification fires after the new scene's objects had awake and onEnable.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"

namespace engine {

class SceneObject;

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
  public:
    // 0 .. 0.9 while loading, 0.9 while activation is held back, 1 when done.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    // Called once when the load has completed.
    std::function<void(AsyncOperation&)> completed;

  private:
    friend class SceneManagerState;
    float progress_ = 0;
    bool done_ = false;
};

class SceneManager {
  public:
    using Builder = std::function<void()>;
    using LoadedHandler = std::function<void(Scene&, LoadSceneMode)>;

    // Adds a scene to the build list; its build index is the registration order.
    static int registerScene(std::string name, Builder build);
    static int sceneCountInBuildSettings();
    // The name of the scene at `buildIndex`, or "" when the index has none.
    static std::string sceneNameFromBuildIndex(int buildIndex);

    // Takes effect at the end of the frame. An unknown name or index is reported and ignored.
    static void loadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void loadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Null (with a warning) for an unknown scene. The operation lives until the load is done
    // and one frame after.
    static std::shared_ptr<AsyncOperation> loadSceneAsync(
        std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> loadSceneAsync(
        int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

    static Scene& activeScene();
    static bool setActiveScene(Scene& scene);
    static int sceneCount();
    static Scene* getSceneAt(int index);
    static Scene* getSceneByName(std::string_view name);
    static Scene* getSceneByBuildIndex(int buildIndex);

    static int subscribeSceneLoaded(LoadedHandler handler);
    static void unsubscribeSceneLoaded(int token);
};

// Per-engine scene state behind SceneManager.
class SceneManagerState {
  public:
    SceneManagerState();
    ~SceneManagerState();

    Scene* activeSceneForNewObjects() { return active_; }
    void moveToDontDestroyOnLoad(SceneObject& root);
    Scene& dontDestroyOnLoadScene() { return *dontDestroyOnLoad_; }

    // Called by the engine at the end of each frame.
    void applyPendingLoads();

    // How many frames a background load takes before it can activate (default 2).
    int backgroundLoadFrames = 2;

  private:
    friend class SceneManager;
    struct Entry {
        std::string name;
        SceneManager::Builder build;
    };
    struct Request {
        int buildIndex;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> operation;  // null for an at-once load
        int framesLoaded = 0;
    };
    int indexOf(std::string_view name) const;
    bool validIndex(int index) const;
    void load(int buildIndex, LoadSceneMode mode);

    std::vector<Entry> build_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> dontDestroyOnLoad_;
    Scene* active_ = nullptr;
    std::vector<Request> requests_;
    std::vector<std::pair<int, SceneManager::LoadedHandler>> loadedHandlers_;
    int nextHandle_ = 1;
    int nextToken_ = 1;
};

}  // namespace engine
