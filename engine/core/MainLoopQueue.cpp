#include "engine/core/MainLoopQueue.h"

#include "engine/core/Log.h"

#include <exception>

namespace engine {

void MainLoopQueue::post(std::function<void()> fn) {
    std::lock_guard lock(m_mutex);
    m_entries.push_back({std::nullopt, std::move(fn)});
}

void MainLoopQueue::post(Handle<Object> target, std::function<void()> fn) {
    std::lock_guard lock(m_mutex);
    m_entries.push_back({target, std::move(fn)});
}

void MainLoopQueue::drain() {
    std::vector<Entry> batch;
    {
        std::lock_guard lock(m_mutex);
        batch.swap(m_entries);
    }
    for (auto& e : batch) {
        if (e.target && !e.target->alive())
            continue;
        try {
            e.fn();
        } catch (const std::exception& ex) {
            logError(std::string("Queued completion failed: ") + ex.what());
        } catch (...) {
            logError("Queued completion failed: unknown failure");
        }
    }
}

std::size_t MainLoopQueue::pending() const {
    std::lock_guard lock(m_mutex);
    return m_entries.size();
}

} // namespace engine
