/*
 * Decides which SDL renderer draws a window and creates it. For the automatic kind, createRenderer
 * gathers facts from the environment and device nodes, and prefersSoftware weighs them, calling
 * back for the OpenGL renderer's name if they do not settle it. That callback creates a real
 * accelerated renderer, which is kept if it wins and destroyed if it loses.
 */
#include "engine/desktop/RendererChoice.h"

#include "engine/core/Log.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace engine {

namespace {

std::string lowered(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool softwareForcedByEnvironment() {
    const char* always = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    // Unset, empty and "0" leave the choice open; other text forces software.
    if (always && *always && std::string_view(always) != "0")
        return true;
    const char* gallium = std::getenv("GALLIUM_DRIVER");
    return gallium && isSoftwareRasterizer(gallium);
}

// Render and card nodes of the kernel's DRM, or the NVIDIA driver's own.
bool gpuDevicePresent() {
    // With the error code, a missing directory gives an empty loop instead of an exception, and
    // the NVIDIA node is still tried.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (auto name = entry.path().filename().string();
            name.starts_with("render") || name.starts_with("card"))
            return true;
    return std::filesystem::exists("/dev/nvidia0", ec);
}

bool usesOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name)
        return false;
    std::string_view name = info.name;
    return name == "opengl" || name == "opengles2" || name == "opengles";
}

// The renderer string of the context an OpenGL renderer made current.
std::string glRendererOf(SDL_Renderer* renderer) {
    if (!usesOpenGl(renderer))
        return {};
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    // Looked up at run time through SDL, so nothing here links against glGetString. The pointer is
    // useful only while a context is current, which the check above ensures.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* text = getString ? getString(GL_RENDERER) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : std::string();
}

const char* nameOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "?";
}

sdl::Renderer software(SDL_Window* window) {
    // The window's own framebuffer, not one that SDL backs with OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return sdl::Renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

} // namespace

bool isSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Status parseRendererKind(std::string_view text, RendererKind& out) {
    // Matching is exact, case included, and out stays untouched on failure.
    static constexpr std::array<std::pair<std::string_view, RendererKind>, 3> kinds{
        {{"auto", RendererKind::Auto},
         {"software", RendererKind::Software},
         {"accelerated", RendererKind::Accelerated}}};
    for (auto [name, kind] : kinds)
        if (text == name) {
            out = kind;
            return Status::success();
        }
    return Status::failure("renderer.driver is \"" + std::string(text) +
                           "\"; it takes auto, software or accelerated");
}

bool isSoftwareRasterizer(std::string_view glRenderer) {
    std::string name = lowered(glRenderer);
    // A substring is enough, since drivers add details around the name. An empty name matches
    // nothing.
    for (std::string_view soft : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swr"})
        if (name.find(soft) != std::string::npos)
            return true;
    return false;
}

bool prefersSoftware(const GraphicsFacts& facts) {
    // These cheap facts come first: returning here leaves the callback uncalled and no OpenGL
    // renderer made.
    if (facts.softwareForced || !facts.gpuDevice)
        return true;
    return facts.openGlRenderer && isSoftwareRasterizer(facts.openGlRenderer());
}

sdl::Renderer createRenderer(SDL_Window* window, RendererKind kind) {
    sdl::Renderer renderer;
    std::string why;
    if (kind == RendererKind::Auto) {
        GraphicsFacts facts{softwareForcedByEnvironment(), gpuDevicePresent(), nullptr};
        // Fills the outer renderer as a side effect. If creation fails, the empty name counts as
        // not software, so the accelerated path is taken and tried once more below.
        facts.openGlRenderer = [&] {
            renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
            return renderer ? glRendererOf(renderer.get()) : std::string();
        };
        if (prefersSoftware(facts)) {
            why = !facts.gpuDevice       ? " (no GPU)"
                  : facts.softwareForced ? " (software OpenGL asked for)"
                                         : " (OpenGL draws in software)";
            // SDL allows one renderer per window, so the probe's must be destroyed before the
            // software one is created.
            renderer.reset();
            kind = RendererKind::Software;
        } else {
            kind = RendererKind::Accelerated;
        }
    }
    // A renderer left by the probe is reused here; an explicit request arrives with none and
    // creates it now.
    if (kind == RendererKind::Accelerated && !renderer)
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
    // Reached with null both for the software kind and after a failed accelerated attempt. In the
    // second case why is empty, so the log names the renderer without a reason.
    if (!renderer)
        renderer = software(window);
    if (renderer)
        logInfo(std::string("Drawing with SDL's ") + nameOf(renderer.get()) + " renderer" + why + ".");
    return renderer;
}

} // namespace engine
