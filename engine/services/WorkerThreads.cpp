/*
 * Gives each task its own thread. The mutex guards the list of threads, while two atomics signal
 * across them: m_stopping to the tasks, finished back from them.
 */
#include "engine/services/WorkerThreads.h"

namespace engine {

void WorkerThreads::start(std::function<void()> task) {
    std::lock_guard lock(m_mutex);
    if (m_stopping)
        return; // the task goes unrun, and with it whatever it promised
    joinFinished();
    Worker& worker = m_workers.emplace_back();
    worker.thread = std::thread([&worker, task = std::move(task)] {
        task();
        worker.finished = true;
    });
}

void WorkerThreads::stop() {
    // Raised before locking, so tasks can give up while this waits. start() tests it under the
    // lock, so no thread joins the list after it is cleared.
    m_stopping = true;
    std::lock_guard lock(m_mutex);
    for (auto& w : m_workers)
        if (w.thread.joinable())
            w.thread.join();
    m_workers.clear();
}

std::size_t WorkerThreads::count() const {
    std::lock_guard lock(m_mutex);
    return m_workers.size();
}

// Called with the mutex held.
void WorkerThreads::joinFinished() {
    std::erase_if(m_workers, [](Worker& w) {
        if (!w.finished)
            return false;
        w.thread.join();
        return true;
    });
}

} // namespace engine
