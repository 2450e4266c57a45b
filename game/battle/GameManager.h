#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Step.h"
#include "engine/core/Template.h"
#include "engine/media/AudioClip.h"
#include "game/battle/DateTime.h"
#include "game/data/CharaEntityMap.h"
#include "game/data/GameManagerKeys.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class AudioSource;
class Toggle;
} // namespace engine

class AdMobInterstitial;
struct MonsterStats;

// The game controller: one per scene, on the object that also carries the
// three shared audio sources. It does nothing until the title's start button
// calls Init; from then on its per-frame step drives the battle. Screens and
// units read and change its running state directly, so that state is public.
class GameManager final : public engine::Component {
public:
    enum class Tutorial {
        Before,
        Overview,
        PreBoss,
        PostBoss,
        PreGacha,
        PostGacha,
        PreChara,
        PostChara,
        PreItem,
        PostItem,
        After
    };

    // Roster ID to record, in insertion order (the order first owned).
    using CharaTable = CharaEntityMap;
    // (roster ID, level), highest level first.
    using Ranking = std::vector<std::pair<std::string, std::int32_t>>;

    static constexpr std::string_view KEY_STARTUP_CNT = GameManagerKeys::KEY_STARTUP_CNT;
    static constexpr std::string_view KEY_STAGE = GameManagerKeys::KEY_STAGE;
    static constexpr std::string_view KEY_GAME_END_TIME = GameManagerKeys::KEY_GAME_END_TIME;
    static constexpr std::string_view KEY_ADMOB_ITSTL_CNT = GameManagerKeys::KEY_ADMOB_ITSTL_CNT;
    static constexpr std::string_view KEY_MAXBOSS_CNT = GameManagerKeys::KEY_MAXBOSS_CNT;
    static constexpr int ITSTL_EVERY = 7;
    static constexpr int MAX_CHARA_CNT = 20;
    static constexpr int MAX_STAGE = 5000;
    static constexpr int WARN_EXP_SEC = 3600;
    static constexpr int ZAKO_SLOTS = 5;

    GameManager();
    ~GameManager() override;

    // --- Running state, in declaration order -------------------------------
    TimeSpan timeSpan;           // idle span since GAME_END_TIME
    bool errorFlg = false;       // the per-frame step failed; it stays stopped
    bool isStartPushed = false;  // set by the title's start button
    DateTime ntpDateTime;        // the network time; minimum until answered
    bool flgHouchiExp = false;   // the idle clock of this run has started
    bool flgResume = false;      // a resume is noted and not yet handled
    float timeElapsedAttack = 0; // attack-up seconds left
    float timeElapsedExp = 0;    // EXP-up seconds left
    std::int32_t stage = 0;
    std::int32_t stageEnemyCnt = 15;
    std::int32_t defeatCnt = 0; // monsters defeated this stage, boss included
    std::int32_t appearCnt = 0; // ordinary monsters spawned this stage
    bool isBossBattle = false;
    bool canDispZako = true; // spawning of ordinary monsters is on
    bool isDisplayedLoginBonus = false;
    bool gainLoginBonus = false;
    CharaTable dicCharaEntity;

    // --- Scene references, set by the scene builder ------------------------
    engine::Handle<engine::GameObject> canvasGame; // main canvas, parent of "PanelGame"
    engine::Handle<engine::GameObject> panelGame;
    engine::Handle<engine::GameObject> canvasField; // "PanelField": every unit lives here
    engine::Handle<engine::GameObject> TextRemaining;
    engine::Handle<engine::GameObject> canvasLoginBonus;
    engine::Handle<engine::GameObject> canvasHouchiExp;
    engine::Handle<engine::GameObject> canvasTutorial;
    engine::Handle<engine::GameObject> canvasLose;
    engine::Handle<engine::GameObject> canvasError;
    engine::Handle<engine::GameObject> textLabelAttack;
    engine::Handle<engine::GameObject> textAttackTimeElapsed;
    engine::Handle<engine::GameObject> textLabelExp;
    engine::Handle<engine::GameObject> textExpTimeElapsed;
    engine::TemplateRef charaObjectPrefab;
    engine::TemplateRef monsterObjectPrefab;
    engine::TemplateRef popupTicketPrefab;
    engine::TemplateRef popupItemAttackPrefab;
    engine::TemplateRef popupItemExpPrefab;
    engine::TemplateRef effectTapPrefab;
    engine::TemplateRef imageMsgBoxPrefab;
    engine::TemplateRef imageHandPrefab;
    engine::AudioClipRef bgm_main;
    engine::AudioClipRef bgm_bossBattle;
    engine::AudioClipRef sound_bossWin;
    engine::AudioClipRef sound_bossLose;
    engine::AudioClipRef sound_maxStageClear;
    // Attaches the interstitial component to the controller's object. The
    // adverts build on this library, so the scene hands the controller the
    // way to make one.
    engine::Handle<AdMobInterstitial> (*attachInterstitial)(engine::GameObject& object) = nullptr;

