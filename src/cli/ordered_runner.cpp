/*
 * Runs tasks inline, or on a pool of workers that each take whole chains and store each result in
 * a slot by task index. The calling thread waits on the shared mutex and condition variable, then
 * passes every filled slot from the next index onward to done.
 */
#include "cli/ordered_runner.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace korvane {

void RunOrdered(size_t taskCount, const std::vector<std::vector<size_t>>& chains, unsigned threads,
                const std::function<TaskResult(size_t)>& task,
                const std::function<void(size_t, TaskResult&)>& done,
                const std::function<void(size_t)>& progress) {
    // With one thread or one chain nothing can overlap, so the tasks run inline in index order.
    if (threads <= 1 || chains.size() <= 1) {
        // Index order keeps the order of every chain.
        for (size_t index = 0; index < taskCount; ++index) {
            TaskResult result = task(index);
            progress(index + 1);
            done(index, result);
        }
        return;
    }

    std::mutex mutex;
    std::condition_variable ready;
    std::vector<std::optional<TaskResult>> results(taskCount);
    size_t finished = 0;
    std::atomic<size_t> nextChain{0};

    auto worker = [&] {
        // nextChain++ gives each chain to exactly one worker, and the worker keeps taking chains
        // until the index passes the last one.
        for (size_t c = nextChain++; c < chains.size(); c = nextChain++)
            for (size_t index : chains[c]) {
                TaskResult result = task(index);
                std::lock_guard<std::mutex> lock(mutex);
                results[index] = std::move(result);
                ++finished;
                ready.notify_one();
            }
    };
    // A thread beyond the number of chains would find no chain and exit at once.
    const unsigned count = static_cast<unsigned>(std::min<size_t>(threads, chains.size()));
    std::vector<std::thread> pool;
    pool.reserve(count);
    for (unsigned i = 0; i < count; ++i) pool.emplace_back(worker);

    size_t next = 0, shown = 0;
    std::unique_lock<std::mutex> lock(mutex);
    while (next < taskCount) {
        // Waking on progress alone lets the count advance while done still waits for an earlier,
        // slower task.
        ready.wait(lock, [&] { return finished != shown || results[next].has_value(); });
        const size_t nowFinished = finished;
        std::vector<TaskResult> batch;
        const size_t first = next;
        for (; next < taskCount && results[next]; ++next)
            batch.push_back(std::move(*results[next]));
        // done and progress run without the lock, so workers can store results in the meantime.
        lock.unlock();
        if (nowFinished != shown) progress(shown = nowFinished);
        for (size_t k = 0; k < batch.size(); ++k) done(first + k, batch[k]);
        lock.lock();
    }
    lock.unlock();
    for (std::thread& t : pool) t.join();
}

}  // namespace korvane
