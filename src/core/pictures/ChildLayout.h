#pragma once

#include "core/pictures/GraphLayout.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>

// A layout made in a child process, so that one that takes too long, or is no longer wanted, can
// be stopped: the child is forked (no program is started), lays the graph out, writes the result
// into a pipe and ends; the caller's thread reads the pipe until the child is done, the budget is
// spent or the cancel flag is set, and kills the child in the last two cases. The child's memory
// is limited to 4 GiB more than this process's, so that a layout cannot take the machine's.
namespace hw {

struct ChildLayout {
    enum class Ended {
        Done,      // `layout` holds the child's layout or its failure
        TimedOut,  // the budget was spent; the child was killed
        Cancelled, // the cancel flag was set; the child was killed
    };
    Ended ended = Ended::Done;
    Result<GraphLayout> layout = GraphLayout{};
};

using LayOutFunction = std::function<Result<GraphLayout>(LayoutEngine)>;

ChildLayout LayOutInChild(const LayOutFunction& layOut, LayoutEngine engine,
                          std::chrono::milliseconds budget, const std::atomic<bool>* cancel);

// Graphviz keeps state of its own and is not made for several threads: this lock is held while it
// lays a graph out in this process, and while a child is forked, so that no two threads are in it
// at once and no child starts with its state half changed.
std::mutex& GraphvizLock();

} // namespace hw
