#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Step.h"
#include "engine/core/Template.h"

#include <cstdint>

class GameManager;

// The seven-day login-bonus card. The controller shows it when a new bonus
// day is due; its start, at that first showing and before the controller's
// next frame, pays the day's reward and marks the bonus taken for the run,
// so it must sit on the hidden card. Two seconds later a touch anywhere
// closes it, which lets the idle-EXP dialog open.
class CanvasLoginBonus final : public engine::Component {
public:
    static constexpr float kWaitSeconds = 2.0f;

    engine::Handle<GameManager> gameManager;
    engine::Handle<engine::GameObject> canvasLoginBonus; // its child "ImageInvisibleScreen" closes it
    engine::Handle<engine::GameObject> imageFrame;       // day buttons and "ImageTavuni"
    engine::TemplateRef imageStampSumiPrefab;            // today's stamp

    // What a day pays into the store.
    struct Reward {
        std::int32_t ticket = 0;
        std::int32_t itemAttack = 0;
        std::int32_t itemExp = 0;
    };
    // Days 1 to 7; any other day pays nothing.
    static Reward rewardOf(std::int32_t day);

    void start() override;
    // Stamps the days before `days`, up to day 6.
    void DispPressedStamp(std::int32_t days);
    // Today's stamp on day `days` (1 to 7; otherwise none).
    void pressStamp(std::int32_t days);
    void PressStamp(engine::GameObject& dayButton);
    void ClickInvisibleScreen();
    // Not bound; each starts its step with the card's wait.
    void DispMessageTavuni();
    void DispInvisibleTouchScreen();

    engine::Step DelayDispMessageTavuni(float sec);
    engine::Step DelayDispInvisibleTouchScreen(float sec);

private:
    engine::GameObject& dayButton(std::int32_t day) const;
};
