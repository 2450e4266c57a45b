#pragma once

#include "engine/services/cloud/CloudReply.h"
#include "engine/services/cloud/postgres/PgConnection.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

struct PgPoolSettings {
    std::string conninfo;
    // Connections open at once, at most; more requests wait for one.
    int size = 10;
    // How long a request waits for a free connection before it fails.
    std::chrono::milliseconds waitLimit{10'000};
};

// A bounded pool of connections to one database. Connections open when
// needed; one that broke (the server restarted, the network failed) is
// dropped rather than handed out, and the next request connects anew, so
// the pool recovers by itself once the database is back.
class PgPool {
public:
    // A connection on loan; it goes back to the pool when the lease ends.
    class Lease {
    public:
        Lease() = default;
        Lease(Lease&& other) noexcept;
        Lease& operator=(Lease&& other) noexcept;
        ~Lease();
        PgConnection& operator*() { return m_connection; }
        PgConnection* operator->() { return &m_connection; }

    private:
        friend class PgPool;
        void giveBack();
        PgPool* m_pool = nullptr;
        PgConnection m_connection;
    };

    explicit PgPool(PgPoolSettings settings);

    // A live connection; Unavailable when none can be had in time.
    CloudReply<Lease> acquire();
    // Connections open now, lent or idle.
    int openConnections();

private:
    void release(PgConnection connection);

    PgPoolSettings m_settings;
    std::mutex m_mutex;
    std::condition_variable m_freed;
    std::vector<PgConnection> m_idle;
    int m_open = 0; // idle, lent, and being connected
};

} // namespace engine
