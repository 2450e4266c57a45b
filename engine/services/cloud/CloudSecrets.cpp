/*
 * Hashes and verifies passwords with libsodium's argon2id, and makes random ids, tokens and hex
 * texts. The functions that hash or draw random bytes call ensureSodium first, so callers need no
 * set-up step. A token from newToken has the shape isTokenShaped accepts, and hashToken turns it
 * into the digest to look it up by.
 */
#include "engine/services/cloud/CloudSecrets.h"

#include "engine/services/cloud/CloudRules.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace engine::cloud {

namespace {
constexpr std::size_t kTokenBytes = 32;

void ensureSodium() {
    // The static initialiser runs once, even with several threads arriving together. If it throws,
    // the next call tries again. sodium_init gives 1 when it has run before, so only a negative
    // result is a failure.
    static const bool ready = [] {
        if (sodium_init() < 0)
            throw std::runtime_error("libsodium cannot start");
        return true;
    }();
    (void)ready;
}

std::size_t tokenLength() {
    // The library's length counts the closing NUL, hence the -1: 32 bytes become 43 characters
    // without padding.
    return sodium_base64_encoded_len(kTokenBytes, sodium_base64_VARIANT_URLSAFE_NO_PADDING) - 1;
}
} // namespace

PasswordCost PasswordCost::interactive() {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordCost PasswordCost::minimum() { return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}; }

std::optional<std::string> hashPassword(std::string_view password, PasswordCost cost) {
    ensureSodium();
    std::array<char, crypto_pwhash_STRBYTES> out{};
    // Limits outside libsodium's range are moved to its nearest bound, as the hash call would
    // otherwise fail on them.
    cost.opsLimit =
        std::clamp<unsigned long long>(cost.opsLimit, crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_OPSLIMIT_MAX);
    cost.memLimit =
        std::clamp<std::size_t>(cost.memLimit, crypto_pwhash_MEMLIMIT_MIN, crypto_pwhash_MEMLIMIT_MAX);
    if (crypto_pwhash_str_alg(out.data(), password.data(), password.size(), cost.opsLimit, cost.memLimit,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::nullopt;
    return std::string(out.data());
}

bool verifyPassword(std::string_view hash, std::string_view password) {
    ensureSodium();
    std::string stored(hash); // the call wants a terminated string
    // Salt and limits are read from the stored text itself, so no PasswordCost is needed. A
    // malformed hash simply fails to verify.
    return crypto_pwhash_str_verify(stored.c_str(), password.data(), password.size()) == 0;
}

std::string newAccountId() {
    ensureSodium();
    static constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string id(kAccountIdLength, ' ');
    for (char& c : id)
        c = kAlphabet[randombytes_uniform(static_cast<std::uint32_t>(kAlphabet.size()))];
    return id;
}

std::string newToken() {
    ensureSodium();
    std::array<unsigned char, kTokenBytes> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    std::vector<char> text(tokenLength() + 1);
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(),
                      sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    sodium_memzero(bytes.data(), bytes.size());
    return std::string(text.data());
}

// Looks at length and alphabet only; a text that passes may still belong to no session.
bool isTokenShaped(std::string_view token) {
    return token.size() == tokenLength() && std::all_of(token.begin(), token.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
           });
}

std::string hashToken(std::string_view token) {
    ensureSodium();
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    // No key and no salt go in, so a token gives the same digest each time, which finding it by
    // its hash depends on.
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(token.data()),
                       token.size(), nullptr, 0);
    std::vector<char> hex(digest.size() * 2 + 1);
    sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
    return std::string(hex.data());
}

std::string randomHex(std::size_t bytes) {
    ensureSodium();
    std::vector<unsigned char> raw(bytes);
    randombytes_buf(raw.data(), raw.size());
    // Two digits per byte and the closing NUL: 4 bytes give 8 characters.
    std::vector<char> hex(bytes * 2 + 1);
    sodium_bin2hex(hex.data(), hex.size(), raw.data(), raw.size());
    return std::string(hex.data());
}

} // namespace engine::cloud
