/*
 * Worker threads add entries under the mutex, and drain takes them out and runs them on the main
 * loop. A PendingPost holds one count in m_expected, given back exactly once by posting, releasing
 * or destruction. Whichever of these comes first clears its queue pointer, so later calls do
 * nothing. Waiters sleep on m_kept until the count is zero.
 */
#include "engine/core/MainLoopQueue.h"

#include "engine/core/Component.h"
#include "engine/core/Failure.h"
#include "engine/core/GameObject.h"

namespace engine {

PendingPost& PendingPost::operator=(PendingPost&& other) noexcept {
    if (this != &other) {
        // The promise held so far is given back first; overwriting the pointer would leave
        // m_expected too high and every wait would run to its limit.
        release();
        m_queue = std::exchange(other.m_queue, nullptr);
    }
    return *this;
}

void PendingPost::post(std::function<void()> fn) {
    // A second post finds a null queue and drops its function.
    if (auto* q = std::exchange(m_queue, nullptr))
        q->push(std::nullopt, std::move(fn), true);
}

void PendingPost::post(Handle<Object> target, std::function<void()> fn) {
    if (auto* q = std::exchange(m_queue, nullptr))
        q->push(target, std::move(fn), true);
}

void PendingPost::release() {
    if (auto* q = std::exchange(m_queue, nullptr)) {
        {
            std::lock_guard lock(q->m_mutex);
            --q->m_expected;
        }
        q->m_kept.notify_all();
    }
}

void MainLoopQueue::push(std::optional<Handle<Object>> target, std::function<void()> fn, bool keepsPromise) {
    {
        std::lock_guard lock(m_mutex);
        m_entries.push_back({target, std::move(fn)});
        // The entry is queued before the promise counts as kept, so a waiting
        // runner always finds it in the next drain.
        if (keepsPromise)
            --m_expected;
    }
    if (keepsPromise)
        m_kept.notify_all();
}

void MainLoopQueue::post(std::function<void()> fn) { push(std::nullopt, std::move(fn), false); }

void MainLoopQueue::post(Handle<Object> target, std::function<void()> fn) {
    push(target, std::move(fn), false);
}

PendingPost MainLoopQueue::expect() {
    std::lock_guard lock(m_mutex);
    ++m_expected;
    return PendingPost(this);
}

std::size_t MainLoopQueue::expected() const {
    std::lock_guard lock(m_mutex);
    return m_expected;
}

bool MainLoopQueue::waitForExpected(std::chrono::milliseconds limit) {
    std::unique_lock lock(m_mutex);
    // Promises made during the wait count too, since the test is for zero outstanding. With none
    // outstanding it returns true at once.
    return m_kept.wait_for(lock, limit, [this] { return m_expected == 0; });
}

namespace {
// The target's place in the scene, for the log line of a failed entry.
std::string describeTarget(const std::optional<Handle<Object>>& target) {
    // Null both for an entry without a target and for one whose target has gone.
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
        // Entries run after the lock is released, so they can post to this queue without deadlock.
        batch.swap(m_entries);
    }
    for (auto& e : batch) {
        // Checked just before each entry runs, so an entry that destroys an object also cancels
        // later ones in the batch aimed at it. A target given as an empty handle is dropped, while
        // an entry with no target always runs.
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
