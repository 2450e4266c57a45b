#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Object;

// Slot table behind every handle. A slot's generation moves on when its
// object goes away, so a stale handle fails one comparison and reads absent.
// Objects live on the main loop only; worker threads never touch this.
class ObjectRegistry {
public:
    struct Id {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0; // 0 is never issued: a default handle is empty
        friend bool operator==(Id, Id) = default;
    };

    // Every handle read goes through here, so it stays inline: one bounds
    // check and one comparison.
    static ObjectRegistry& instance() { return s_instance; }

    Id add(Object* object);
    void remove(Id id);
    // Generation 0 is never issued, so an empty handle matches no slot.
    Object* find(Id id) const {
        if (id.slot >= m_slots.size())
            return nullptr;
        const Slot& s = m_slots[id.slot];
        return s.generation == id.generation ? s.object : nullptr;
    }
    std::size_t liveCount() const { return m_live; }

private:
    // Constant-initialised, so it exists before any object and outlives them.
    static ObjectRegistry s_instance;

    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> m_slots;
    std::vector<std::uint32_t> m_free;
    std::size_t m_live = 0;
};

// Base of everything that can be destroyed and referred to by handle.
class Object {
public:
    Object() : m_id(ObjectRegistry::instance().add(this)) {}
    virtual ~Object() { ObjectRegistry::instance().remove(m_id); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectRegistry::Id id() const { return m_id; }

private:
    ObjectRegistry::Id m_id;
};

// A generational reference. get() yields null once the object is gone; the
// pointer it returns is valid only for the length of the current call.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : m_id(object ? object->id() : ObjectRegistry::Id{}) {}
    Handle(T& object) : m_id(object.id()) {}
    template <class U>
        requires std::is_base_of_v<T, U>
    Handle(Handle<U> other) : m_id(other.id()) {}

    T* get() const { return static_cast<T*>(ObjectRegistry::instance().find(m_id)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    ObjectRegistry::Id id() const { return m_id; }
    void reset() { m_id = {}; }

    friend bool operator==(Handle a, Handle b) { return a.m_id == b.m_id; }

private:
    ObjectRegistry::Id m_id;
};

} // namespace engine
