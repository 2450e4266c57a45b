/*
 * Builds the card with its seven day cells, a message box and a full-screen closer. Cell names and
 * places are computed from the day number, and each reward text is read from the component's own
 * table, so the label follows a change there. The message box and the closer start hidden, apart
 * from the card's own hiding.
 */
#include "content/LoginBonusCard.h"

#include "content/Bind.h"
#include "content/Widgets.h"
#include "game/battle/GameManager.h"
#include "game/menus/CanvasLoginBonus.h"

#include <string>

namespace content {

namespace {

// What the cell of a day says it pays, from the card's own table.
std::string rewardLabel(int day) {
    // Amounts of zero or less are skipped, and a line break goes only between entries: 2 tickets
    // and 1 EXP item give "チケット×2", a break, then "経験値UP×1". With nothing to pay the text stays
    // empty.
    CanvasLoginBonus::Reward r = CanvasLoginBonus::rewardOf(day);
    std::string out;
    auto add = [&out](std::int32_t n, const char* what) {
        if (n > 0)
            out += (out.empty() ? "" : "\n") + std::string(what) + "×" + std::to_string(n);
    };
    add(r.ticket, "チケット");
    add(r.itemAttack, "攻撃UP");
    add(r.itemExp, "経験値UP");
    return out;
}

void dayCell(engine::GameObject& frame, int day) {
    // Four columns 220 apart: day 1 lands at -330, day 4 at 330, and day 5 starts again at -330.
    float x = static_cast<float>(((day - 1) % 4) * 220 - 330);
    // The lower row spans -260 to 20, which leaves 20 above the message box, whose top is at -280.
    float y = day <= 4 ? 200.0f : -120.0f;
    engine::GameObject& cell = image(frame, "ButtonBonus_day" + std::to_string(day), {200, 280}, {x, y},
                                     colors::white, "Images/UI/frame");
    inkText(cell, "TextDay", {190, 60}, {0, 100}, std::to_string(day) + "日目", 34);
    inkText(cell, "TextReward", {190, 150}, {0, -40}, rewardLabel(day), 28);
    // Stamped days turn it opaque white.
    image(cell, "ImageStamp", {160, 160}, {}, colors::clear, "Images/stamp_sumi");
}

} // namespace

LoginBonusCard buildLoginBonusCard(engine::Scene& scene, GameManager& gameManager) {
    engine::GameObject& card = dialog(scene, "CanvasLoginBonus");
    auto& component = card.addComponent<CanvasLoginBonus>();
    engine::GameObject& frame =
        image(card, "ImageFrame", {960, 1000}, {}, colors::white, "Images/UI/frame_dark");
    text(frame, "TextTitle", {880, 100}, {0, 420}, "ログインボーナス", 56);
    for (int day = 1; day <= 7; ++day)
        dayCell(frame, day);
    engine::GameObject& tavuni =
        image(frame, "ImageTavuni", {880, 200}, {0, -380}, colors::white, "Images/UI/msgbox");
    image(tavuni, "ImageChara", {180, 180}, {-330, 0}, colors::white, "Images/SD/sd_tavuni");
    inkText(tavuni, "Text", {640, 180}, {90, 0}, "今日もログインありがとう！\n画面をタッチして閉じてね。",
            36);
    tavuni.setActive(false);
    // Created after the frame so that it lies over it. Its clear image is there to take the taps
    // for the button.
    engine::GameObject& closer = stretched(card, "ImageInvisibleScreen");
    addImage(closer, colors::clear, {}, Taps::Take);
    onClick(closer.addComponent<engine::Button>(), component, &CanvasLoginBonus::ClickInvisibleScreen);
    closer.setActive(false);

    component.gameManager = gameManager;
    component.canvasLoginBonus = card;
    component.imageFrame = frame;
    component.imageStampSumiPrefab =
        imageTemplate("ImageStampSumi", {170, 170}, colors::white, "Images/stamp_sumi");
    return {&card, &component};
}

} // namespace content
