// The cloud under load: vantrek-cloud on loopback with 64 clients each
// signing in, replacing and reading a 6 KB record, on SQLite and on one and
// two servers sharing a PostgreSQL database; and the embedded backend's
// replace and read as the game makes them.
#include "engine/core/Log.h"
#include "engine/core/MainLoopQueue.h"
#include "engine/services/EmbeddedCloudService.h"
#include "engine/services/cloud/CloudJson.h"
#include "engine/services/cloud/SqliteCloudStore.h"
#include "engine/services/cloud/postgres/PostgresCloudStore.h"
#include "server/CloudServer.h"
#ifdef VANTREK_BENCH_OWN_POSTGRES
#include "tests/support/PostgresCluster.h"
#endif

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

using namespace engine;

namespace {
constexpr int kClients = 64;
// One iteration makes 64 clients x 10 rounds x 3 requests = 1920 requests when nothing fails.
constexpr int kRounds = 10;

// A backup record of the game's shape, about 6 KB as JSON.
CloudValue record() {
    // The 44 characters, CHARA_1001 to CHARA_1044 with seven numbers each, make up most of the
    // size. The values are fixed, so every request carries the same record.
    CloudValue::Map node;
    for (int i = 1; i <= 44; ++i)
        node["CHARA_" + std::to_string(1000 + i)] =
            CloudValue::Map{{"level", 1234},   {"hitPoint", 56789}, {"hitPointMax", 56789}, {"attack", 4321},
                            {"defence", 3210}, {"magic", 987},      {"exp", 1234567}};
    for (const char* key : {"STAGE", "ITEM_ATTACK_CNT", "ITEM_EXP_CNT", "TICKET", "LOGIN_DAYS",
                            "LOGIN_BONUS_DAYS", "ITEM_USED_ATTACK_CNT", "ITEM_USED_EXP_CNT", "backupCount"})
        node[key] = 3;
    node["EXP"] = "123456789012";
    node["LOGIN_DATE"] = "20240101";
    node["LOGIN_BONUS_DATE"] = "20240101";
    node["backupTimeStamp"] = "20240101123456";
    return node;
}

// A folder that is removed with its contents when the object goes. Declare it before whatever
// opens files in it, so that it is destroyed after them.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vantrek-bench-XXXXXX").string();
        // mkdtemp writes the name it picks over the six X's, so it needs a buffer that may be
        // changed.
        m_path = mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(m_path); }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Works on a copy, so sorting leaves the caller's values in their order. The index is p times the
// count, cut to a whole number: 3840 values at 0.99 give 3801.6, so index 3801. The upper bound
// matters for p = 1, which would point one past the end; no values give 0.
double percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1,
                           static_cast<std::size_t>(p * static_cast<double>(values.size())))];
}

// Request latencies in milliseconds, sign-ins apart from record calls.
struct Latencies {
    std::vector<double> signIn;
    std::vector<double> record;
    void add(const Latencies& other) {
        signIn.insert(signIn.end(), other.signIn.begin(), other.signIn.end());
        record.insert(record.end(), other.record.begin(), other.record.end());
    }
};

// One client's rounds; the first failure, if any, goes to `failure`.
void clientRounds(int port, int client, const std::string& body, Latencies& latencies, std::string& failure) {
    httplib::Client http("127.0.0.1", port);
    // The game's own time limit: an answer within it is an answer.
    http.set_read_timeout(std::chrono::seconds(30));
    // Must match the name and password measure() registers for this client number, or the sign-in
    // fails.
    std::string credentials =
        R"({"email": "c)" + std::to_string(client) + R"(@example.org", "password": "secret1"})";
    // Times one request and files its latency, whether or not it succeeded. No answer, or a status
    // of 300 and above, counts as a failure, and only the first is kept because later ones would
    // hide the cause.
    auto timed = [&](std::vector<double>& into, auto&& request) {
        auto start = std::chrono::steady_clock::now();
        auto res = request();
        into.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!res && failure.empty())
            failure = "no answer: " + httplib::to_string(res.error());
        else if (res && res->status >= 300 && failure.empty())
            failure = "HTTP status " + std::to_string(res->status);
        return res;
    };
    // A failure ends the rounds. After a failed PUT the GET of the same round is still sent, and
    // the loop then stops.
    for (int round = 0; round < kRounds && failure.empty(); ++round) {
        auto session = timed(latencies.signIn,
                             [&] { return http.Post("/v1/sessions", credentials, "application/json"); });
        // Without a session there is no id or token for the two record calls.
        if (!failure.empty())
            return;
        auto answer = cloud::parseJson(session->body).value;
        // The path holds the account's own id, so clients replace separate records and do not
        // overwrite one another.
        std::string node = "/v1/tree/VANTREK/" + *answer.child("id").asText();
        httplib::Headers auth{{"Authorization", "Bearer " + *answer.child("token").asText()}};
        timed(latencies.record, [&] { return http.Put(node.c_str(), auth, body, "application/json"); });
        timed(latencies.record, [&] { return http.Get(node.c_str(), auth); });
    }
}

