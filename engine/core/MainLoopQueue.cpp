#include "engine/core/MainLoopQueue.h"

#include "engine/core/Component.h"
#include "engine/core/Failure.h"
#include "engine/core/GameObject.h"

namespace engine {

void MainLoopQueue::post(std::function<void()> fn) {
    std::lock_guard lock(m_mutex);
    m_entries.push_back({std::nullopt, std::move(fn)});
}

void MainLoopQueue::post(Handle<Object> target, std::function<void()> fn) {
    std::lock_guard lock(m_mutex);
    m_entries.push_back({target, std::move(fn)});
}

namespace {
// The target's place in the scene, for the log line of a failed entry.
std::string describeTarget(const std::optional<Handle<Object>>& target) {
    Object* o = target ? target->get() : nullptr;
    if (auto* g = dynamic_cast<GameObject*>(o))
        return " on " + g->path();
    if (auto* c = dynamic_cast<Component*>(o))
        return " on " + c->gameObject().path();
    return "";
}
} // namespace

void MainLoopQueue::drain() {
    std::vector<Entry> batch;
    {
        std::lock_guard lock(m_mutex);
        batch.swap(m_entries);
    }
    for (auto& e : batch) {
        if (e.target && !e.target->alive())
            continue;
        runContained(
            "Queued completion", [&] { return describeTarget(e.target); }, e.fn);
    }
}

std::size_t MainLoopQueue::pending() const {
    std::lock_guard lock(m_mutex);
    return m_entries.size();
}

} // namespace engine
