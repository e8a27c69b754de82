// A handle to a running timed task, kept by the behaviour that started it.
#pragma once

#include <cstdint>

namespace engine {

class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::uint64_t id) : id_(id) {}

    // True while the task has not finished, been stopped or ended with its object.
    bool running() const;
    bool empty() const { return id_ == 0; }
    std::uint64_t id() const { return id_; }
    bool operator==(const TaskHandle&) const = default;

private:
    std::uint64_t id_ = 0;
};

}  // namespace engine
