#pragma once

#include "engine/services/Advertising.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Engine;

// What the scripted and the house advert services share: adverts whose
// loads complete after a latency on the engine's real-time clock, filled or
// not, and that show once per load, one at a time. How a shown advert ends
// is the derived service's: it calls endShow, raiseRewarded and
// raiseLeftApplication. Everything here runs on the main loop; only the
// events may leave it, through deliver().
class SimulatedAdverts : public Advertising {
public:
    enum class Kind { Banner, Interstitial, Video };

    // How a load ends: after so many real seconds, with an advert or not.
    struct LoadPlan {
        double seconds = 0;
        bool filled = true;
        std::string message = "No fill";
    };

    // One advert as the simulation sees it.
    class Unit {
    public:
        Kind kind() const { return m_kind; }
        const std::string& unitId() const { return m_unitId; }
        bool loaded() const { return m_loaded; }
        bool loading() const { return m_pending.has_value(); }
        const AdRequest& lastRequest() const { return m_request; }
        AdPosition position() const { return m_position; }

    protected:
        virtual ~Unit() = default;

    private:
        friend class SimulatedAdverts;
        struct PendingLoad {
            double at;
            LoadPlan plan;
        };
        Kind m_kind = Kind::Banner;
        std::string m_unitId;
        AdPosition m_position = AdPosition::Top;
        AdRequest m_request;
        bool m_loaded = false;
        std::optional<PendingLoad> m_pending;
    };

    explicit SimulatedAdverts(Engine& engine);
    ~SimulatedAdverts() override;
    SimulatedAdverts(const SimulatedAdverts&) = delete;
    SimulatedAdverts& operator=(const SimulatedAdverts&) = delete;

    std::unique_ptr<BannerAd> createBanner(const std::string& unitId, AdSize size,
                                           AdPosition position) override;
    std::unique_ptr<InterstitialAd> createInterstitial(const std::string& unitId) override;
    std::shared_ptr<RewardedVideoAd> rewardedVideo() override;

    // Completes the loads that are due, then lets the derived service move
    // what it shows on. Called once a frame by the service's frame hook.
    void tick();

    // The live adverts of a kind, oldest first.
    std::vector<const Unit*> units(Kind kind) const;
    // The advert on screen now, or null.
    const Unit* shown() const;
    // How many adverts of a kind have been shown.
    int shows(Kind kind) const;

protected:
    Engine& engine() const { return m_engine; }
    // How the load that starts now will end.
    virtual LoadPlan planLoad(Kind kind) = 0;
    // An interstitial or the video has just begun to show; its opening
    // events are raised.
    virtual void presented(const Unit& unit) = 0;
    virtual void ticked() {}
    // Raises an advert event. By default at once, on the main loop.
    virtual void deliver(std::function<void()> raise) { raise(); }

    // Takes the shown advert off the screen and raises its closed event.
    void endShow();
    void raiseRewarded(double amount, const std::string& type);
    void raiseLeftApplication();

private:
    class Banner;
    class Interstitial;
    class Video;
    struct Registry;

    static void describe(Unit& unit, Kind kind, const std::string& unitId, AdPosition position);
    void load(Unit& unit, const AdRequest& request);
    void completeLoad(Unit& unit);
    bool startShow(Unit& unit);
    void showInterstitial(Interstitial& ad);
    void showVideo();

    Engine& m_engine;
    std::shared_ptr<Registry> m_registry;
    std::shared_ptr<Video> m_video;
};

// Calls tick() on the service once a frame, at the start of the frame's
// input step, so events raised then are handled in the next frame's drain.
void addAdvertFrameHook(Engine& engine, std::shared_ptr<SimulatedAdverts> service);

} // namespace engine
