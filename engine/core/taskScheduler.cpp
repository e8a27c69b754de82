#include "engine/core/taskScheduler.h"

#include "engine/core/behaviour.h"
#include "engine/core/currentClock.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr double timeTolerance = Clock::deadlineTolerance;

}  // namespace

TaskScheduler::TaskScheduler() = default;
TaskScheduler::~TaskScheduler() {
    clear();
}

// ---- handles ----

TaskHandle TaskScheduler::handleOf(std::uint32_t slot) const {
    return TaskHandle((static_cast<std::uint64_t>(records_[slot].generation) << 32) | slot);
}

bool TaskScheduler::decode(TaskHandle handle, std::uint32_t& slot) const {
    if (handle.empty()) return false;
    slot = static_cast<std::uint32_t>(handle.id());
    return valid(slot, static_cast<std::uint32_t>(handle.id() >> 32));
}

bool TaskScheduler::ownerGone(const Record& r) const {
    // The life block is checked first: once it reads null the owner's memory may be gone.
    return !r.life->target || r.owner->sceneObject().activationEpoch() != r.epoch;
}

bool TaskScheduler::isRunning(TaskHandle handle) const {
    std::uint32_t slot;
    if (!decode(handle, slot)) return false;
    const Record& r = records_[slot];
    return !r.stopRequested && !ownerGone(r);
}

bool TaskScheduler::isOwnedBy(TaskHandle handle, const Behaviour& owner) const {
    std::uint32_t slot;
    // Compared by life block, which the task retains: a new behaviour at the address of a
    // destroyed owner never matches.
    return decode(handle, slot) && records_[slot].life == owner.lifeBlock();
}

bool TaskScheduler::isAbandoned(std::uint32_t slot) const {
    const Record& r = records_[slot];
    return r.stopRequested || ownerGone(r);
}

// ---- starting, stopping ----

TaskHandle TaskScheduler::start(Behaviour& owner, Task task) {
    if (!task.valid() || clearing_) return {};
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(records_.size());
        records_.emplace_back();
    }
    Record& r = records_[slot];
    r.frame = task.release();
    r.owner = &owner;
    r.life = owner.lifeBlock();
    r.life->retain();
    r.epoch = owner.sceneObject().activationEpoch();
    TaskPromise& promise = r.frame.promise();
    promise.scheduler = this;
    promise.slot = slot;
    const TaskHandle handle = handleOf(slot);
    step(slot);
    return handle;
}

void TaskScheduler::stop(TaskHandle handle, const Behaviour& owner) {
    std::uint32_t slot;
    if (decode(handle, slot) && records_[slot].life == owner.lifeBlock()) end(slot, false);
}

void TaskScheduler::stopAll(const Behaviour& owner) {
    // Tasks started while stopping (by destructors of the stopped frames' locals) are kept.
    const std::size_t count = records_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Record& r = records_[i];
        if (r.frame && r.life == owner.lifeBlock()) end(static_cast<std::uint32_t>(i), false);
    }
}

void TaskScheduler::clear() {
    clearing_ = true;
    for (std::size_t i = 0; i < records_.size(); ++i)
        if (records_[i].frame && !records_[i].stepping) end(static_cast<std::uint32_t>(i), false);
    frameWaits_.clear();
    physicsWaits_.clear();
    endOfFrameWaits_.clear();
    clearing_ = false;
}

// ---- stepping and ending ----

void TaskScheduler::step(std::uint32_t slot) {
    const Task::Frame frame = records_[slot].frame;
    records_[slot].stepping = true;
    records_[slot].lastPhase = phase_;
    frame.resume();
    // The step may have started tasks: the record vector may have moved.
    Record& r = records_[slot];
    r.stepping = false;
    if (frame.done()) {
        end(slot, true);
    } else if (r.stopRequested || ownerGone(r)) {
        end(slot, false);
    }
}

