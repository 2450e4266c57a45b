/*
 * Plays adverts by a plan: m_plan says how loading goes, how long an advert shows, how it ends and
 * which reward it brings. presented() sets the end time, ticked() compares it with game time, and
 * endShown() raises the events in the order the ending calls for. deliver() raises events directly
 * or on a single worker thread, with a promise to the main loop queue held meanwhile.
 */
#include "engine/services/ScriptedAdvertising.h"

#include "engine/core/Engine.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

// One thread that raises events in the order they were handed to it.
class ScriptedAdvertising::Worker {
public:
    Worker() : m_thread([this] { run(); }) {}
    ~Worker() {
        {
            // Set under the mutex, or the worker could miss the wake-up between testing its
            // condition and going to sleep.
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void post(std::function<void()> job) {
        {
            std::lock_guard lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_wake.notify_all();
    }

private:
    void run() {
        std::unique_lock lock(m_mutex);
        while (true) {
            m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
            // Tested before the queue, so stopping does not wait for the remaining jobs, only for
            // the one running.
            if (m_stop)
                return; // jobs left behind release their promises as they go
            auto job = std::move(m_jobs.front());
            m_jobs.pop_front();
            // The job runs unlocked, so post() can be called meanwhile, even from the job itself,
            // without a deadlock.
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_stop = false;
    // Declared last: run() starts at once and uses all the members above.
    std::thread m_thread;
};

ScriptedAdvertising::ScriptedAdvertising(Engine& engine) : SimulatedAdverts(engine) {}

// Defined here because Worker is a complete type only from this point on.
ScriptedAdvertising::~ScriptedAdvertising() = default;

std::shared_ptr<ScriptedAdvertising> ScriptedAdvertising::install(Engine& engine) {
    auto service = std::make_shared<ScriptedAdvertising>(engine);
    engine.provide<Advertising>(service);
    addAdvertFrameHook(engine, service);
    return service;
}

SimulatedAdverts::LoadPlan ScriptedAdvertising::planLoad(Kind) { return m_plan.load; }

void ScriptedAdvertising::presented(const Unit&) {
    // The ending is fixed when the advert appears, but the reward is read from the plan when it
    // ends.
    m_ending = m_plan.ending;
    // A held advert has no end time and stays until endShown() is called from outside.
    if (m_ending == Ending::Held)
        m_endAt.reset();
    else
        m_endAt = engine().time().gameTime + m_plan.showSeconds;
}

void ScriptedAdvertising::ticked() {
    // The margin absorbs rounding in summed frame times: with an end at 2.5, a clock at 2.49999995
    // already counts.
    if (shown() && m_endAt && engine().time().gameTime + 1e-7 >= *m_endAt)
        endShown(m_ending);
}

bool ScriptedAdvertising::endShown(Ending ending) {
    const Unit* unit = shown();
    if (!unit)
        return false;
    m_endAt.reset();
    // Read before endShow(), since it is needed again afterwards. Watched rewards before the
    // close, WatchedClosedFirst after it, and other endings or kinds give no reward.
    bool video = unit->kind() == Kind::Video;
    if (video && ending == Ending::Watched)
        raiseRewarded(m_plan.rewardAmount, m_plan.rewardType);
    endShow();
    if (video && ending == Ending::WatchedClosedFirst)
        raiseRewarded(m_plan.rewardAmount, m_plan.rewardType);
    return true;
}

bool ScriptedAdvertising::leaveApplication() {
    const Unit* unit = shown();
    if (!unit || unit->kind() != Kind::Video)
        return false;
    raiseLeftApplication();
    return true;
}

void ScriptedAdvertising::deliver(std::function<void()> raise) {
    if (!m_plan.fromWorker)
        return raise();
    if (!m_worker)
        m_worker = std::make_unique<Worker>();
    // The promise is kept once the worker has queued the handlers.
    auto promise = std::make_shared<PendingPost>(engine().queue().expect());
    // Released only after raise() returns, so the queue goes on expecting posts until the handlers
    // are in it.
    m_worker->post([raise = std::move(raise), promise] {
        raise();
        promise->release();
    });
}

} // namespace engine
