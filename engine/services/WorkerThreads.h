#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace engine {

// One thread per task, for blocking requests (transfers, hashing, the
// cloud store). Threads of finished tasks are joined when the next task
// starts; stop() raises the stop flag that tasks watch and joins them all.
// An owner declares this member last, so that its threads are gone before
// anything they use.
class WorkerThreads {
public:
    WorkerThreads() = default;
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;
    ~WorkerThreads() { stop(); }

    void start(std::function<void()> task);
    void stop();
    // True once stopping: a task should give up and post nothing.
    const std::atomic<bool>& stopping() const { return m_stopping; }
    // Threads not yet joined: those running and those finished since the
    // last task started.
    std::size_t count() const;

private:
    struct Worker {
        std::thread thread;
        std::atomic<bool> finished{false};
    };
    void joinFinished();

    std::atomic<bool> m_stopping{false};
    mutable std::mutex m_mutex;
    std::list<Worker> m_workers; // a list: each thread holds on to its own entry
};

} // namespace engine
