#pragma once

#include "engine/services/cloud/CloudReply.h"
#include "engine/services/cloud/CloudValue.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The rules that every backend of the cloud enforces, in one place.
namespace cloud {

// Every account's records live in one node under this root key, keyed by
// the account's id; nothing else in the tree can be read or written.
inline constexpr std::string_view kRoot = "VANTREK";
inline constexpr std::size_t kAccountIdLength = 28;
inline constexpr std::size_t kMinPasswordLength = 6;
// A request body, and a stored account node, may not be larger.
inline constexpr std::size_t kMaxBodyBytes = 64 * 1024;
// JSON objects nested deeper than this are refused. A body wraps the value
// it carries in one object, so a value itself may hold one level less.
inline constexpr int kMaxJsonDepth = 8;
inline constexpr int kMaxValueDepth = kMaxJsonDepth - 1;
inline constexpr std::size_t kMaxKeyBytes = 256;

// One "@" with text on both sides and a dot in the domain; no control
// characters (the address goes into mail headers).
CloudStatus checkEmail(std::string_view email);
// Addresses are compared without case: the form that is stored and looked up.
std::string normaliseEmail(std::string_view email);
// At least kMinPasswordLength characters of valid UTF-8.
CloudStatus checkPassword(std::string_view password);
bool isAccountId(std::string_view id);
// Non-empty valid UTF-8 of at most kMaxKeyBytes without "/" or control
// characters; "." and ".." are refused too, as URLs would fold them.
CloudStatus checkKey(std::string_view key);
// Keys, texts (valid UTF-8 without NUL), doubles (finite) and depth of a value to be
// stored at `below` levels under an account's node.
CloudStatus checkValue(const CloudValue& value, std::size_t below);
// A record path: kRoot, then an account id, then valid keys; Forbidden for
// anything outside an account's node.
CloudStatus checkRecordPath(const CloudPath& path);
// The same, and Forbidden for another account's node than this one's.
CloudStatus checkOwnRecordPath(const CloudPath& path, std::string_view accountId);
// The part of a record path below the account's node.
CloudPath belowAccount(const CloudPath& path);

} // namespace cloud
} // namespace engine
