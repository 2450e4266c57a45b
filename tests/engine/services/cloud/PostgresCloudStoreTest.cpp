// What only the PostgreSQL store does: its schema, its pool, recovering
// from a restart of the database. The rest is the stores' shared contract.
#include "engine/services/cloud/postgres/PostgresCloudStore.h"
#include "engine/core/Log.h"
#include "engine/services/cloud/postgres/PostgresSchema.h"
#include "tests/support/PostgresCluster.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace engine;
using testing_pg::PostgresCluster;
using testing_pg::TestDatabase;

namespace {
constexpr const char* kId = "A234567890123456789012345678";

// The first column of the first row of a query, or the error.
std::string queryOne(const std::string& uri, const std::string& sql,
                     const std::vector<PgConnection::Param>& params = {}) {
    PgConnection connection;
    if (auto s = PgConnection::connect(uri, connection); !s)
        return "no connection: " + s.reason;
    PgResult result = connection.run(sql, params);
    if (!result.ok())
        return result.errorMessage();
    return result.rows() > 0 ? result.text(0, 0) : "no rows";
}

std::shared_ptr<PostgresCloudStore> openStore(const std::string& uri, int poolSize = 4) {
    std::shared_ptr<PostgresCloudStore> store;
    Status s = PostgresCloudStore::open({uri, poolSize}, store);
    EXPECT_TRUE(s) << s.reason;
    return store;
}

class PostgresCloudStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(database.ready()) << "no PostgreSQL: " << database.why(); }
    TestDatabase database;
};
} // namespace

TEST_F(PostgresCloudStoreTest, ServersStartingTogetherMigrateTheSchemaOnce) {
    constexpr int kServers = 8;
    std::vector<std::shared_ptr<PostgresCloudStore>> stores(kServers);
    std::vector<Status> opened(kServers, Status::success());
    std::atomic<bool> go{false};
    std::vector<std::thread> starting;
    for (int i = 0; i < kServers; ++i)
        starting.emplace_back([&, i] {
            while (!go)
                std::this_thread::yield();
            opened[i] = PostgresCloudStore::open({database.uri(), 1}, stores[i]);
        });
    go = true;
    for (auto& t : starting)
        t.join();
    for (const Status& s : opened)
        ASSERT_TRUE(s) << s.reason;
    EXPECT_EQ(queryOne(database.uri(), "SELECT count(*) FROM cloud_schema_version"), "1");
    EXPECT_EQ(queryOne(database.uri(), "SELECT max(version) FROM cloud_schema_version"),
              std::to_string(pgschema::latestVersion()));
    ASSERT_TRUE(stores[0]->addAccount("p@example.org", kId, "$hash", 1).ok());
    EXPECT_EQ(stores[kServers - 1]->addAccount("p@example.org", kId, "$hash", 1).code, CloudErrc::Conflict);
}

TEST_F(PostgresCloudStoreTest, RefusesADatabaseItCannotUseAndLeavesItAsItWas) {
    openStore(database.uri());
    ASSERT_EQ(
        queryOne(database.uri(), "INSERT INTO cloud_schema_version (version) VALUES (99) RETURNING version"),
        "99");
    std::shared_ptr<PostgresCloudStore> store;
    Status newer = PostgresCloudStore::open({database.uri(), 1}, store);
    EXPECT_FALSE(newer);
    EXPECT_NE(newer.reason.find("version 99, newer than this server's"), std::string::npos) << newer.reason;

    TestDatabase foreign;
    ASSERT_TRUE(foreign.cluster().exec(foreign.name(), "CREATE TABLE accounts (name text)"));
    Status taken = PostgresCloudStore::open({foreign.uri(), 1}, store);
    EXPECT_FALSE(taken);
    EXPECT_NE(taken.reason.find("\"accounts\" already exists"), std::string::npos) << taken.reason;
    EXPECT_EQ(queryOne(foreign.uri(), "SELECT count(*) FROM pg_tables WHERE schemaname = 'public'"), "1");

    Status unreachable = PostgresCloudStore::open({"postgresql://vantrek@127.0.0.1:1/nothing", 1}, store);
    EXPECT_FALSE(unreachable);
    EXPECT_NE(unreachable.reason.find("cannot reach the database"), std::string::npos) << unreachable.reason;
}

