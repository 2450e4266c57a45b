#include "engine/desktop/DesktopRunner.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/desktop/AssetSpriteProvider.h"
#include "engine/desktop/DesktopInput.h"
#include "engine/desktop/DesktopServices.h"
#include "engine/desktop/DesktopSettings.h"
#include "engine/desktop/ErrorBox.h"
#include "engine/desktop/RendererChoice.h"
#include "engine/desktop/SceneRenderer.h"
#include "engine/desktop/SdlAudioBackend.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectGeometry.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <future>
#include <iostream>
#include <string_view>

namespace engine {

namespace {
constexpr double frameSeconds = 1.0 / 60.0;
constexpr int maxFramesPerPresent = 4;

// SDL, its image and font libraries for the length of a run.
struct SdlSession {
    bool ok = false;
    SdlSession() {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
        ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0 && TTF_Init() == 0;
        IMG_Init(IMG_INIT_PNG);
        // With no display SDL falls back to a driver that shows nothing;
        // only take one when it was asked for by name.
        if (ok && !SDL_getenv("SDL_VIDEODRIVER") && invisibleDriver(SDL_GetCurrentVideoDriver())) {
            SDL_SetError("no display found");
            ok = false;
        }
    }
    static bool invisibleDriver(const char* name) {
        return name && (std::string_view(name) == "offscreen" || std::string_view(name) == "dummy");
    }
    ~SdlSession() {
        IMG_Quit();
        if (TTF_WasInit())
            TTF_Quit();
        SDL_Quit();
    }
};

// The boot clock, so that a suspended machine's absence counts as real time.
double wallSeconds() { return BootClock().seconds(); }

// The loop of a window: fixed 1/60 s frames as wall time asks for them, at
// most a few per presented frame, none while paused.
class DesktopLoop {
public:
    DesktopLoop(Engine& engine, ManualClock& clock, SDL_Window* window, SceneRenderer& renderer)
        : m_engine(engine), m_clock(clock), m_window(window), m_renderer(renderer) {}

    void run(std::optional<double> seconds);
    bool quit() const { return m_input.quitRequested(); }
    // A last frame drawn, for the screenshot.
    void drawOnce();

private:
    void pumpEvents();
    void syncTextInput();
    int framesDue(double now);
    void waitForNextFrame();

