/*
 * Converts bytes to Base64 text and back. Encoding takes three bytes at a time, while decoding
 * feeds six bits per character into an accumulator and takes out whole bytes. Both directions rest
 * on the same alphabet string, from which the decode table is built at compile time.
 */
#include "game/data/Base64.h"

#include <array>

namespace base64 {

namespace {
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kNotInAlphabet = -1;

constexpr std::array<std::int8_t, 256> makeDecodeTable() {
    // One entry per possible byte value, so any character can index it. "=" stays at -1, which
    // makes fill in the middle of a text fail.
    std::array<std::int8_t, 256> table{};
    table.fill(kNotInAlphabet);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}
constexpr auto kDecode = makeDecodeTable();
} // namespace

std::string encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Four characters for each started group of three: 4 bytes reserve 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        if (n > 1)
            group |= std::uint32_t{bytes[i + 1]} << 8;
        if (n > 2)
            group |= bytes[i + 2];
        // n bytes yield n + 1 characters and the rest is fill: the single byte 0x4D becomes
        // "TQ==".
        for (std::size_t k = 0; k < 4; ++k)
            text += k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return text;
}

engine::Status decode(std::string_view text, std::vector<std::uint8_t>& out) {
    if (text.size() % 4 != 0)
        return engine::Status::failure("Base64 text length is not a multiple of 4");
    std::size_t fill = 0;
    // Counting stops at two, so a third "=" is looked up below and refused.
    while (fill < 2 && fill < text.size() && text[text.size() - 1 - fill] == '=')
        ++fill;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t bits = 0;
    int held = 0;
    for (std::size_t i = 0; i < text.size() - fill; ++i) {
        std::int8_t v = kDecode[static_cast<unsigned char>(text[i])];
        if (v == kNotInAlphabet)
            return engine::Status::failure("character outside the Base64 alphabet at " + std::to_string(i));
        bits = (bits << 6) | static_cast<std::uint32_t>(v);
        held += 6;
        if (held >= 8) {
            // Only the bits not yet used remain, so at most 12 are held at once and the
            // accumulator cannot overflow.
            held -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> held));
            bits &= (1u << held) - 1;
        }
    }
    // "TR==" would give the same byte as "TQ==" but leaves 0001 over, so it is refused.
    if (bits != 0)
        return engine::Status::failure("Base64 fill leaves bits that are not zero");
    out = std::move(bytes);
    return engine::Status::success();
}

} // namespace base64
