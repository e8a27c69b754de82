// Timed tasks: C++20 coroutines that behaviours start with `startTask` and that the frame loop
// resumes. A task is a member function (or any function) returning `Task`; inside it, `co_await`
// one of the waits below:
//
//   engine::Task Blinker::blink() {
//       for (;;) {
//           lamp->setEnabled(!lamp->enabled());
//           co_await engine::waitForSeconds(0.5f);
//       }
//   }
//
// A Task does nothing by itself: its body first runs inside `startTask`. The wait objects are
// reusable: one created once may be awaited again and again (each await measures from its own
// start).
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

#include "engine/core/taskHandle.h"

namespace engine {

class TaskScheduler;
class TaskPromise;

class Task {
  public:
    using promise_type = TaskPromise;
    using Frame = std::coroutine_handle<TaskPromise>;

    Task() = default;
    explicit Task(Frame frame) : frame_(frame) {}
    Task(Task&& other) noexcept : frame_(other.frame_) { other.frame_ = nullptr; }
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    // A task never started is dropped with its frame (its body never runs).
    ~Task();

    bool valid() const { return static_cast<bool>(frame_); }
    // Hands the coroutine frame to the scheduler.
    Frame release() {
        Frame f = frame_;
        frame_ = nullptr;
        return f;
    }

  private:
    Frame frame_ = nullptr;
};

// The coroutine's promise. The scheduler fills `scheduler` and `slot` before the first step so
// the waits know which task they suspend.
class TaskPromise {
  public:
    Task get_return_object() { return Task(Task::Frame::from_promise(*this)); }
    // Suspended at creation: the first step runs inside startTask, not at the call.
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Suspended at the end: the scheduler notices completion and destroys the frame.
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    // Game code does not throw; an escaping exception is a fault.
    void unhandled_exception();

    TaskScheduler* scheduler = nullptr;
    std::uint32_t slot = 0;
};

// ---- waits ----

// Resumes in the task phase of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Frame frame) const;
    void await_resume() const noexcept {}
};

// Resumes in the first frame's task phase whose game time (scaled) is at or past the start of
// the wait plus `seconds`, never in the frame the wait began. Held while the time scale is 0.
struct WaitForSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Frame frame) const;
    void await_resume() const noexcept {}
};

// As WaitForSeconds on the unscaled clock: goes on while the time scale is 0.
struct WaitForSecondsRealtime {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Frame frame) const;
    void await_resume() const noexcept {}
};

// Resumes right after the next physics step (none run at time scale 0, so it stalls then).
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Frame frame) const;
    void await_resume() const noexcept {}
};

// Resumes after rendering of the current frame (of the next one when awaited after it).
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Frame frame) const;
    void await_resume() const noexcept {}
};

// Checked in each later frame's task phase; resumes once `until` (or, for waitWhile, the
// negation) holds. The condition is never read in the frame the wait began, so one that is
// already true resumes next frame.
struct WaitCondition {
    std::function<bool()> condition;
    bool resumeWhen = true;  // resume when condition() == resumeWhen
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Frame frame) const;
    void await_resume() const noexcept {}
};

// Waits for another task to end (finish, be stopped, or end with its object). A task that has
// finished normally resumes its waiter at once, in the same phase; a stopped or ended one resumes
// it in the next frame's task phase. Awaiting a task that is not running goes on at once.
struct TaskAwaiter {
    TaskHandle awaited;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Task::Frame frame) const;
    void await_resume() const noexcept {}
};

// Awaiting a Task directly starts it on the awaiting task's behaviour, then waits for it.
struct NestedTaskAwaiter {
    Task task;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Task::Frame frame);
    void await_resume() const noexcept {}
};

inline NextFrame nextFrame() {
    return {};
}
inline WaitForSeconds waitForSeconds(float seconds) {
    return {seconds};
}
inline WaitForSecondsRealtime waitForSecondsRealtime(float seconds) {
    return {seconds};
}
inline WaitForFixedUpdate waitForFixedUpdate() {
    return {};
}
inline WaitForEndOfFrame waitForEndOfFrame() {
    return {};
}
inline WaitCondition waitUntil(std::function<bool()> condition) {
    return {std::move(condition), true};
}
inline WaitCondition waitWhile(std::function<bool()> condition) {
    return {std::move(condition), false};
}

inline TaskAwaiter operator co_await(TaskHandle handle) {
    return {handle};
}
inline NestedTaskAwaiter operator co_await(Task&& task) {
    return {std::move(task)};
}

}  // namespace engine
