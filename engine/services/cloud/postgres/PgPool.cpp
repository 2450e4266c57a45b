/*
 * Lends connections as leases and takes them back when a lease ends. acquire() prefers an idle
 * connection, opens a new one while m_open is below the limit, and otherwise waits for release()
 * to signal. m_mutex guards m_idle and m_open. A lease holds a plain pointer to its pool, so the
 * pool must outlive its leases.
 */
#include "engine/services/cloud/postgres/PgPool.h"

#include <algorithm>
#include <utility>

namespace engine {

PgPool::Lease::Lease(Lease&& other) noexcept
    : m_pool(std::exchange(other.m_pool, nullptr)), m_connection(std::move(other.m_connection)) {}

PgPool::Lease& PgPool::Lease::operator=(Lease&& other) noexcept {
    if (this != &other) {
        giveBack();
        m_pool = std::exchange(other.m_pool, nullptr);
        m_connection = std::move(other.m_connection);
    }
    return *this;
}

PgPool::Lease::~Lease() { giveBack(); }

// Clearing m_pool first makes a second call do nothing, so a moved-from or empty lease returns no
// connection.
void PgPool::Lease::giveBack() {
    if (m_pool)
        std::exchange(m_pool, nullptr)->release(std::move(m_connection));
}

PgPool::PgPool(PgPoolSettings settings) : m_settings(std::move(settings)) {
    // With a size of 0 no connection could open and each request would wait until its deadline.
    m_settings.size = std::max(1, m_settings.size);
}

CloudReply<PgPool::Lease> PgPool::acquire() {
    using Reply = CloudReply<Lease>;
    // Also called with the mutex held: the local lease must be moved from before it ends, or its
    // destructor would call release() and lock again.
    auto lent = [this](PgConnection connection) {
        Lease lease;
        lease.m_pool = this;
        lease.m_connection = std::move(connection);
        return Reply::success(std::move(lease));
    };
    std::unique_lock lock(m_mutex);
    auto deadline = std::chrono::steady_clock::now() + m_settings.waitLimit;
    for (;;) {
        // Idle connections are checked as they are taken: after a restart
        // of the database every one of them is dead, and none may fail a
        // request that a new connection would serve.
        while (!m_idle.empty()) {
            PgConnection connection = std::move(m_idle.back());
            m_idle.pop_back();
            if (connection.isAlive())
                return lent(std::move(connection));
            --m_open;
        }
        if (m_open < m_settings.size)
            break;
        // The deadline is fixed once, so early wake-ups do not extend it. After a timeout the
        // state is tested again, so a connection freed at the last moment is still used.
        if (m_freed.wait_until(lock, deadline) == std::cv_status::timeout && m_idle.empty() &&
            m_open >= m_settings.size)
            return Reply::failure(CloudErrc::Unavailable, "all " + std::to_string(m_settings.size) +
                                                              " database connections stayed busy");
    }
    // Reserves the place before unlocking, so others can go on during the slow connect without
    // exceeding the limit. If it fails, release({}) gives the place back and wakes a waiter.
    ++m_open;
    lock.unlock();
    PgConnection fresh;
    if (Status s = PgConnection::connect(m_settings.conninfo, fresh); !s) {
        release({});
        return Reply::failure(CloudErrc::Unavailable, "cannot reach the database: " + s.reason);
    }
    return lent(std::move(fresh));
}

// Either branch helps a waiter, with an idle connection or with room for a new one. A connection
// that is not kept closes when the parameter is destroyed.
void PgPool::release(PgConnection connection) {
    {
        std::lock_guard lock(m_mutex);
        if (connection.isReusable())
            m_idle.push_back(std::move(connection));
        else
            --m_open;
    }
    m_freed.notify_one();
}

int PgPool::openConnections() {
    std::lock_guard lock(m_mutex);
    return m_open;
}

} // namespace engine
