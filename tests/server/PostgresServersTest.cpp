// Several vantrek-cloud processes on one PostgreSQL database, as behind a
// load balancer: any of them serves any step, at once, and they ride out a
// restart of the database.
#include "engine/services/cloud/CloudJson.h"
#include "tests/engine/services/cloud/TempDir.h"
#include "tests/server/CloudHttp.h"
#include "tests/server/ServerProcess.h"
#include "tests/support/PostgresCluster.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <thread>

using namespace engine;
using testing_cloud::Account;
using testing_cloud::bearer;
using testing_cloud::credentials;
using testing_cloud::ServerProcess;
using testing_cloud::signedIn;

namespace {
CloudValue valueOf(const httplib::Result& res) {
    return res ? cloud::parseJson(res->body).value.child("value") : CloudValue();
}

std::string body(const CloudValue& value) { return cloud::toJson(CloudValue::Map{{"value", value}}); }

std::string children(const CloudValue::Map& map) { return cloud::toJson(CloudValue::Map{{"children", map}}); }

std::string nodePath(const Account& account, const std::string& below = "") {
    return "/v1/tree/VANTREK/" + account.id + (below.empty() ? "" : "/" + below);
}

int statusOf(const httplib::Result& res) { return res ? res->status : -1; }

// Two servers on one database: one reaches it over its socket, one over
// TCP, as servers on other machines would.
class TwoServers : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(database.ready()) << "no PostgreSQL: " << database.why();
        first = std::make_unique<ServerProcess>(database.uri(), dir.path());
        second = std::make_unique<ServerProcess>(database.tcpUri(), dir.path());
    }
    int portOf(int server) const { return (server == 0 ? first : second)->port(); }

    testing_cloud::TempDir dir;
    testing_pg::TestDatabase database;
    std::unique_ptr<ServerProcess> first, second;
};
} // namespace

TEST_F(TwoServers, EachStepOfABackupAndRestoreMayLandOnEitherServer) {
    httplib::Client a("127.0.0.1", portOf(0)), b("127.0.0.1", portOf(1));
    for (httplib::Client* c : {&a, &b})
        EXPECT_EQ(statusOf(c->Get("/v1/health")), 200);
    ASSERT_EQ(statusOf(a.Post("/v1/accounts", credentials("p@example.org"), "application/json")), 201);
    auto session = b.Post("/v1/sessions", credentials("p@example.org"), "application/json");
    ASSERT_EQ(statusOf(session), 200);
    auto answer = cloud::parseJson(session->body).value;
    Account account{*answer.child("id").asText(), *answer.child("token").asText()};

    CloudValue record = CloudValue::Map{{"STAGE", 12}, {"EXP", "12345678901"}, {"backupCount", 3}};
    ASSERT_EQ(
        statusOf(a.Put(nodePath(account).c_str(), bearer(account.token), body(record), "application/json")),
        204);
    EXPECT_EQ(valueOf(b.Get(nodePath(account).c_str(), bearer(account.token))), record);
    // The restore's count goes down through the second, and the first sees it.
    ASSERT_EQ(statusOf(b.Patch(nodePath(account).c_str(), bearer(account.token),
                               children({{"backupCount", 2}}), "application/json")),
              204);
    EXPECT_EQ(valueOf(a.Get(nodePath(account, "backupCount").c_str(), bearer(account.token))), CloudValue(2));
    ASSERT_EQ(statusOf(a.Delete("/v1/sessions/current", bearer(account.token))), 204);
    EXPECT_EQ(statusOf(b.Get(nodePath(account).c_str(), bearer(account.token))), 401);
}

TEST_F(TwoServers, AnAddressCreatedOnBothAtOnceMakesOneAccountAndOne409) {
    constexpr int kAddresses = 10;
    for (int n = 0; n < kAddresses; ++n) {
        std::string email = "racer" + std::to_string(n) + "@example.org";
        std::atomic<int> ready{0};
        int statuses[2] = {};
        std::thread racers[2];
        for (int s = 0; s < 2; ++s)
            racers[s] = std::thread([&, s] {
                httplib::Client client("127.0.0.1", portOf(s));
                ++ready;
                while (ready < 2)
                    std::this_thread::yield();
                statuses[s] = statusOf(client.Post("/v1/accounts", credentials(email), "application/json"));
            });
        for (auto& t : racers)
            t.join();
        EXPECT_EQ(std::min(statuses[0], statuses[1]), 201) << email;
        EXPECT_EQ(std::max(statuses[0], statuses[1]), 409) << email;
    }
    httplib::Client a("127.0.0.1", portOf(0));
    auto conflict = a.Post("/v1/accounts", credentials("racer0@example.org"), "application/json");
    ASSERT_EQ(statusOf(conflict), 409);
    EXPECT_NE(conflict->body.find("exists already"), std::string::npos) << conflict->body;
}

