#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Scene;

enum class KeepPlacement { Local, World };

// A node of the scene tree. Parents own their children; sibling order is draw
// order and hit order. Every object carries a transform; UI objects also carry
// a rect, and then the local position is derived from the anchored position.
class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    Scene& scene() const { return *m_scene; }
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    // Active flag of this object, and whether it and every ancestor are
    // active (kept up to date by setActive and reparenting, so reading it
    // walks nothing).
    bool activeSelf() const { return m_active; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void setActive(bool active);

    // Hierarchy.
    GameObject* parent() const { return m_parent; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return m_children; }
    std::size_t childCount() const { return m_children.size(); }
    GameObject* child(std::size_t index) const;
    int siblingIndex() const;
    // Moves within the parent's children; an index past the end clamps to last.
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling() { setSiblingIndex(0); }
    // Appends this object last under the new parent (null: the scene root).
    void setParent(GameObject* parent, KeepPlacement keep = KeepPlacement::World);
    bool isChildOf(const GameObject& ancestor) const;
    // "A/B/C": the first direct child of each name, hidden ones included.
    GameObject* find(std::string_view path) const;
    // Slash-joined names from the scene root, for log lines.
    std::string path() const;
    // Destroyed at the end of this frame; layouts already leave it out.
    bool markedForDestroy() const { return m_destroyMarked; }

    // Transform. Positions are in the parent's local space, whose origin is
    // the parent's pivot; rotation is about z in degrees.
    // Inline: units read their own and their targets' positions every frame.
    Vec3 localPosition() const {
        if (!m_hasRect)
            return m_localPosition;
        // The zero reference is still added, so a -0 reads as the sum made it.
        return m_anchorAtOrigin ? Vec3(Vec2{} + m_anchored, m_z) : rectLocalPosition();
    }
    void setLocalPosition(Vec3 p);
    Vec3 localScale() const { return m_scale; }
    void setLocalScale(Vec3 s) { m_scale = s; }
    float localRotation() const { return m_rotation; }
    void setLocalRotation(float degrees) { m_rotation = degrees; }
    Vec3 position() const; // world
    void setPosition(Vec3 world);
    Vec3 lossyScale() const;
    float worldRotation() const;
    Vec3 worldToLocal(Vec3 world) const; // into this object's local space
    Vec3 localToWorld(Vec3 local) const;

    // Rect. Size is the anchors' span of the parent's size plus sizeDelta.
    bool hasRect() const { return m_hasRect; }
    void enableRect();
    Vec2 anchorMin() const { return m_anchorMin; }
    Vec2 anchorMax() const { return m_anchorMax; }
    Vec2 pivot() const { return m_pivot; }
    Vec2 sizeDelta() const { return m_sizeDelta; }
    Vec2 anchoredPosition() const { return m_anchored; }
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 pivot);
    void setSizeDelta(Vec2 size) { m_sizeDelta = size; }
    void setAnchoredPosition(Vec2 p) { m_anchored = p; }
    Vec2 rectSize() const;
    // Anchored position's reference point, in the parent's local space.
    Vec2 anchorReference() const;

    // Components.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Component& base = ref; // derived classes may reuse the member names
        base.m_typeTag = &Component::typeTag<T>;
        base.m_hooks = Component::hooksOf<T>();
        attach(std::move(owned));
        return ref;
    }
    // The component as a T, or null. Whether a class is a T depends on the
    // class alone, so a final T is one tag comparison and a base is asked
    // of dynamic_cast once per concrete class, never per lookup.
    template <class T>
    static T* as(Component& c) {
        using Bare = std::remove_cv_t<T>;
        if constexpr (!std::is_base_of_v<Component, Bare>)
            return isA<Bare>(c) ? dynamic_cast<T*>(&c) : nullptr; // an interface beside Component
        else if constexpr (std::is_final_v<Bare>)
            return c.m_typeTag == &Component::typeTag<Bare> ? static_cast<T*>(&c) : nullptr;
        else
            return isA<Bare>(c) ? static_cast<T*>(&c) : nullptr;
    }
    template <class T>
    static const T* as(const Component& c) {
        return as<const T>(const_cast<Component&>(c));
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : m_components)
            if (auto* t = as<T>(*c))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : m_components)
            if (auto* t = as<T>(*c))
                out.push_back(t);
        return out;
    }
    // Depth first, this object first, hidden objects included.
    template <class T>
    T* getComponentInChildren() const {
        if (auto* t = getComponent<T>())
            return t;
        for (auto& c : m_children)
            if (auto* t = c->getComponentInChildren<T>())
                return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

private:
    friend class Scene;
    // Main loop only, like every object.
    template <class T>
    static bool isA(const Component& c) {
        static std::vector<std::pair<const void*, bool>> known; // by type tag
        for (const auto& [tag, yes] : known)
            if (tag == c.m_typeTag)
                return yes;
        bool yes = dynamic_cast<const T*>(&c) != nullptr;
        known.emplace_back(c.m_typeTag, yes);
        return yes;
    }
    void attach(std::unique_ptr<Component> component);
    std::unique_ptr<GameObject> detach(GameObject& child);
    void adopt(std::unique_ptr<GameObject> child);
    // Brings the cached state in line with the parent's after a change.
    void refreshActiveInHierarchy();
    void propagateActive(bool active);
    // The anchor point less the parent's pivot, in parts of the parent's size.
    Vec2 anchorOffset() const;
    void refreshAnchorAtOrigin();
    void refreshChildrenAnchors();
    Vec3 rectLocalPosition() const;

    Scene* m_scene;
    std::string m_name;
    bool m_active = true;
    bool m_activeInHierarchy = true;
    GameObject* m_parent = nullptr; // not owning; null only for the scene root
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;

    Vec3 m_localPosition; // used when the object has no rect
    Vec3 m_scale{1, 1, 1};
    float m_rotation = 0;

    bool m_hasRect = false;
    Vec2 m_anchorMin{0.5f, 0.5f};
    Vec2 m_anchorMax{0.5f, 0.5f};
    Vec2 m_pivot{0.5f, 0.5f};
    Vec2 m_sizeDelta{100, 100};
    Vec2 m_anchored;
    float m_z = 0;
    bool m_anchorAtOrigin = true; // the anchor reference is the parent's origin whatever its size

    bool m_destroyMarked = false;
};

} // namespace engine
