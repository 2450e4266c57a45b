/*
 * Hands out and takes back handle slots, reusing the most recently freed one first and growing the
 * table only when none is free.
 */
#include "engine/core/Object.h"

#include <cassert>

namespace engine {

constinit ObjectRegistry ObjectRegistry::s_instance;

ObjectRegistry::Id ObjectRegistry::add(Object* object) {
    std::uint32_t slot;
    if (!m_free.empty()) {
        slot = m_free.back();
        m_free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(m_slots.size());
        m_slots.push_back({});
    }
    m_slots[slot].object = object;
    ++m_live;
    return {slot, m_slots[slot].generation};
}

void ObjectRegistry::remove(Id id) {
    assert(find(id) != nullptr);
    Slot& s = m_slots[id.slot];
    s.object = nullptr;
    // Ids already handed out stop matching here. After 4294967295 the count wraps to 0, which
    // marks empty handles, so it moves on to 1.
    if (++s.generation == 0)
        s.generation = 1;
    m_free.push_back(id.slot);
    --m_live;
}

} // namespace engine
