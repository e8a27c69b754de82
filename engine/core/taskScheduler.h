// Runs timed tasks (C++20 coroutines) at their resume points in the frame.
//
// Each task lives in a slot; a handle names the slot and its generation, so a handle to a task
// that has ended reads "not running" and stopping it does nothing. Waiting tasks sit in one list
// per resume point. A resume point swaps its list out before resuming, so a task that starts
// waiting during a phase (its own next wait, or a task started by another) is resumed at a later
// phase, never twice in one. Frame waits also carry the frame they began in and are resumed only
// in a later frame. The lists keep their capacity, so resuming allocates nothing.
//
// A task belongs to a behaviour and records its object's activation epoch at start. It ends when
// the behaviour is destroyed or the object deactivated (the epoch changes); this is checked before
// every resume, so a task never touches a destroyed owner, and a reactivated object does not
// resume old tasks. Ending or stopping a task destroys its frame (its locals' destructors run);
// a task that is stopped while its own step is running is destroyed when that step reaches its
// next wait.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/taskHandle.h"

namespace engine {

class Behaviour;
namespace detail {
struct LifeBlock;
}

class TaskScheduler {
  public:
    TaskScheduler();
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // Resume points, called by the frame loop.
    void resumeAfterPhysicsStep();
    void resumeFrame();
    void resumeEndOfFrame();
    // Drops every task without resuming it (engine teardown).
    void clear();

    // Runs the task's first step for `owner` and returns its handle. The caller has checked that
    // the owner may start tasks.
    TaskHandle start(Behaviour& owner, Task task);
    // Stops the task if `owner` started it; other handles are left alone.
    void stop(TaskHandle handle, const Behaviour& owner);
    void stopAll(const Behaviour& owner);

    bool isRunning(TaskHandle handle) const;
    bool isOwnedBy(TaskHandle handle, const Behaviour& owner) const;
    // Tasks whose frame still exists (running, or ended but not yet swept).
    std::size_t frameCount() const { return records_.size() - freeSlots_.size(); }

    // Used by the waits (task.h): the suspending task is `slot`.
    void waitNextFrame(std::uint32_t slot);
    void waitSeconds(std::uint32_t slot, float seconds, bool realtime);
    void waitCondition(std::uint32_t slot, const WaitCondition& wait);
    void waitFixedUpdate(std::uint32_t slot);
    void waitEndOfFrame(std::uint32_t slot);
    // Returns false when the task should go on at once (the awaited one is not running).
    bool waitForTask(std::uint32_t slot, TaskHandle awaited);
    bool startNested(std::uint32_t slot, Task task);
    // True when the task was stopped or its owner ended during the current step: it should
    // suspend at its wait so that it can be dropped.
    bool isAbandoned(std::uint32_t slot) const;

  private:
    static constexpr std::uint32_t none = 0xffffffffu;

    enum class Kind : std::uint8_t { NextFrame, Seconds, Realtime, Condition };

    struct Record {
        Task::Frame frame = nullptr;  // null when the slot is free
        Behaviour* owner = nullptr;
        detail::LifeBlock* life = nullptr;  // the owner's, retained while the task exists
        std::uint32_t epoch = 0;
        std::uint32_t generation = 1;
        // The task this one waits for, and the intrusive list of tasks waiting for this one.
        std::uint32_t awaiting = none;
        std::uint32_t firstWaiter = none;
        std::uint32_t nextWaiter = none;
        std::uint64_t lastPhase = 0;
        bool stepping = false;  // its step is on the call stack
        bool stopRequested = false;
    };
    struct Entry {
        std::uint32_t slot;
        std::uint32_t generation;
    };
    struct FrameEntry {
        std::uint32_t slot;
        std::uint32_t generation;
        Kind kind;
        std::int64_t frame;  // the frame the wait began in
        double at;           // wake time for the timed kinds
        const WaitCondition* condition;
    };

    bool valid(std::uint32_t slot, std::uint32_t generation) const {
        return slot < records_.size() && records_[slot].generation == generation &&
               records_[slot].frame;
    }
    bool ownerGone(const Record& r) const;
    Entry entryOf(std::uint32_t slot) const { return {slot, records_[slot].generation}; }
    TaskHandle handleOf(std::uint32_t slot) const;
    bool decode(TaskHandle handle, std::uint32_t& slot) const;
    void pushFrameWait(std::uint32_t slot, Kind kind, double at, const WaitCondition* condition);

    // Runs one step of the task, then drops it if it finished, was stopped or lost its owner.
    void step(std::uint32_t slot);
    // Destroys the task's frame (deferred to the end of its step when it is stepping) and
    // resumes or schedules the tasks waiting for it.
    void end(std::uint32_t slot, bool finished);
    void unlinkWaiter(std::uint32_t awaited, std::uint32_t waiter);
    void resumeList(std::vector<Entry>& live, std::vector<Entry>& scratch);
    void sweepPhysicsWaits();
    void sweepTaskWaits();

    std::vector<Record> records_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<FrameEntry> frameWaits_, frameScratch_;
    std::vector<Entry> physicsWaits_, physicsScratch_;
    std::vector<Entry> endOfFrameWaits_, endOfFrameScratch_;
    std::size_t awaitingCount_ = 0;  // tasks waiting for another task
    std::uint64_t phase_ = 1;
    bool clearing_ = false;
};

}  // namespace engine
