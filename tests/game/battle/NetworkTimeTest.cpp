#include "TimeFixture.h"

#include "engine/services/CurlHttpClient.h"
#include "engine/services/ScriptedHttpClient.h"
#include "tests/support/LocalHttpServer.h"

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Keeps every request so the test can wait until all have completed.
class RecordingClient final : public engine::HttpClient {
public:
    RecordingClient(engine::MainLoopQueue& queue, double limit) : m_inner(queue, limit) {}
    std::shared_ptr<engine::HttpRequest> get(const std::string& url) override {
        m_requests.push_back(m_inner.get(url));
        return m_requests.back();
    }
    bool allDone() const {
        for (const auto& r : m_requests)
            if (!r->done())
                return false;
        return !m_requests.empty();
    }

private:
    engine::CurlHttpClient m_inner;
    std::vector<std::shared_ptr<engine::HttpRequest>> m_requests;
};

class NetworkTime : public TimeFixture {
protected:
    NetworkTime() { server.start(); }

    // Starts the game against the local server and runs frames until both
    // answers have been handled.
    void startAgainst(const std::string& publicTarget, const std::string& makerTarget) {
        setTimeUrls(server.url(publicTarget), server.url(makerTarget));
        auto client = std::make_shared<RecordingClient>(engine().queue(), kLimitSeconds);
        provideHttp(client);
        pressStart();
        auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!client->allDone() && std::chrono::steady_clock::now() < deadline) {
            frames(1);
            std::this_thread::sleep_for(2ms);
        }
        ASSERT_TRUE(client->allDone()) << "the time requests never completed";
        frames(2);
    }

    static constexpr double kLimitSeconds = 0.8;
    LocalTimeServer server;
};

struct TimeCase {
    const char* name;
    const char* publicTarget;
    const char* makerTarget;
    std::optional<double> st; // the answer that must stand; none: still the minimum date
};

TEST_F(NetworkTime, LaterAnswerWinsAndFailuresLeaveTheTime) {
    const TimeCase cases[] = {
        {"maker answers later", "/st/1700000000", "/st/1710000000?delay=250", 1710000000},
        {"public answers later", "/st/1700000000?delay=250", "/st/1710000000", 1700000000},
        {"later answer is a 503", "/status?delay=250", "/st/1710000000", 1710000000},
        {"later body is not JSON", "/st/1700000000", "/notjson?delay=250", 1700000000},
        {"later answer has no st", "/st/1700000000", "/nost?delay=250", 0},
        {"public slower than the limit", "/st/1700000000?delay=1500", "/st/1710000000", 1710000000},
        {"refused and unset", "http://127.0.0.1:1/cgi-bin/json", "", std::nullopt},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is its own run of the game.
        engine().loadScene(content::buildGameScene);
        frames(1);
        startAgainst(c.publicTarget, c.makerTarget);
        DateTime expected = c.st ? UnixTimeToDateTime(*c.st) : DateTime::minValue();
        EXPECT_EQ(gm().ntpDateTime.ticks(), expected.ticks());
        EXPECT_EQ(gm().ntpDateTime.kind(), c.st ? DateTimeKind::Utc : DateTimeKind::Unspecified);
        // An answer without st lands in 1970, which does not count.
        EXPECT_EQ(gm().isNetworkTimeKnown(), c.st.value_or(0) > 0);
    }
}

using NetworkTimeScripted = TimeFixture;

TEST_F(NetworkTimeScripted, AsksPublicThenMakerOnceAndNowMovesWithRealTime) {
    auto http = std::make_shared<engine::ScriptedHttpClient>(engine().queue());
    http->answer(kPublicUrl, {true, 200, timeBody(1714532400.25), ""});
    provideHttp(http);
    EXPECT_FALSE(gm().isNetworkTimeKnown()) << "a new controller holds the minimum date";
    clock().advance(5); // real time before the start button counts too
    startGame();
    frames(60);
    EXPECT_EQ(http->requested(), (std::vector<std::string>{kPublicUrl, kMakerUrl}));
    DateTime answered = UnixTimeToDateTime(1714532400.25);
    EXPECT_EQ(gm().ntpDateTime, answered);
    EXPECT_EQ(answered.yyyyMMdd(), "20240501"); // 03:00 UTC is noon in Japan
    clock().advance(90.5);
    EXPECT_EQ(gm().networkNow(), answered.addSeconds(95.5));
    EXPECT_EQ(gm().networkNow().kind(), DateTimeKind::Utc);
}

// The maker's answer comes last but names no date of the calendar: it is
// unreadable, and the public answer stands.
TEST_F(NetworkTimeScripted, AnAnswerBeyondTheCalendarLeavesTheTime) {
    auto http = std::make_shared<engine::ScriptedHttpClient>(engine().queue());
    http->answer(kPublicUrl, {true, 200, timeBody(1714532400.25), ""});
    http->answer(kMakerUrl, {true, 200, R"({"st": 18446744073709551615})", ""});
    provideHttp(http);
    startGame();
    frames(60);
    EXPECT_EQ(gm().ntpDateTime, UnixTimeToDateTime(1714532400.25));
    EXPECT_EQ(gm().networkNow().yyyyMMdd(), "20240501");
}

TEST_F(NetworkTimeScripted, NoHttpServiceLeavesTheTimeUnknown) {
    startGame();
    frames(10);
    EXPECT_EQ(gm().ntpDateTime, DateTime::minValue());
    EXPECT_TRUE(engine::Log::instance().contains("no HTTP service"));
}

} // namespace
