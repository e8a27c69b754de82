// A behaviour: a component the frame loop calls. Game components derive from it and override
// what they need. Call order within one phase is stable: by `updateOrder` (lower first; the UI
// event system runs before gameplay), then creation order.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/taskHandle.h"

namespace engine {

class Collider;
struct Collision;
class Task;

class Behaviour : public Component {
  public:
    Behaviour() = default;
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    // Runs before the first fixedUpdate / update of this behaviour.
    virtual void start() {}
    // The defaults note that the class leaves the phase empty, and the frame loop stops calling
    // it (see Engine::forEachStartedBehaviour). An override therefore never calls these defaults.
    virtual void fixedUpdate() { idlePhases_ |= kFixedUpdatePhase; }
    virtual void update() { idlePhases_ |= kUpdatePhase; }
    virtual void lateUpdate() { idlePhases_ |= kLateUpdatePhase; }
    // The animator's root-motion pass. A class that does not override it leaves root motion to
    // the animator (see deliverAnimatorMove).
    virtual void onAnimatorMove() { animatorMoveUnanswered_ = true; }
    virtual void onAnimatorIK(int layerIndex) {}
    // Contacts reach disabled behaviours too, never behaviours of inactive objects.
    virtual void onTriggerEnter(Collider& other) {}
    virtual void onTriggerStay(Collider& other) {}
    virtual void onTriggerExit(Collider& other) {}
    virtual void onCollisionEnter(const Collision& collision) {}
    virtual void onCollisionStay(const Collision& collision) {}
    virtual void onCollisionExit(const Collision& collision) {}
    virtual void onApplicationPause(bool paused) {}
    virtual void onApplicationFocus(bool focused) {}
    virtual void onApplicationQuit() {}

    // Timed tasks. The task's first step runs inside this call, up to its first wait. A task
    // cannot start on an object inactive in the hierarchy (an empty handle is returned, with a
    // warning); a disabled behaviour on an active object can start one. Tasks end when the
    // object is deactivated or destroyed, not when the behaviour is only disabled.
    TaskHandle startTask(Task task);
    void stopTask(TaskHandle& handle);
    void stopAllTasks();

    // Calls onAnimatorMove; false when the class does not override it (the default ran).
    bool deliverAnimatorMove() {
        animatorMoveUnanswered_ = false;
        onAnimatorMove();
        return !animatorMoveUnanswered_;
    }

    int updateOrder() const { return updateOrder_; }
    bool hasStarted() const { return started_; }

  protected:
    // Set in a constructor only: where the behaviour sits among the frame's calls.
    void setUpdateOrder(int order) { updateOrder_ = order; }
    void refreshEnabledState() override;

  private:
    friend class Engine;
    // Bits of idlePhases_: the phases whose default (empty) call this class ran.
    static constexpr std::uint8_t kFixedUpdatePhase = 1, kUpdatePhase = 2, kLateUpdatePhase = 4;
    int updateOrder_ = 0;
    bool started_ = false;
    bool inLoop_ = false;
    bool animatorMoveUnanswered_ = false;
    std::uint8_t idlePhases_ = 0;
};

}  // namespace engine
