/*
 * Drives CurlHttpClient against a server on loopback, and checks the address rules and the time
 * limit conversion without a transfer. A transfer runs beside the main loop and its result arrives
 * through the engine's queue, so a test sees a request done only after running frames. Tests
 * therefore go through await or loop over runFrame themselves. The client is given the engine's
 * queue, so a test declares the engine first and the client is destroyed before it.
 */
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/services/CurlHttpClient.h"

#include "tests/support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <thread>

using namespace engine;

namespace {

// The routes of these tests on a loopback server.
class LocalServer : public LocalHttpServer {
public:
    // Routes are registered before start(), so a request cannot arrive ahead of its handler. /huge
    // sends 2 << 20 = 2,097,152 bytes, and /slow sleeps 1.5 s, three times the 0.5 s limit of the
    // client that asks for it.
    LocalServer() {
        answer("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"st": 1700000000.25})", "application/json");
        });
        answer("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        answer("/huge", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(2 << 20, 'x'), "text/plain");
        });
        answer("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content("late", "text/plain");
        });
        start();
    }
};

// Runs frames until the request completes, at most a few seconds of wall time.
HttpResult await(Engine& engine, const std::shared_ptr<HttpRequest>& request) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request->done() && std::chrono::steady_clock::now() < deadline) {
        engine.runFrame();
        // The transfer takes real time whatever the ManualClock says, so the loop pauses between
        // frames and the deadline comes from steady_clock.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(request->done());
    return request->result();
}

// ok and status are separate because a transfer can fail after its status has come: /huge expects
// status 200 with ok false, while /slow, cut off before an answer, expects status 0.
struct Case {
    const char* path;
    bool ok;
    long status;
    const char* errorFragment;
};

} // namespace

TEST(CurlHttpClient, AnswersErrorsAndTimeLimit) {
    LocalServer server;
    Engine engine({std::make_unique<ManualClock>()});
    CurlHttpClient client(engine.queue(), 0.5);
    const Case cases[] = {
        {"/ok", true, 200, ""},
        {"/missing", false, 404, "HTTP status 404"},
        {"/huge", false, 200, "larger than"},
        {"/slow", false, 0, "timed out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        HttpResult r = await(engine, client.get(server.url(c.path)));
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.error.find(c.errorFragment), std::string::npos) << r.error;
        if (c.ok) {
            EXPECT_EQ(r.body, R"({"st": 1700000000.25})");
        }
    }
}

// A long session asks for the network time again and again; the threads of
// answered requests must not pile up until the client goes.
TEST(CurlHttpClient, FinishedWorkersAreJoinedAsNewRequestsStart) {
    LocalServer server;
    Engine engine({std::make_unique<ManualClock>()});
    CurlHttpClient client(engine.queue(), 5);
    for (int i = 0; i < 6; ++i) {
        auto request = client.get(server.url("/ok"));
        // This one, and at most the one before if its thread has not yet
        // marked itself finished.
        EXPECT_LE(client.workerCount(), 2u);
        // Each request is finished before the next starts. Were the threads kept, the count would
        // reach 6 in the last round.
        EXPECT_TRUE(await(engine, request).ok);
    }
}

// The result is whole milliseconds from 1 to 86,400,000, which is 24 hours. Zero and negative
// seconds give 1, since libcurl reads a timeout of 0 as no limit. 1e30 and infinity do not fit a
// long, and converting them unclamped would be undefined; NaN fails every ordered comparison, so
// it needs its place at the upper end too.
TEST(CurlHttpClient, TimeLimitFromSettingsStaysInRange) {
    const std::pair<double, long> cases[] = {
        {10, 10'000},
        {0.5, 500},
        {0, 1},
        {-3, 1},
        {1e30, 86'400'000},
        {std::numeric_limits<double>::infinity(), 86'400'000},
        {std::numeric_limits<double>::quiet_NaN(), 86'400'000},
    };
    for (auto [seconds, ms] : cases)
        EXPECT_EQ(httpTimeoutMs(seconds), ms) << seconds;
}

TEST(CurlHttpClient, RefusedServerIsAnError) {
    Engine engine({std::make_unique<ManualClock>()});
    CurlHttpClient client(engine.queue(), 2);
    // Port 1 on loopback has no listener here.
    HttpResult r = await(engine, client.get("http://127.0.0.1:1/"));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
}

TEST(HttpAddressPolicy, OnlyHttpsOrLoopbackHttp) {
    const std::pair<const char*, bool> cases[] = {
        {"https://time.example.org/cgi-bin/json", true},
        {"http://127.0.0.1:8080/x", true},
        {"http://localhost/x", true},
        {"http://[::1]:99/x", true},
        {"http://time.example.org/cgi-bin/json", false},
        {"http://127.0.0.1.evil.example/x", false},
        {"http://user@evil.example/x", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (auto [url, allowed] : cases)
        EXPECT_EQ(httpAddressProblem(url).empty(), allowed) << url;
}

TEST(CurlHttpClient, RefusedAddressCompletesWithoutDownload) {
    Engine engine({std::make_unique<ManualClock>()});
    CurlHttpClient client(engine.queue(), 2);
    auto request = client.get("");
    EXPECT_FALSE(request->done()); // delivered through the main loop, like any answer
    engine.runFrame();
    ASSERT_TRUE(request->done());
    EXPECT_EQ(request->result().error, "no address is set");
}

namespace {
class Fetcher final : public Component {
public:
    // The url is taken by value so that the coroutine frame owns it; the argument in the test is a
    // temporary. The client is a reference and has to outlive the step.
    Step fetch(HttpClient& client, std::string url) {
        auto request = client.get(url);
        co_await waitFor(request);
        body = request->result().body;
    }
    std::string body;
};
} // namespace

TEST(CurlHttpClient, TimedStepWaitsForTheCompletion) {
    LocalServer server;
    Engine engine({std::make_unique<ManualClock>()});
    CurlHttpClient client(engine.queue(), 5);
    auto& fetcher = engine.scene().createObject("Fetcher").addComponent<Fetcher>();
    fetcher.startStep(fetcher.fetch(client, server.url("/ok")));
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The step sets body after waitFor resumes, so a filled body shows that it ran on. An answer
    // without a body would use up the 10 s and fail the comparison below.
    while (fetcher.body.empty() && std::chrono::steady_clock::now() < deadline) {
        engine.runFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(fetcher.body, R"({"st": 1700000000.25})");
}