void TaskScheduler::end(std::uint32_t slot, bool finished) {
    Record& r = records_[slot];
    if (!r.frame) return;
    if (r.stepping) {
        // Its code is on the call stack: dropped when the step reaches its wait.
        r.stopRequested = true;
        return;
    }
    if (r.awaiting != none) unlinkWaiter(r.awaiting, slot);

    // Detach the waiters before any game code runs (the frame's destructors may stop or start
    // tasks). Only tasks awaited by others pay for this list.
    std::vector<Entry> waiters;
    for (std::uint32_t w = r.firstWaiter; w != none;) {
        Record& wr = records_[w];
        waiters.push_back(entryOf(w));
        const std::uint32_t next = wr.nextWaiter;
        wr.awaiting = none;
        wr.nextWaiter = none;
        --awaitingCount_;
        w = next;
    }

    const Task::Frame frame = r.frame;
    detail::LifeBlock* life = r.life;
    std::uint32_t generation = r.generation + 1;
    if (generation == 0) generation = 1;  // id 0 is the empty handle
    r = Record{};
    r.generation = generation;
    freeSlots_.push_back(slot);
    life->release();
    frame.destroy();

    for (const Entry& w : waiters) {
        if (!valid(w.slot, w.generation)) continue;
        const Record& wr = records_[w.slot];
        // A finished task hands over at once, like a returning call, unless the waiter already
        // ran in this phase; stops and ends hand over at the next frame, away from whatever
        // code (destruction, deactivation, a stop call) caused them.
        if (finished && !wr.stepping && wr.lastPhase != phase_) {
            if (isAbandoned(w.slot)) {
                end(w.slot, false);
            } else {
                step(w.slot);
            }
        } else {
            pushFrameWait(w.slot, Kind::NextFrame, 0, nullptr);
        }
    }
}

void TaskScheduler::unlinkWaiter(std::uint32_t awaited, std::uint32_t waiter) {
    std::uint32_t* link = &records_[awaited].firstWaiter;
    while (*link != none) {
        if (*link == waiter) {
            *link = records_[waiter].nextWaiter;
            break;
        }
        link = &records_[*link].nextWaiter;
    }
    records_[waiter].awaiting = none;
    records_[waiter].nextWaiter = none;
    --awaitingCount_;
}

// ---- waits ----

void TaskScheduler::pushFrameWait(std::uint32_t slot, Kind kind, double at,
                                  const WaitCondition* condition) {
    frameWaits_.push_back(
        {slot, records_[slot].generation, kind, currentClock().frameCount, at, condition});
}

void TaskScheduler::waitNextFrame(std::uint32_t slot) {
    pushFrameWait(slot, Kind::NextFrame, 0, nullptr);
}

void TaskScheduler::waitSeconds(std::uint32_t slot, float seconds, bool realtime) {
    const Clock& c = currentClock();
    // Inside a physics step game time reads the step's time, as the task's own code sees it.
    const double now = realtime ? c.unscaledTime : (c.inFixedStep ? c.fixedTime : c.time);
    const double delay = seconds > 0 ? seconds : 0.0;  // negative or NaN: next frame
    pushFrameWait(slot, realtime ? Kind::Realtime : Kind::Seconds, now + delay, nullptr);
}

void TaskScheduler::waitCondition(std::uint32_t slot, const WaitCondition& wait) {
    // The wait object lives in the suspended frame (or outlives it), so a pointer is enough.
    pushFrameWait(slot, Kind::Condition, 0, &wait);
}

void TaskScheduler::waitFixedUpdate(std::uint32_t slot) {
    physicsWaits_.push_back(entryOf(slot));
}

void TaskScheduler::waitEndOfFrame(std::uint32_t slot) {
    endOfFrameWaits_.push_back(entryOf(slot));
}

bool TaskScheduler::waitForTask(std::uint32_t slot, TaskHandle awaited) {
    if (isAbandoned(slot)) return true;  // suspend so that it is dropped
    std::uint32_t target;
    if (!decode(awaited, target) || !isRunning(awaited)) return false;
    // Waiting for itself, or for a task that (through others) waits for it, would never end.
    for (std::uint32_t t = target; t != none; t = records_[t].awaiting)
        if (t == slot) return false;
    Record& r = records_[slot];
    r.awaiting = target;
    r.nextWaiter = records_[target].firstWaiter;
    records_[target].firstWaiter = slot;
    ++awaitingCount_;
    return true;
}

