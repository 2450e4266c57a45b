#pragma once

#include "engine/core/MainLoopQueue.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

// Ends one subscription when destroyed, so a component that keeps its
// subscriptions takes its handlers with it. Move-only.
class AdSubscription {
public:
    AdSubscription() = default;
    explicit AdSubscription(std::function<void()> cancel) : m_cancel(std::move(cancel)) {}
    AdSubscription(AdSubscription&& other) noexcept : m_cancel(std::exchange(other.m_cancel, {})) {}
    AdSubscription& operator=(AdSubscription&& other) noexcept {
        if (this != &other) {
            cancel();
            m_cancel = std::exchange(other.m_cancel, {});
        }
        return *this;
    }
    AdSubscription(const AdSubscription&) = delete;
    AdSubscription& operator=(const AdSubscription&) = delete;
    ~AdSubscription() { cancel(); }

    void cancel() {
        if (auto fn = std::exchange(m_cancel, {}))
            fn();
    }

private:
    std::function<void()> m_cancel;
};

// One event of an advert. An advert service raises it on any thread; each
// subscriber's handler is handed to the main loop and runs there, unless the
// subscriber is gone by then. Copies share their subscribers, so a worker
// thread may keep one after the advert itself is destroyed.
template <class... Args> class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    explicit AdEvent(MainLoopQueue& queue) : m_state(std::make_shared<State>(queue)) {}

    [[nodiscard]] AdSubscription subscribe(Handle<Object> target, Handler handler) {
        std::lock_guard lock(m_state->mutex);
        std::uint64_t id = m_state->nextId++;
        m_state->entries.push_back({id, target, std::move(handler)});
        return AdSubscription([weak = std::weak_ptr<State>(m_state), id] {
            if (auto state = weak.lock()) {
                std::lock_guard lock(state->mutex);
                std::erase_if(state->entries, [id](const Entry& e) { return e.id == id; });
            }
        });
    }

    // Any thread. Subscribers hear of it in the next drain of the queue.
    void raise(Args... args) const {
        std::lock_guard lock(m_state->mutex);
        for (const Entry& e : m_state->entries)
            m_state->queue.post(e.target, [handler = e.handler, args...] { handler(args...); });
    }

    std::size_t subscribers() const {
        std::lock_guard lock(m_state->mutex);
        return m_state->entries.size();
    }

private:
    struct Entry {
        std::uint64_t id;
        Handle<Object> target;
        Handler handler;
    };
    struct State {
        explicit State(MainLoopQueue& q) : queue(q) {}
        MainLoopQueue& queue;
        mutable std::mutex mutex;
        std::vector<Entry> entries;
        std::uint64_t nextId = 1;
    };
    std::shared_ptr<State> m_state;
};

} // namespace engine
