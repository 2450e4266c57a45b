#pragma once

#include "engine/core/Settings.h"
#include "engine/desktop/SdlHandles.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Which of SDL's renderers draws the window. Where OpenGL is itself a
// software rasteriser (no GPU: llvmpipe and the like), SDL's own software
// renderer draws the same picture in a third of the memory and a fraction
// of the CPU, so "auto" takes it there and the accelerated one elsewhere.
// The setting "renderer.driver" is "auto", "software" or "accelerated".
enum class RendererKind { Auto, Software, Accelerated };

[[nodiscard]] Status parseRendererKind(std::string_view text, RendererKind& out);

// What "auto" goes by. The OpenGL renderer's name is asked for only when
// the rest leaves the answer open, as asking loads the OpenGL driver.
struct GraphicsFacts {
    bool softwareForced = false;                 // LIBGL_ALWAYS_SOFTWARE, or a software GALLIUM_DRIVER
    bool gpuDevice = true;                       // a DRM or NVIDIA device node exists
    std::function<std::string()> openGlRenderer; // GL_RENDERER of a live context; "" when unknown
};

// llvmpipe, softpipe, swrast and the like.
bool isSoftwareRasterizer(std::string_view glRenderer);
// Whether "auto" takes the software renderer.
bool prefersSoftware(const GraphicsFacts& facts);

// Whether SDL's software renderer is the one that draws.
bool isSoftwareRenderer(SDL_Renderer* renderer);

// The renderer for the window as the kind asks, falling back to the
// software one when no accelerated renderer can be made; null with SDL's
// error when none can. Logs which one draws.
sdl::Renderer createRenderer(SDL_Window* window, RendererKind kind);

} // namespace engine
