#pragma once

#include "engine/core/Object.h"
#include "engine/core/Settings.h"
#include "engine/ui/Input.h"

#include <map>
#include <vector>

namespace engine {

class GameObject;
class Graphic;
class InputField;
struct PointerEvent;
class Scene;
class ScrollRect;
class Selectable;
class Slider;

// Turns a frame's touches into control events. Hit-testing happens at
// dispatch: hierarchy order is draw order (a later sibling is above an
// earlier one, a child above its parent) and only the topmost shown
// raycast graphic under the point is hit. The control that gets a press
// gets its release too, also when the touch is cancelled or the app
// pauses; the click fires only on a release over that same control.
class EventRouter {
public:
    // Touch positions are screen positions; the main camera takes them into
    // the world (world = screen without one).
    void dispatch(Scene& scene, const std::vector<Touch>& touches);
    // Typed text and keys go to the focused input field.
    void dispatchKeyboard(const Input& input);
    // Releases every pressed control without a click (pause, scene change).
    void releaseAll();
    void reset();

    // A click on a control as a real one would be routed, minus the
    // hit-test: down, up and click in one go. Fails when the control is not
    // shown, not enabled or not interactable.
    Status click(Selectable& control);
    // The same press, kept down until release(): a finger held on the
    // control (press-and-hold). A pause lets it go like any other press.
    Status hold(Selectable& control);
    // Up, then the click while the control still takes input; nothing when
    // the press was already let go.
    void release(Selectable& control);
    // A slider moved to a value as a drag would move it: clamped into its
    // range, and its change event only when the value changes. Fails as a
    // click does.
    Status slide(Slider& slider, float value);

    InputField* focused() const;

    // The topmost hit graphic under a world point, or null.
    static Graphic* hitTest(const Scene& scene, Vec2 world);
    // The control a hit graphic belongs to: on its object or the nearest
    // ancestor, disabled controls passed over.
    static Selectable* controlFor(const Graphic& graphic);
    static ScrollRect* scrollFor(const Graphic& graphic);

    // How far a finger moves before a press turns into a scroll.
    static constexpr float dragThreshold = 20;

private:
    struct Press {
        Handle<Selectable> control;
        Handle<ScrollRect> scroll;
        Vec2 start;
        Vec2 last;
        bool dragging = false;
    };
    enum class Release { ClickWhenOver, WithoutClick };
    void began(Scene& scene, const Touch& t, Vec2 world);
    void moved(int id, Press& press, Vec2 world);
    void ended(Scene& scene, int id, Vec2 world, Release release);
    void changeFocus(InputField* field);
    // Why a control would not take a scripted press; success when it would.
    static Status acceptsScripted(const Selectable& control);
    // A scripted press (click or hold): checked, then down; then up and
    // the click. Positions are the control's centre.
    Status pressDown(Selectable& control);
    void liftUp(Selectable& control);
    static PointerEvent scriptedEvent(const Selectable& control);

    std::map<int, Press> m_presses;
    std::vector<Handle<Selectable>> m_held; // by hold(), not by a finger
    Handle<InputField> m_focused;
};

} // namespace engine