TEST_F(PostgresCloudStoreTest, ThePoolNeverHoldsMoreConnectionsThanItsSize) {
    constexpr int kPool = 3;
    auto store = openStore(database.uri(), kPool);
    ASSERT_TRUE(store->addAccount("p@example.org", kId, "$hash", 1).ok());
    ASSERT_TRUE(store->startSession("token", kId, 100, "", 1).ok());
    std::atomic<int> most{0}, failures{0};
    std::vector<std::thread> callers;
    for (int c = 0; c < 24; ++c)
        callers.emplace_back([&, c] {
            for (int i = 0; i < 20; ++i) {
                if (!store->updateRecord({"token", kId, 2}, {}, {{"c" + std::to_string(c), i}}).ok())
                    ++failures;
                int open = store->pool().openConnections();
                for (int seen = most; open > seen && !most.compare_exchange_weak(seen, open);)
                    ;
            }
        });
    for (auto& t : callers)
        t.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(most, kPool);
    EXPECT_EQ(queryOne(database.uri(),
                       "SELECT count(*) FROM pg_stat_activity WHERE datname = $1 AND application_name = "
                       "'vantrek-cloud' AND pid <> pg_backend_pid()",
                       {database.name()}),
              std::to_string(kPool));
}

// On a server of the test's own, as it is stopped and started under the
// store's feet.
TEST(PostgresCloudStoreRestart, TheStoreFailsCleanlyWhileTheDatabaseIsDownAndRecoversByItself) {
    Log::instance().setEchoToStderr(false);
    PostgresCluster cluster;
    ASSERT_TRUE(cluster.status()) << cluster.status().reason;
    ASSERT_TRUE(cluster.createDatabase("cloud"));
    auto store = openStore(cluster.uri("cloud"));
    ASSERT_TRUE(store->addAccount("p@example.org", kId, "$hash", 1).ok());
    ASSERT_TRUE(store->startSession("token", kId, 1e12, "", 1).ok());
    CloudStore::RecordAccess access{"token", kId, 2};
    // Fill the pool with idle connections, all of which the restarts kill.
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w)
        writers.emplace_back([&, w] {
            EXPECT_TRUE(store->updateRecord(access, {}, {{"w" + std::to_string(w), w}}).ok());
        });
    for (auto& t : writers)
        t.join();

    ASSERT_TRUE(cluster.stop());
    EXPECT_EQ(store->readRecord(access, {}).code, CloudErrc::Unavailable);
    EXPECT_EQ(store->checkHealth().code, CloudErrc::Unavailable);
    ASSERT_TRUE(cluster.start());
    EXPECT_TRUE(store->checkHealth().ok());
    EXPECT_EQ(store->readRecord(access, {"w3"}).value, CloudValue(3));

    // Restarted with no request in between: every idle connection is dead,
    // and still the next requests find a live one.
    for (int w = 0; w < 4; ++w)
        ASSERT_TRUE(store->updateRecord(access, {}, {{"w" + std::to_string(w), w + 10}}).ok());
    ASSERT_TRUE(cluster.stop());
    ASSERT_TRUE(cluster.start());
    for (int w = 0; w < 4; ++w)
        EXPECT_EQ(store->readRecord(access, {"w" + std::to_string(w)}).value, CloudValue(w + 10)) << w;
    Log::instance().setEchoToStderr(true);
}

TEST_F(PostgresCloudStoreTest, TextArraysReachTheDatabaseElementForElement) {
    const std::vector<std::string> items{
        "plain", "with \"quote\"", "back\\slash", "a,b", "{braces}", "NULL", " spaced ", "", "日本"};
    PgConnection connection;
    ASSERT_TRUE(PgConnection::connect(database.uri(), connection));
    PgResult result = connection.run(
        "SELECT x FROM unnest($1::text[]) WITH ORDINALITY AS u (x, n) ORDER BY n", {pg::textArray(items)});
    ASSERT_TRUE(result.ok()) << result.errorMessage();
    ASSERT_EQ(result.rows(), static_cast<int>(items.size()));
    for (int i = 0; i < result.rows(); ++i) {
        EXPECT_FALSE(result.isNull(i, 0)) << items[i];
        EXPECT_EQ(result.text(i, 0), items[i]);
    }
}

TEST(PgConnection, DescriptionsNameThePlaceButNeverThePassword) {
    const std::pair<const char*, const char*> cases[] = {
        {"postgresql://cloud:s3cret-pw@db.example.org:6432/vantrek",
         "postgresql://cloud@db.example.org:6432/vantrek"},
        {"postgresql://cloud@db.example.org/vantrek?password=s3cret-pw",
         "postgresql://cloud@db.example.org/vantrek"},
        {"host=db.example.org user=cloud password=s3cret-pw dbname=vantrek",
         "postgresql://cloud@db.example.org/vantrek"},
    };
    for (auto [conninfo, described] : cases)
        EXPECT_EQ(pg::describe(conninfo), described);
    EXPECT_EQ(pg::describe("postgresql://cloud:s3cret-pw@[bad").find("s3cret"), std::string::npos);
    EXPECT_TRUE(pg::isConnectionUri("postgres://h/db"));
    EXPECT_FALSE(pg::isConnectionUri("/var/lib/postgresql.sqlite3"));
}
