// The built vantrek-cloud as an operator runs it: crashes, signals, bad
// command lines.
#include "engine/services/cloud/CloudJson.h"
#include "tests/engine/services/cloud/TempDir.h"
#include "tests/server/CloudHttp.h"
#include "tests/server/ServerProcess.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <fstream>
#include <thread>

using namespace engine;
using testing_cloud::Account;
using testing_cloud::runCommand;
using testing_cloud::ServerProcess;
using testing_cloud::signedIn;
using testing_cloud::TempDir;

// Each writer puts 1, 2, 3… into its own child and notes the last value the
// server acknowledged. After a kill -9 and a restart on the same store,
// every child holds that value, or the next one if its answer was lost.
TEST(VantrekCloudProcess, AKillDuringWritesLosesNoAcknowledgedWrite) {
    TempDir dir;
    auto store = dir.path() / "cloud.sqlite3";
    constexpr int kWriters = 8;
    std::array<std::atomic<int>, kWriters> acknowledged{};
    std::string id, token;
    {
        ServerProcess server(store);
        httplib::Client setup("127.0.0.1", server.port());
        Account account = signedIn(setup);
        id = account.id;
        token = account.token;
        std::atomic<bool> stop{false};
        std::vector<std::thread> writers;
        for (int w = 0; w < kWriters; ++w)
            writers.emplace_back([&, w] {
                httplib::Client client("127.0.0.1", server.port());
                httplib::Headers auth{{"Authorization", "Bearer " + token}};
                std::string path = "/v1/tree/VANTREK/" + id + "/w" + std::to_string(w);
                for (int i = 1; !stop; ++i) {
                    auto res = client.Put(path.c_str(), auth, R"({"value": )" + std::to_string(i) + "}",
                                          "application/json");
                    if (!res || res->status != 204)
                        return;
                    acknowledged[w] = i;
                }
            });
        while (acknowledged[0] < 20)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        server.kill(SIGKILL);
        stop = true;
        for (auto& t : writers)
            t.join();
    }
    ServerProcess restarted(store);
    httplib::Client client("127.0.0.1", restarted.port());
    Account again = signedIn(client);
    auto res =
        client.Get(("/v1/tree/VANTREK/" + again.id).c_str(), {{"Authorization", "Bearer " + again.token}});
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200) << res->body;
    CloudValue node = cloud::parseJson(res->body).value.child("value");
    for (int w = 0; w < kWriters; ++w) {
        const std::int64_t* stored = node.child("w" + std::to_string(w)).asInt();
        int acked = acknowledged[w];
        ASSERT_TRUE(stored || acked == 0) << "writer " << w;
        if (stored) {
            EXPECT_TRUE(*stored == acked || *stored == acked + 1)
                << "writer " << w << ": " << *stored << " vs " << acked;
        }
    }
}

TEST(VantrekCloudProcess, SigtermFinishesTheRequestInFlightThenExits) {
    TempDir dir;
    // Hashing at full cost makes the request slow enough to catch in flight.
    ServerProcess server(dir.path() / "cloud.sqlite3",
                         {"--password-opslimit", "4", "--password-memlimit", "67108864"});
    httplib::Client client("127.0.0.1", server.port());
    long idle = server.residentKiB();
    std::atomic<bool> answered{false};
    std::thread request([&] {
        auto res = client.Post("/v1/accounts", R"({"email": "p@example.org", "password": "secret1"})",
                               "application/json");
        answered = true;
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 201);
    });
    // The request is in flight once the server holds the hash's 64 MiB work
    // area; a fixed delay loses the race on a loaded machine.
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!answered && server.residentKiB() < idle + 32 * 1024 && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(server.kill(SIGTERM), 0);
    request.join();
}

TEST(VantrekCloudProcess, RefusesBadCommandLinesAndForeignStores) {
    TempDir dir;
    std::string binary = VANTREK_CLOUD_BINARY;
    EXPECT_EQ(runCommand(binary + " --help").substr(0, 8), "0:usage:");
    EXPECT_EQ(runCommand(binary).substr(0, 2), "2:");
    EXPECT_EQ(runCommand(binary + " --store x --listen nowhere").substr(0, 2), "2:");
    EXPECT_EQ(runCommand(binary + " --store x --threads 0").substr(0, 2), "2:");
    auto foreign = dir.path() / "notes.txt";
    std::ofstream(foreign) << "not a store\n";
    std::string out = runCommand(binary + " --store " + foreign.string() + " --listen 127.0.0.1:0");
    EXPECT_EQ(out.substr(0, 2), "1:") << out;
    EXPECT_NE(out.find("left untouched"), std::string::npos) << out;
    std::ifstream in(foreign);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a store\n");
    out = runCommand(binary + " --store " + (dir.path() / "c.sqlite3").string() + " --listen 0.0.0.0:0");
    EXPECT_EQ(out.substr(0, 2), "1:") << out;
    EXPECT_NE(out.find("--insecure-http"), std::string::npos) << out;
}
