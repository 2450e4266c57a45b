#include "engine/ui/Input.h"

#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <set>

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
    std::deque<Report> later;
    std::set<int> waiting; // a finger's reports stay in order
    for (const Report& r : m_pending)
        if (waiting.contains(r.fingerId) || !apply(r)) {
            waiting.insert(r.fingerId);
            later.push_back(r);
        }
    m_pending = std::move(later);
    buildList();
    m_typed = std::move(m_pendingText);
    m_pendingText.clear();
    m_keys = std::move(m_pendingKeys);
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
