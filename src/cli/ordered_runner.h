#pragma once
// Runs tasks on several threads and hands their results back in task order,
// on the calling thread, as soon as each one and all before it are done.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace korvane {

struct TaskResult {
    std::string out;  // for stdout
    std::string err;  // for stderr
    bool failed = false;
};

// Tasks of one chain run one after another on one thread, in index order
// (outputs they share are then met in the same order as on one thread);
// the chains run in parallel on up to threads threads. done is called for
// task 0, 1, 2, ... in order; progress(finished) after every task ends.
void RunOrdered(size_t taskCount, const std::vector<std::vector<size_t>>& chains, unsigned threads,
                const std::function<TaskResult(size_t)>& task,
                const std::function<void(size_t, TaskResult&)>& done,
                const std::function<void(size_t)>& progress);

}  // namespace korvane
