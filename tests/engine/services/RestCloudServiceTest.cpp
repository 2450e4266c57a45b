// What only the REST client does: address rules, and failures of the
// network and of the server's answers.
#include "engine/services/RestCloudService.h"
#include "engine/core/Log.h"
#include "tests/engine/services/CloudTestSupport.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

using namespace engine;
using testing_cloud::await;

namespace {
// The client checks the form of both values: an answer with id "short" and token "x" counts as
// unreadable in a test below, so these have a form it accepts.
constexpr const char* kToken = "aULyRKLnN7b8x8B4lBnI39lElwWYNypD6cxaXuk-q24";
constexpr const char* kId = "jMjTKQEnuYsWiUruwT49H6HN0yoC";

// A server that answers sign-ins as the test says.
class FakeCloud {
public:
    // Binding comes before the thread starts, so the port is known once the constructor returns
    // and url() is right from the start. The wait for is_running() matters for a server destroyed
    // at once: stop() could otherwise come before the server runs, and join() would then wait for
    // a thread that goes on listening.
    explicit FakeCloud(std::function<void(httplib::Response&)> answer) : m_answer(std::move(answer)) {
        m_server.Post("/v1/sessions",
                      [this](const httplib::Request&, httplib::Response& res) { m_answer(res); });
        m_server.Get(R"(/v1/tree/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            m_lastPath = req.path;
            m_lastAuthorization = req.get_header_value("Authorization");
            res.set_content(R"({"value": 5})", "application/json");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The handlers use this object's members from the server's threads, so the server has to be
    // stopped and its thread joined before the members go.
    ~FakeCloud() {
        m_server.stop();
        m_thread.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    std::string m_lastPath;
    std::string m_lastAuthorization;

private:
    std::function<void(httplib::Response&)> m_answer;
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
};

class RestCloudTest : public ::testing::Test {
protected:
    // The log is one object for the whole program, so the destructor puts its settings back for
    // the tests that follow. Clearing it first keeps lines of earlier tests out of the checks
    // here.
    RestCloudTest() {
        Log::instance().setEchoToStderr(false);
        Log::instance().setCapture(true);
        Log::instance().clearCaptured();
    }
    ~RestCloudTest() override {
        Log::instance().setCapture(false);
        Log::instance().setEchoToStderr(true);
    }
    CloudResult signIn(RestCloudService& cloud) {
        return await(queue,
                     [&](CloudCallback d) { cloud.signIn("p@example.org", "PlainSecret77", &target, d); });
    }

    // Being a fixture member, the queue outlives the clients, which are locals of the test bodies.
    MainLoopQueue queue;
    Object target;
};
} // namespace

TEST_F(RestCloudTest, RefusesAddressesOtherThanHttpsOrLoopback) {
    for (const char* url :
         {"", "http://cloud.example.org", "ftp://127.0.0.1", "http://127.0.0.1.example.org"}) {
        RestCloudService cloud(queue, url, 1);
        CloudResult r = signIn(cloud);
        EXPECT_EQ(r.error, CloudErrc::Unavailable) << url;
        // The message names the setting to correct, so the user can tell a bad address from a
        // server that is down.
        EXPECT_NE(r.message.find("cloud.url"), std::string::npos) << r.message;
    }
}

TEST_F(RestCloudTest, ServerAndNetworkFailuresFailTheCall) {
    const std::pair<std::function<void(httplib::Response&)>, const char*> cases[] = {
        {[](httplib::Response& res) { res.set_content("<html>proxy error</html>", "text/html"); },
         "unreadable"},
        {[](httplib::Response& res) {
             // This is valid JSON with both fields present, yet it is refused for their content.
             res.set_content(R"({"id": "short", "token": "x"})", "application/json");
         },
         "unreadable"},
        {[](httplib::Response& res) {
             // The JSON escape decodes to a line break, which the expected message shows as a
             // space: text from the server must not split a message into two lines.
             res.status = 500;
             res.set_content("{\"error\": \"broken\\nline\"}", "application/json");
         },
         "HTTP status 500 (broken line)"},
        {[](httplib::Response& res) { res.status = 502; }, "HTTP status 502"},
        {[](httplib::Response&) { std::this_thread::sleep_for(std::chrono::milliseconds(800)); }, "imed out"},
    };
    for (const auto& [answer, fragment] : cases) {
        FakeCloud server(answer);
        // The limit of 0.5 s is shorter than the 800 ms the last handler sleeps, so that case ends
        // as a timeout.
        RestCloudService cloud(queue, server.url(), 0.5);
        CloudResult r = signIn(cloud);
        EXPECT_EQ(r.outcome, CloudResult::Outcome::Failed) << fragment;
        EXPECT_NE(r.message.find(fragment), std::string::npos) << r.message;
        EXPECT_FALSE(cloud.currentAccountId());
        EXPECT_TRUE(Log::instance().contains("cloud: POST /v1/sessions failed: ")) << fragment;
    }
    std::string port;
    {
        // The server is started only to get an address and is gone at the end of this block, so
        // the connection below finds no listener.
        FakeCloud gone([](httplib::Response&) {});
        port = gone.url();
    }
    RestCloudService cloud(queue, port, 2);
    EXPECT_EQ(signIn(cloud).error, CloudErrc::Unavailable);
    // The log has not been cleared since the fixture was built, so this covers the lines of all
    // the failed sign-ins above.
    for (const auto& line : Log::instance().captured())
        EXPECT_EQ(line.text.find("PlainSecret77"), std::string::npos) << line.text;
}

TEST_F(RestCloudTest, EscapesKeysAndSendsTheTokenOnlyAsAHeader) {
    FakeCloud server([](httplib::Response& res) {
        res.set_content(std::string(R"({"id": ")") + kId + R"(", "token": ")" + kToken + R"("})",
                        "application/json");
    });
    // The added slash must not be doubled when paths are joined: //v1/sessions would miss the
    // server's route.
    RestCloudService cloud(queue, server.url() + "/", 2);
    ASSERT_TRUE(signIn(cloud).succeeded());
    EXPECT_EQ(cloud.currentAccountId(), kId);
    CloudResult r = await(queue, [&](CloudCallback d) {
        // Left unescaped, ? would begin a query and # a fragment, cutting the path short, and %
        // would begin an escape.
        cloud.read({"VANTREK", kId, "a b?#%"}, &target, d);
    });
    ASSERT_TRUE(r.succeeded()) << r.message;
    EXPECT_EQ(r.value, CloudValue(5));
    EXPECT_EQ(server.m_lastPath, std::string("/v1/tree/VANTREK/") + kId + "/a b?#%"); // decoded by the server
    EXPECT_EQ(server.m_lastAuthorization, std::string("Bearer ") + kToken);
}

TEST_F(RestCloudTest, ACallInFlightWhenTheClientGoesKeepsItsPromise) {
    // The answer is held back for 300 ms, so the client is destroyed while the call is still open.
    FakeCloud server([](httplib::Response&) { std::this_thread::sleep_for(std::chrono::milliseconds(300)); });
    {
        RestCloudService cloud(queue, server.url(), 10);
        cloud.signIn("p@example.org", "secret1", &target, [](const CloudResult&) { ADD_FAILURE(); });
        EXPECT_EQ(queue.expected(), 1u);
    }
    // The destroyed client has to take back its expected completion, or code waiting on the queue
    // would wait for one that does not come.
    EXPECT_EQ(queue.expected(), 0u);
    // Runs whatever may still have been queued; a completion delivered after the client's end
    // would fail the test here.
    queue.drain();
}
