/*
 * Carries coroutines across frames. start runs a step up to its first wait, arm turns that wait
 * into an earliest frame and a time, and resumeDue or resumeEndOfFrame continues the step once
 * these are reached. setNow has to come before the passes of a frame, because arm and due measure
 * against the stored frame and time. A step ends by having its entry marked finished; compact then
 * destroys the coroutine and drops the entry.
 */
#include "engine/core/StepScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Failure.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

namespace {
// Game time is a sum of 1/60 s frame times; this keeps a 3 s wait from
// slipping a frame on rounding.
constexpr double kTimeEpsilon = 1e-7;
} // namespace

StepScheduler::~StepScheduler() {
    for (auto& e : m_entries)
        if (e.handle)
            e.handle.destroy();
}

// Takes the coroutine out of step, so the entry owns it from here on, and runs its first segment
// before returning. An empty step is ignored.
void StepScheduler::start(Component& owner, Step step) {
    Step::Handle h = step.release();
    if (!h)
        return;
    Entry& entry = m_entries.emplace_back();
    entry.owner = Handle<Component>(owner);
    entry.handle = h;
    entry.sequence = m_nextSequence++;
    resume(entry);
}

// Only marks the entries: the caller may be running inside one of these steps, and destroying a
// coroutine that is not suspended is undefined. arm leaves finished set, so a step stopped in
// mid-segment is not resumed again.
void StepScheduler::stopOwnedBy(const Component& owner) {
    for (auto& e : m_entries)
        if (e.owner.id() == owner.id())
            e.finished = true;
}

// compact destroys the picked coroutines before this returns, so it must not be called from inside
// a step or during a pass, which holds references into the deque.
void StepScheduler::stopOwnedWhere(const std::function<bool(const Component&)>& test) {
    for (auto& e : m_entries)
        if (const Component* c = e.owner.get(); c && test(*c))
            e.finished = true;
    compact();
}

std::string StepScheduler::ownerPath(const Entry& entry) const {
    const Component* c = entry.owner.get();
    return c ? c->gameObject().path() : std::string("?");
}

void StepScheduler::resume(Entry& entry) {
    Step::Handle h = entry.handle;
    // A segment that suspends without setting a wait is then armed as None, which resumes on the
    // next frame.
    h.promise().wait = {};
    h.resume();
    // A step suspends at its end rather than freeing itself, so its promise can still be read here
    // after the last segment.
    if (h.promise().error) {
        logFailure("Timed step", " on " + ownerPath(entry), h.promise().error);
        entry.finished = true;
        return;
    }
    if (h.done()) {
        entry.finished = true;
        return;
    }
    arm(entry);
}

void StepScheduler::arm(Entry& entry) {
    const StepWait& w = entry.handle.promise().wait;
    entry.atEndOfFrame = false;
    // In frame 10 at 2.0 s, waitSeconds(0.5) gives readyFrame 11 and resumeAt 2.5, and due wants
    // both reached.
    entry.readyFrame = m_frame + 1;
    entry.resumeAt = 0;
    switch (w.kind) {
    case StepWait::Kind::Seconds:
        entry.resumeAt = m_time + w.seconds;
        break;
    case StepWait::Kind::EndOfFrame:
        entry.atEndOfFrame = true;
        // Asked for during this frame's end-of-frame pass: the next one.
        entry.readyFrame = m_inEndOfFrame ? m_frame + 1 : m_frame;
        break;
    case StepWait::Kind::None:
    case StepWait::Kind::NextFrame:
    case StepWait::Kind::Until:
        break;
    }
}

bool StepScheduler::due(Entry& e) {
    if (e.finished || e.atEndOfFrame || m_frame < e.readyFrame)
        return false;
    const StepWait& w = e.handle.promise().wait;
    switch (w.kind) {
    case StepWait::Kind::Seconds:
        return m_time + kTimeEpsilon >= e.resumeAt;
    case StepWait::Kind::Until:
        // A failing poll ends its step like a failing segment would.
        try {
            return !w.ready || w.ready();
        } catch (...) {
            logFailure("Timed step", " on " + ownerPath(e), std::current_exception());
            e.finished = true;
            return false;
        }
    default:
        return true;
    }
}

void StepScheduler::resumeDue() {
    // Steps started during this pass are appended and not yet due.
    const std::size_t count = m_entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = m_entries[i];
        if (!e.finished && !e.owner.alive())
            e.finished = true;
        if (due(e))
            resume(e);
    }
    compact();
}

void StepScheduler::resumeEndOfFrame() {
    m_inEndOfFrame = true;
    const std::size_t count = m_entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = m_entries[i];
        // A step whose owner is gone is passed over but not marked; resumeDue or dropOrphans does
        // that.
        if (!e.finished && e.atEndOfFrame && m_frame >= e.readyFrame && e.owner.alive())
            resume(e);
    }
    m_inEndOfFrame = false;
    compact();
}

void StepScheduler::dropOrphans() {
    for (auto& e : m_entries)
        if (!e.owner.alive())
            e.finished = true;
    compact();
}

// An Entry does not destroy its coroutine, so erasing alone would leak it. The cleared handle is
// what the erase looks for. Erasing invalidates references to entries, hence the calls after the
// loops.
void StepScheduler::compact() {
    for (auto& e : m_entries)
        if (e.finished && e.handle) {
            e.handle.destroy();
            e.handle = {};
        }
    std::erase_if(m_entries, [](const Entry& e) { return !e.handle; });
}

} // namespace engine
