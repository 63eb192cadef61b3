#pragma once
// Runs job(i) for i in [0, n) on several threads. A job's result depends on
// i alone, and the caller folds the results in a way their order does not
// change, so the outcome does not depend on the number of threads. Runs
// longer than a second report progress on stderr.

#include "progress.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace tamblor::lab {

inline int thread_count(int wanted) {
    if (wanted > 0)
        return wanted;
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

template <class Job> void run_parallel(long long n, int threads, const char* what, Job&& job) {
    std::atomic<long long> next{0};
    std::atomic<long long> done{0};
    std::vector<std::thread> workers;
    const int count = static_cast<int>(std::min<long long>(thread_count(threads), n));
    for (int t = 0; t < count; ++t)
        workers.emplace_back([&] {
            for (long long i; (i = next++) < n;) {
                job(i);
                ++done;
            }
        });
    std::mutex m;
    std::condition_variable finished;
    bool over = false;
    std::thread progress([&] {
        Progress shown(stderr, isatty(fileno(stderr)) != 0, what, n);
        const auto start = std::chrono::steady_clock::now();
        std::unique_lock lock(m);
        while (!finished.wait_for(lock, std::chrono::seconds(1), [&] { return over; }))
            shown.tick(done.load(), std::chrono::steady_clock::now() - start);
        shown.finish(done.load());
    });
    for (auto& w : workers)
        w.join();
    {
        std::lock_guard lock(m);
        over = true;
    }
    finished.notify_one();
    progress.join();
}

} // namespace tamblor::lab
