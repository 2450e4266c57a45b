#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// UTF-16 code units the text would take: 2 for code points above U+FFFF,
// else 1. Bytes that are not valid UTF-8 count 1 each (as a replacement).
std::size_t utf16Length(std::string_view utf8);
// Code points, invalid bytes counting 1 each.
std::size_t codePointCount(std::string_view utf8);
// The text without its last code point ("" stays "").
std::string dropLastCodePoint(std::string_view utf8);
// Calls fn with each code point and its bytes; an invalid byte comes as
// U+FFFD with that one byte.
void forEachUtf8CodePoint(std::string_view utf8, const std::function<void(char32_t, std::string_view)>& fn);

} // namespace engine
