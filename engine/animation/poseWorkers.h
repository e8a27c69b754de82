// A small pool of threads for work that splits into independent items (the poses of many
// characters). `run` hands out the items to the pool and the calling thread, and returns only
// when every item is done, so the work stays inside the caller's phase of the frame.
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

class PoseWorkers {
  public:
    PoseWorkers() = default;
    ~PoseWorkers();
    PoseWorkers(const PoseWorkers&) = delete;
    PoseWorkers& operator=(const PoseWorkers&) = delete;

    // Threads taking part in a run, the caller included; 1 runs every item on the caller.
    void setThreadCount(int count);
    int threadCount() const { return static_cast<int>(threads_.size()) + 1; }

    // Calls job(i) for each i in [0, count), each exactly once, on any of the threads. Items
    // must not touch each other's data; which thread runs an item is not specified.
    void run(std::size_t count, const std::function<void(std::size_t)>& job);

  private:
    void stop();
    void workerLoop(std::stop_token stop);
    void takeItems(const std::function<void(std::size_t)>& job, std::size_t count);

    std::vector<std::jthread> threads_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable done_;
    const std::function<void(std::size_t)>* job_ = nullptr;
    std::size_t count_ = 0;
    std::atomic<std::size_t> next_{0};
    std::size_t busy_ = 0;  // workers inside the current run
    std::uint64_t round_ = 0;
};

}  // namespace engine
