#include "engine/ui/Input.h"

#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine {

Input& Input::of(Engine& engine) { return UiSystem::of(engine).input(); }

void Input::queueTouch(int fingerId, TouchPhase phase, Vec2 position) {
    // Stationary is what a finger is when nothing is reported.
    if (phase != TouchPhase::Stationary)
        m_pending.push_back({fingerId, phase, position});
}

void Input::queueTap(Vec2 position, int fingerId) {
    queueTouch(fingerId, TouchPhase::Began, position);
    queueTouch(fingerId, TouchPhase::Ended, position);
}

// False when the report has to wait for the next frame: the finger already
// went down or up in this one.
bool Input::apply(const Report& r) {
    auto it = m_fingers.find(r.fingerId);
    bool down = it != m_fingers.end();
    if (down && it->second.changedThisFrame && r.phase != TouchPhase::Moved)
        return false;
    if (r.phase == TouchPhase::Began) {
        if (!down) {
            m_fingers[r.fingerId] = {r.position, r.position, TouchPhase::Began, true};
            m_order.push_back(r.fingerId);
        }
        return true;
    }
    if (!down)
        return true;
    Finger& f = it->second;
    if (r.phase == TouchPhase::Moved) {
        if (f.phase == TouchPhase::Stationary || f.phase == TouchPhase::Moved)
            f.phase = TouchPhase::Moved;
        if (f.phase != TouchPhase::Ended && f.phase != TouchPhase::Canceled)
            f.position = r.position;
        return true;
    }
    f.phase = r.phase;
    f.position = r.position;
    f.changedThisFrame = true;
    return true;
}

void Input::sample() {
    for (auto it = m_fingers.begin(); it != m_fingers.end();) {
        Finger& f = it->second;
        if (f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled) {
            std::erase(m_order, it->first);
            it = m_fingers.erase(it);
            continue;
        }
        f = {f.position, f.position, TouchPhase::Stationary, false};
        ++it;
    }
    // Reports that must wait move to the front, in order; a finger's later
    // reports wait behind its first waiting one. Done in place: this runs
    // every frame.
    m_waiting.clear();
    std::size_t kept = 0;
    for (const Report& r : m_pending)
        if (std::ranges::find(m_waiting, r.fingerId) != m_waiting.end() || !apply(r)) {
            m_waiting.push_back(r.fingerId);
            m_pending[kept++] = r;
        }
    m_pending.resize(kept);
    buildList();
    // Swapped, so both buffers keep their capacity from frame to frame.
    m_typed.swap(m_pendingText);
    m_pendingText.clear();
    m_keys.swap(m_pendingKeys);
    m_pendingKeys.clear();
}

void Input::buildList() {
    m_touches.clear();
    for (int id : m_order) {
        const Finger& f = m_fingers.at(id);
        m_touches.push_back({id, f.phase, f.position, f.position - f.previous});
    }
}

void Input::cancelAll() {
    m_pending.clear();
    m_fingers.clear();
    m_order.clear();
    m_touches.clear();
    m_pendingText.clear();
    m_pendingKeys.clear();
    m_typed.clear();
    m_keys.clear();
}

} // namespace engine