    // --- Running state, continued ------------------------------------------
    std::int32_t houchiExp = 0;
    engine::Handle<AdMobInterstitial> admobInterstitial; // attached by start()
    engine::Handle<engine::GameObject> charaObject;      // the unit being spawned
    // The five spawn slots of ordinary monsters; empty until Init makes them.
    std::vector<engine::Handle<engine::GameObject>> monsterObject;
    engine::Handle<engine::GameObject> bossObject;
    engine::Handle<engine::GameObject> ticketBase;
    engine::Handle<engine::GameObject> imageMsgBox;
    engine::Handle<engine::GameObject> handBase;
    std::int32_t startupCnt = 0;
    Tutorial tutorialFlg = Tutorial::Before;
    std::unique_ptr<engine::Random> random; // made by Init
    // Set by a cloud restore: the store holds another game now, which the
    // stage flow must not write over before the scene is loaded again.
    bool waitsForRestart = false;

    // One set for the whole process, taken anew by each Init.
    static inline engine::Handle<engine::AudioSource> audioSourceBGM;
    static inline engine::Handle<engine::AudioSource> audioSourceSE;
    static inline engine::Handle<engine::AudioSource> audioSourceGacha;
    static inline std::vector<engine::Handle<engine::AudioSource>> audioSources;

    // --- Engine callbacks --------------------------------------------------
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;

    // --- Operations other classes call -------------------------------------
    void Init();
    void dispBack();
    void dispExp();
    void dispTicket();
    void DeleteMsgBox();
    // The return of the screen a hint pointed to: on the first start, a
    // tutorial at that hint's step moves on to the next.
    void passTutorial(Tutorial from, Tutorial to);

    // Line-up. DispAllChara returns a timed step that its caller starts.
    engine::Step DispAllChara(float sec);
    void RebornChara(bool hpFull);
    Ranking CharaOrderDesc() const;
    bool isCharaStamen(std::string_view i_chara) const;
    bool IsReachedLevel(std::int32_t targetLevel, std::int32_t charaCnt) const;
    bool IsReachedMagic(std::int32_t targetMagic, std::int32_t charaCnt) const;

    // Timed steps of the stage flow; each waits once, then acts once.
    engine::Step DelayCanDispZako(float sec);
    engine::Step DelayRebornChara(float sec);
    engine::Step DelayActiveCanvasLose(float waitSec);
    engine::Step DelayDispButtonMaxStageOK(float sec);

    // Network time. Each step asks one time service once.
    engine::Step GetTime();
    engine::Step GetTime2();
    // ntpDateTime plus the real seconds since the application started.
    DateTime networkNow() const;
    bool isNetworkTimeKnown() const;
    // Writes the network now under GAME_END_TIME.
    void storeGameEndTime();

private:
    // The per-frame body, under the guard of update().
    void frameBody();
    void stepTutorial();   // 1
    void stepLoginDays();  // 2
    void stepFastBattle(); // 3
    void stepItemTimers(); // 4
    void stepTapEffect();  // 5
    void stepLoginBonus(); // 6
    void stepHouchiExp();  // 7
    void stepBossBattle(); // 8
    void stepRemaining();  // 9
    void stepSpawn();      // 10
    void failFrame(std::string_view why);
    engine::Step askTime(std::string url);
    std::int64_t today() const;
    void openHouchiExp();

    // Init's parts.
    void hideTestButtons();
    void fitSafeArea();
    void restoreFastBattle();
    void startNetworkTime();
    void createStartingCharas();
    void countStart();
    void bindAudio();
    bool loadCharaTable();
    void showHeader();
    void showBossMedal();
    void setUpTutorial(); // the first start only

    // Stage flow.
    void startBossBattle();
    void winBossBattle();
    void loseBossBattle();
    void giveWinRewards();
    void openCongratulations();
    void spawnZako(std::size_t slot);
    engine::GameObject& newMonster(const MonsterStats& stats, const std::string& sprite);
    engine::Random& rng();
    engine::GameObject& addCreatedImage(const char* name, const char* sprite, engine::Vec2 size,
                                        engine::Vec2 at);
    bool bossSwitchOn() const;
    void setBossSwitch(bool on);
    void playMusic(const engine::AudioClipRef& clip);
    void playMusicOnce(const engine::AudioClipRef& clip);

    // Line-up.
    engine::GameObject& spawnChara(const std::string& id, const CharaEntity& entity);
    std::vector<engine::GameObject*> fieldedCharas() const;

    engine::GameObject& panel() const;
    engine::GameObject& field() const;
};
