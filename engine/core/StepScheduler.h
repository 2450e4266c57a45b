#pragma once

#include "engine/core/Object.h"
#include "engine/core/Step.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

namespace engine {

class Component;

// Runs timed steps in the order they were started. A step is owned by the
// component that started it and ends when that component is gone.
class StepScheduler {
public:
    StepScheduler() = default;
    StepScheduler(const StepScheduler&) = delete;
    StepScheduler& operator=(const StepScheduler&) = delete;
    ~StepScheduler();

    // The clock the scheduler measures waits against; set each frame.
    void setNow(std::uint64_t frame, double gameTime) {
        m_frame = frame;
        m_time = gameTime;
    }
    void start(Component& owner, Step step);
    void stopOwnedBy(const Component& owner);
    // Ends, and frees now, the steps of every live owner the test picks.
    void stopOwnedWhere(const std::function<bool(const Component&)>& test);
    // Resumes due steps: seconds, next-frame and until waits.
    void resumeDue();
    // Resumes steps waiting for the end of this frame.
    void resumeEndOfFrame();
    // Ends steps whose owner has been destroyed.
    void dropOrphans();
    std::size_t size() const { return m_entries.size(); }

private:
    struct Entry {
        Handle<Component> owner;
        Step::Handle handle;
        std::uint64_t sequence = 0;
        std::uint64_t readyFrame = 0; // earliest frame it may resume in
        double resumeAt = 0;
        bool atEndOfFrame = false;
        bool finished = false;
    };
    void resume(Entry& entry);
    void arm(Entry& entry);
    bool due(Entry& entry);
    std::string ownerPath(const Entry& entry) const;
    void compact();

    // In start order. A deque, because steps started while another resumes
    // are appended and references to entries must stay valid meanwhile.
    std::deque<Entry> m_entries;
    std::uint64_t m_nextSequence = 0;
    std::uint64_t m_frame = 0;
    double m_time = 0;
    bool m_inEndOfFrame = false;
};

} // namespace engine