bool TaskScheduler::startNested(std::uint32_t slot, Task task) {
    if (isAbandoned(slot)) return true;
    const TaskHandle nested = records_[slot].owner->startTask(std::move(task));
    // The nested first step may have stopped this task or ended its object.
    return waitForTask(slot, nested);
}

// ---- resume points ----

void TaskScheduler::resumeFrame() {
    ++phase_;
    const Clock& c = currentClock();
    // Tasks that wait again during this pass land in the fresh list.
    frameScratch_.swap(frameWaits_);
    for (std::size_t i = 0; i < frameScratch_.size(); ++i) {
        const FrameEntry e = frameScratch_[i];
        if (!valid(e.slot, e.generation)) continue;
        if (ownerGone(records_[e.slot])) {
            end(e.slot, false);
            continue;
        }
        bool ready = e.frame < c.frameCount;
        if (ready) {
            switch (e.kind) {
                case Kind::NextFrame:
                    break;
                case Kind::Seconds:
                    ready = c.time + timeTolerance >= e.at;
                    break;
                case Kind::Realtime:
                    ready = c.unscaledTime + timeTolerance >= e.at;
                    break;
                case Kind::Condition: {
                    // The condition is game code: it may stop this task or end its object, so
                    // the task counts as stepping while it runs.
                    records_[e.slot].stepping = true;
                    const auto& condition = e.condition->condition;
                    const bool value = condition ? condition() == e.condition->resumeWhen : true;
                    records_[e.slot].stepping = false;
                    if (isAbandoned(e.slot)) {
                        end(e.slot, false);
                        continue;
                    }
                    ready = value;
                    break;
                }
            }
        }
        if (!ready) {
            frameWaits_.push_back(e);
            continue;
        }
        step(e.slot);
    }
    frameScratch_.clear();
    sweepPhysicsWaits();
    sweepTaskWaits();
}

void TaskScheduler::sweepPhysicsWaits() {
    // No physics steps run at time scale 0, so tasks whose object went away while waiting for
    // one are dropped here. Compact first (no game code), then end the gone ones.
    if (physicsWaits_.empty()) return;
    physicsScratch_.clear();
    std::size_t kept = 0;
    for (const Entry& e : physicsWaits_) {
        if (!valid(e.slot, e.generation)) continue;
        if (ownerGone(records_[e.slot])) {
            physicsScratch_.push_back(e);
        } else {
            physicsWaits_[kept++] = e;
        }
    }
    physicsWaits_.resize(kept);
    for (const Entry& e : physicsScratch_)
        if (valid(e.slot, e.generation)) end(e.slot, false);
    physicsScratch_.clear();
}

void TaskScheduler::sweepTaskWaits() {
    // A task waiting for another sits in no list; when its own object goes away while the
    // awaited task lives on, it is found here. Only paid while some task waits for another.
    if (awaitingCount_ == 0) return;
    physicsScratch_.clear();
    for (std::uint32_t i = 0; i < records_.size(); ++i) {
        const Record& r = records_[i];
        if (r.frame && r.awaiting != none && !r.stepping && ownerGone(r))
            physicsScratch_.push_back(entryOf(i));
    }
    for (const Entry& e : physicsScratch_)
        if (valid(e.slot, e.generation)) end(e.slot, false);
    physicsScratch_.clear();
}

void TaskScheduler::resumeList(std::vector<Entry>& live, std::vector<Entry>& scratch) {
    ++phase_;
    scratch.swap(live);
    for (std::size_t i = 0; i < scratch.size(); ++i) {
        const Entry e = scratch[i];
        if (!valid(e.slot, e.generation)) continue;
        if (ownerGone(records_[e.slot])) {
            end(e.slot, false);
        } else {
            step(e.slot);
        }
    }
    scratch.clear();
}

void TaskScheduler::resumeAfterPhysicsStep() {
    resumeList(physicsWaits_, physicsScratch_);
}
void TaskScheduler::resumeEndOfFrame() {
    resumeList(endOfFrameWaits_, endOfFrameScratch_);
}

// ---- handle ----

bool TaskHandle::running() const {
    Engine* e = Engine::current();
    return e && !empty() && e->tasks().isRunning(*this);
}

}  // namespace engine
