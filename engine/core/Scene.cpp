#include "engine/core/Scene.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Scene::Scene(Engine& engine) : m_engine(engine), m_root(std::make_unique<GameObject>(*this, "")) {}

Scene::~Scene() = default;

std::size_t Scene::nextExtensionSlot() {
    static std::size_t next = 0;
    return next++;
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *owned;
    (parent ? *parent : *m_root).adopt(std::move(owned));
    return ref;
}

GameObject& Scene::instantiate(const TemplateRef& t, GameObject* parent) {
    if (!t)
        throw std::invalid_argument("instantiate: the template is not set");
    return instantiate(*t, parent);
}

GameObject& Scene::instantiate(const Template& t, GameObject* parent) {
    GameObject& root = createObject(t.name + "(Clone)", parent);
    if (t.build)
        t.build(root);
    return root;
}

void Scene::destroy(GameObject& object) {
    if (object.m_destroyMarked || &object == m_root.get())
        return;
    object.m_destroyMarked = true;
    m_marked.emplace_back(object);
}

void Scene::destroyAfter(GameObject& object, double seconds) {
    double at = m_engine.time().gameTime + seconds;
    for (auto& t : m_timed)
        if (t.object.id() == object.id())
            return;
    m_timed.push_back({Handle<GameObject>(object), at});
}

namespace {
GameObject* findInOrder(const GameObject& at, std::string_view name, bool activeOnly) {
    for (auto& c : at.children()) {
        if (activeOnly && !c->activeSelf())
            continue;
        if (c->name() == name)
            return c.get();
        if (GameObject* found = findInOrder(*c, name, activeOnly))
            return found;
    }
    return nullptr;
}
} // namespace

GameObject* Scene::findGlobal(std::string_view name) const { return findInOrder(*m_root, name, true); }

// Each name is looked for among all descendants of the one before, so a
// layout frame added between a screen and its controls breaks no script.
GameObject* Scene::findTarget(std::string_view target) const {
    GameObject* at = m_root.get();
    for (;;) {
        auto slash = target.find('/');
        at = findInOrder(*at, target.substr(0, slash), false);
        if (!at || slash == std::string_view::npos)
            return at;
        target.remove_prefix(slash + 1);
    }
}

std::string Scene::pathOf(const Component* component) {
    return component ? component->gameObject().path() : std::string("?");
}

void Scene::registerComponent(Component& c) {
    c.m_serial = m_nextSerial++;
    if (c.m_hooks & Component::kUpdate)
        m_updates.emplace_back(c);
    if (c.m_hooks & Component::kFixedUpdate)
        m_ticks.emplace_back(c);
    if (c.m_hooks & Component::kPause)
        m_pauses.emplace_back(c);
    if (c.m_gameObject->activeInHierarchy())
        queueStart(c);
}

void Scene::queueStart(Component& c) {
    if (c.m_started || c.m_queuedForStart || !c.m_enabled)
        return;
    c.m_queuedForStart = true;
    PendingStart entry{Handle<Component>(c), c.m_serial};
    // Mostly a new component, which goes last.
    auto at = std::upper_bound(m_starts.begin(), m_starts.end(), c.m_serial,
                               [](std::uint64_t serial, const PendingStart& e) { return serial < e.serial; });
    m_starts.insert(at, std::move(entry));
}

void Scene::queueStarts(const GameObject& object) {
    for (auto& c : object.m_components)
        queueStart(*c);
}

// Iterates by index over the components listed when the pass begins;
// components added meanwhile wait for the next pass.
template <class Fn> void Scene::forEachLive(ComponentList& list, Fn&& fn) {
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = list[i].get())
            fn(*c);
}

void Scene::fixedTick() {
    forEachLive(m_ticks, [](Component& c) {
        if (c.m_started && runnable(c))
            guard(&c, "Fixed tick", [&] { c.fixedUpdate(); });
    });
}

// Visits the queue in creation order, as a pass over every component would:
// one created during the pass waits for the next; one that becomes eligible
// during the pass starts in it only when created after the one starting now
// (the cursor). Visited entries leave the queue at the end; one that was not
// eligible is queued again when it becomes so.
void Scene::runPendingStarts() {
    const std::uint64_t limit = m_nextSerial;
    std::uint64_t cursor = 0;
    for (std::size_t i = 0;; ++i) {
        // Entries queued behind the cursor shift the rest; skip past them.
        while (i < m_starts.size() && m_starts[i].serial < cursor)
            ++i;
        if (i >= m_starts.size() || m_starts[i].serial >= limit)
            break;
        PendingStart& entry = m_starts[i];
        entry.visited = true;
        cursor = entry.serial + 1;
        Component* c = entry.component.get();
        if (!c)
            continue;
        c->m_queuedForStart = false;
        if (c->m_started || !runnable(*c))
            continue;
        c->m_started = true;
        guard(c, "Start", [&] { c->start(); });
    }
    std::erase_if(m_starts, [](const PendingStart& e) { return e.visited || !e.component.alive(); });
}

void Scene::runUpdates() {
    forEachLive(m_updates, [](Component& c) {
        if (c.m_started && runnable(c))
            guard(&c, "Update", [&] { c.update(); });
    });
}

void Scene::notifyPause(bool paused) {
    forEachLive(m_pauses,
                [paused](Component& c) { guard(&c, "Pause", [&] { c.onApplicationPause(paused); }); });
}

void Scene::dropDestroyedComponents() {
    auto gone = [](const Handle<Component>& h) { return !h.alive(); };
    std::erase_if(m_updates, gone);
    std::erase_if(m_ticks, gone);
    std::erase_if(m_pauses, gone);
    std::erase_if(m_starts, [](const PendingStart& e) { return !e.component.alive(); });
}

// Marks every object below as doomed too; true when any has a component.
bool Scene::markSubtree(GameObject& object) {
    object.m_destroyMarked = true;
    bool any = !object.m_components.empty();
    for (auto& c : object.m_children)
        any |= markSubtree(*c);
    return any;
}

void Scene::destroyMarked(double gameTime) {
    for (auto it = m_timed.begin(); it != m_timed.end();) {
        GameObject* o = it->object.get();
        if (!o || it->at <= gameTime + 1e-7) {
            if (o)
                destroy(*o);
            it = m_timed.erase(it);
        } else {
            ++it;
        }
    }
    // Destroying a parent takes its marked children with it; handles tell.
    auto marked = std::move(m_marked);
    m_marked.clear();
    // Steps end before their hosts go, so that a step's locals never outlive
    // the component they may refer to.
    bool components = false;
    for (auto& h : marked)
        if (GameObject* o = h.get())
            components |= markSubtree(*o);
    if (components)
        m_steps.stopOwnedWhere([](const Component& c) { return c.gameObject().m_destroyMarked; });
    for (auto& h : marked)
        if (GameObject* o = h.get(); o && o->m_parent)
            o->m_parent->detach(*o).reset();
    if (!marked.empty())
        m_steps.dropOrphans();
    if (components)
        dropDestroyedComponents();
}

} // namespace engine
