/*
 * Decides whether addresses, passwords, keys, values and record paths may be used, and answers
 * with a CloudStatus or a plain bool. The text checks rest on utf8Length and hasControl, and
 * checkKey serves both the keys inside a value and those of a path. A path and the value stored at
 * its end share one depth budget, kMaxValueDepth. Nothing here keeps state, so the checks can run
 * in any order and from any thread.
 */
#include "engine/services/cloud/CloudRules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace engine::cloud {

namespace {
// Code points in a UTF-8 text; nullopt when it is not valid UTF-8 (overlong
// forms, surrogates and values past U+10FFFF included).
std::optional<std::size_t> utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many continuation bytes follow. A stray continuation byte or one
        // from 0xF8 up matches no pattern and gives -1.
        int extra = byte < 0x80           ? 0
                    : (byte >> 5) == 0x6  ? 1
                    : (byte >> 4) == 0xE  ? 2
                    : (byte >> 3) == 0x1E ? 3
                                          : -1;
        // The negative case must be tested first, since adding -1 to the unsigned i would wrap.
        // The sum is the index of the sequence's last byte, so a lone 0xC3 at the end (0 + 1 >= 1)
        // is refused.
        if (extra < 0 || i + extra >= text.size())
            return std::nullopt;
        if (extra == 0) {
            ++i;
            continue;
        }
        // The shifted mask keeps the lead byte's payload bits. For E2 82 AC, extra is 2 and the
        // mask 0x0F, so cp goes 0x2, 0x82, 0x20AC.
        char32_t cp = byte & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            cp = (cp << 6) | (next & 0x3F);
        }
        // The least code point that needs each length. C0 AF decodes to 0x2F, below 0x80, and is
        // refused as overlong.
        static constexpr char32_t kMinForLength[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMinForLength[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return std::nullopt;
        i += extra + 1;
    }
    return count;
}

// The cast matters where char is signed: bytes from 0x80 up would be negative there and count as
// control characters.
bool hasControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

CloudStatus invalid(std::string why) { return CloudStatus::failure(CloudErrc::Invalid, std::move(why)); }

// Walks the tree depth first and stops at the first failure. Only maps use up levels: at
// levelsLeft 0 a leaf still passes, while even an empty map is refused. That test comes before the
// descent, so it also bounds the recursion.
CloudStatus checkTree(const CloudValue& value, int levelsLeft) {
    if (const double* d = value.asDouble(); d && !std::isfinite(*d))
        return invalid("a number is not finite");
    if (const std::string* text = value.asText(); text && !utf8Length(*text))
        return invalid("a text is not valid UTF-8");
    // Databases keep texts without NUL; no backend takes what another refuses.
    if (const std::string* text = value.asText(); text && text->find('\0') != std::string::npos)
        return invalid("a text holds a NUL character");
    const CloudValue::Map* map = value.asMap();
    if (!map)
        return CloudStatus::success();
    if (levelsLeft <= 0)
        return invalid("the value is nested too deeply");
    for (const auto& [key, child] : *map) {
        if (auto s = checkKey(key); !s.ok())
            return s;
        if (auto s = checkTree(child, levelsLeft - 1); !s.ok())
            return s;
    }
    return CloudStatus::success();
}
} // namespace

CloudStatus checkEmail(std::string_view email) {
    auto at = email.find('@');
    bool oneAt = at != std::string_view::npos && email.find('@', at + 1) == std::string_view::npos;
    // With no "@" at all, oneAt is false and the comparisons with at, which is npos then, are
    // never reached.
    if (!oneAt || at == 0 || at + 1 == email.size())
        return invalid("an e-mail address needs one \"@\" with text on both sides");
    if (email.substr(at + 1).find('.') == std::string_view::npos)
        return invalid("the e-mail address has no dot in its domain");
    if (hasControl(email) || !utf8Length(email))
        return invalid("the e-mail address holds characters that are not allowed");
    return CloudStatus::success();
}

std::string normaliseEmail(std::string_view email) {
    std::string out(email);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

CloudStatus checkPassword(std::string_view password) {
    auto length = utf8Length(password);
    if (!length)
        return invalid("the password is not valid UTF-8");
    // Code points count, not bytes: three two-byte characters fill 6 bytes but are only 3
    // characters, and are refused.
    if (*length < kMinPasswordLength)
        return invalid("the password needs at least " + std::to_string(kMinPasswordLength) + " characters");
    return CloudStatus::success();
}

bool isAccountId(std::string_view id) {
    return id.size() == kAccountIdLength && std::all_of(id.begin(), id.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c));
           });
}

CloudStatus checkKey(std::string_view key) {
    if (key.empty() || key.size() > kMaxKeyBytes)
        return invalid("a key must have 1 to " + std::to_string(kMaxKeyBytes) + " bytes");
    if (key == "." || key == ".." || key.find('/') != std::string_view::npos || hasControl(key) ||
        !utf8Length(key))
        return invalid("a key holds characters that are not allowed");
    return CloudStatus::success();
}

CloudStatus checkValue(const CloudValue& value, std::size_t below) {
    // Clamping before the cast keeps a huge `below` from overflowing int. With below = 2 the value
    // may hold 5 map levels; from 7 on, none.
    return checkTree(value, kMaxValueDepth - static_cast<int>(std::min<std::size_t>(below, kMaxValueDepth)));
}

namespace {
CloudStatus notOwn() {
    return CloudStatus::failure(CloudErrc::Forbidden, "only the signed-in account's own node can be used");
}
} // namespace

CloudStatus checkOwnRecordPath(const CloudPath& path, std::string_view accountId) {
    // A path too short to name an account falls through to checkRecordPath, which refuses it as
    // Forbidden too.
    if (path.size() >= 2 && path[1] != accountId)
        return notOwn();
    return checkRecordPath(path);
}

CloudStatus checkRecordPath(const CloudPath& path) {
    if (path.size() < 2 || path[0] != kRoot || !isAccountId(path[1]))
        return notOwn();
    // The size test above keeps this subtraction from wrapping. Six keys below the account pass
    // and leave one map level for the value; seven are refused.
    if (path.size() - 2 >= static_cast<std::size_t>(kMaxValueDepth))
        return invalid("the path is nested too deeply");
    for (std::size_t i = 2; i < path.size(); ++i)
        if (auto s = checkKey(path[i]); !s.ok())
            return s;
    return CloudStatus::success();
}

CloudPath belowAccount(const CloudPath& path) {
    // The account's own node gives an empty path. The size test also keeps begin() + 2 within the
    // vector.
    return path.size() <= 2 ? CloudPath{} : CloudPath(path.begin() + 2, path.end());
}

} // namespace engine::cloud
