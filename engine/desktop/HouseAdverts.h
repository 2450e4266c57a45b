#pragma once

#include "engine/core/Random.h"
#include "engine/desktop/EngineOverlay.h"
#include "engine/services/SimulatedAdverts.h"

#include <memory>
#include <optional>

namespace engine {

class Engine;
class Text;

// The advert service of a window: house adverts that the engine draws over
// the game. A banner strip at the top once it has loaded; a full-screen
// interstitial until its close button is pressed; a rewarded video with a
// countdown that rewards at its end, and a close button that ends it at any
// time (before the end: no reward). Loads take "ads.load_seconds" (1) of
// real time and are filled with the odds "ads.fill" (1: always, 0: never),
// so the no-fill paths can be seen; the countdown is "ads.reward_seconds"
// (5) of game time.
class HouseAdvertising final : public SimulatedAdverts,
                               public std::enable_shared_from_this<HouseAdvertising> {
public:
    explicit HouseAdvertising(Engine& engine);
    // Provides a new one to the engine, with its frame hook.
    static std::shared_ptr<HouseAdvertising> install(Engine& engine);

    // The close button of what is on screen, as a tap on it does.
    void close();
    // The overlay's objects, for tests: "AdBanner", "AdInterstitial",
    // "AdVideo" (with "TextAdCountdown"), each close button "ButtonAdClose".
    GameObject& overlayRoot() { return m_overlay.root(engine()); }

protected:
    LoadPlan planLoad(Kind kind) override;
    void presented(const Unit& unit) override;
    void ticked() override;

private:
    void build(GameObject& root);
    // Shows what is loaded and on screen; moves the countdown on.
    void refresh();
    void showCountdown(Text& countdown);

    EngineOverlay m_overlay;
    Handle<GameObject> m_banner;
    Handle<GameObject> m_interstitial;
    Handle<GameObject> m_video;
    Handle<Text> m_countdown;
    Random m_random;
    double m_loadSeconds;
    double m_fill;
    double m_rewardSeconds;
    std::optional<double> m_videoEndsAt; // game time; none once rewarded
};

} // namespace engine
