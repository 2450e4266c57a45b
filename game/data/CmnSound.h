#pragma once

#include "engine/core/Component.h"

#include <string_view>

namespace Common {

// Holds the volume keys only; never used as an instance.
class CmnSound : public engine::Component {
public:
    CmnSound() = default;

    static constexpr std::string_view KEY_VOL_BGM = "VOL_BGM";
    static constexpr std::string_view KEY_VOL_SE = "VOL_SE";
    static constexpr std::string_view KEY_VOL_GACHA = "VOL_GACHA";
};

} // namespace Common
