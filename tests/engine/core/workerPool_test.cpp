// The engine's worker pool runs every item of every run exactly once, whatever its thread
// count, and tells each call which of its threads runs it.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

#include "engine/core/engine.h"
#include "engine/core/workerPool.h"

using namespace engine;

TEST(WorkerPool, RunsEveryItemOnceInEveryRun) {
    WorkerPool workers;
    for (int threads : {1, 3, 8, 2}) {
        workers.setThreadCount(threads);
        EXPECT_EQ(workers.threadCount(), threads);
        for (std::size_t count : {0u, 1u, 2u, 5u, 1000u}) {
            for (int round = 0; round < 20; ++round) {
                std::vector<std::atomic<int>> calls(count);
                workers.run(count, [&](std::size_t i) { calls[i].fetch_add(1); });
                for (std::size_t i = 0; i < count; ++i)
                    ASSERT_EQ(calls[i].load(), 1) << threads << " threads, item " << i;
            }
        }
    }
}

// Each thread index names one thread for the whole run (0 the caller), so per-thread scratch
// indexed by it is never shared.
TEST(WorkerPool, ThreadIndicesNameOneThreadEach) {
    WorkerPool workers;
    for (int threads : {1, 4}) {
        workers.setThreadCount(threads);
        for (int round = 0; round < 20; ++round) {
            std::vector<std::atomic<std::thread::id>> owner(threads);
            std::vector<std::atomic<int>> calls(200);
            std::atomic<bool> clash{false}, callerIsZero{true};
            const std::thread::id caller = std::this_thread::get_id();
            workers.run(calls.size(), [&](std::size_t i, int thread) {
                calls[i].fetch_add(1);
                if (thread < 0 || thread >= threads) {
                    clash = true;
                    return;
                }
                if ((thread == 0) != (std::this_thread::get_id() == caller)) callerIsZero = false;
                // The first call on an index takes its slot; a call finding it taken by another
                // thread shows two threads sharing the index.
                const std::thread::id me = std::this_thread::get_id();
                std::thread::id seen{};
                if (!owner[thread].compare_exchange_strong(seen, me) && seen != me) clash = true;
            });
            for (const auto& c : calls) ASSERT_EQ(c.load(), 1);
            EXPECT_FALSE(clash) << threads << " threads";
            EXPECT_TRUE(callerIsZero) << threads << " threads";
        }
    }
}

// One pool per engine, made on first use.
TEST(WorkerPool, TheEngineKeepsOne) {
    Engine engine;
    WorkerPool& pool = engine.workers();
    EXPECT_EQ(&engine.workers(), &pool);
    EXPECT_GE(pool.threadCount(), 1);
    EXPECT_LE(pool.threadCount(), 8);
}

#if defined(__linux__)
// The engine's pool is no larger than the cores the process may run on: narrowed to one core
// (as `taskset` or a phone's scheduler may narrow it), the pool runs every item on the caller.
TEST(WorkerPool, TheEnginesPoolFitsTheCoresItMayRunOn) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof(all), &all), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &one);
            break;
        }
    ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
    int threads = 0;
    {
        Engine engine;
        threads = engine.workers().threadCount();
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof(all), &all), 0);
    EXPECT_EQ(threads, 1);
    EXPECT_EQ(WorkerPool::availableCores(), CPU_COUNT(&all));
}
#endif