// 32 clients on 8 accounts, four to an account, writing through one server
// and reading through the other: each its own child (the update that the
// restore count makes) and one child that all four replace whole. Every
// acknowledged write reads back at once on the other server and at the end.
TEST_F(TwoServers, ThirtyTwoClientsLoseNoAcknowledgedWrite) {
    constexpr int kClients = 32, kAccounts = 8, kRounds = 25;
    std::vector<int> acknowledged(kClients, 0);
    std::vector<Account> accounts(kClients);
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c)
        clients.emplace_back([&, c] {
            httplib::Client writes("127.0.0.1", portOf(c % 2)), reads("127.0.0.1", portOf(1 - c % 2));
            Account account = signedIn(writes, "owner" + std::to_string(c % kAccounts) + "@example.org");
            accounts[c] = account;
            std::string own = "c" + std::to_string(c);
            for (int i = 1; i <= kRounds; ++i) {
                auto patched = writes.Patch(nodePath(account).c_str(), bearer(account.token),
                                            children({{own, i}}), "application/json");
                ASSERT_EQ(statusOf(patched), 204) << (patched ? patched->body : "no answer");
                acknowledged[c] = i;
                EXPECT_EQ(valueOf(reads.Get(nodePath(account, own).c_str(), bearer(account.token))),
                          CloudValue(i));
                CloudValue whole = CloudValue::Map{{"writer", c}, {"write", i}, {"check", c * 1000 + i}};
                ASSERT_EQ(statusOf(writes.Put(nodePath(account, "shared").c_str(), bearer(account.token),
                                              body(whole), "application/json")),
                          204);
            }
        });
    for (auto& t : clients)
        t.join();

    httplib::Client a("127.0.0.1", portOf(0));
    for (int owner = 0; owner < kAccounts; ++owner) {
        const Account& account = accounts[owner];
        CloudValue node = valueOf(a.Get(nodePath(account).c_str(), bearer(account.token)));
        for (int c = owner; c < kClients; c += kAccounts)
            EXPECT_EQ(node.child("c" + std::to_string(c)), CloudValue(acknowledged[c])) << "client " << c;
        const CloudValue& shared = node.child("shared");
        ASSERT_TRUE(shared.child("writer").asInt() && shared.child("write").asInt()) << cloud::toJson(shared);
        std::int64_t writer = *shared.child("writer").asInt();
        EXPECT_EQ(writer % kAccounts, owner);
        EXPECT_EQ(shared.child("check"), CloudValue(writer * 1000 + *shared.child("write").asInt()));
    }
}

TEST(PostgresServers, ARestartOfTheDatabaseFails503UntilItIsBackWithoutRestartingTheServers) {
    testing_cloud::TempDir dir;
    testing_pg::PostgresCluster cluster;
    ASSERT_TRUE(cluster.status()) << cluster.status().reason;
    ASSERT_TRUE(cluster.createDatabase("cloud"));
    ServerProcess first(cluster.uri("cloud"), dir.path()), second(cluster.tcpUri("cloud"), dir.path());
    httplib::Client a("127.0.0.1", first.port()), b("127.0.0.1", second.port());
    Account account = signedIn(a);
    CloudValue record = CloudValue::Map{{"STAGE", 7}};
    ASSERT_EQ(
        statusOf(a.Put(nodePath(account).c_str(), bearer(account.token), body(record), "application/json")),
        204);

    ASSERT_TRUE(cluster.stop());
    for (httplib::Client* c : {&a, &b}) {
        auto read = c->Get(nodePath(account).c_str(), bearer(account.token));
        EXPECT_EQ(statusOf(read), 503);
        EXPECT_NE(read->body.find("unavailable"), std::string::npos) << read->body;
        EXPECT_EQ(statusOf(c->Get("/v1/health")), 503);
        EXPECT_EQ(statusOf(c->Post("/v1/sessions", credentials("p@example.org"), "application/json")), 503);
    }
    // The operator's log says why; the clients above were told no more than 503.
    EXPECT_NE(first.log().find("cannot reach the database"), std::string::npos) << first.log();

    ASSERT_TRUE(cluster.start());
    for (httplib::Client* c : {&a, &b}) {
        EXPECT_EQ(statusOf(c->Get("/v1/health")), 200);
        // The session made before the restart still holds: it lives in the database.
        EXPECT_EQ(valueOf(c->Get(nodePath(account).c_str(), bearer(account.token))), record);
    }
    // And with no request between stop and start, the first one after it
    // still finds a connection that works.
    ASSERT_TRUE(cluster.stop());
    ASSERT_TRUE(cluster.start());
    for (httplib::Client* c : {&a, &b})
        EXPECT_EQ(valueOf(c->Get(nodePath(account).c_str(), bearer(account.token))), record);
}

TEST(PostgresServers, TheDatabasePasswordNeverReachesTheOutputOrTheLog) {
    testing_pg::TestDatabase database;
    ASSERT_TRUE(database.ready()) << "no PostgreSQL: " << database.why();
    testing_cloud::TempDir dir;
    // The test's server trusts every local client, so any password will do.
    std::string uri = database.tcpUri();
    uri.replace(uri.find("vantrek@"), 8, "vantrek:s3cret-pw@");
    {
        ServerProcess server(uri, dir.path());
        httplib::Client client("127.0.0.1", server.port());
        signedIn(client);
        // The request lines are logged after the answers: all are in once it has gone.
        ASSERT_EQ(server.kill(SIGTERM), 0);
        EXPECT_NE(server.banner().find("postgresql://vantrek@127.0.0.1:"), std::string::npos)
            << server.banner();
        EXPECT_EQ(server.banner().find("s3cret-pw"), std::string::npos) << server.banner();
        EXPECT_EQ(server.log().find("s3cret-pw"), std::string::npos) << server.log();
        EXPECT_NE(server.log().find("/v1/sessions"), std::string::npos) << server.log();
    }
    std::string unreachable = "postgresql://vantrek:s3cret-pw@127.0.0.1:1/cloud";
    std::string out = testing_cloud::runCommand(std::string(VANTREK_CLOUD_BINARY) + " --store '" +
                                                unreachable + "' --listen 127.0.0.1:0");
    EXPECT_EQ(out.substr(0, 2), "1:") << out;
    EXPECT_NE(out.find("postgresql://vantrek@127.0.0.1:1/cloud"), std::string::npos) << out;
    EXPECT_NE(out.find("cannot reach the database"), std::string::npos) << out;
    EXPECT_EQ(out.find("s3cret-pw"), std::string::npos) << out;
}