    Engine& m_engine;
    ManualClock& m_clock;
    SDL_Window* m_window;
    SceneRenderer& m_renderer;
    DesktopInput m_input;
    double m_accumulator = 0;
    double m_last = 0;
    double m_clockOffset = 0; // what the script's waits moved the clock ahead of the wall
    bool m_textInput = false;
};

void DesktopLoop::pumpEvents() {
    int windowW = 1, outputW = 1, h = 0;
    SDL_GetWindowSize(m_window, &windowW, &h);
    SDL_GetRendererOutputSize(SDL_GetRenderer(m_window), &outputW, &h);
    float pixelsPerPoint = windowW > 0 ? static_cast<float>(outputW) / windowW : 1.0f;
    Input& input = Input::of(m_engine);
    SDL_Event event;
    while (SDL_PollEvent(&event))
        m_input.handle(event, input, m_renderer.letterbox(), pixelsPerPoint);
    m_renderer.setComposition(m_input.composition());
    if (m_input.paused() != m_engine.paused()) {
        m_engine.setPaused(m_input.paused());
        m_accumulator = 0; // a pause never turns into catch-up frames
    }
}

void DesktopLoop::syncTextInput() {
    InputField* field = m_renderer.focusedField();
    if (field && !m_textInput) {
        Rect r = worldBounds(field->gameObject());
        Vec2 a = m_renderer.letterbox().toWindow({r.x, r.yMax()});
        SDL_Rect area{static_cast<int>(a.x), static_cast<int>(a.y),
                      static_cast<int>(r.width * m_renderer.letterbox().scale),
                      static_cast<int>(r.height * m_renderer.letterbox().scale)};
        SDL_SetTextInputRect(&area);
        SDL_StartTextInput();
    } else if (!field && m_textInput) {
        SDL_StopTextInput();
    }
    m_textInput = field != nullptr;
}

// Sleeps until the next frame is due, or an event comes first, instead of
// waking every millisecond to look.
void DesktopLoop::waitForNextFrame() {
    double left = frameSeconds - m_accumulator;
    int ms = static_cast<int>(std::ceil(std::clamp(left, 0.0, frameSeconds) * 1000));
    if (ms > 0)
        SDL_WaitEventTimeout(nullptr, ms);
}

int DesktopLoop::framesDue(double now) {
    m_accumulator += now - m_last;
    m_last = now;
    int frames = static_cast<int>(m_accumulator / frameSeconds);
    if (frames > maxFramesPerPresent) {
        // A stall: drop the time rather than rush the game's timers.
        frames = maxFramesPerPresent;
        m_accumulator = 0;
    } else {
        m_accumulator -= frames * frameSeconds;
    }
    return frames;
}

void DesktopLoop::run(std::optional<double> seconds) {
    double start = wallSeconds();
    m_last = start;
    // The first frame is due at once: a window should not wait a frame to show.
    m_accumulator = frameSeconds;
    m_clockOffset = m_clock.seconds() - start;
    while (!quit() && (!seconds || wallSeconds() - start < *seconds)) {
        pumpEvents();
        double now = wallSeconds();
        m_clock.set(now + m_clockOffset);
        int frames = m_engine.paused() ? 0 : framesDue(now);
        for (int i = 0; i < frames; ++i) {
            m_renderer.setDrawing(i == frames - 1);
            m_engine.runFrame();
        }
        if (frames > 0)
            syncTextInput();
        if (m_engine.paused())
            SDL_Delay(50);
        else if (frames == 0)
            waitForNextFrame();
        if (m_engine.paused())
            m_last = wallSeconds();
    }
}

void DesktopLoop::drawOnce() {
    m_renderer.setDrawing(true);
    m_engine.runFrame();
}

// The window's own surface, where SDL's software renderer draws and where
// texts and sprite copies are blended directly; none for an accelerated
// renderer.
SoftwareTarget::Surface softwareTarget(SDL_Window* window, SDL_Renderer* renderer) {
    if (!isSoftwareRenderer(renderer))
        return {};
    return [window] { return SDL_GetWindowSurface(window); };
}

// The terminal line, and for a player the same in a dialog.
int startFailed(const DesktopConfig& config, const std::string& message) {
    std::fprintf(stderr, "vantrek: %s\n", message.c_str());
    if (config.errorDialogs)
        showErrorBox(config.title, message);
    return 1;
}
} // namespace

int runDesktop(DesktopConfig config) {
    // Fontconfig reads its configuration while SDL connects to the display.
    std::future<std::optional<FontFace>> font = std::async(std::launch::async, [] { return findFont(); });
    SdlSession session;
    if (!session.ok)
        return startFailed(config, std::string("no display to open a window on (") + SDL_GetError() +
                                       "); run with --headless");
    sdl::Window window(SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        config.windowWidth, config.windowHeight,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window)
        return startFailed(config,
                           std::string("cannot open a window (") + SDL_GetError() + "); run with --headless");
    RendererKind kind = RendererKind::Auto;
    if (auto s = parseRendererKind(kRendererDriver.text(), kind); !s)
        logError(s.reason + "; auto it is");
    sdl::Renderer renderer = createRenderer(window.get(), kind);
    if (!renderer)
        return startFailed(config, std::string("cannot draw into the window (") + SDL_GetError() + ")");
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);

    // The engine's real-time clock follows the wall; a script's waits move it on.
    auto clock = std::make_unique<ManualClock>();
    ManualClock& manual = *clock;
    manual.set(wallSeconds());
    int status = 0;
    {
        Engine engine({std::move(clock), config.fixedTickRate});
        MediaBackends backends;
        backends.sprites =
            std::make_unique<AssetSpriteProvider>(config.assetsDir, std::move(config.fallbackSprites));
        backends.audio = SdlAudioBackend::open(config.assetsDir);
        if (config.setup)
            config.setup(engine, std::move(backends));
        auto owned = std::make_unique<SceneRenderer>(renderer.get(), font.get(),
                                                     softwareTarget(window.get(), renderer.get()));
        SceneRenderer& sceneRenderer = *owned;
        engine.addSystem(std::move(owned));
        installDesktopServices(engine, sceneRenderer);

        DesktopLoop loop(engine, manual, window.get(), sceneRenderer);
        if (config.script) {
            ScriptRunner runner(engine, manual, std::cout);
            if (config.prepareScript)
                config.prepareScript(runner);
            if (auto s = runner.runFile(*config.script); !s) {
                std::fprintf(stderr, "vantrek: %s\n", s.reason.c_str());
                status = 1;
            }
        }
        if (status == 0)
            loop.run(config.seconds);
        if (config.screenshot) {
            sceneRenderer.requestCapture(*config.screenshot);
            loop.drawOnce();
            if (sceneRenderer.lastCaptureOk() != true) {
                std::fprintf(stderr, "vantrek: could not write %s\n", config.screenshot->string().c_str());
                status = 1;
            }
        }
    }
    return status;
}

} // namespace engine
