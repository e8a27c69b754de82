// The engine's pool of threads for work that splits into independent items (the poses of many
// characters, the physics world's simulation islands). One per engine (`Engine::workers`), so
// the systems share its threads and its thread count. `run` hands out the items to the pool and
// the calling thread, and returns only when every item is done, so the work stays inside the
// caller's phase of the frame.
//
// Each thread has a home share of every run, the same slice of the items in every run of the
// same count: item i of the frame's pose run and of its IK run (the same character) go to the
// same thread, frame after frame, so a character's bones stay in that core's cache instead of
// moving between cores at every phase. A thread takes its share in takes that shrink as it goes
// (a share of what is left), then helps the others with what they have not taken yet, so a
// thread that gets its core late or loses it holds back only a small share. Between `hold` and
// `release` (a frame, or one of its phases) idle workers wait for the next run spinning instead
// of sleeping, so a run costs no wake-up.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
  public:
    WorkerPool() = default;
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Threads taking part in a run, the caller included; 1 runs every item on the caller.
    void setThreadCount(int count);
    int threadCount() const { return static_cast<int>(threads_.size()) + 1; }
    // The cores this process may run on (its affinity, which a phone's scheduler or `taskset`
    // may narrow), at least 1: a pool larger than that only makes its threads take turns.
    static int availableCores();

    // Calls job(i) for each i in [0, count), each exactly once, on any of the threads. Items
    // must not touch each other's data; which thread runs an item is not specified.
    void run(std::size_t count, const std::function<void(std::size_t)>& job);
    // The same, telling each call which thread runs it: 0 for the caller, 1 to threadCount() - 1
    // for the workers, so a job can keep scratch state per thread.
    void run(std::size_t count, const std::function<void(std::size_t, int)>& job);

    // Keeps the workers awake for the runs that follow, until the matching `release`. Holds
    // nest: a phase held inside a held frame keeps them awake until the frame lets go.
    void hold() { holding_.fetch_add(1, std::memory_order_release); }
    void release() { holding_.fetch_sub(1, std::memory_order_release); }
    // Wakes sleeping workers ahead of a run, so that it finds them spinning: their wake-up
    // overlaps the caller's work before the run instead of delaying the run.
    void wake();

  private:
    void stop();
    void workerLoop(std::stop_token stop, int thread);
    // Waits for a round after `seen`; false when the pool stops.
    bool waitForRound(std::stop_token& stop, std::uint64_t seen);
    // Runs the items of the thread's own share, then those left in the others'.
    void takeItems(const std::function<void(std::size_t, int)>& job, std::size_t chunk, int thread);

    // One thread's share of a run: items [next, end) are not taken yet. Each on a cache line of
    // its own, so that the takes of one thread do not slow down those of another.
    struct alignas(64) Share {
        std::atomic<std::size_t> next{0};
        std::size_t end = 0;
    };

    std::vector<std::jthread> threads_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    const std::function<void(std::size_t, int)>* job_ = nullptr;  // under mutex_
    std::size_t chunk_ = 1;
    std::vector<Share> shares_;         // one per thread, the caller's first
    std::atomic<std::size_t> busy_{0};  // workers inside the current run
    std::atomic<std::uint64_t> round_{0};
    std::atomic<int> holding_{0};  // open holds
    int sleepers_ = 0;             // under mutex_
    std::uint64_t alarm_ = 0;      // under mutex_: counts `wake` calls that found sleepers
};

}  // namespace engine
