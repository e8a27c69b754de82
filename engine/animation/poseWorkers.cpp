/*
 * Runs a batch of indexed jobs on the calling thread and a set of sleeping workers. `run`
 * publishes the job under the mutex and raises `round_` to wake the workers; all of them then draw
 * indices from the shared atomic `next_`. `run` returns once `busy_` is back to zero, because the
 * job pointer refers to the caller's object.
 */
#include "engine/animation/poseWorkers.h"

#include <algorithm>

namespace engine {

PoseWorkers::~PoseWorkers() {
    stop();
}

void PoseWorkers::stop() {
    for (auto& t : threads_) t.request_stop();
    wake_.notify_all();
    threads_.clear();  // joins
}

void PoseWorkers::setThreadCount(int count) {
    count = std::clamp(count, 1, 64);
    if (count == threadCount()) return;
    stop();
    for (int i = 1; i < count; ++i)
        threads_.emplace_back([this](std::stop_token token) { workerLoop(token); });
}

void PoseWorkers::takeItems(const std::function<void(std::size_t)>& job, std::size_t count) {
    // The atomic increment gives each index to one thread. Relaxed order is enough, since workers
    // receive the job and count through the mutex.
    for (std::size_t i = next_.fetch_add(1, std::memory_order_relaxed); i < count;
         i = next_.fetch_add(1, std::memory_order_relaxed))
        job(i);
}

void PoseWorkers::workerLoop(std::stop_token stop) {
    // A thread started after earlier runs sees a nonzero `round_`, wakes at once, finds no job and
    // waits again.
    std::uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        if (!wake_.wait(lock, stop, [&] { return round_ != seen; })) return;
        seen = round_;
        // A worker that wakes after its run ended finds no job, or the items all taken.
        const std::function<void(std::size_t)>* job = job_;
        if (!job) continue;
        const std::size_t count = count_;
        ++busy_;
        lock.unlock();
        takeItems(*job, count);
        lock.lock();
        if (--busy_ == 0) done_.notify_all();
    }
}

void PoseWorkers::run(std::size_t count, const std::function<void(std::size_t)>& job) {
    if (threads_.empty() || count < 2) {
        for (std::size_t i = 0; i < count; ++i) job(i);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        job_ = &job;
        count_ = count;
        next_.store(0, std::memory_order_relaxed);
        ++round_;
    }
    wake_.notify_all();
    takeItems(job, count);
    std::unique_lock lock(mutex_);
    job_ = nullptr;  // late wakers take nothing
    done_.wait(lock, [&] { return busy_ == 0; });
}

}  // namespace engine
