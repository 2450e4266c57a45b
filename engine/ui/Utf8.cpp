/*
 * Splits UTF-8 text into code points and builds counting, trimming and iteration on that one walk,
 * so they agree on where each code point ends. decodeFront() reads a single step and
 * forEachCodePoint() repeats it until the text is used up.
 */
#include "engine/ui/Utf8.h"

namespace engine {

namespace {
struct Decoded {
    char32_t codePoint;
    std::size_t length; // bytes taken; 1 for an invalid byte
};

// One code point at the front of a non-empty text; overlong forms,
// surrogates and truncated sequences decode as one invalid byte.
Decoded decodeFront(std::string_view s) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b0 = byte(0);
    if (b0 < 0x80)
        return {b0, 1};
    std::size_t length = b0 >= 0xF0 && b0 < 0xF5 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 && b0 < 0xE0 ? 2 : 0;
    if (length == 0 || length > s.size())
        return {0xFFFD, 1};
    // Drops the length marker from the lead byte, then each continuation byte adds six bits: E2 82
    // AC goes 0x2, 0x82, 0x20AC.
    char32_t cp = b0 & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {0xFFFD, 1};
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    // Indexed by length; a smaller value was written with more bytes than it needs. E0 80 80
    // decodes to 0, below 0x800, and is refused.
    static constexpr char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return {0xFFFD, 1};
    return {cp, length};
}

template <class Fn> void forEachCodePoint(std::string_view s, Fn&& fn) {
    // Ends because decodeFront() always takes at least one byte.
    while (!s.empty()) {
        Decoded d = decodeFront(s);
        fn(d.codePoint, s.substr(0, d.length));
        s.remove_prefix(d.length);
    }
}
} // namespace

std::size_t utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    forEachCodePoint(utf8, [&](char32_t cp, std::string_view) { units += cp > 0xFFFF ? 2 : 1; });
    return units;
}

std::size_t codePointCount(std::string_view utf8) {
    std::size_t count = 0;
    forEachCodePoint(utf8, [&](char32_t, std::string_view) { ++count; });
    return count;
}

std::string dropLastCodePoint(std::string_view utf8) {
    std::size_t keep = 0;
    std::size_t at = 0;
    forEachCodePoint(utf8, [&](char32_t, std::string_view bytes) {
        // keep trails one code point behind at. For "a" followed by a two-byte character, at ends
        // at 3 and keep at 1, so only "a" remains.
        keep = at;
        at += bytes.size();
    });
    return std::string(utf8.substr(0, keep));
}

void forEachUtf8CodePoint(std::string_view utf8, const std::function<void(char32_t, std::string_view)>& fn) {
    forEachCodePoint(utf8, fn);
}

} // namespace engine
