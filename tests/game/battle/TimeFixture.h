#pragma once

#include "GameFixture.h"

#include "engine/services/HttpClient.h"
#include "game/battle/JsonReceive.h"

#include <memory>
#include <string>

// The game scene with an HTTP service of the test's choosing behind both
// time requests. Real time is the manual clock: it moves only when told.
class TimeFixture : public GameFixture {
protected:
    static constexpr const char* kPublicUrl = "https://time.test/cgi-bin/json";
    static constexpr const char* kMakerUrl = "https://maker.test/php/getTime.php";

    TimeFixture() { setTimeUrls(kPublicUrl, kMakerUrl); }
    ~TimeFixture() override { setTimeUrls("", ""); }

    void setTimeUrls(const std::string& publicUrl, const std::string& makerUrl) {
        engine::settings().set("time.public_url", publicUrl);
        engine::settings().set("time.maker_url", makerUrl);
    }
    void provideHttp(std::shared_ptr<engine::HttpClient> client) {
        engine().provide<engine::HttpClient>(std::move(client));
    }

    static std::string timeBody(double st) { return "{\"st\": " + std::to_string(st) + "}"; }
};
