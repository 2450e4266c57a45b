/*
 * Builds the settings panel and binds its controls to one CanvasConfig. The two volume rows send
 * their slider value to a handler that takes a float, while the buttons come from a table of
 * names, labels and handlers. The component is added first because each binding needs it as its
 * target.
 */
#include "content/ConfigScreen.h"

#include "content/Bind.h"
#include "content/Widgets.h"
#include "game/battle/GameManager.h"
#include "game/menus/CanvasConfig.h"

namespace content {

namespace {

// Volumes in decibels of the mixer: -80 is silent.
constexpr float kMinDb = -80.0f;
constexpr float kMaxDb = 0.0f;

void volumeRow(engine::GameObject& frame, const char* label, const char* name, float y, CanvasConfig& config,
               void (CanvasConfig::*handler)(float)) {
    text(frame, std::string("Text") + label, {260, 80}, {-310, y}, label, 40);
    // The slider is complete, standing at 0, the top of its range, before the handler is bound, so
    // building the row does not call the handler.
    onValueChanged(slider(frame, name, {520, 40}, {120, y}, kMinDb, kMaxDb, 0), config, handler);
}

} // namespace

ConfigScreen buildConfigScreen(engine::Scene& scene, GameManager& gameManager,
                               engine::GameObject& canvasGame) {
    engine::GameObject& panel = dialog(scene, "CanvasConfig");
    auto& config = panel.addComponent<CanvasConfig>();
    engine::GameObject& frame =
        image(panel, "ImageFrame", {960, 1400}, {}, colors::white, "Images/UI/frame_dark");
    text(frame, "TextTitle", {880, 100}, {0, 600}, "設定", 56);
    volumeRow(frame, "BGM", "SliderBGM", 430, config, &CanvasConfig::SetBGM);
    volumeRow(frame, "SE", "SliderSE", 290, config, &CanvasConfig::SetSE);
    // One row of the button table; the handler is a member pointer, called on the config
    // component.
    struct Entry {
        const char* name;
        const char* label;
        void (CanvasConfig::*handler)();
    };
    // The five buttons stand at 120, -20, -160, -300 and -440. A sixth would land at -580, on top
    // of the version text and the return button.
    float y = 120;
    for (Entry e : {Entry{"ButtonHowToPlay", "遊び方", &CanvasConfig::ButtonHowToPlay},
                    Entry{"ButtonThanks", "スペシャルサンクス", &CanvasConfig::ButtonThanks},
                    Entry{"ButtonBackup", "データのバックアップ", &CanvasConfig::ButtonBackup},
                    Entry{"ButtonRestore", "データの復元", &CanvasConfig::ButtonRestore},
                    Entry{"ButtonPolicy", "プライバシーポリシー", &CanvasConfig::ButtonPolicy}}) {
        onClick(button(frame, e.name, {640, 110}, {0, y}, e.label), config, e.handler);
        y -= 140;
    }
    // Empty here; the component gets the object below so that it can fill it in.
    engine::GameObject& version = text(frame, "TextVersion", {400, 60}, {0, -530}, "", 34);
    onClick(button(frame, "ButtonRtn", {300, 110}, {0, -630}, "戻る"), config, &CanvasConfig::ButtonRtn);

    config.gameManager = gameManager;
    config.canvasConfig = panel;
    config.canvasGame = canvasGame;
    config.textVersion = version;
    return {&panel, &config};
}

} // namespace content
