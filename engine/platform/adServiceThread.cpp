/*
 * Runs posted jobs one at a time on a worker thread, in order of due time, against the real clock
 * or a clock that tests move by hand. post fills queue_, park holds a job until its condition is
 * true, and run() carries out both. In Stepped mode jobs wait for advance or drain, which block
 * until run() signals idle_. mutex_ guards the shared state and is released while a job runs, so
 * jobs may post more.
 */
#include "engine/platform/adServiceThread.h"

#include <algorithm>

namespace engine {

namespace {

// A drain runs at most this many jobs, so a script that keeps posting cannot hang a test.
constexpr int kMaxJobsPerDrain = 100000;
// How often the real-time thread looks at parked jobs.
constexpr auto kParkedPoll = std::chrono::milliseconds(50);

}  // namespace

AdServiceThread::AdServiceThread()
    : start_(std::chrono::steady_clock::now()), thread_([this] { run(); }) {}

AdServiceThread::~AdServiceThread() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that run() cannot miss it between its check and its wait. A
        // running job is finished, but queued and parked ones are dropped.
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

AdServiceThread::Mode AdServiceThread::mode() const {
    std::lock_guard lock(mutex_);
    return mode_;
}

void AdServiceThread::setMode(Mode mode) {
    {
        std::lock_guard lock(mutex_);
        // Carries the clock across the switch. Leaving RealTime at 1500 ms starts Stepped at 1500;
        // after an advance of 1000, moving start_ back makes RealTime go on from 2500.
        if (mode_ == Mode::RealTime) virtualNow_ = std::max(virtualNow_, realNowLocked());
        mode_ = mode;
        target_ = virtualNow_;
        start_ = std::chrono::steady_clock::now() - std::chrono::milliseconds(virtualNow_);
    }
    wake_.notify_all();
}

std::int64_t AdServiceThread::realNowLocked() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start_)
        .count();
}

std::int64_t AdServiceThread::nowMs() const {
    std::lock_guard lock(mutex_);
    return mode_ == Mode::RealTime ? std::max(virtualNow_, realNowLocked()) : virtualNow_;
}

void AdServiceThread::post(std::int64_t delayMs, Job job) {
    {
        std::lock_guard lock(mutex_);
        const std::int64_t now =
            mode_ == Mode::RealTime ? std::max(virtualNow_, realNowLocked()) : virtualNow_;
        // The sequence number orders jobs with the same due time by when they were posted. A
        // negative delay counts as 0.
        queue_.emplace(std::make_pair(now + std::max<std::int64_t>(0, delayMs), ++sequence_),
                       std::move(job));
    }
    wake_.notify_all();
}

void AdServiceThread::park(std::function<bool()> ready, Job job) {
    {
        std::lock_guard lock(mutex_);
        // `ready` is later called with mutex_ held, so it must not call back into this object.
        parked_.emplace_back(std::move(ready), std::move(job));
    }
    wake_.notify_all();
}

std::size_t AdServiceThread::pendingCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size() + (busy_ ? 1 : 0);
}

std::size_t AdServiceThread::parkedCount() const {
    std::lock_guard lock(mutex_);
    return parked_.size();
}

bool AdServiceThread::runnableLocked() {
    if (queue_.empty()) return false;
    const std::int64_t due = queue_.begin()->first.first;
    if (mode_ == Mode::RealTime) return due <= std::max(virtualNow_, realNowLocked());
    // Stepped: only inside an advance or a drain, so nothing arrives between the test's steps.
    return draining_ || (advancing_ && due <= target_);
}

void AdServiceThread::wakeParkedLocked() {
    for (auto it = parked_.begin(); it != parked_.end();) {
        if (it->first()) {
            // The job joins the queue at the current time, so in Stepped mode it still waits for
            // an advance or a drain.
            queue_.emplace(std::make_pair(virtualNow_, ++sequence_), std::move(it->second));
            it = parked_.erase(it);
        } else {
            ++it;
        }
    }
}

void AdServiceThread::run() {
    std::unique_lock lock(mutex_);
    int drained = 0;
    while (!stop_) {
        if (mode_ == Mode::RealTime) virtualNow_ = std::max(virtualNow_, realNowLocked());
        wakeParkedLocked();
        if (runnableLocked() && !(draining_ && drained >= kMaxJobsPerDrain)) {
            auto it = queue_.begin();
            // Moves the clock to the job's due time, so a delay posted by the job counts from
            // there; max keeps a late job from turning the clock back.
            virtualNow_ = std::max(virtualNow_, it->first.first);
            Job job = std::move(it->second);
            queue_.erase(it);
            // Tells advance and drain that work is still going on although the job has left the
            // queue.
            busy_ = true;
            if (draining_) ++drained;
            lock.unlock();
            job();
            lock.lock();
            busy_ = false;
            continue;
        }
        // Nothing to run now: a drain or an advance is complete.
        if (mode_ == Mode::Stepped) {
            // After the due jobs the clock goes on to the full target: advance(1000) from 0 with a
            // job due at 300 runs it at 300 and ends at 1000.
            virtualNow_ = std::max(virtualNow_, target_);
            draining_ = false;
            advancing_ = false;
            drained = 0;
        }
        idle_.notify_all();
        if (stop_) break;
        if (mode_ == Mode::RealTime && !queue_.empty()) {
            const auto due = start_ + std::chrono::milliseconds(queue_.begin()->first.first);
            const auto poll = std::chrono::steady_clock::now() + kParkedPoll;
            // Nothing signals when a parked condition becomes true, so with parked jobs a wait for
            // a job due in 400 ms is cut to 50.
            wake_.wait_until(lock, parked_.empty() ? due : std::min(due, poll));
        } else if (mode_ == Mode::RealTime && !parked_.empty()) {
            wake_.wait_for(lock, kParkedPoll);
        } else {
            wake_.wait(lock);
        }
    }
}

void AdServiceThread::advance(std::int64_t ms) {
    // Called from a job, this would wait for that same job to end, so it returns at once.
    if (std::this_thread::get_id() == thread_.get_id()) return;
    std::unique_lock lock(mutex_);
    if (mode_ == Mode::RealTime) {
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(std::max<std::int64_t>(0, ms)));
        return;
    }
    target_ = std::max(target_, virtualNow_) + std::max<std::int64_t>(0, ms);
    advancing_ = true;
    wake_.notify_all();
    idle_.wait(lock, [&] { return !advancing_ && !busy_; });
}

void AdServiceThread::drain() {
    if (std::this_thread::get_id() == thread_.get_id()) return;
    std::unique_lock lock(mutex_);
    if (mode_ == Mode::RealTime) {
        wake_.notify_all();
        // Waits out the real delays of queued jobs; parked jobs do not hold it up.
        idle_.wait(lock, [&] { return queue_.empty() && !busy_; });
        return;
    }
    // Makes queued jobs runnable whatever their due time, so the clock jumps ahead from job to
    // job.
    draining_ = true;
    wake_.notify_all();
    idle_.wait(lock, [&] { return !draining_ && !busy_; });
}

}  // namespace engine
