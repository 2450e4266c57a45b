#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/desktop/ImageGeometry.h"
#include "engine/desktop/Letterbox.h"
#include "engine/desktop/SdlHandles.h"
#include "engine/desktop/SoftwareTarget.h"
#include "engine/desktop/SpriteTextures.h"
#include "engine/desktop/TextCache.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Rect.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Camera;
class GameObject;
class Graphic;
class Image;
class InputField;
class Scene;
class Sprites;
class Text;

// Draws the scene at step 8 straight at the output's pixel size, so texts
// and edges stay sharp at any window size: the logical screen is
// letterboxed into the output, and every image and text is placed in
// output pixels. Hierarchy order is draw order; scroll lists clip their
// children. Presents at step 9, after any capture has read the frame.
class SceneRenderer final : public EngineSystem {
public:
    // With a software renderer, `target` gives the surface it draws into,
    // where texts and sprite copies are blended directly when its pixels
    // are laid out for that (SoftwareTarget.h).
    SceneRenderer(SDL_Renderer* renderer, std::optional<FontFace> font, SoftwareTarget::Surface target = {});
    ~SceneRenderer() override;

    // Whether the next frames draw; the loop draws only the last of the
    // frames it runs before presenting.
    void setDrawing(bool drawing) { m_drawing = drawing; }
    void setPresenting(bool presenting) { m_presenting = presenting; }
    // Saves the next drawn frame's logical screen as a PNG.
    void requestCapture(std::filesystem::path file);
    bool capturePending() const { return m_captureFile.has_value(); }
    // Whether the last requested capture was written; null before one ran.
    std::optional<bool> lastCaptureOk() const { return m_captureOk; }

    // The letterbox of the last drawn frame.
    const Letterbox& letterbox() const { return m_box; }
    // The input field that had focus in the last drawn frame, and the
    // composition the IME shows for it.
    InputField* focusedField() const;
    void setComposition(std::string text) { m_composition = std::move(text); }

    // Draws the scene now into the renderer's target.
    void draw(Engine& engine);
    // Graphics the last frame drew; those hidden under an opaque image that
    // covers them are left out.
    std::size_t drawnGraphics() const { return m_drawn; }

    void render(Engine& engine) override;
    void afterFrame(Engine& engine) override;
    void onSceneLoaded(Engine&) override { m_spriteTextures.clear(); }

private:
    // A graphic to draw and the world rect it is clipped to.
    struct DrawItem {
        const Graphic* graphic;
        std::optional<Rect> clip;
    };
    void collect(const GameObject& object, std::optional<Rect> clip);
    void drawItems(std::size_t first);
    // The last graphic that hides everything drawn before it, the screen's
    // backdrop included: an opaque, upright image covering its whole clip.
    // What it hides is not drawn.
    std::optional<std::size_t> lastCover();
    bool hidesBelow(const DrawItem& item);
    std::optional<SDL_Rect> clipPixels(const std::optional<Rect>& clip) const;
    std::array<Vec2, 4> pixelCorners(const Image& image) const;
    void drawImage(const Image& image);
    // False when it cannot be drawn exactly as a rectangle.
    bool drawUpright(const UprightImage& image, const SpriteRef& sprite, SDL_Color tint);
    void clearBars(int w, int h);
    void fillRect(const SDL_FRect& rect, SDL_Color colour);
    void drawTriangles(const std::vector<ImageVertex>& triangles, SDL_Texture* texture, SDL_Color tint);
    void drawText(const Text& text);
    bool applyClip(const std::optional<Rect>& clip);
    Vec2 toPixels(Vec2 world) const;
    bool capture(const std::filesystem::path& file);

    SDL_Renderer* m_renderer;
    std::optional<SoftwareTarget> m_target;
    TextCache m_text;
    Letterbox m_box;
    Camera* m_camera = nullptr;         // for the length of a draw
    std::optional<SDL_Rect> m_clip;     // the renderer's clip, in output pixels
    std::vector<SDL_Vertex> m_vertices; // reused so a frame allocates nothing
    std::vector<DrawItem> m_items;      // for the length of a draw
    std::size_t m_drawn = 0;
    Sprites* m_sprites = nullptr;
    SpriteTextures m_spriteTextures;
    bool m_drawing = true;
    bool m_presenting = true;
    bool m_drewThisFrame = false;
    bool m_presentedOnce = false; // the first present is logged
    std::optional<std::filesystem::path> m_captureFile;
    std::optional<bool> m_captureOk;
    Handle<InputField> m_focused;
    std::string m_composition;
};

} // namespace engine
