/*
 * Simulates adverts as objects that register themselves in a shared registry and forward load and
 * show to the service that owns it. A load stores a due time and a planned outcome; tick, called
 * once a frame, completes those that are due. A show needs a completed load and a free screen,
 * raises the opening events and then hands over to the derived service through presented. That
 * service later calls endShow, which frees the screen for the next advert. Events go through
 * deliver, which a derived class may reroute.
 */
#include "engine/services/SimulatedAdverts.h"

#include "engine/core/Engine.h"
#include "engine/core/FrameHook.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <array>

namespace engine {

// The live adverts and what is on screen. Adverts keep it alive, so one that
// outlives its service finds no owner and does nothing.
struct SimulatedAdverts::Registry {
    SimulatedAdverts* owner = nullptr;
    // Not owned: each advert adds itself when built and removes itself when destroyed, so no
    // pointer here outlives its advert.
    std::vector<Unit*> units; // creation order
    Unit* shown = nullptr;
    // Indexed by the value of Kind, so a new kind needs a larger array. Banners do not go through
    // startShow, and their count stays 0.
    std::array<int, 3> shows{};

    void add(Unit& unit) { units.push_back(&unit); }
    void remove(Unit& unit) {
        std::erase(units, &unit);
        // An advert destroyed while on screen frees the screen. A later endShow then finds nothing
        // and raises no closed event.
        if (shown == &unit)
            shown = nullptr;
    }
};

namespace {
const char* kindName(SimulatedAdverts::Kind kind) {
    switch (kind) {
    case SimulatedAdverts::Kind::Banner:
        return "banner";
    case SimulatedAdverts::Kind::Interstitial:
        return "interstitial";
    case SimulatedAdverts::Kind::Video:
        return "rewarded video";
    }
    return "advert";
}
} // namespace

class SimulatedAdverts::Banner final : public BannerAd, public Unit {
public:
    Banner(std::shared_ptr<Registry> registry, const std::string& unitId, AdPosition position)
        : m_registry(std::move(registry)) {
        // Described before it is added, so the registry lists no advert with a default kind.
        describe(*this, Kind::Banner, unitId, position);
        m_registry->add(*this);
    }
    ~Banner() override { m_registry->remove(*this); }
    void load(const AdRequest& request) override {
        if (m_registry->owner)
            m_registry->owner->load(*this, request);
    }

private:
    std::shared_ptr<Registry> m_registry;
};

class SimulatedAdverts::Interstitial final : public InterstitialAd, public Unit {
public:
    Interstitial(MainLoopQueue& queue, std::shared_ptr<Registry> registry, const std::string& unitId)
        : InterstitialAd(queue), m_registry(std::move(registry)) {
        describe(*this, Kind::Interstitial, unitId, AdPosition::Top);
        m_registry->add(*this);
    }
    ~Interstitial() override { m_registry->remove(*this); }
    void load(const AdRequest& request) override {
        if (m_registry->owner)
            m_registry->owner->load(*this, request);
    }
    bool isLoaded() const override { return loaded(); }
    void show() override {
        if (m_registry->owner)
            m_registry->owner->showInterstitial(*this);
    }

private:
    std::shared_ptr<Registry> m_registry;
};

class SimulatedAdverts::Video final : public RewardedVideoAd, public Unit {
public:
    Video(MainLoopQueue& queue, std::shared_ptr<Registry> registry)
        : RewardedVideoAd(queue), m_registry(std::move(registry)) {
        describe(*this, Kind::Video, "", AdPosition::Top);
        m_registry->add(*this);
    }
    ~Video() override { m_registry->remove(*this); }
    void load(const AdRequest& request, const std::string& unitId) override {
        if (!m_registry->owner)
            return;
        // One video object serves every unit id, so each load names it anew. This comes before the
        // load so that log lines carry the new id.
        describe(*this, Kind::Video, unitId, AdPosition::Top);
        m_registry->owner->load(*this, request);
    }
    bool isLoaded() const override { return loaded(); }
    void show() override {
        if (m_registry->owner)
            m_registry->owner->showVideo();
    }

private:
    std::shared_ptr<Registry> m_registry;
};

SimulatedAdverts::SimulatedAdverts(Engine& engine)
    : m_engine(engine), m_registry(std::make_shared<Registry>()) {
    m_registry->owner = this;
    // Needs the registry in place, since the video adds itself to it. The registry holds only a
    // plain pointer back, so the two form no ownership cycle.
    m_video = std::make_shared<Video>(engine.queue(), m_registry);
}

SimulatedAdverts::~SimulatedAdverts() { m_registry->owner = nullptr; }

std::unique_ptr<BannerAd> SimulatedAdverts::createBanner(const std::string& unitId, AdSize,
                                                         AdPosition position) {
    return std::make_unique<Banner>(m_registry, unitId, position);
}

std::unique_ptr<InterstitialAd> SimulatedAdverts::createInterstitial(const std::string& unitId) {
    return std::make_unique<Interstitial>(m_engine.queue(), m_registry, unitId);
}

std::shared_ptr<RewardedVideoAd> SimulatedAdverts::rewardedVideo() { return m_video; }

void SimulatedAdverts::describe(Unit& unit, Kind kind, const std::string& unitId, AdPosition position) {
    unit.m_kind = kind;
    unit.m_unitId = unitId;
    unit.m_position = position;
}

// A load while one is on its way replaces it, as a fresh request would.
void SimulatedAdverts::load(Unit& unit, const AdRequest& request) {
    // The outcome is fixed when the load starts; changing the plan later does not affect it. At
    // real time 10 with 2.5 seconds planned, the load is due at 12.5. Negative seconds count as 0,
    // which makes it due at the next tick.
    LoadPlan plan = planLoad(unit.kind());
    double at = m_engine.realTime() + std::max(0.0, plan.seconds);
    unit.m_request = request;
    // An advert that was ready is given up as soon as a new load starts, even if that load ends
    // without one.
    unit.m_loaded = false;
    unit.m_pending = Unit::PendingLoad{at, std::move(plan)};
}

void SimulatedAdverts::tick() {
    // Read once, so all loads of a frame are judged by the same time. The small slack below
    // absorbs rounding: ten steps of 0.1 add up to just under 1, and a load due at 1 still
    // completes.
    const double now = m_engine.realTime();
    // Completing a load raises events only; the list stays as it is.
    for (Unit* unit : m_registry->units)
        if (unit->m_pending && now + 1e-9 >= unit->m_pending->at)
            completeLoad(*unit);
    // Comes last, so the derived service sees this frame's loads already completed.
    ticked();
}

void SimulatedAdverts::completeLoad(Unit& unit) {
    // Moved out first, because the reset destroys the stored plan. The state is settled before any
    // event is raised, so a handler that runs at once sees the final isLoaded and may start
    // another load.
    LoadPlan plan = std::move(unit.m_pending->plan);
    unit.m_pending.reset();
    unit.m_loaded = plan.filled;
    if (!plan.filled)
        logInfo(std::string(kindName(unit.kind())) + " " + unit.unitId() + " got no advert: " + plan.message);
    // Only the video reports its loads through events; an interstitial is asked through isLoaded.
    if (unit.kind() != Kind::Video)
        return;
    // Captures the event and the message by value, so a deliver that raises later needs no access
    // to the video or the plan.
    if (plan.filled)
        deliver([e = m_video->onAdLoaded] { e.raise(); });
    else
        deliver([e = m_video->onAdFailedToLoad, message = plan.message] { e.raise(message); });
}

bool SimulatedAdverts::startShow(Unit& unit) {
    const std::string what = std::string(kindName(unit.kind())) + " " + unit.unitId();
    if (!unit.loaded()) {
        logInfo(what + " has not loaded; nothing is shown");
        return false;
    }
    // Refused before the load is used up, so the advert stays loaded and can be shown once the
    // screen is free.
    if (m_registry->shown) {
        logInfo(what + " is not shown: another advert is on screen");
        return false;
    }
    unit.m_loaded = false; // each load shows once
    m_registry->shown = &unit;
    m_registry->shows[static_cast<std::size_t>(unit.kind())] += 1;
    return true;
}

void SimulatedAdverts::showInterstitial(Interstitial& ad) {
    if (!startShow(ad))
        return;
    deliver([e = ad.onAdOpening] { e.raise(); });
    // Called after the opening event is delivered, so a derived service that ends the advert from
    // here still delivers closed after opening.
    presented(ad);
}

void SimulatedAdverts::showVideo() {
    if (!startShow(*m_video))
        return;
    deliver([e = m_video->onAdOpening] { e.raise(); });
    deliver([e = m_video->onAdStarted] { e.raise(); });
    presented(*m_video);
}

void SimulatedAdverts::endShow() {
    // The screen is freed before the closed event is raised, so a handler that runs at once can
    // show the next advert. A second call finds null and does nothing.
    Unit* unit = std::exchange(m_registry->shown, nullptr);
    if (!unit)
        return;
    // Only interstitials and the video reach the screen, so whatever is not an interstitial is the
    // video.
    if (auto* ad = dynamic_cast<Interstitial*>(unit))
        deliver([e = ad->onAdClosed] { e.raise(); });
    else
        deliver([e = m_video->onAdClosed] { e.raise(); });
}

void SimulatedAdverts::raiseRewarded(double amount, const std::string& type) {
    // Does not look at what is on screen, so a reward can be raised before or after endShow.
    deliver([e = m_video->onAdRewarded, amount, type] { e.raise(amount, type); });
}

void SimulatedAdverts::raiseLeftApplication() {
    deliver([e = m_video->onAdLeftApplication] { e.raise(); });
}

std::vector<const SimulatedAdverts::Unit*> SimulatedAdverts::units(Kind kind) const {
    std::vector<const Unit*> out;
    for (const Unit* u : m_registry->units)
        if (u->kind() == kind)
            out.push_back(u);
    return out;
}

const SimulatedAdverts::Unit* SimulatedAdverts::shown() const { return m_registry->shown; }

int SimulatedAdverts::shows(Kind kind) const { return m_registry->shows[static_cast<std::size_t>(kind)]; }

void addAdvertFrameHook(Engine& engine, std::shared_ptr<SimulatedAdverts> service) {
    // The hook holds the service weakly and so does not keep it alive; once the service is gone,
    // the hook does nothing. The lock keeps it alive during a tick.
    std::weak_ptr<SimulatedAdverts> weak = service;
    addFrameHook(engine, {.atInput = [weak] {
                     if (auto s = weak.lock())
                         s->tick();
                 }});
}

} // namespace engine
