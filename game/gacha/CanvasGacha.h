#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Step.h"
#include "engine/core/Template.h"
#include "engine/media/AudioClip.h"
#include "engine/media/Sprite.h"
#include "game/battle/OpenedScreens.h"
#include "game/gacha/GachaRules.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class Random;
} // namespace engine

class GameManager;

// The gacha screen "CanvasGacha", a panel that stays in the scene for the
// whole run: a press turns 1 or 10 tickets into characters, saves the
// grown table and starts the presentation of its result (timed steps,
// GachaPresentation.cpp), which its touch layer takes down.
class CanvasGacha final : public CanvasGachaBase {
public:
    using Ten = std::array<std::string, 10>;

    engine::Handle<GameManager> gameManager;
    engine::Handle<engine::GameObject> canvasGame;  // never read
    engine::Handle<engine::GameObject> canvasGacha; // this panel; every child path starts here
    engine::TemplateRef capsulePrefab;
    engine::TemplateRef capsulePrefab10;
    engine::TemplateRef capCharaPrefab;                 // "CapChara"
    engine::TemplateRef capCharaPrefab10;               // "CapChara10"
    engine::TemplateRef imageWhiteOutPrefab;            // "ImageWhiteOut"
    engine::TemplateRef imageGachaBackPrefab;           // "ImageGachaBack"
    engine::TemplateRef imageInvisibleGachaTouchPrefab; // "ImageInvisibleGachaTouch"
    engine::TemplateRef objectCharaCntPrefab;           // "ObjectCharaCnt"
    engine::TemplateRef logoMagicUpPrefab;              // "logoMagicUp"
    engine::TemplateRef tweetButtonPrefab;
    // The mixer is the engine's one AudioMixer, reached through engine().
    engine::AudioClipRef sound_gacha;
    engine::AudioClipRef sound_gacha_fan;
    engine::AudioClipRef sound_gacha_fan10;
    engine::Handle<engine::GameObject> capsule;             // the latest press's capsule
    engine::Handle<engine::GameObject> capChara;            // never set or read
    engine::Handle<engine::GameObject> whiteOut;            // never set or read
    engine::Handle<engine::GameObject> gachaBack;           // never set or read
    engine::Handle<engine::GameObject> invisibleGachaTouch; // the latest touch layer; never read
    engine::Handle<engine::GameObject> buttonTweet;         // the latest share button
    // After a ten draw, the count draw i shows: 1 for a new character, else
    // its magic after the draw. The single draw leaves it alone.
    std::array<std::int32_t, 10> charaCnt{};
    // The flavour sliders, truncated; 0 at every start, never stored.
    std::int32_t flavorLevel = 0;
    std::int32_t flavorMagic = 0;

    void start() override;
    void update() override;

    void dispTicket() override;
    void procTicketButtonDisp() override;
    void ButtonGacha();
    void ButtonGacha10();
    void GetFlavorLevel();
    void GetFlavorMagic();
    // Ends the presentation; only its touch layer calls it.
    void FinishGacha();
    void ButtonRtn();

    // The presentation's timed steps: each waits its seconds, then acts
    // once. A sibling of 999 places the copy last, any lower value at index 2.
    engine::Step DelaySoundPlay(engine::AudioClipRef clip, float sec);
    engine::Step DelayDispPrefab(engine::TemplateRef prefab, engine::Handle<engine::GameObject> parent,
                                 float sec, int sibling);
    engine::Step DelayDispPrefab(engine::TemplateRef prefab, engine::SpriteRef sprite,
                                 engine::Handle<engine::GameObject> parent, float sec, int sibling);
    engine::Step DelayDispCharaCntPrefab(engine::TemplateRef prefab,
                                         engine::Handle<engine::GameObject> parent, std::int32_t cnt,
                                         float sec, int sibling);
    engine::Step DelayDispCharaPrefab10(engine::TemplateRef prefab, Ten ids,
                                        engine::Handle<engine::GameObject> parent, float sec, int sibling);
    engine::Step DelayTouchScreen(float sec);
    engine::Step DelayButtonEnable(float sec);

private:
    GameManager& controller() const;
    engine::GameObject& screen() const;
    engine::GameObject& frame() const; // "ImageFrame"
    GachaRules::Flavor flavor() const { return {flavorLevel, flavorMagic}; }
    std::int32_t storedTickets() const;
    // The end of every press: the table saved, the tickets taken, the
    // ticket texts and buttons refreshed, the button guard shown.
    void settlePress(std::int32_t tickets);
    void presentSingle(const std::string& id, std::int32_t count, engine::Random& random);
    void presentTen(const Ten& ids);
    engine::SpriteRef charaSprite(const std::string& id) const;
    void place(engine::GameObject& copy, int sibling) const;

    GachaRules::Drawer m_drawer;
};