CloudHostSettings hostSettings(bool fullCost) {
    CloudHostSettings settings;
    settings.passwordCost = fullCost ? cloud::PasswordCost::interactive() : cloud::PasswordCost::minimum();
    // 1 << 30 is 1073741824, far more than the requests a benchmark sends, so this limit is not
    // reached during a measurement.
    settings.failuresPerClient = 1 << 30;
    return settings;
}

// Servers on loopback, each on a host of its own; clients take them in turn.
class Servers {
public:
    // Every server is stopped before any thread is joined, because a thread ends only when its
    // listen() returns. The server objects are freed after this body, when no thread uses them any
    // more.
    ~Servers() {
        for (auto& server : m_servers)
            server->stop();
        for (auto& t : m_threads)
            t.join();
    }
    bool add(std::shared_ptr<CloudHost> host) {
        cloudserver::ServerSettings settings;
        // Port 0 lets the system pick a free port, which is why port() is asked only after bind().
        settings.port = 0;
        auto server = std::make_unique<cloudserver::CloudServer>(settings);
        if (!server->bind())
            return false;
        m_ports.push_back(server->port());
        // The raw pointer stays valid when the unique_ptr moves into m_servers, as the server
        // itself does not move. The host is captured as a shared_ptr, so the thread keeps it alive
        // while listening.
        m_threads.emplace_back([s = server.get(), host] { s->listen(host); });
        m_servers.push_back(std::move(server));
        return true;
    }
    const std::vector<int>& ports() const { return m_ports; }

private:
    std::vector<std::unique_ptr<cloudserver::CloudServer>> m_servers;
    std::vector<std::thread> m_threads;
    std::vector<int> m_ports;
};

// 64 clients' rounds against the servers, each iteration; the counters.
void measure(benchmark::State& state, CloudHost& setup, const std::vector<int>& ports) {
    // Accounts are made before the timed loop, so their password hashing is not measured. The
    // result is dropped; an account that is missing shows up as a failed sign-in.
    for (int c = 0; c < kClients; ++c)
        (void)setup.createAccount("c" + std::to_string(c) + "@example.org", "secret1");
    // Serialized once, so the clients' threads spend no measured time on building JSON.
    std::string body = cloud::toJson(CloudValue::Map{{"value", record()}});
    Latencies all;
    std::string failure;
    for (auto _ : state) {
        // One slot for each client, sized before the threads start. Each thread writes only its
        // own slot, so no lock is needed, and the slots are read after all threads are joined.
        std::vector<Latencies> latencies(kClients);
        std::vector<std::string> failures(kClients);
        std::vector<std::thread> clients;
        for (int c = 0; c < kClients; ++c)
            clients.emplace_back([&, c] {
                // Clients are dealt out by remainder: with two servers the even numbers go to the
                // first and the odd ones to the second, 32 each.
                clientRounds(ports[static_cast<std::size_t>(c) % ports.size()], c, body, latencies[c],
                             failures[c]);
            });
        for (auto& t : clients)
            t.join();
        for (int c = 0; c < kClients; ++c) {
            all.add(latencies[c]);
            // When several clients fail, the one with the lowest number in the earliest iteration
            // is reported.
            if (failure.empty())
                failure = failures[c];
        }
    }
    if (!failure.empty())
        state.SkipWithError(failure.c_str());
    // Sign-ins and record calls together, over all iterations, for the overall rate and
    // percentiles; the two separate p99 counters show which kind is slow.
    std::vector<double> every = all.signIn;
    every.insert(every.end(), all.record.begin(), all.record.end());
    // kIsRate divides the count by the elapsed time, which is wall time here because the server
    // benchmarks use UseRealTime().
    state.counters["requests/s"] =
        benchmark::Counter(static_cast<double>(every.size()), benchmark::Counter::kIsRate);
    state.counters["p50_ms"] = percentile(every, 0.50);
    state.counters["p99_ms"] = percentile(every, 0.99);
    state.counters["p99_signin_ms"] = percentile(all.signIn, 0.99);
    state.counters["p99_record_ms"] = percentile(all.record, 0.99);
    state.counters["record_bytes"] = static_cast<double>(body.size());
}

