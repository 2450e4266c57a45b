#pragma once

#include "engine/services/SimulatedAdverts.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class Engine;

// The advert service of tests and headless runs. Loads complete after a set
// latency on the real-time clock, with an advert or without; a shown advert
// stays up for a set number of game seconds and then ends as planned. Its
// events can be raised from a worker thread, as a real network's are; the
// headless runner then waits for them before the next frame, so runs repeat.
class ScriptedAdvertising final : public SimulatedAdverts {
public:
    // How a shown video ends. An interstitial just closes.
    enum class Ending {
        Watched,            // rewarded, then closed
        WatchedClosedFirst, // closed, then rewarded
        ClosedEarly,        // closed without a reward
        Held,               // stays up until endShown
    };

    struct Plan {
        LoadPlan load;
        double showSeconds = 1; // game seconds a shown advert stays up
        Ending ending = Ending::Watched;
        bool fromWorker = false;
        double rewardAmount = 1;
        std::string rewardType = "reward";
    };

    explicit ScriptedAdvertising(Engine& engine);
    ~ScriptedAdvertising() override;

    // Provides a new one to the engine, with its frame hook.
    static std::shared_ptr<ScriptedAdvertising> install(Engine& engine);

    // Applies to loads and shows that start from now on.
    Plan& plan() { return m_plan; }
    // Ends the advert on screen now; false when none is.
    bool endShown(Ending ending);
    // The video on screen sends the player away: its left-application
    // event. False when no video is on screen.
    bool leaveApplication();

protected:
    LoadPlan planLoad(Kind kind) override;
    void presented(const Unit& unit) override;
    void ticked() override;
    void deliver(std::function<void()> raise) override;

private:
    class Worker;

    Plan m_plan;
    std::optional<double> m_endAt; // game time; none while held
    Ending m_ending = Ending::Watched;
    std::unique_ptr<Worker> m_worker;
};

} // namespace engine
