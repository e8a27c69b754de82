// The ad service's own thread: a queue of jobs (report deliveries) ordered by due time, on a clock
// of milliseconds since the service started.
//
// Modes:
// - RealTime (the game): the clock follows a steady clock and jobs run when their delay passed.
// - Stepped (tests): the clock moves only when the main thread asks: `advance(ms)` runs every job
//   due within the next `ms`, `drain()` runs every job there is (also jobs those jobs post),
//   moving the clock to each job's due time. Both block until the thread is done, so tests are
//   deterministic while reports still arrive on the other thread.
// Jobs due at the same time run in the order they were posted. Parked jobs wait for a condition
// (the network coming back) and join the queue when the thread finds it true.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

class AdServiceThread {
  public:
    enum class Mode { RealTime, Stepped };

    AdServiceThread();
    ~AdServiceThread();
    AdServiceThread(const AdServiceThread&) = delete;
    AdServiceThread& operator=(const AdServiceThread&) = delete;

    Mode mode() const;
    void setMode(Mode mode);

    using Job = std::function<void()>;
    void post(std::int64_t delayMs, Job job);
    void park(std::function<bool()> ready, Job job);

    // Stepped mode: runs the jobs due within `ms` from now. RealTime: waits `ms` of real time.
    void advance(std::int64_t ms);
    // Runs (Stepped) or waits for (RealTime) every queued job; parked jobs whose condition does
    // not hold stay parked. Called from the service thread itself it returns at once.
    void drain();

    std::int64_t nowMs() const;
    std::thread::id id() const { return thread_.get_id(); }
    std::size_t pendingCount() const;
    std::size_t parkedCount() const;

  private:
    void run();
    std::int64_t realNowLocked() const;
    bool runnableLocked();
    void wakeParkedLocked();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    Mode mode_ = Mode::RealTime;
    std::int64_t virtualNow_ = 0;
    std::int64_t target_ = 0;  // Stepped: jobs due up to here may run
    bool draining_ = false;
    bool advancing_ = false;
    bool busy_ = false;
    bool stop_ = false;
    std::uint64_t sequence_ = 0;
    std::multimap<std::pair<std::int64_t, std::uint64_t>, Job> queue_;
    std::vector<std::pair<std::function<bool()>, Job>> parked_;
    std::chrono::steady_clock::time_point start_;
    std::thread thread_;  // last: started after every other member exists, joined first
};

}  // namespace engine
