// The engine: owns every scene object, template and asset of a run, and runs the frame loop.
// One engine is current at a time (the latest constructed); the static game-facing API (Time,
// SceneObject::create, Object::destroy, scene loading, searches) works on it.
//
// Each frame, in this order:
//   1. systems poll input devices;
//   2. behaviours created since the last frame get `start` (if enabled);
//   3. physics steps while the fixed-step accumulator allows: every behaviour's fixedUpdate, the
//      world step with its contact calls, then tasks waiting for a physics step;
//   4. starts of behaviours created during the physics steps, then every update;
//   5. timed tasks resume (next frame, game time, real time, until/while);
//   6. animators advance (root motion, IK);
//   7. every lateUpdate;
//   8. rendering, then end-of-frame waits resume;
//   9. requested destruction takes effect, then requested scene loads.
#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/engineSystem.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {

class Object;
class SceneObject;
class Component;
class Behaviour;
class Transform;
class TaskScheduler;
class SceneManagerState;
class WorkerPool;

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* current() { return current_; }

    // Runs one frame whose real duration was `realDeltaSeconds` (tests pass fixed values).
    void runFrame(float realDeltaSeconds);
    void runFrames(int count, float realDeltaSeconds = 1.0f / 60.0f);

    // Counts every change of a transform's world pose or of an object's layer. Systems that
    // mirror the scene (physics) skip their sync while it stands still.
    std::uint64_t sceneEpoch() const { return sceneEpoch_; }
    void bumpSceneEpoch(std::uint64_t changes = 1) {
        if (moveLog_)
            moveLog_->epochBumps += changes;
        else
            sceneEpoch_ += changes;
    }
    // Watched transforms (Transform::addPoseWatcher) whose pose or layer changed, each listed
    // once, in order of change; takeMoved hands the list over and starts a new one. Mirroring
    // systems sync only these instead of scanning the scene.
    void noteMoved(Transform& t);
    void forgetMoved(Transform& t);
    void takeMoved(std::vector<Transform*>& out);
    // Pose changes made on worker threads (animators writing their own bones) go to a log per
    // work item, joined in item order afterwards, so the epoch and the moved list come out as
    // in a single-threaded run. logMovesTo sets the calling thread's log (null: the engine).
    struct MoveLog {
        std::uint64_t epochBumps = 0;
        std::vector<Transform*> moved;
    };
    static void logMovesTo(MoveLog* log) { moveLog_ = log; }
    void joinMoves(MoveLog& log);

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    TaskScheduler& tasks() { return *tasks_; }
    // The threads the systems split their work over (animator poses, physics islands), made on
    // first use with one per core the process may run on, at most 8. Results never depend on
    // their count. They stay awake through a frame's runs and sleep between frames.
    WorkerPool& workers();
    SceneManagerState& scenes() { return *scenes_; }

    // The system of type T, created on first use.
    template <typename T>
    T& system() {
        auto it = systems_.find(typeid(T));
        if (it != systems_.end()) return static_cast<T&>(*it->second);
        auto created = std::make_unique<T>();
        T& result = *created;
        addSystem(typeid(T), std::move(created));
        return result;
    }
    template <typename T>
    T* findSystem() const {
        auto it = systems_.find(typeid(T));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // An asset owned by the engine for the whole run (materials, clips, controllers ...).
    template <typename T, typename... Args>
    T& createAsset(Args&&... args) {
        auto asset = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *asset;
        assets_.push_back(std::move(asset));
        return result;
    }
    // An asset made for the active scene: when that is a loaded one, the asset is freed after
    // the scene is unloaded once no Ref holds it; otherwise it lasts the run, as createAsset's.
    template <typename T, typename... Args>
    T& createSceneAsset(Args&&... args) {
        T& asset = createAsset<T>(std::forward<Args>(args)...);
        noteSceneAsset(asset);
        return asset;
    }

    // Application notifications, delivered to every behaviour of active objects, enabled or
    // not, started or not.
    void quit();
    bool quitRequested() const { return quitRequested_; }
    void setFocus(bool focused);
    bool focused() const { return focused_; }
    void setPaused(bool paused);
    bool paused() const { return paused_; }

    // Scene objects in creation order (templates included), for searches. Slots of objects
    // freed since the list was last compacted are null: callers skip them.
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
    // Every live component for which `matches` holds (a class test, cached per registered
    // class), in creation order. Cost follows the number found, not the scene's size.
    using ClassTest = bool (*)(const Component&);
    void collectComponents(std::type_index query, ClassTest matches, bool includeInactive,
                           std::vector<Component*>& out) const;

    // Internal: used by SceneObject, Component and Object.
    SceneObject& newSceneObject(std::string name, bool isTemplate);
    // Takes ownership of an object built elsewhere (instantiation).
    void adoptObject(std::unique_ptr<SceneObject> object);
    void registerComponent(Component& c, std::type_index type);
    void unregisterComponent(Component& c);
    void registerBehaviour(Behaviour& b);
    void requestDestroy(Object& object, float delay);
    void destroyNow(Object& object);
    std::uint64_t nextSequence() { return ++sequence_; }
    bool isTearingDown() const { return tearingDown_; }
    // Destroys every scene object that is not kept across loads (single scene load).
    void destroySceneObjects(const std::function<bool(const SceneObject&)>& shouldDestroy);
    // Tells every system that a single load has torn the old scenes down (`onScenesUnloaded`).
    void notifyScenesUnloaded();
    // After a single load has torn the old scenes down: forgets the class lists no component is
    // left in and the class-match cache, and gives back the spare room the old scenes' objects
    // grew in the engine's lists, so what only those scenes needed does not stay.
    void trimAfterUnload();
    // Whether components of class `type` are listed (live ones, or slots not yet compacted).
    bool listsComponentClass(std::type_index type) const {
        return componentsByType_.contains(type);
    }
    // The assets the engine owns now (what the levels made and nothing freed yet included).
    std::size_t assetCount() const { return assets_.size(); }
    const std::vector<std::unique_ptr<Object>>& assets() const { return assets_; }
    void destroyAsset(Object& asset);

    // Behaviour calls in phase order, for the loop and for tests that drive phases alone.
    void runStarts();
    void runFixedUpdates();
    void runUpdates();
    void runLateUpdates();
    void applyDestruction();

  private:
    void advanceClock(float realDeltaSeconds);
    void pollInput();
    void runPhysicsSteps();
    void runOnePhysicsStep();
    void resumeFrameTasks();
    void animate();
    void render();
    void resumeEndOfFrameTasks();
    void endFrame();
    void mergePendingBehaviours();
    template <typename F>
    void forEachStartedBehaviour(std::uint8_t phase, F&& call);
    template <typename F>
    void forEachBehaviourOfActiveObject(F&& call);
    void addSystem(std::type_index type, std::unique_ptr<EngineSystem> system);
    void destroySceneObject(SceneObject& object);
    // One object's calls and removal, once its children are gone.
    void destroyAlone(SceneObject& object);
    void destroyComponent(Component& component);
    void eraseDestroyed();
    void removeFromLoop(Behaviour& b);
    void compactObjects();
    template <typename F>
    void forEachSystem(F&& call);

    static inline Engine* current_ = nullptr;
    static inline thread_local MoveLog* moveLog_ = nullptr;
    Engine* previous_ = nullptr;

    Clock clock_;
    std::unique_ptr<TaskScheduler> tasks_;
    std::unique_ptr<SceneManagerState> scenes_;
    std::unique_ptr<WorkerPool> workers_;  // outlives the systems, which are cleared first

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<std::unique_ptr<Object>> assets_;
    // Per registered class, its components in creation order. Removal leaves a null slot
    // (found through the component's index) and a list is compacted once half of it is holes,
    // so registering and removing cost O(1) amortised whatever the scene's size.
    struct ComponentList {
        std::vector<Component*> items;
        std::size_t holes = 0;
    };
    std::unordered_map<std::type_index, ComponentList> componentsByType_;
    static void compact(ComponentList& list);
    void noteSceneAsset(Object& asset);
    std::size_t objectHoles_ = 0;
    // query class -> (registered class -> does it match), filled lazily.
    mutable std::unordered_map<std::type_index, std::unordered_map<std::type_index, bool>>
        matchCache_;

    // The loop keeps each entry's sort key, so a behaviour is found by binary search and its
    // slot emptied when it goes; slots are compacted once half of the loop is holes.
    struct LoopEntry {
        int order;
        // Phases the behaviour's class leaves empty (Behaviour's phase bits): skipped without
        // reading the behaviour.
        std::uint8_t idlePhases;
        std::uint64_t sequence;
        Behaviour* behaviour;  // null once removed
    };
    std::vector<LoopEntry> loop_;
    std::size_t loopHoles_ = 0;
    // idlePhases bit of an entry merged while a phase walks the loop, cleared when it ends.
    static constexpr std::uint8_t kJoinedDuringPass = 0x80;
    int passDepth_ = 0;
    bool joinedDuringPass_ = false;
    // The index of `b`'s entry (it was at `at` before the loop grew); the loop only grows
    // during a pass, so the entry is still there.
    std::size_t relocate(const Behaviour& b, std::size_t at) const;
    std::vector<Behaviour*> pending_;  // joined at the next phase boundary
    std::vector<Behaviour*> toStart_;

    // Destruction requests hold the object's life block so a request for an object that was
    // destroyed another way meanwhile is skipped.
    struct DestroyRequest {
        double at;  // game time; 0 for the end of this frame
        detail::LifeBlock* life;
    };
    std::vector<DestroyRequest> destroyRequests_;
    // Destroyed this frame, freed by eraseDestroyed: the sweep touches only these.
    std::vector<Component*> deadComponents_;
    std::vector<SceneObject*> deadObjects_;

    std::unordered_map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> systemOrder_;

    std::uint64_t sequence_ = 0;
    std::uint64_t sceneEpoch_ = 0;
    std::vector<Transform*> moved_;
    bool quitRequested_ = false;
    bool focused_ = true;
    bool paused_ = false;
    bool tearingDown_ = false;
};

}  // namespace engine
