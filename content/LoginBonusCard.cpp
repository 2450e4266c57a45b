#include "content/LoginBonusCard.h"

#include "content/Widgets.h"

#include <string>

namespace content {

LoginBonusCard buildLoginBonusCard(engine::Scene& scene) {
    engine::GameObject& card = dialog(scene, "CanvasLoginBonus");
    engine::GameObject& frame = image(card, "ImageFrame", {960, 900}, {}, colors::panel);
    for (int day = 1; day <= 7; ++day) {
        float x = static_cast<float>(((day - 1) % 4) * 220 - 330);
        float y = day <= 4 ? 150.0f : -150.0f;
        engine::GameObject& cell =
            image(frame, "ButtonBonus_day" + std::to_string(day), {200, 260}, {x, y}, colors::frame);
        image(cell, "ImageStamp", {160, 160}, {}, colors::clear, "Images/stamp_sumi");
    }
    return {&card};
}

} // namespace content
