#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace engine {

// Hands work from any thread to the main loop. Each entry may name a target;
// it is dropped when the target is gone by the time the loop drains it.
class MainLoopQueue {
public:
    void post(std::function<void()> fn);
    void post(Handle<Object> target, std::function<void()> fn);
    // Runs every entry queued so far, in arrival order. Entries posted while
    // draining wait for the next drain.
    void drain();
    std::size_t pending() const;

private:
    struct Entry {
        std::optional<Handle<Object>> target;
        std::function<void()> fn;
    };
    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
};

} // namespace engine
