#include "game/battle/JsonReceive.h"

#include <nlohmann/json.hpp>

std::optional<JsonReceive> JsonReceive::parse(std::string_view body) {
    auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    JsonReceive r;
    if (auto it = json.find("st"); it != json.end()) {
        if (!it->is_number())
            return std::nullopt;
        r.st = it->get<double>();
    }
    return r;
}

DateTime UnixTimeToDateTime(double unixTime) {
    return DateTime::fromCivil(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc).addSeconds(unixTime).addHours(9);
}
