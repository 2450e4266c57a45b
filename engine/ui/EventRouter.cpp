/*
 * Turns touches and typed keys into calls on UI controls, and lets code play the same presses on a
 * control directly. dispatch keeps a Press per finger from its start to its end, and movement in
 * between goes to a control that takes drags or else to the scroll list around it. Scripted
 * presses that stay down are kept apart in m_held, and m_focused is the one field that gets the
 * keyboard. Handlers may change this state while they run, so presses are taken out of the lists
 * before their release is sent.
 */
#include "engine/ui/EventRouter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

#include <algorithm>

namespace engine {

namespace {
// Last drawn is first hit: later siblings before earlier ones, children
// before their parent. A scroll list's viewport clips its children.
Graphic* hitIn(const GameObject& object, Vec2 world) {
    // An inactive object hides its whole subtree from touches, whatever its children say.
    if (!object.activeSelf())
        return nullptr;
    auto* scroll = object.getComponent<ScrollRect>();
    // A row scrolled out of the viewport must not take a touch outside it. A disabled ScrollRect
    // does not clip.
    bool clipped = scroll && scroll->enabled() && !containsWorldPoint(object, world);
    if (!clipped)
        for (auto child = object.children().rbegin(); child != object.children().rend(); ++child)
            if (Graphic* g = hitIn(**child, world))
                return g;
    for (const auto& c : object.components())
        if (auto* g = GameObject::as<Graphic>(*c);
            g && g->enabled() && g->raycastTarget() && containsWorldPoint(object, world))
            return g;
    return nullptr;
}

// Walks the component lists in place: hit-testing runs for every object
// under each touch.
template <class T> T* firstEnabled(const GameObject& object) {
    for (const auto& c : object.components())
        if (auto* t = GameObject::as<T>(*c); t && t->enabled())
            return t;
    return nullptr;
}

// Starts at the object itself and climbs, so a touch on a label inside a button finds the button.
// A disabled component is passed over and the search goes on to the parents.
template <class T> T* nearestEnabled(const GameObject* from) {
    for (const GameObject* o = from; o; o = o->parent())
        if (T* c = firstEnabled<T>(*o))
            return c;
    return nullptr;
}

Vec2 toWorld(const Scene& scene, Vec2 screen) {
    const Camera* camera = Camera::main(scene);
    // Without a main camera the screen point serves as the world point, which is also what the
    // default main camera gives.
    return camera ? camera->screenToWorld(screen).xy() : screen;
}

// Control callbacks are contained like every other callback.
template <class Fn> void send(Selectable& control, Fn&& fn) {
    Scene::guard(&control, "UI event", [&] { fn(control); });
}
} // namespace

Graphic* EventRouter::hitTest(const Scene& scene, Vec2 world) { return hitIn(scene.root(), world); }

Selectable* EventRouter::controlFor(const Graphic& graphic) {
    return nearestEnabled<Selectable>(&graphic.gameObject());
}

ScrollRect* EventRouter::scrollFor(const Graphic& graphic) {
    return nearestEnabled<ScrollRect>(&graphic.gameObject());
}

InputField* EventRouter::focused() const { return m_focused.get(); }

void EventRouter::dispatch(Scene& scene, const std::vector<Touch>& touches) {
    // A press whose finger has left the list without an end is let go where
    // it was last seen. The ids are gathered first: the release handlers may
    // change the presses.
    std::vector<std::pair<int, Vec2>> gone;
    for (const auto& [id, press] : m_presses)
        if (std::ranges::none_of(touches, [finger = id](const Touch& t) { return t.fingerId == finger; }))
            gone.emplace_back(id, press.last);
    for (auto [id, last] : gone)
        ended(scene, id, last, Release::WithoutClick);
    for (const Touch& t : touches) {
        Vec2 world = toWorld(scene, t.position);
        switch (t.phase) {
        case TouchPhase::Began:
            began(scene, t, world);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // A finger that went down over nothing has no press, and its moves are ignored.
            if (auto it = m_presses.find(t.fingerId); it != m_presses.end())
                moved(t.fingerId, it->second, world);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            ended(scene, t.fingerId, world,
                  t.phase == TouchPhase::Canceled ? Release::WithoutClick : Release::ClickWhenOver);
            break;
        }
    }
}

void EventRouter::began(Scene& scene, const Touch& t, Vec2 world) {
    ended(scene, t.fingerId, world, Release::WithoutClick); // a stale press of the same finger
    Graphic* hit = hitTest(scene, world);
    Selectable* control = hit ? controlFor(*hit) : nullptr;
    // A press anywhere but on the focused field ends the editing, before the new control hears of
    // the press.
    if (!control || control != m_focused.get())
        changeFocus(nullptr);
    Press press;
    press.scroll = hit ? scrollFor(*hit) : nullptr;
    press.start = press.last = world;
    // A control that does not accept input swallows the press silently.
    if (control && control->acceptsInput()) {
        press.control = control;
        send(*control, [&](Selectable& s) { s.pointerDown({t.fingerId, world, {}}); });
    }
    // A control that refused the press is not stored, but the scroll list around it can still be
    // dragged.
    if (press.control || press.scroll)
        m_presses[t.fingerId] = press;
}

// press refers into m_presses, which a handler may change, so nothing here uses it after a
// callback has been sent.
void EventRouter::moved(int id, Press& press, Vec2 world) {
    Vec2 delta = world - press.last;
    press.last = world;
    Selectable* control = press.control.get();
    // A control that takes drags keeps the movement from the scroll list, even while it does not
    // accept input.
    if (control && control->takesDrag()) {
        if (control->acceptsInput() && delta != Vec2{})
            send(*control, [&](Selectable& s) { s.drag({id, world, delta}); });
        return;
    }
    ScrollRect* scroll = press.scroll.get();
    if (!scroll)
        return;
    if (!press.dragging) {
        Vec2 d = world - press.start;
        // Compared as squares, which needs no root. If the threshold were 10, a finger 6 units
        // from the start would move nothing; at 12 the drag begins and sends all 12, not just the
        // last 6.
        if (d.x * d.x + d.y * d.y < dragThreshold * dragThreshold)
            return;
        // Stays set until the finger lifts, even if it returns to the start, and keeps ended from
        // sending a click.
        press.dragging = true;
        delta = d; // the content catches up with the finger
    }
    scroll->dragBy(delta);
}

void EventRouter::ended(Scene& scene, int id, Vec2 world, Release release) {
    auto it = m_presses.find(id);
    if (it == m_presses.end())
        return;
    // Copied and erased before any handler runs, so a handler that comes back here finds no press
    // and the finger is not released twice.
    Press press = it->second;
    m_presses.erase(it);
    Selectable* control = press.control.get();
    if (!control)
        return;
    PointerEvent e{id, world, world - press.last};
    // Sent even when the control has stopped accepting input, so that a control which got
    // pointerDown is also told of the end.
    send(*control, [&](Selectable& s) { s.pointerUp(e); });
    if (release == Release::WithoutClick || press.dragging || !control->acceptsInput())
        return;
    // The finger must lift over the control that got the press; sliding off before lifting cancels
    // the click.
    Graphic* hit = hitTest(scene, world);
    if (!hit || controlFor(*hit) != control)
        return;
    send(*control, [&](Selectable& s) { s.pointerClick(e); });
    // Focus follows only when the field took it during the click.
    if (auto* field = GameObject::as<InputField>(*control); field && field->isFocused())
        changeFocus(field);
}

void EventRouter::changeFocus(InputField* field) {
    InputField* current = m_focused.get();
    // Set before endEdit is sent, so its handlers already see the new focus. Passing the field
    // that has the focus does not end its editing.
    m_focused = field;
    if (current && current != field)
        send(*current, [](Selectable& s) { static_cast<InputField&>(s).endEdit(); });
}

void EventRouter::dispatchKeyboard(const Input& input) {
    InputField* field = m_focused.get();
    if (!field)
        return;
    // A field that was disabled or hidden while focused loses the focus before any text reaches
    // it.
    if (!field->acceptsInput())
        return changeFocus(nullptr);
    // Typed text goes in before the keys are looked at, so a Backspace from the same input acts on
    // the field with that text.
    send(*field, [&](Selectable&) { field->typeText(input.typedText()); });
    for (Key key : input.keys()) {
        if (key == Key::Backspace)
            send(*field, [&](Selectable&) { field->backspace(); });
        else
            return changeFocus(nullptr);
    }
}

void EventRouter::releaseAll() {
    auto presses = std::move(m_presses);
    // A moved-from container may still hold something, so it is cleared before the handlers run.
    // The controls get pointerUp but no click.
    m_presses.clear();
    for (auto& [id, press] : presses)
        if (Selectable* c = press.control.get())
            send(*c, [finger = id, last = press.last](Selectable& s) { s.pointerUp({finger, last, {}}); });
    auto held = std::move(m_held);
    m_held.clear();
    for (const auto& handle : held)
        if (Selectable* c = handle.get())
            send(*c, [](Selectable& s) { s.pointerUp(scriptedEvent(s)); });
}

// Forgets everything without a word to the controls: no pointerUp and no endEdit. releaseAll is
// the one that tells them.
void EventRouter::reset() {
    m_presses.clear();
    m_held.clear();
    m_focused.reset();
}

PointerEvent EventRouter::scriptedEvent(const Selectable& control) {
    return {-1, worldBounds(control.gameObject()).center(), {}};
}

// Names the first condition that fails, so the caller can report it. No hit test is made: a
// control covered by another, or outside the screen, still accepts.
Status EventRouter::acceptsScripted(const Selectable& control) {
    std::string path = control.gameObject().path();
    if (!control.gameObject().activeInHierarchy())
        return Status::failure(path + " is not shown");
    if (!control.enabled())
        return Status::failure(path + " is not enabled");
    if (!control.interactable())
        return Status::failure(path + " is not interactable");
    return Status::success();
}

Status EventRouter::slide(Slider& slider, float value) {
    if (Status s = acceptsScripted(slider); !s)
        return s;
    changeFocus(nullptr);
    // Sets the value directly, without a press. Success means that the control accepted, as a
    // failing handler is contained by send.
    send(slider, [&](Selectable&) { slider.setValue(value); });
    return Status::success();
}

Status EventRouter::pressDown(Selectable& control) {
    if (Status s = acceptsScripted(control); !s)
        return s;
    // The same focus rule as for a touch in began.
    if (&control != m_focused.get())
        changeFocus(nullptr);
    send(control, [](Selectable& s) { s.pointerDown(scriptedEvent(s)); });
    return Status::success();
}

void EventRouter::liftUp(Selectable& control) {
    // The pointerUp handler may destroy the control, so the handle is asked again before the click
    // and before the focus.
    Handle<Selectable> alive(control);
    send(control, [](Selectable& s) { s.pointerUp(scriptedEvent(s)); });
    if (alive && control.acceptsInput())
        send(control, [](Selectable& s) { s.pointerClick(scriptedEvent(s)); });
    if (auto* field = alive ? GameObject::as<InputField>(*alive) : nullptr; field && field->isFocused())
        changeFocus(field);
}

Status EventRouter::click(Selectable& control) {
    // Taken before the press, whose handler may destroy the control. There is then nothing to
    // lift, and the click still counts as done.
    Handle<Selectable> alive(control);
    if (Status s = pressDown(control); !s)
        return s;
    if (Selectable* c = alive.get())
        liftUp(*c);
    return Status::success();
}

Status EventRouter::hold(Selectable& control) {
    std::erase_if(m_held, [](const Handle<Selectable>& h) { return !h; }); // controls gone meanwhile
    Handle<Selectable> alive(control);
    if (Status s = pressDown(control); !s)
        return s;
    // Listed only if it outlived its own press. Holding a control twice lists it twice, and each
    // release takes one entry away.
    if (alive)
        m_held.push_back(alive);
    return Status::success();
}

void EventRouter::release(Selectable& control) {
    auto it = std::find(m_held.begin(), m_held.end(), Handle<Selectable>(control));
    // Releasing a control that is not held does nothing, so it cannot cause a stray click.
    if (it == m_held.end())
        return;
    m_held.erase(it);
    liftUp(control);
}

} // namespace engine
