/*
 * Turns request bodies into typed values and the tree part of a URL into its keys. Each body
 * parser first has members() check the JSON and refuse unknown names, then looks up what it needs
 * itself. Errors travel as replies with a code and a message that the caller can send on.
 */
#include "server/RequestParsing.h"

#include "engine/services/cloud/CloudJson.h"

#include <algorithm>
#include <initializer_list>

namespace cloudserver {

using engine::CloudErrc;
using engine::CloudReply;
using engine::CloudValue;

namespace {
// The body as an object of exactly these members.
CloudReply<CloudValue::Map> members(std::string_view body, std::initializer_list<std::string_view> names) {
    auto parsed = engine::cloud::parseJson(body);
    if (!parsed.ok())
        return CloudReply<CloudValue::Map>::from(parsed);
    CloudValue::Map* map = parsed.value.asMap();
    if (!map)
        return CloudReply<CloudValue::Map>::failure(CloudErrc::Invalid, "the body is not a JSON object");
    // Only surplus names are refused here. A missing one passes, so each parser has to check for
    // its own.
    for (const auto& [key, value] : *map)
        if (std::find(names.begin(), names.end(), key) == names.end())
            return CloudReply<CloudValue::Map>::failure(CloudErrc::Invalid,
                                                        "unexpected member \"" + key + "\"");
    return CloudReply<CloudValue::Map>::success(std::move(*map));
}

CloudReply<std::string> text(const CloudValue::Map& map, const std::string& name) {
    auto it = map.find(name);
    // A missing member and one of another type both end as null and get the same message.
    const std::string* value = it == map.end() ? nullptr : it->second.asText();
    if (!value)
        return CloudReply<std::string>::failure(CloudErrc::Invalid, "\"" + name + "\" must be a text");
    return CloudReply<std::string>::success(*value);
}
} // namespace

CloudReply<Credentials> parseCredentials(std::string_view body) {
    auto map = members(body, {"email", "password"});
    if (!map.ok())
        return CloudReply<Credentials>::from(map);
    auto email = text(map.value, "email");
    auto password = text(map.value, "password");
    // With both members bad, the email's error is the one reported.
    for (const auto* part : {&email, &password})
        if (!part->ok())
            return CloudReply<Credentials>::from(*part);
    return CloudReply<Credentials>::success({std::move(email.value), std::move(password.value)});
}

CloudReply<std::string> parseEmail(std::string_view body) {
    auto map = members(body, {"email"});
    if (!map.ok())
        return CloudReply<std::string>::from(map);
    return text(map.value, "email");
}

CloudReply<CloudValue> parseReplace(std::string_view body) {
    auto map = members(body, {"value"});
    if (!map.ok())
        return CloudReply<CloudValue>::from(map);
    auto it = map.value.find("value");
    // Missing and null must stay apart: {"value": null} is found and goes on as a removal, while
    // {} is refused and removes nothing.
    if (it == map.value.end())
        return CloudReply<CloudValue>::failure(CloudErrc::Invalid,
                                               "\"value\" is missing (null removes the node)");
    return CloudReply<CloudValue>::success(std::move(it->second));
}

CloudReply<CloudValue::Map> parseUpdate(std::string_view body) {
    auto map = members(body, {"children"});
    if (!map.ok())
        return map;
    auto it = map.value.find("children");
    // An empty object is accepted: {"children": {}} gives an empty map.
    CloudValue::Map* children = it == map.value.end() ? nullptr : it->second.asMap();
    if (!children)
        return CloudReply<CloudValue::Map>::failure(CloudErrc::Invalid, "\"children\" must be an object");
    return CloudReply<CloudValue::Map>::success(std::move(*children));
}

// The result has at least one key: "a/b" gives a and b, "a//b" has an empty key in the middle,
// "a/" one at the end, and an empty path is a single empty key.
engine::CloudPath splitTreePath(std::string_view path) {
    engine::CloudPath keys;
    for (std::size_t start = 0;;) {
        auto slash = path.find('/', start);
        keys.emplace_back(
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos)
            return keys;
        start = slash + 1;
    }
}

} // namespace cloudserver
