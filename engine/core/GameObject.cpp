/*
 * Keeps the tree of objects: who owns whom, what is active and where each object stands. A parent
 * owns its children and they point back without owning; detach and adopt hand that ownership over
 * as a pair. The effective active state and the anchor shortcut are stored as flags and renewed
 * when what they depend on changes, while world placement is worked out on demand by walking up
 * the tree. An object without a parent is the origin of the world, so its own placement does not
 * count.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cassert>

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : m_scene(&scene), m_name(std::move(name)) {}

// Children go before components so that nothing below sees a half-gone parent.
GameObject::~GameObject() {
    m_children.clear();
    m_components.clear();
}

void GameObject::setActive(bool active) {
    if (active == m_active)
        return;
    m_active = active;
    refreshActiveInHierarchy();
}

// An object is active only if its own flag and its parent's effective state both are. Under an
// inactive parent, setActive(true) changes just the flag; the effect comes when the parent turns
// active and propagates.
void GameObject::refreshActiveInHierarchy() {
    bool now = m_active && (!m_parent || m_parent->m_activeInHierarchy);
    if (now != m_activeInHierarchy)
        propagateActive(now);
}

// Children whose own flag is off keep their state: it was off and stays off.
void GameObject::propagateActive(bool active) {
    // Set before queueStarts, so that the scene sees the new state if it asks this object.
    m_activeInHierarchy = active;
    if (active)
        m_scene->queueStarts(*this);
    for (auto& child : m_children)
        if (child->m_active)
            child->propagateActive(active);
}

GameObject* GameObject::child(std::size_t index) const {
    return index < m_children.size() ? m_children[index].get() : nullptr;
}

int GameObject::siblingIndex() const {
    if (!m_parent)
        return 0;
    auto& sib = m_parent->m_children;
    for (std::size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this)
            return static_cast<int>(i);
    return 0;
}

void GameObject::setSiblingIndex(int index) {
    if (!m_parent)
        return;
    auto& sib = m_parent->m_children;
    auto from = static_cast<std::ptrdiff_t>(siblingIndex());
    // The list holds at least this object, so the upper bound is never below 0. setAsLastSibling
    // relies on the clamp, as it passes one past the last index.
    auto to = static_cast<std::ptrdiff_t>(std::clamp(index, 0, static_cast<int>(sib.size()) - 1));
    // Only the siblings between the two places move, by one.
    auto first = sib.begin();
    // In a, b, c, d, moving a to 2 gives b, c, a, d; moving d to 1 gives a, d, b, c.
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else if (to < from)
        std::rotate(first + to, first + from, first + from + 1);
}

void GameObject::setAsLastSibling() {
    if (m_parent && m_parent->m_children.back().get() != this)
        setSiblingIndex(static_cast<int>(m_parent->childCount()));
}

bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = m_parent; o; o = o->m_parent)
        if (o == &ancestor)
            return true;
    return false;
}

void GameObject::setParent(GameObject* parent, KeepPlacement keep) {
    GameObject* target = parent ? parent : &m_scene->root();
    assert(target != this && !target->isChildOf(*this));
    // Moving an object under itself or a descendant would cut the subtree off and make it own
    // itself, so this holds even where asserts are compiled out. An object without a parent cannot
    // be moved.
    if (!m_parent || target == this || target->isChildOf(*this))
        return;
    // Read before the move, because these values are computed through the old parent.
    Vec3 worldPos = position();
    Vec3 worldScale = lossyScale();
    float worldRot = worldRotation();
    // The object becomes the last sibling, even when the target is already its parent. From here
    // on m_parent is the new parent.
    target->adopt(m_parent->detach(*this));
    if (keep == KeepPlacement::World) {
        Vec3 ps = m_parent->lossyScale();
        // A world scale of 2 under a parent scaled by 4 becomes 0.5. Where the parent's scale is 0
        // no local value could restore the old one, so 0 is stored.
        m_scale = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                   ps.z != 0 ? worldScale.z / ps.z : 0};
        m_rotation = worldRot - m_parent->worldRotation();
        setPosition(worldPos);
    }
}

std::unique_ptr<GameObject> GameObject::detach(GameObject& child) {
    auto it = std::find_if(m_children.begin(), m_children.end(), [&](auto& c) { return c.get() == &child; });
    assert(it != m_children.end());
    // Taken out before the erase, which would otherwise destroy the child.
    auto owned = std::move(*it);
    m_children.erase(it);
    owned->m_parent = nullptr;
    return owned;
}

void GameObject::adopt(std::unique_ptr<GameObject> child) {
    child->m_parent = this;
    GameObject& ref = *child;
    m_children.push_back(std::move(child));
    // Both flags depend on the parent, so they are renewed once m_parent is set. ref stays valid
    // since only the pointer moved, not the object.
    ref.refreshAnchorAtOrigin();
    ref.refreshActiveInHierarchy();
}

// Follows one name per slash through direct children; among equal names the first sibling wins,
// and inactive objects are found too. An empty path gives this object, and a missing name gives
// null.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (auto& c : at->m_children)
            if (c->m_name == name) {
                next = c.get();
                break;
            }
        at = next;
    }
    return const_cast<GameObject*>(at);
}

std::string GameObject::path() const {
    // The topmost object's name is left out, so the result can be passed to that object's find.
    if (!m_parent)
        return "";
    std::string up = m_parent->path();
    return up.empty() ? m_name : up + "/" + m_name;
}

// Rect layout. Sizes follow the anchors' span of the parent's rect; a parent
// without a rect counts as a point of size zero.

void GameObject::enableRect() {
    if (m_hasRect)
        return;
    // Read before the flag changes, since setLocalPosition then stores it relative to the anchors
    // and the object stays put. Position 10 with an anchor reference of 4 is stored as 6.
    Vec3 p = m_localPosition;
    m_hasRect = true;
    setLocalPosition(p);
    refreshChildrenAnchors();
}

// The parent's size is read only when it counts: point anchors ignore it,
// and an anchor on the parent's pivot sits at its origin whatever its size.
// That keeps a centred unit's position from walking every rect above it.
Vec2 GameObject::rectSize() const {
    // Anchors from 0 to 1 on a parent 200 wide, with a size delta of -20, give a width of 180.
    Vec2 span = m_anchorMax - m_anchorMin;
    if (span == Vec2{} || !m_parent || !m_parent->m_hasRect)
        return m_sizeDelta;
    return m_sizeDelta + span * m_parent->rectSize();
}

// The anchor point as a fraction of the parent's rect, measured from the parent's pivot. Anchors 0
// to 1 with pivot 0.5 under a parent pivot of 0 give 0.5, or 100 on a width of 200. Needs a
// parent; callers rule out null first.
Vec2 GameObject::anchorOffset() const {
    return m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot - m_parent->m_pivot;
}

Vec2 GameObject::anchorReference() const {
    if (m_anchorAtOrigin)
        return {};
    return anchorOffset() * m_parent->rectSize();
}

// Kept whenever the anchors, the pivot or the parent's pivot or rect change,
// so that placing a centred unit reads no rect at all.
void GameObject::refreshAnchorAtOrigin() {
    m_anchorAtOrigin = !m_parent || !m_parent->m_hasRect || anchorOffset() == Vec2{};
}

void GameObject::refreshChildrenAnchors() {
    for (auto& child : m_children)
        child->refreshAnchorAtOrigin();
}

void GameObject::setAnchors(Vec2 min, Vec2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
    // The children's flags need no renewal: they depend on this object's pivot, not on its size.
    refreshAnchorAtOrigin();
}

void GameObject::setPivot(Vec2 pivot) {
    m_pivot = pivot;
    refreshAnchorAtOrigin();
    refreshChildrenAnchors();
}

Vec3 GameObject::rectLocalPosition() const { return Vec3(anchorReference() + m_anchored, m_z); }

void GameObject::setLocalPosition(Vec3 p) {
    if (!m_hasRect) {
        m_localPosition = p;
        return;
    }
    m_anchored = p.xy() - anchorReference();
    m_z = p.z;
}

// Each level scales, then rotates, then moves, from this object upwards. With scale 2, no rotation
// and position 5, a local x of 3 becomes 11.
Vec3 GameObject::localToWorld(Vec3 local) const {
    Vec3 p = local;
    for (const GameObject* o = this; o && o->m_parent; o = o->m_parent)
        p = o->localPosition() + rotateZ(p * o->m_scale, o->m_rotation);
    return p;
}

Vec3 GameObject::worldToLocal(Vec3 world) const {
    // Undoes localToWorld from the top down and in reverse order: move, rotate, scale. In the same
    // example 11 becomes 6, then 3. An axis scaled by 0 gives 0.
    Vec3 p = m_parent ? m_parent->worldToLocal(world) : world;
    if (!m_parent)
        return p;
    p = rotateZ(p - localPosition(), -m_rotation);
    return {m_scale.x != 0 ? p.x / m_scale.x : 0, m_scale.y != 0 ? p.y / m_scale.y : 0,
            m_scale.z != 0 ? p.z / m_scale.z : 0};
}

Vec3 GameObject::position() const { return m_parent ? m_parent->localToWorld(localPosition()) : Vec3{}; }

void GameObject::setPosition(Vec3 world) {
    if (m_parent)
        setLocalPosition(m_parent->worldToLocal(world));
}

// Multiplies the scales axis by axis and ignores rotation, so it is not exact below a rotated
// parent with uneven scale.
Vec3 GameObject::lossyScale() const {
    Vec3 s{1, 1, 1};
    for (const GameObject* o = this; o && o->m_parent; o = o->m_parent)
        s = s * o->m_scale;
    return s;
}

float GameObject::worldRotation() const {
    float r = 0;
    for (const GameObject* o = this; o && o->m_parent; o = o->m_parent)
        r += o->m_rotation;
    return r;
}

void GameObject::attach(std::unique_ptr<Component> component) {
    // The back pointer and the scene's registration are in place before onAttach runs, so the
    // callback can already use scene() and engine().
    component->m_gameObject = this;
    Component& ref = *component;
    m_components.push_back(std::move(component));
    m_scene->registerComponent(ref);
    Scene::guard(&ref, "Attach", [&] { ref.onAttach(); });
}

} // namespace engine
