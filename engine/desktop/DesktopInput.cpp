/*
 * Turns SDL events, one at a time, into touches, text and keys queued on Input, and keeps the
 * state behind quitRequested, paused and composition. Mouse and finger positions are both brought
 * to output pixels before the letterbox maps them to logical ones. Event order matters: a press
 * lets later mouse moves and releases through, and unfinished IME text holds back keys until it is
 * cleared.
 */
#include "engine/desktop/DesktopInput.h"

#include "engine/ui/Input.h"

namespace engine {

// Gives a finger a number that lasts until its release. Numbers are not reused: a first finger
// that lifts and lands again goes from 1 to 2.
int DesktopInput::fingerOf(SDL_FingerID id) {
    auto [it, added] = m_fingers.try_emplace(id, m_nextFinger);
    if (added)
        ++m_nextFinger;
    return it->second;
}

// Minimising and focus are tracked apart, so a window restored without focus stays paused until
// focus returns.
void DesktopInput::handleWindow(const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        m_minimised = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        m_minimised = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        m_focused = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        m_focused = true;
        break;
    default:
        break;
    }
}

void DesktopInput::handleKey(const SDL_KeyboardEvent& e, Input& input) {
    // While the IME composes, its keys are its own.
    if (!m_composition.empty())
        return;
    switch (e.keysym.sym) {
    case SDLK_BACKSPACE:
        input.queueKey(Key::Backspace);
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        input.queueKey(Key::Enter);
        break;
    case SDLK_ESCAPE:
        input.queueKey(Key::Escape);
        break;
    // Typed characters arrive as SDL_TEXTINPUT, so their key events are dropped here.
    default:
        break;
    }
}

void DesktopInput::handle(const SDL_Event& event, Input& input, const Letterbox& box, float pixelsPerPoint) {
    auto logical = [&](float x, float y) { return box.toLogical({x * pixelsPerPoint, y * pixelsPerPoint}); };
    // A finger's position comes normalised to the window.
    auto fingerAt = [&](const SDL_TouchFingerEvent& f) {
        // Adding both bars gives back the full output size: with width 800 and offsetX 100 it is
        // 1000, so f.x of 0.5 lands on pixel 500.
        return box.toLogical({f.x * (box.width + 2 * box.offsetX), f.y * (box.height + 2 * box.offsetY)});
    };
    switch (event.type) {
    case SDL_QUIT:
        m_quit = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event.window);
        break;
    case SDL_MOUSEBUTTONDOWN:
        // SDL marks mouse events it makes from touches with SDL_TOUCH_MOUSEID; the finger events
        // already cover those, and taking both would queue the touch twice.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
            break;
        m_mouseDown = true;
        input.queueTouch(Input::mouseId, TouchPhase::Began, logical(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (m_mouseDown && event.motion.which != SDL_TOUCH_MOUSEID)
            input.queueTouch(Input::mouseId, TouchPhase::Moved, logical(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        // A release whose press was not taken here is dropped, so no Ended goes out without its
        // Began.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !m_mouseDown)
            break;
        m_mouseDown = false;
        input.queueTouch(Input::mouseId, TouchPhase::Ended, logical(event.button.x, event.button.y));
        break;
    case SDL_FINGERDOWN:
        input.queueTouch(fingerOf(event.tfinger.fingerId), TouchPhase::Began, fingerAt(event.tfinger));
        break;
    case SDL_FINGERMOTION:
        input.queueTouch(fingerOf(event.tfinger.fingerId), TouchPhase::Moved, fingerAt(event.tfinger));
        break;
    case SDL_FINGERUP:
        input.queueTouch(fingerOf(event.tfinger.fingerId), TouchPhase::Ended, fingerAt(event.tfinger));
        // Erased only after fingerOf has looked the number up for the Ended touch.
        m_fingers.erase(event.tfinger.fingerId);
        break;
    case SDL_TEXTEDITING:
        m_composition = event.edit.text;
        break;
    case SDL_TEXTINPUT:
        // Committed text ends the composition; left in place it would keep handleKey dropping
        // keys.
        m_composition.clear();
        input.queueText(event.text.text);
        break;
    case SDL_KEYDOWN:
        handleKey(event.key, input);
        break;
    default:
        break;
    }
}

} // namespace engine
