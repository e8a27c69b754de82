#include "engine/core/workerPool.h"

#include <algorithm>
#include <chrono>

#if defined(__linux__)
#include <sched.h>
#endif

namespace engine {

namespace {

// How long an idle worker outside a held phase keeps looking for the next run before it
// sleeps: long enough to bridge the short gaps between one phase's runs.
constexpr auto kIdleSpin = std::chrono::microseconds(50);
// Inside a held phase: long enough for the serial work between its runs (the game's callbacks).
constexpr auto kHeldSpin = std::chrono::microseconds(2000);

}  // namespace

WorkerPool::~WorkerPool() {
    stop();
}

void WorkerPool::stop() {
    for (auto& t : threads_) t.request_stop();
    {
        // Taken so that no worker is between its check and its wait when the stop is sent.
        std::lock_guard lock(mutex_);
    }
    wake_.notify_all();
    threads_.clear();  // joins
}

int WorkerPool::availableCores() {
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void WorkerPool::setThreadCount(int count) {
    count = std::clamp(count, 1, 64);
    if (count == threadCount()) return;
    stop();
    shares_ = std::vector<Share>(static_cast<std::size_t>(count));
    for (int i = 1; i < count; ++i)
        threads_.emplace_back([this, i](std::stop_token token) { workerLoop(token, i); });
}

void WorkerPool::takeItems(const std::function<void(std::size_t, int)>& job, std::size_t chunk,
                           int thread) {
    // Guided within each share: a take is a quarter of what the share has left (at least
    // `chunk`), so the first takes are large and the last ones small. A thread that gets its
    // core late, or loses it for a while, then holds back only a little of its share, and the
    // others, done with theirs, take the rest.
    const std::size_t threads = shares_.size();
    for (std::size_t k = 0; k < threads; ++k) {
        Share& share = shares_[(static_cast<std::size_t>(thread) + k) % threads];
        const std::size_t end = share.end;
        std::size_t first = share.next.load(std::memory_order_relaxed);
        while (first < end) {
            const std::size_t take = std::max(chunk, (end - first) / 4);
            if (!share.next.compare_exchange_weak(first, first + take, std::memory_order_relaxed))
                continue;
            const std::size_t last = std::min(end, first + take);
            for (std::size_t i = first; i < last; ++i) job(i, thread);
            first = share.next.load(std::memory_order_relaxed);
        }
    }
}

bool WorkerPool::waitForRound(std::stop_token& stop, std::uint64_t seen) {
    for (;;) {
        // Spinning yields the core at every look, so a busy machine loses little to it.
        const auto start = std::chrono::steady_clock::now();
        for (int spins = 1;; ++spins) {
            if (stop.stop_requested()) return false;
            if (round_.load(std::memory_order_acquire) != seen) return true;
            if (spins % 16 == 0) {
                const auto now = std::chrono::steady_clock::now();
                const bool held = holding_.load(std::memory_order_acquire) > 0;
                if (now - start > (held ? kHeldSpin : kIdleSpin)) break;
            }
            std::this_thread::yield();
        }
        std::unique_lock lock(mutex_);
        const std::uint64_t alarm = alarm_;
        ++sleepers_;
        const bool woke = wake_.wait(lock, stop, [&] {
            return round_.load(std::memory_order_acquire) != seen || alarm_ != alarm;
        });
        --sleepers_;
        if (!woke) return false;
        if (round_.load(std::memory_order_acquire) != seen) return true;
        // Woken ahead of a run: spin again.
    }
}

void WorkerPool::wake() {
    bool sleeping;
    {
        std::lock_guard lock(mutex_);
        sleeping = sleepers_ > 0;
        if (sleeping) ++alarm_;
    }
    if (sleeping) wake_.notify_all();
}

void WorkerPool::workerLoop(std::stop_token stop, int thread) {
    std::uint64_t seen = 0;
    for (;;) {
        if (!waitForRound(stop, seen)) return;
        seen = round_.load(std::memory_order_acquire);
        const std::function<void(std::size_t, int)>* job;
        std::size_t chunk;
        {
            // A worker that comes after its run ended finds no job, or the items all taken.
            std::lock_guard lock(mutex_);
            job = job_;
            if (!job) continue;
            chunk = chunk_;
            busy_.fetch_add(1, std::memory_order_relaxed);
        }
        takeItems(*job, chunk, thread);
        busy_.fetch_sub(1, std::memory_order_release);
    }
}

void WorkerPool::run(std::size_t count, const std::function<void(std::size_t)>& job) {
    if (threads_.empty() || count < 2) {
        for (std::size_t i = 0; i < count; ++i) job(i);
        return;
    }
    run(count, [&job](std::size_t i, int) { job(i); });
}

void WorkerPool::run(std::size_t count, const std::function<void(std::size_t, int)>& job) {
    if (threads_.empty() || count < 2) {
        for (std::size_t i = 0; i < count; ++i) job(i, 0);
        return;
    }
    // The smallest take: single items, unless a run has so many that counter updates would
    // show (some 64 takes a thread at most).
    const std::size_t threads = shares_.size();
    const std::size_t chunk = std::max<std::size_t>(1, count / (64 * threads));
    bool wake;
    {
        std::lock_guard lock(mutex_);
        job_ = &job;
        chunk_ = chunk;
        // Equal slices in item order; the same count gives the same slices, run after run.
        for (std::size_t t = 0; t < threads; ++t) {
            shares_[t].next.store(count * t / threads, std::memory_order_relaxed);
            shares_[t].end = count * (t + 1) / threads;
        }
        round_.fetch_add(1, std::memory_order_release);
        wake = sleepers_ > 0;
    }
    if (wake) wake_.notify_all();
    takeItems(job, chunk, 0);
    {
        std::lock_guard lock(mutex_);
        job_ = nullptr;  // late comers take nothing
    }
    // Every item is taken; wait for the workers still finishing theirs.
    for (int spins = 0; busy_.load(std::memory_order_acquire) != 0; ++spins)
        if ((spins & 15) == 15) std::this_thread::yield();
}

}  // namespace engine
