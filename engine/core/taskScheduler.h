// Runs timed tasks (C++20 coroutines) at their resume points in the frame.
#pragma once

namespace engine {

class TaskScheduler {
public:
    TaskScheduler();
    ~TaskScheduler();

    // Resume points, called by the frame loop.
    void resumeAfterPhysicsStep();
    void resumeFrame();
    void resumeEndOfFrame();
    // Drops every task without resuming it (engine teardown).
    void clear();
};

}  // namespace engine
