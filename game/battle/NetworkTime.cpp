#include "game/battle/GameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SettingRegistry.h"
#include "engine/services/HttpClient.h"
#include "game/battle/JsonReceive.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

namespace {

const engine::Setting kPublicUrl{"time.public_url", engine::SettingType::Text,
                                 "https://ntp-a1.nict.go.jp/cgi-bin/json",
                                 "address of the public time service (headless: none unless set)"};
// No default: an unset address is a request that reports an error.
const engine::Setting kMakerUrl{"time.maker_url", engine::SettingType::Text, "",
                                "address of the game's own time service"};

// 2000-01-01 00:00: anything up to it means no usable answer has come.
const DateTime kKnownAfter = DateTime::fromCivil(2000, 1, 1);

// The device clock, for the log line beside a new network time only.
std::string deviceClockText() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    char buffer[32];
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(buffer, sizeof buffer, "%Y/%m/%d %H:%M:%S", &local);
    return buffer;
}

} // namespace

void GameManager::startNetworkTime() {
    startStep(GetTime());
    startStep(GetTime2());
}

engine::Step GameManager::GetTime() { return askTime(kPublicUrl.text()); }

engine::Step GameManager::GetTime2() { return askTime(kMakerUrl.text()); }

// Whichever answer comes last sets the time; an error leaves it as it was.
engine::Step GameManager::askTime(std::string url) {
    engine::HttpClient* client = engine().service<engine::HttpClient>();
    if (!client) {
        engine::logError("no HTTP service: network time stays " + networkNow().toString());
        co_return;
    }
    std::shared_ptr<engine::HttpRequest> request = client->get(url);
    co_await engine::waitFor(request);
    const engine::HttpResult& result = request->result();
    if (!result.ok) {
        engine::logInfo("time request failed (" + result.error + "); network now " + networkNow().toString());
        co_return;
    }
    std::optional<JsonReceive> answer = JsonReceive::parse(result.body);
    if (!answer)
        throw std::runtime_error("the time answer of " + url + " cannot be read");
    ntpDateTime = UnixTimeToDateTime(answer->st);
    engine::logInfo("network time " + ntpDateTime.toString() + " (device " + deviceClockText() + ")");
}

DateTime GameManager::networkNow() const { return ntpDateTime.addSeconds(engine().realTime()); }

bool GameManager::isNetworkTimeKnown() const { return ntpDateTime > kKnownAfter; }

// The date of the answer itself: it does not advance while the run lasts.
std::int64_t GameManager::today() const { return std::stoll(ntpDateTime.yyyyMMdd()); }
