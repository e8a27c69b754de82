// Drives every enabled animator and legacy clip player of the engine: in `animate` (after the
// frame's updates and timed tasks, before the late updates) for normal and unscaled-time
// animators, and in `physicsStep` for animators in physics mode (their states, events and
// root motion advance with the physics clock; their pose and IK are still rebuilt each frame).
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/engineSystem.h"
#include "engine/core/ref.h"

namespace engine {

class Animator;
class Animation;
class Behaviour;
class WorkerPool;

class AnimationSystem : public EngineSystem {
  public:
    AnimationSystem();
    ~AnimationSystem() override;

    void add(Animator& animator);
    void remove(Animator& animator);
    void add(Animation& animation);
    void remove(Animation& animation);

    void physicsStep(float stepSeconds) override;
    void animate() override;

    size_t animatorCount() const;

    // Threads that compute animator poses, the caller included: the engine's worker pool, so
    // this sets the count for every system that uses it (default: the cores it may run on, at
    // most 8). Results are the same for any count.
    void setWorkerThreads(int count);
    int workerThreads() const;

  private:
    template <typename T, typename F>
    void forEach(std::vector<T*>& list, F&& f);

    std::vector<Animator*> animators_;  // null = removed during a pass
    std::vector<Animation*> animations_;
    int passDepth_ = 0;
    WorkerPool* workers_ = nullptr;  // the engine's
    std::unique_ptr<WorkerPool> ownWorkers_;
    // One per posed animator, each on a cache line of its own: workers bump their counts on
    // every bone write, and logs sharing a line would make neighbouring workers wait.
    struct alignas(64) PaddedMoveLog {
        Engine::MoveLog log;
    };

    void advanceAll();

    std::vector<Ref<Animator>> posed_;     // this frame's animators, in order
    std::vector<Animator*> segment_;       // animators advancing together
    std::vector<PaddedMoveLog> moveLogs_;  // one per posed animator
};

}  // namespace engine
