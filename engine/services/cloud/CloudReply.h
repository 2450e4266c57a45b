#pragma once

#include <string>
#include <utility>
#include <variant>

namespace engine {

// Why a cloud operation did not succeed. The server answers each with its
// own HTTP status, so both backends report the same kinds.
enum class CloudErrc {
    None,
    Invalid,         // 400: a malformed request, address, password or key
    Unauthorized,    // 401: wrong sign-in, or a session that is unknown or over
    Forbidden,       // 403: a node outside the signed-in account's own
    NotFound,        // 404: no such account, reset link or route
    Conflict,        // 409: the address already has an account
    TooLarge,        // 413: a body or record over the size limit
    TooManyAttempts, // 429: too many failed sign-ins lately
    Unavailable,     // the store or the server cannot be reached or used
};

// The HTTP status of each failure in the server's API, and back: one
// table, so that server and client cannot drift apart. Unavailable is 503,
// and any status not in the table reads as Unavailable.
inline constexpr std::pair<CloudErrc, int> kCloudHttpStatuses[] = {
    {CloudErrc::None, 200},      {CloudErrc::Invalid, 400},         {CloudErrc::Unauthorized, 401},
    {CloudErrc::Forbidden, 403}, {CloudErrc::NotFound, 404},        {CloudErrc::Conflict, 409},
    {CloudErrc::TooLarge, 413},  {CloudErrc::TooManyAttempts, 429}, {CloudErrc::Unavailable, 503},
};
inline int httpStatusOf(CloudErrc code) {
    for (auto [c, status] : kCloudHttpStatuses)
        if (c == code)
            return status;
    return 503;
}
inline CloudErrc cloudErrcOf(long status) {
    for (auto [c, s] : kCloudHttpStatuses)
        if (s == status && c != CloudErrc::None)
            return c;
    return CloudErrc::Unavailable;
}

// The outcome of one operation on the host side: a value, or a code and a
// message for the log.
template <class T = std::monostate> struct [[nodiscard]] CloudReply {
    CloudErrc code = CloudErrc::None;
    std::string message;
    T value{};

    bool ok() const { return code == CloudErrc::None; }
    static CloudReply success(T v = T{}) { return {CloudErrc::None, {}, std::move(v)}; }
    static CloudReply failure(CloudErrc code, std::string message) { return {code, std::move(message), T{}}; }
    // The same failure, carried over to a reply of another type.
    template <class U> static CloudReply from(const CloudReply<U>& other) {
        return {other.code, other.message, T{}};
    }
};

using CloudStatus = CloudReply<>;

} // namespace engine
