#pragma once

#include "engine/core/Settings.h"

#include <filesystem>
#include <memory>
#include <string>

namespace testing_pg {

// Fast: no syncs, for tests. Durable: every commit on disk before it is
// acknowledged, as a real server runs (and as the SQLite store does), for
// benchmarks.
enum class Durability { Fast, Durable };

// A PostgreSQL server of its own, made with Debian's initdb in a temporary
// folder and started with pg_ctl on a free loopback port, its socket in the
// same folder. As root it runs as "nobody", as PostgreSQL refuses root.
// Stopped and removed with the object, unless handed over.
class PostgresCluster {
public:
    explicit PostgresCluster(Durability durability = Durability::Fast);
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    // Whether it started; the reason when not.
    const engine::Status& status() const { return m_status; }
    // A fast shutdown, and a start again on the same port and folder.
    engine::Status stop();
    engine::Status start();

    int port() const { return m_port; }
    // libpq URIs of a database as the superuser: over the socket, or TCP.
    std::string uri(const std::string& database) const;
    std::string tcpUri(const std::string& database) const;
    engine::Status createDatabase(const std::string& name);
    engine::Status dropDatabase(const std::string& name);
    // Runs statements as the superuser on a database.
    engine::Status exec(const std::string& database, const std::string& sql);

    // Leaves the server running past this object, for other processes to
    // attach to through the state file (the tests' CTest fixture).
    engine::Status handOver(const std::filesystem::path& stateFile);
    static std::unique_ptr<PostgresCluster> attach(const std::filesystem::path& stateFile,
                                                   engine::Status& status);
    static engine::Status stopHandedOver(const std::filesystem::path& stateFile);

private:
    PostgresCluster(std::filesystem::path folder, int port);
    engine::Status create(Durability durability);
    engine::Status pgCtl(const std::string& action);

    engine::Status m_status = engine::Status::success();
    std::filesystem::path m_folder; // data/, the socket, the server's log
    int m_port = 0;
    bool m_owned = true;
};

// The server the tests share: the one the CTest fixture started, or else
// one of this process's own. Null, with the reason, when there is none.
PostgresCluster* sharedCluster(std::string& why);

// A fresh database on the shared server for one test, dropped at its end.
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    // Empty when the database could not be made: the reason is in why().
    const std::string& why() const { return m_why; }
    bool ready() const { return m_cluster != nullptr; }
    const std::string& name() const { return m_name; }
    std::string uri() const;
    std::string tcpUri() const;
    PostgresCluster& cluster() { return *m_cluster; }

private:
    PostgresCluster* m_cluster = nullptr;
    std::string m_name;
    std::string m_why;
};

} // namespace testing_pg
