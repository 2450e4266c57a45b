#pragma once

#include "engine/core/Object.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

class MainLoopQueue;

// A completion that a request in flight has promised to post. Posting it, or
// dropping it unposted, keeps the promise. Headless runs hold simulated time
// until every promise is kept, so an answer always lands in the same frame.
// Move-only; safe to keep and post on a worker thread. The queue must outlive
// it.
class PendingPost {
public:
    PendingPost() = default;
    PendingPost(PendingPost&& other) noexcept : m_queue(std::exchange(other.m_queue, nullptr)) {}
    PendingPost& operator=(PendingPost&& other) noexcept;
    PendingPost(const PendingPost&) = delete;
    PendingPost& operator=(const PendingPost&) = delete;
    ~PendingPost() { release(); }

    void post(std::function<void()> fn);
    void post(Handle<Object> target, std::function<void()> fn);
    // Keeps the promise without posting anything (a cancelled request).
    void release();
    explicit operator bool() const { return m_queue != nullptr; }

private:
    friend class MainLoopQueue;
    explicit PendingPost(MainLoopQueue* queue) : m_queue(queue) {}
    MainLoopQueue* m_queue = nullptr;
};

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

    // Promises a later post; see PendingPost.
    [[nodiscard]] PendingPost expect();
    // Promises not yet kept.
    std::size_t expected() const;
    // Blocks until every promise made so far is kept, or the limit passes.
    // True when none is outstanding.
    bool waitForExpected(std::chrono::milliseconds limit);

private:
    friend class PendingPost;
    struct Entry {
        std::optional<Handle<Object>> target;
        std::function<void()> fn;
    };
    void push(std::optional<Handle<Object>> target, std::function<void()> fn, bool keepsPromise);

    mutable std::mutex m_mutex;
    std::condition_variable m_kept;
    std::vector<Entry> m_entries;
    std::size_t m_expected = 0;
};

} // namespace engine