// Argument: 1 hashes passwords at libsodium's interactive cost (the
// default), 0 at its least (what is left is the server's own work).
void BM_ServerSignInReplaceRead(benchmark::State& state) {
    Log::instance().setEchoToStderr(false);
    TempFolder dir;
    std::shared_ptr<SqliteCloudStore> store;
    if (!SqliteCloudStore::open(dir.path() / "cloud.sqlite3", store)) {
        state.SkipWithError("no store");
        return;
    }
    auto host = std::make_shared<CloudHost>(store, hostSettings(state.range(0)));
    // Declared after the folder, the store and the host, so it is destroyed first and its threads
    // have ended before those go.
    Servers servers;
    if (!servers.add(host)) {
        state.SkipWithError("cannot listen");
        return;
    }
    measure(state, *host, servers.ports());
    Log::instance().setEchoToStderr(true);
}
// The work is done in other threads, so wall time is measured and not the CPU time of the
// benchmark's own thread. The iteration count is fixed at two because one iteration is already a
// full load of requests.
BENCHMARK(BM_ServerSignInReplaceRead)
    ->Arg(1)
    ->Arg(0)
    ->Iterations(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The database: VANTREK_BENCH_POSTGRES names one (a libpq URI), or else a
// fresh one on a server of the benchmark's own, which syncs every commit as
// the SQLite store does.
class BenchDatabase {
public:
    // A database named in the environment wins, and no cluster is started then. Callers test
    // uri(): when it is empty no database can be used, and why() has the reason for the message.
    BenchDatabase() {
        if (const char* uri = std::getenv("VANTREK_BENCH_POSTGRES")) {
            m_uri = uri;
            return;
        }
#ifdef VANTREK_BENCH_OWN_POSTGRES
        m_cluster = std::make_unique<testing_pg::PostgresCluster>(testing_pg::Durability::Durable);
        if (!m_cluster->status())
            m_why = m_cluster->status().reason;
        else if (auto s = m_cluster->createDatabase("bench"); !s)
            m_why = s.reason;
        else
            m_uri = m_cluster->tcpUri("bench");
#else
        m_why = "set VANTREK_BENCH_POSTGRES to a database's URI";
#endif
    }
    const std::string& uri() const { return m_uri; }
    const std::string& why() const { return m_why; }

private:
#ifdef VANTREK_BENCH_OWN_POSTGRES
    // Held as a member so that the cluster lives as long as the URI that points to it.
    std::unique_ptr<testing_pg::PostgresCluster> m_cluster;
#endif
    std::string m_uri;
    std::string m_why;
};

// Arguments: servers on the one database (each with a pool of its own),
// and the password cost as above.
void BM_PostgresServersSignInReplaceRead(benchmark::State& state) {
    Log::instance().setEchoToStderr(false);
    BenchDatabase database;
    if (database.uri().empty()) {
        state.SkipWithError(("no PostgreSQL: " + database.why()).c_str());
        return;
    }
    Servers servers;
    std::shared_ptr<CloudHost> first;
    for (int i = 0; i < state.range(0); ++i) {
        std::shared_ptr<PostgresCloudStore> store;
        if (auto s = PostgresCloudStore::open({database.uri(), 10}, store); !s) {
            state.SkipWithError(s.reason.c_str());
            return;
        }
        auto host = std::make_shared<CloudHost>(store, hostSettings(state.range(1)));
        // The hosts share one database, so accounts made through the first are known to the
        // others; measure() needs just one host for the setup.
        first = first ? first : host;
        if (!servers.add(host)) {
            state.SkipWithError("cannot listen");
            return;
        }
    }
    measure(state, *first, servers.ports());
    Log::instance().setEchoToStderr(true);
}
// Four runs: one and two servers, each at full and at least password cost.
BENCHMARK(BM_PostgresServersSignInReplaceRead)
    ->ArgNames({"servers", "full_cost"})
    ->ArgsProduct({{1, 2}, {1, 0}})
    ->Iterations(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Drains the queue until the call's completion has run.
CloudResult awaitCall(MainLoopQueue& queue, const std::function<void(CloudCallback)>& start) {
    // The callback writes to this local by reference, so the function stays here until the result
    // has come in. The completion runs in drain(), on the calling thread; the loop repeats when a
    // wait ends without it.
    std::optional<CloudResult> got;
    start([&](const CloudResult& r) { got = r; });
    while (!got) {
        queue.waitForExpected(std::chrono::seconds(5));
        queue.drain();
    }
    return *got;
}

void BM_EmbeddedReplaceRead(benchmark::State& state) {
    Log::instance().setEchoToStderr(false);
    TempFolder dir;
    MainLoopQueue queue;
    Object target;
    CloudHostSettings settings;
    settings.passwordCost = cloud::PasswordCost::minimum();
    // Declared after the folder, the queue and the target it uses, so it is destroyed before them.
    EmbeddedCloudService cloud(queue, dir.path() / "cloud.sqlite3", settings);
    (void)awaitCall(queue,
                    [&](CloudCallback d) { cloud.createAccount("p@example.org", "secret1", &target, d); });
    // Signing in gives the account id that the record's path needs. It happens before the timed
    // loop, so an iteration measures one replace and one read, including the wait for the queue.
    CloudResult in =
        awaitCall(queue, [&](CloudCallback d) { cloud.signIn("p@example.org", "secret1", &target, d); });
    CloudPath node{std::string(cloud::kRoot), in.accountId};
    CloudValue value = record();
    for (auto _ : state) {
        bool ok =
            awaitCall(queue, [&](CloudCallback d) { cloud.replace(node, value, &target, d); }).succeeded();
        CloudResult back = awaitCall(queue, [&](CloudCallback d) { cloud.read(node, &target, d); });
        if (!ok || !back.succeeded()) {
            state.SkipWithError("a call failed");
            break;
        }
        // Keeps the compiler from dropping the value that was read, since nothing else uses it.
        benchmark::DoNotOptimize(back.value);
    }
    Log::instance().setEchoToStderr(true);
}
BENCHMARK(BM_EmbeddedReplaceRead)->Unit(benchmark::kMicrosecond);

} // namespace
