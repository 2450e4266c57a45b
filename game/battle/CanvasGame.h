#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Step.h"
#include "engine/core/Template.h"
#include "engine/media/AudioClip.h"

#include <cstdint>

class GameManager;

// The main screen: its buttons open the other screens, it handles the boss
// switch and the fast-battle toggle, and it turns a tap on the field into
// tap magic (TapMagic.cpp).
class CanvasGame final : public engine::Component {
public:
    engine::Handle<GameManager> gameManager;
    // The six screens; an empty reference is a screen not in the scene.
    engine::Handle<engine::GameObject> canvasChara;
    engine::Handle<engine::GameObject> canvasGacha;
    engine::Handle<engine::GameObject> canvasItem;
    engine::Handle<engine::GameObject> canvasJisseki;
    engine::Handle<engine::GameObject> canvasMap;
    engine::Handle<engine::GameObject> canvasConfig;
    engine::Handle<engine::GameObject> canvasTutorial;
    engine::Handle<engine::GameObject> canvasGame;
    engine::Handle<engine::GameObject> canvasField; // "PanelField": every unit lives here
    engine::TemplateRef popupDamagePrefab;          // never read
    engine::TemplateRef popupDamagePrefab2;         // never read
    engine::TemplateRef popupMagicDamagePrefab;
    engine::TemplateRef popupMagicDamagePrefab2;
    engine::TemplateRef effectMagicPrefab;  // never read
    engine::TemplateRef effectMagicPrefab2; // never read
    engine::TemplateRef effectAuraPrefab;   // a particle effect at "Shock" / "par1"
    engine::TemplateRef effectTabPrefab;    // the magic shot; it has a rect
    engine::TemplateRef effectExplodePrefab;
    engine::TemplateRef popupTotalMagicDamagePrefab;
    float timeElapsed = 0; // seconds since the last accepted tap
    // The latest shot's target and its local position at the shot (z 0).
    engine::Handle<engine::GameObject> monsterObject;
    engine::Vec3 vec;
    engine::AudioClipRef sound_MagicShot;
    // The mixer is the engine's one AudioMixer, reached through engine().

    void update() override;

    void ButtonChara();
    void ButtonGacha();
    void ButtonItem();
    void ButtonJisseki();
    void ButtonMap();
    void ButtonConfig();
    void ButtonMaxStageOk();
    void ToggleBossBattle();
    void ToggleFastBattle();
    void ButtonWarnExp();
    void ClickTutorialScreen();
    void ClickInvisibleScreen();

    // Magic power of a magic value: the table up to 1000, then 10 a point.
    static std::int32_t magicPower(std::int32_t magic);
    // Half the summed magic power of every owned character.
    std::int32_t totalMagicPower() const;

private:
    engine::GameObject& panelGame() const;
    GameManager& controller() const;
    void removeHint();
    void duckMusicFor(const engine::Handle<engine::GameObject>& screen);

    // Tap magic.
    void shootMagic();
    void castCharaMagic();
    void castOn(engine::GameObject& chara);
    void explodeMagic();
    engine::Step DelayPopupMagicDamage(std::int32_t damage, engine::Handle<engine::GameObject> monster);
};
