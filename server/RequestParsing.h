#pragma once

#include "engine/services/cloud/CloudReply.h"
#include "engine/services/cloud/CloudValue.h"

#include <string>
#include <string_view>

namespace cloudserver {

// Request bodies of the API, each one JSON object with exactly the members
// it names; anything else is Invalid.
struct Credentials {
    std::string email;
    std::string password;
};
engine::CloudReply<Credentials> parseCredentials(std::string_view body);        // {"email", "password"}
engine::CloudReply<std::string> parseEmail(std::string_view body);              // {"email"}
engine::CloudReply<engine::CloudValue> parseReplace(std::string_view body);     // {"value": node or null}
engine::CloudReply<engine::CloudValue::Map> parseUpdate(std::string_view body); // {"children": {…}}

// The keys of a tree path as the URL gives them after /v1/tree/ (already
// percent-decoded): split at "/", empty keys kept so that they are refused.
engine::CloudPath splitTreePath(std::string_view path);

} // namespace cloudserver
