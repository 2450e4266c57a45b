#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/media/Sprite.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
} // namespace engine

// Draws a number as a row of images, one sprite per character, from a sheet
// whose sprites are named after the characters. Images are made on demand and
// reused by position; a shorter number leaves the images past its end as they
// were.
class NumberImageRenderer final : public engine::Component {
public:
    struct TextNumRenderData {
        std::string fileName;                              // the sheet's path, also the images' name prefix
        engine::Handle<engine::GameObject> parentTrasform; // its rect sizes the images
        engine::Color color;
        float justification = 0; // taken off an image's width to give the step between digits

        TextNumRenderData() = default;
        TextNumRenderData(std::string fileName_, engine::Handle<engine::GameObject> parentTrasform_,
                          engine::Color color_, float justification_)
            : fileName(std::move(fileName_)), parentTrasform(parentTrasform_), color(color_),
              justification(justification_) {}
    };

    struct CreateData {
        engine::Handle<engine::GameObject> rectTrans;
        engine::Handle<engine::Image> image;
    };

    std::int32_t digit = 0;    // characters placed in the current drawing; 0 between drawings
    std::int32_t oldDigit = 0; // images made so far; only grows
    std::vector<engine::SpriteRef> sprites;
    std::vector<CreateData> createList; // in position order
    TextNumRenderData data;

    // Plain decimal digits; a negative score draws nothing.
    void Render(std::int32_t score);
    // Two decimals with "." as the separator; -1 or less (or not finite) draws nothing.
    void Render(double score);
    void ChnageColor(engine::Color color);
    void ResourcesLoad();
    void Rendering(std::string_view text);
    // A null sprite (a character the sheet lacks) gives an image that draws nothing.
    CreateData Create(const engine::SpriteRef& sprite);

    // The text Render(double) draws.
    static std::string formatFixed2(double score);

private:
    engine::SpriteRef spriteFor(char ch) const;
    void placeNew(const engine::SpriteRef& sprite, int position);
    void reuse(const engine::SpriteRef& sprite, std::size_t position);
    std::string imageName(const engine::SpriteRef& sprite) const;

    bool m_sheetLoaded = false;
    bool m_loggedNoParent = false; // Sample draws every frame; say it once
};
