/*
 * Runs a small state machine on frame time: triggers or direct calls enter a named state, and
 * update adds up its elapsed time and applies its end rule. The current name, the cached state
 * pointer and the elapsed time change together on entry.
 */
#include "engine/media/Animator.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

Animator::Animator() : m_current(idleState) { addState({std::string(idleState), 0, AtStateEnd::Loop}); }

void Animator::addState(AnimatorState state) {
    // Copied first, because the name is still needed after the state is moved.
    std::string name = state.name;
    AnimatorState& stored = m_states[name] = std::move(state);
    if (name == m_current)
        m_currentState = &stored;
}

void Animator::addTrigger(std::string trigger, std::string state) {
    m_triggerStates[std::move(trigger)] = std::move(state);
}

const AnimatorState* Animator::state(std::string_view name) const {
    auto it = m_states.find(name);
    return it == m_states.end() ? nullptr : &it->second;
}

void Animator::enter(const std::string& name) {
    m_current = name;
    m_currentState = state(m_current);
    m_elapsed = 0;
}

void Animator::setTrigger(std::string_view trigger) {
    auto count = m_triggerCounts.find(trigger);
    if (count == m_triggerCounts.end())
        count = m_triggerCounts.emplace(std::string(trigger), 0).first;
    ++count->second;
    auto it = m_triggerStates.find(trigger);
    // A trigger mapped to a state that was never added is counted but leaves the current state
    // running.
    if (it != m_triggerStates.end())
        play(it->second);
}

bool Animator::play(std::string_view name) {
    const AnimatorState* s = state(name);
    if (!s)
        return false;
    // Playing the state that is already current restarts it from 0.
    enter(s->name);
    return true;
}

void Animator::jumpToEnd() {
    if (const AnimatorState* s = state(m_current))
        m_elapsed = s->seconds;
}

double Animator::normalizedTime() const {
    const AnimatorState* s = state(m_current);
    // Also keeps a zero length out of the division below.
    if (!s || s->seconds <= 0)
        return 1;
    return std::clamp(m_elapsed / s->seconds, 0.0, 1.0);
}

void Animator::update() {
    const AnimatorState* s = m_currentState;
    if (!s)
        return;
    // Frame times summed in binary fall a hair short of decimal lengths.
    bool wasAtEnd = m_elapsed >= s->seconds - 1e-9;
    // Added after the end test: a 0.1 s state at 0.05 s a frame reaches its end in the second
    // update and moves on in the third.
    m_elapsed += engine().time().frameTime;
    // A state is seen at its end for one frame before it moves on, so a
    // jump to the end shows the last pose.
    if (!wasAtEnd)
        return;
    switch (s->atEnd) {
    case AtStateEnd::ReturnToIdle:
        enter(std::string(idleState));
        break;
    case AtStateEnd::Loop:
        // Carries the overshoot into the next round, so the loop does not drift: 1.05 s in a 1 s
        // state becomes 0.05.
        m_elapsed = s->seconds > 0 ? m_elapsed - s->seconds : 0;
        break;
    case AtStateEnd::Hold:
        m_elapsed = s->seconds;
        break;
    }
}

} // namespace engine
