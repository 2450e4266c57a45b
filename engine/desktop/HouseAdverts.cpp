/*
 * Draws simulated adverts over the game and decides how their loads turn out. The base class
 * tracks the units; refresh() copies their state onto the overlay's three panels, and is run when
 * an advert is presented, ticked or closed. A video's end time is held in game time, and reaching
 * it during a refresh raises the reward once.
 */
#include "engine/desktop/HouseAdverts.h"

#include "engine/core/Engine.h"
#include "engine/core/FrameHook.h"
#include "engine/core/GameObject.h"
#include "engine/desktop/DesktopSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr Color kBannerColor{0.13f, 0.42f, 0.48f, 1};
constexpr Color kBackdrop{0.05f, 0.06f, 0.1f, 1};
constexpr double kRewardAmount = 1;

// Read once, kept within what makes sense.
double bounded(const Setting& setting, double lo, double hi) { return std::clamp(setting.number(), lo, hi); }

Vec2 anchorOf(AdPosition position) { return position == AdPosition::Top ? Vec2{0.5f, 1} : Vec2{0.5f, 0}; }

} // namespace

HouseAdvertising::HouseAdvertising(Engine& engine)
    : SimulatedAdverts(engine), m_overlay("HouseAdverts", [this](GameObject& root) { build(root); }),
      m_random(Random::create("ads")), m_loadSeconds(bounded(kAdLoadSeconds, 0, 600)),
      m_fill(bounded(kAdFill, 0, 1)), m_rewardSeconds(bounded(kAdRewardSeconds, 0, 600)) {}

std::shared_ptr<HouseAdvertising> HouseAdvertising::install(Engine& engine) {
    auto service = std::make_shared<HouseAdvertising>(engine);
    engine.provide<Advertising>(service);
    // The engine holds the service; the hook must not extend its life, so it locks a weak pointer
    // on each call.
    std::weak_ptr<HouseAdvertising> weak = service;
    addAdvertFrameHook(engine, service);
    // Again after the timed steps, so what they added to the scene's roots
    // is drawn beneath the adverts.
    addFrameHook(engine, {.afterSteps = [weak] {
                     if (auto s = weak.lock())
                         s->overlayRoot();
                 }});
    return service;
}

void HouseAdvertising::build(GameObject& root) {
    // weak_from_this() works only once a shared_ptr owns the service, which is why the overlay may
    // not be built from the constructor.
    auto onClose = [weak = weak_from_this()] {
        if (auto s = weak.lock())
            s->close();
    };
    using overlay::Taps;
    GameObject& banner =
        overlay::panel(root, "AdBanner", {0.5f, 1}, {1080, kBannerStripHeight}, {}, kBannerColor, Taps::Take);
    overlay::label(banner, "TextAd", {1040, kBannerStripHeight}, {}, 40,
                   "広告　Vantrek で遊んでくれてありがとう！");
    GameObject& interstitial = overlay::fullScreen(root, "AdInterstitial", kBackdrop);
    overlay::label(interstitial, "TextAdTitle", {1000, 200}, {0, 300}, 120, "広告");
    overlay::label(interstitial, "TextAd", {1000, 300}, {0, -20}, 56,
                   "Vantrek\nいつも遊んでくれてありがとう！");
    overlay::button(interstitial, "ButtonAdClose", {1, 1}, {140, 140}, {-40, -40}, "×", onClose);
    GameObject& video = overlay::fullScreen(root, "AdVideo", kBackdrop);
    overlay::label(video, "TextAdTitle", {1000, 200}, {0, 300}, 120, "動画広告");
    Text& countdown = overlay::label(video, "TextAdCountdown", {1000, 200}, {0, -60}, 56);
    overlay::button(video, "ButtonAdClose", {1, 1}, {140, 140}, {-40, -40}, "×", onClose);
    // Each panel starts hidden, and refresh() turns on those that have something to show.
    for (GameObject* o : {&banner, &interstitial, &video})
        o->setActive(false);
    m_banner = banner;
    m_interstitial = interstitial;
    m_video = video;
    m_countdown = countdown;
}

// Each load makes one draw against the odds: with a fill of 0.25, a draw of 0.2 loads and one of
// 0.3 fails with "No fill".
SimulatedAdverts::LoadPlan HouseAdvertising::planLoad(Kind) {
    return {m_loadSeconds, m_random.nextDouble() < m_fill, "No fill"};
}

void HouseAdvertising::presented(const Unit& unit) {
    // The countdown starts when the video is presented, not when it was loaded.
    if (unit.kind() == Kind::Video)
        m_videoEndsAt = engine().time().gameTime + m_rewardSeconds;
    refresh();
}

void HouseAdvertising::ticked() { refresh(); }

void HouseAdvertising::close() {
    // With no advert on screen, a close does nothing.
    if (!shown())
        return;
    m_videoEndsAt.reset(); // closed before the end: no reward
    endShow();
    refresh();
}

void HouseAdvertising::refresh() {
    // Comes first, since it rebuilds a lost overlay and so renews the handles read below.
    overlayRoot();
    const Unit* banner = nullptr;
    // There is one strip, so the first loaded banner in the list gets it.
    for (const Unit* u : units(Kind::Banner))
        if (u->loaded() && !banner)
            banner = u;
    if (GameObject* strip = m_banner.get()) {
        strip->setActive(banner != nullptr);
        if (banner) {
            // Anchors and pivot move together, so the strip lies inside the top or bottom edge
            // instead of straddling it.
            strip->setAnchors(anchorOf(banner->position()), anchorOf(banner->position()));
            strip->setPivot(anchorOf(banner->position()));
        }
    }
    const Unit* shownNow = shown();
    bool video = shownNow && shownNow->kind() == Kind::Video;
    // Any shown unit that is not a video uses the interstitial panel, so the two full-screen
    // panels are never active together.
    if (GameObject* o = m_interstitial.get())
        o->setActive(shownNow && !video);
    if (GameObject* o = m_video.get())
        o->setActive(video);
    if (Text* countdown = m_countdown.get(); countdown && video)
        showCountdown(*countdown);
}

void HouseAdvertising::showCountdown(Text& countdown) {
    // The end time is cleared before the reward is raised, so a refresh caused by the reward's
    // receiver cannot grant it again.
    if (m_videoEndsAt && engine().time().gameTime + 1e-7 >= *m_videoEndsAt) {
        m_videoEndsAt.reset();
        raiseRewarded(kRewardAmount, "reward");
    }
    // No end time means the reward has been given; the panel then stays up until it is closed.
    if (!m_videoEndsAt) {
        countdown.setText("報酬を獲得しました。\n× で閉じてください。");
        return;
    }
    // Rounded up so the last second reads 1, not 0: with the end at 15 and the time at 10.2, 4.8
    // shows as 5. The tolerance keeps a remainder of 4.00000001 from showing as 5.
    int left = static_cast<int>(std::ceil(*m_videoEndsAt - engine().time().gameTime - 1e-7));
    countdown.setText("あと " + std::to_string(left) + " 秒で報酬を獲得");
}

} // namespace engine
