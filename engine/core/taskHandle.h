// A handle to a timed task, kept by the behaviour that started it. It names the task's slot and
// the slot's generation, so a handle outlives its task safely: once the task has finished, been
// stopped or ended with its object, the handle reads "not running" for good and stopping it does
// nothing. A task can await a handle (`co_await handle`, see task.h) to wait for that task's end.
#pragma once

#include <cstdint>

namespace engine {

class TaskHandle {
  public:
    TaskHandle() = default;
    explicit TaskHandle(std::uint64_t id) : id_(id) {}

    // True while the task has not finished, been stopped or ended with its object.
    bool running() const;
    // True for a handle that never named a task (a refused start, or after stopTask).
    bool empty() const { return id_ == 0; }
    std::uint64_t id() const { return id_; }
    bool operator==(const TaskHandle&) const = default;

  private:
    std::uint64_t id_ = 0;
};

}  // namespace engine
