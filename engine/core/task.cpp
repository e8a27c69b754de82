/*
 * Connects a task's waits to the scheduler that runs it. Each await_suspend takes the scheduler
 * and slot from the promise, so both must be set before the first resume. The void versions leave
 * the task suspended until the scheduler resumes it; the bool ones let it run on when the
 * scheduler returns false.
 */
#include "engine/core/task.h"

#include <exception>

#include "engine/core/taskScheduler.h"

namespace engine {

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (frame_) frame_.destroy();
        frame_ = other.frame_;
        other.frame_ = nullptr;
    }
    return *this;
}

Task::~Task() {
    if (frame_) frame_.destroy();
}

void TaskPromise::unhandled_exception() {
    std::terminate();
}

void NextFrame::await_suspend(Task::Frame frame) const {
    TaskPromise& p = frame.promise();
    p.scheduler->waitNextFrame(p.slot);
}

void WaitForSeconds::await_suspend(Task::Frame frame) const {
    TaskPromise& p = frame.promise();
    p.scheduler->waitSeconds(p.slot, seconds, false);
}

void WaitForSecondsRealtime::await_suspend(Task::Frame frame) const {
    TaskPromise& p = frame.promise();
    p.scheduler->waitSeconds(p.slot, seconds, true);
}

void WaitForFixedUpdate::await_suspend(Task::Frame frame) const {
    TaskPromise& p = frame.promise();
    p.scheduler->waitFixedUpdate(p.slot);
}

void WaitForEndOfFrame::await_suspend(Task::Frame frame) const {
    TaskPromise& p = frame.promise();
    p.scheduler->waitEndOfFrame(p.slot);
}

void WaitCondition::await_suspend(Task::Frame frame) const {
    TaskPromise& p = frame.promise();
    // The scheduler keeps a pointer to this object, so it must outlive the wait.
    p.scheduler->waitCondition(p.slot, *this);
}

bool TaskAwaiter::await_suspend(Task::Frame frame) const {
    TaskPromise& p = frame.promise();
    return p.scheduler->waitForTask(p.slot, awaited);
}

bool NestedTaskAwaiter::await_suspend(Task::Frame frame) {
    TaskPromise& p = frame.promise();
    // Moving the task out leaves this awaiter empty, so the frame has one owner.
    return p.scheduler->startNested(p.slot, std::move(task));
}

}  // namespace engine
