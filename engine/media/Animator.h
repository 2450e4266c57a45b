#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// What a state does when its time runs out.
enum class AtStateEnd { ReturnToIdle, Hold, Loop };

struct AnimatorState {
    std::string name;
    double seconds = 0; // 0: the state is at its end as soon as it starts
    AtStateEnd atEnd = AtStateEnd::ReturnToIdle;
};

// Named states with a length, entered by triggers. The idle state "Idle"
// exists from the start and loops. A renderer reads the state and its
// normalised time; tests and the headless run read how often each trigger
// was set (a count per name, so a long run keeps no history).
class Animator : public Component {
public:
    static constexpr std::string_view idleState = "Idle";

    Animator();

    // Adds or replaces a state.
    void addState(AnimatorState state);
    // The trigger enters that state; a trigger with no state is only recorded.
    void addTrigger(std::string trigger, std::string state);

    void setTrigger(std::string_view trigger);
    // Enters a state by name from its start; false when there is no such state.
    bool play(std::string_view state);
    // Puts the current state at its end (normalised time 1).
    void jumpToEnd();

    const std::string& currentState() const { return m_current; }
    // Elapsed part of the current state, 0 to 1 (1 for a state of no length).
    double normalizedTime() const;
    // How often each trigger was set, by name, also those without a state.
    using TriggerCounts = std::map<std::string, std::uint64_t, std::less<>>;
    const TriggerCounts& triggerCounts() const { return m_triggerCounts; }
    bool wasTriggered(std::string_view trigger) const { return m_triggerCounts.contains(trigger); }
    void clearTriggers() { m_triggerCounts.clear(); }

    // Advances the current state by the frame time.
    void update() override;

private:
    const AnimatorState* state(std::string_view name) const;
    void enter(const std::string& name);

    std::map<std::string, AnimatorState, std::less<>> m_states;
    std::map<std::string, std::string, std::less<>> m_triggerStates;
    TriggerCounts m_triggerCounts;
    std::string m_current;
    // The state named m_current, kept by enter() and addState(): update()
    // runs every frame for every animated object. Map nodes do not move.
    const AnimatorState* m_currentState = nullptr;
    double m_elapsed = 0;
};

} // namespace engine
