#pragma once

#include "engine/core/Component.h"
#include "engine/core/Step.h"

#include <cstdint>
#include <string>
#include <string_view>

// Shares a screenshot through the system's share sheet, with the progress
// text (main screen) or the gacha text, and the store-link line.
class SNSCtrl final : public engine::Component {
public:
    static constexpr std::string_view kScreenShotName = "ZQ_ScreenShot.png";

    void TweetMainScreen();
    void TweetGacha();
    // Captures the screen into the data folder and, once the picture has
    // been written, opens the share sheet with it. One share is prepared at
    // a time: a press meanwhile is ignored.
    engine::Step ShareScreenShot(std::string text);

    static std::string mainScreenText(std::int32_t stage, std::int32_t maxBossCnt);
    static std::string gachaText();
    static std::string linkLine(std::string_view storeLink);

private:
    void startShare(std::string text);
    bool m_preparing = false;
};
