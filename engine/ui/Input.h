#pragma once

#include "engine/core/Math.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class Engine;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger (or the mouse) in this frame's touch list. Positions are on
// the logical screen: origin bottom-left, y up.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition; // since the previous frame
};

enum class Key { Backspace, Enter, Escape };

// The frame's input. Backends (desktop SDL, headless) and scripts queue raw
// reports at any time; sample() turns them into this frame's touch list at
// step 2 of the frame, so every system and component of the frame sees the
// same list. Each finger changes phase at most once per frame: a down and
// an up queued together become a Began frame and an Ended frame.
class Input {
public:
    // Of the engine's UI system (installed when missing).
    static Input& of(Engine& engine);

    // This frame's touches, in the order the fingers first went down.
    int touchCount() const { return static_cast<int>(m_touches.size()); }
    const Touch& getTouch(int index) const { return m_touches.at(static_cast<std::size_t>(index)); }
    const std::vector<Touch>& touches() const { return m_touches; }
    // Text typed and keys pressed this frame, for the focused input field.
    const std::string& typedText() const { return m_typed; }
    const std::vector<Key>& keys() const { return m_keys; }

    // Raw reports. Began for a finger already down, and Moved, Ended or
    // Canceled for one that is not, are ignored. The mouse is one finger.
    void queueTouch(int fingerId, TouchPhase phase, Vec2 position);
    void queueText(std::string utf8) { m_pendingText += utf8; }
    void queueKey(Key key) { m_pendingKeys.push_back(key); }
    // A tap: down, then up in the next frame, at one place.
    void queueTap(Vec2 position, int fingerId = 0);

    // Step 2 of the frame.
    void sample();
    // Pause: every finger down is cancelled and forgotten, queued reports
    // are dropped, so nothing stale plays after the resume.
    void cancelAll();

    static constexpr int mouseId = 0;

private:
    struct Report {
        int fingerId;
        TouchPhase phase;
        Vec2 position;
    };
    struct Finger {
        Vec2 position;
        Vec2 previous;
        TouchPhase phase;
        bool changedThisFrame;
    };
    bool apply(const Report& r);
    void buildList();

    std::vector<Report> m_pending;
    std::vector<int> m_waiting; // fingers whose reports wait; kept for its capacity
    std::string m_pendingText;
    std::vector<Key> m_pendingKeys;
    std::map<int, Finger> m_fingers;
    std::vector<int> m_order; // finger ids by the time they went down
    std::vector<Touch> m_touches;
    std::string m_typed;
    std::vector<Key> m_keys;
};

} // namespace engine
