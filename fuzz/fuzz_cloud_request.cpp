// Feeds arbitrary bytes to vantrek-cloud's request parsing, as every body
// the API takes. A body that parses to a value must pass the value rules or
// be refused by them without harm, and must write and read back as itself.
#include "engine/services/cloud/CloudJson.h"
#include "engine/services/cloud/CloudRules.h"
#include "server/RequestParsing.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {
void roundTrips(const engine::CloudValue& value) {
    (void)engine::cloud::checkValue(value, 0);
    auto again = engine::cloud::parseJson(engine::cloud::toJson(value));
    if (!again.ok() || !(again.value == value))
        std::abort();
    (void)value.pruned();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view body(reinterpret_cast<const char*>(data), size);
    if (auto value = cloudserver::parseReplace(body); value.ok())
        roundTrips(value.value);
    if (auto children = cloudserver::parseUpdate(body); children.ok())
        roundTrips(engine::CloudValue(children.value));
    (void)cloudserver::parseCredentials(body);
    (void)cloudserver::parseEmail(body);
    for (const auto& key : cloudserver::splitTreePath(body))
        (void)engine::cloud::checkKey(key);
    return 0;
}
