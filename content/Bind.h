#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Event.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <functional>
#include <type_traits>

// The scene's one way to bind a control to a handler of a component:
//   onClick(button, screen, &CanvasGame::ButtonChara);
//   onPress(button, item, &CanvasItem::ButtonItemAttackAddPushDown); // and onRelease

//   onValueChanged(toggle, screen, &CanvasGame::ToggleFastBattle);
//   onValueChanged(slider, config, &CanvasConfig::SetBGM); // takes the float
// A handler may take the event's value or nothing. The binding holds a
// handle, so an event after the component is gone does nothing.
namespace content {

namespace detail {

template <class C, class Handler, class... Args>
void bind(engine::Event<Args...>& event, C& component, Handler handler) {
    static_assert(std::is_invocable_v<Handler, C&, Args...> || std::is_invocable_v<Handler, C&>,
                  "the handler takes the event's value or nothing");
    engine::Handle<C> target(component);
    event.add([target, handler](Args... args) {
        C* c = target.get();
        if (!c)
            return;
        if constexpr (std::is_invocable_v<Handler, C&, Args...>)
            std::invoke(handler, *c, args...);
        else
            std::invoke(handler, *c);
    });
}

} // namespace detail

template <class C, class Handler> void onClick(engine::Button& button, C& component, Handler handler) {
    detail::bind(button.onClick, component, handler);
}

template <class C, class Handler> void onValueChanged(engine::Toggle& toggle, C& component, Handler handler) {
    detail::bind(toggle.onValueChanged, component, handler);
}

template <class C, class Handler> void onValueChanged(engine::Slider& slider, C& component, Handler handler) {
    detail::bind(slider.onValueChanged, component, handler);
}

// Press-and-hold: the pointer going down on the button and coming up again.
template <class C, class Handler> void onPress(engine::Button& button, C& component, Handler handler) {
    detail::bind(button.onPress, component, handler);
}

template <class C, class Handler> void onRelease(engine::Button& button, C& component, Handler handler) {
    detail::bind(button.onRelease, component, handler);
}

} // namespace content
