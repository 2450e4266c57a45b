#pragma once

#include "engine/desktop/Letterbox.h"

#include <SDL.h>

#include <map>
#include <string>

namespace engine {

class Input;

// SDL events as the player's input and the window's life: mouse and
// fingers become touches in logical coordinates, text and keys go to the
// focused input field, minimise or focus loss becomes the pause.
class DesktopInput {
public:
    // Applies one event. Window positions are scaled by pixelsPerPoint
    // first, as the letterbox is in output pixels.
    void handle(const SDL_Event& event, Input& input, const Letterbox& box, float pixelsPerPoint);

    bool quitRequested() const { return m_quit; }
    // Minimised or without focus.
    bool paused() const { return m_minimised || !m_focused; }
    // The IME's unfinished text.
    const std::string& composition() const { return m_composition; }

private:
    void handleWindow(const SDL_WindowEvent& e);
    void handleKey(const SDL_KeyboardEvent& e, Input& input);
    int fingerOf(SDL_FingerID id);

    bool m_quit = false;
    bool m_minimised = false;
    bool m_focused = true;
    bool m_mouseDown = false;
    std::string m_composition;
    std::map<SDL_FingerID, int> m_fingers;
    int m_nextFinger = 1; // 0 is the mouse
};

} // namespace engine
