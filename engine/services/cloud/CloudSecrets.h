#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::cloud {

// The work factor of argon2id. The defaults are libsodium's interactive
// limits; tests lower them to keep runs fast. A stored hash names its own
// limits, so changing them never locks out an account.
struct PasswordCost {
    unsigned long long opsLimit;
    std::size_t memLimit;
    static PasswordCost interactive();
    // The least libsodium accepts: for tests only.
    static PasswordCost minimum();
};

// An argon2id hash string with its salt and limits; nullopt when hashing
// could not get the memory it needs.
std::optional<std::string> hashPassword(std::string_view password, PasswordCost cost);
bool verifyPassword(std::string_view hash, std::string_view password);

// 28 letters and digits drawn from the system's secure source.
std::string newAccountId();
// A bearer or reset token: 32 secure random bytes, URL-safe base64.
std::string newToken();
bool isTokenShaped(std::string_view token);
// What the store keeps of a token: a hex digest. Tokens are long random
// strings, so a fast unsalted hash is enough to make a stolen store useless.
std::string hashToken(std::string_view token);
// A random hex text of that many bytes, for file names and message ids.
std::string randomHex(std::size_t bytes);

} // namespace engine::cloud
