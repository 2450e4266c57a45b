#pragma once

#include "engine/core/Settings.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Standard Base64: "A"-"Z", "a"-"z", "0"-"9", "+", "/", with "=" fill and no
// line breaks.
namespace base64 {

std::string encode(std::span<const std::uint8_t> bytes);
// Strict: the length is a multiple of 4, every character is of the alphabet,
// fill appears only as the last one or two characters, and the bits the
// fill leaves over are zero. Anything else fails and leaves out unchanged.
[[nodiscard]] engine::Status decode(std::string_view text, std::vector<std::uint8_t>& out);

} // namespace base64
