// Drives every enabled animator and legacy clip player of the engine: in `animate` (after the
// frame's updates and timed tasks, before the late updates) for normal and unscaled-time
// animators, and in `physicsStep` for animators in physics mode (their states, events and
// root motion advance with the physics clock; their pose and IK are still rebuilt each frame).
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/engineSystem.h"

namespace engine {

class Animator;
class Animation;
class Behaviour;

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

  private:
    template <typename T, typename F>
    void forEach(std::vector<T*>& list, F&& f);

    std::vector<Animator*> animators_;  // null = removed during a pass
    std::vector<Animation*> animations_;
    int passDepth_ = 0;
};

}  // namespace engine
