/*
 * Shows a number as a row of images, one sprite per character. Render refuses values it cannot
 * show, loads the sprite sheet on first use and passes the text to Rendering. Images are kept
 * between calls: the index in createList is the character's position, and oldDigit tells how many
 * positions have been created so far.
 */
#include "game/battle/NumberImageRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/media/Sprites.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <charconv>
#include <cmath>

void NumberImageRenderer::Render(std::int32_t score) {
    // A refused value returns before anything is touched, so the earlier number stays on display.
    if (score < 0)
        return;
    ResourcesLoad();
    Rendering(std::to_string(score));
}

void NumberImageRenderer::Render(double score) {
    // Negative fractions above -1 pass: -0.5 is drawn as "-0.50", while -1 is refused.
    if (!std::isfinite(score) || !(score > -1))
        return;
    ResourcesLoad();
    Rendering(formatFixed2(score));
}

// to_chars is locale-free, so the separator is "." whatever the C locale says.
std::string NumberImageRenderer::formatFixed2(double score) {
    char buffer[400]; // the largest double has 309 integer digits
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, score, std::chars_format::fixed, 2);
    return ec == std::errc{} ? std::string(buffer, end) : std::string{};
}

// The colour is stored for images created later and also applied to those that still exist.
void NumberImageRenderer::ChnageColor(engine::Color color) {
    data.color = color;
    for (const CreateData& made : createList)
        if (engine::Image* image = made.image.get())
            image->setColor(color);
}

void NumberImageRenderer::ResourcesLoad() {
    // The sheet is loaded once, so a later change of data.fileName affects object names but not
    // the sprites.
    if (m_sheetLoaded)
        return;
    createList.clear();
    sprites = engine::Sprites::of(engine()).loadAll(data.fileName);
    m_sheetLoaded = true;
}

void NumberImageRenderer::Rendering(std::string_view text) {
    if (!data.parentTrasform) {
        // Logged once per renderer, so repeated draws do not flood the log.
        if (!m_loggedNoParent)
            engine::logError("NumberImageRenderer on " + gameObject().path() +
                             ": no parentTrasform to draw under");
        m_loggedNoParent = true;
        return;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        engine::SpriteRef sprite = spriteFor(text[i]);
        ++digit;
        // digit is the 1-based position within this text. After "12", drawing "345" reuses the
        // first two images and creates only the third.
        if (digit > oldDigit) {
            oldDigit = digit;
            placeNew(sprite, static_cast<int>(i));
        } else {
            reuse(sprite, i);
        }
    }
    // Without this reset the next call would count on from here and append images instead of
    // reusing them.
    digit = 0;
}

NumberImageRenderer::CreateData NumberImageRenderer::Create(const engine::SpriteRef& sprite) {
    engine::GameObject& object = scene().createObject(imageName(sprite));
    engine::GameObject* parent = data.parentTrasform.get();
    object.setParent(parent, engine::KeepPlacement::World);
    object.enableRect();
    // Keeping the world placement while changing parents can alter the local scale, so it is set
    // back to 1 afterwards.
    object.setLocalScale({1, 1, 1});
    if (parent)
        object.setSizeDelta(parent->rectSize());
    auto& image = object.addComponent<engine::Image>();
    image.setSprite(sprite);
    image.setColor(data.color);
    // A character without a sprite still gets an image, though a disabled one, so that list index
    // and position stay in step.
    image.setEnabled(sprite != nullptr);
    image.setRaycastTarget(false); // a readout, not a control
    return {object, image};
}

engine::SpriteRef NumberImageRenderer::spriteFor(char ch) const {
    std::string_view name(&ch, 1);
    auto it =
        std::find_if(sprites.begin(), sprites.end(), [&](const auto& s) { return s && s->name == name; });
    return it == sprites.end() ? nullptr : *it;
}

void NumberImageRenderer::placeNew(const engine::SpriteRef& sprite, int position) {
    CreateData made = Create(sprite);
    engine::GameObject& object = *made.rectTrans;
    // With a width of 40 and a justification of 10 the images stand 30 apart, which puts position
    // 2 at x = 60.
    object.setAnchoredPosition(
        {(object.rectSize().x - data.justification) * static_cast<float>(position), 0});
    createList.push_back(made);
}

// A position whose image has gone (its parent was destroyed) stays blank.
void NumberImageRenderer::reuse(const engine::SpriteRef& sprite, std::size_t position) {
    if (position >= createList.size())
        return;
    const CreateData& made = createList[position];
    if (engine::Image* image = made.image.get()) {
        image->setSprite(sprite);
        image->setEnabled(sprite != nullptr);
    }
    if (engine::GameObject* object = made.rectTrans.get())
        object->setName(imageName(sprite));
}

std::string NumberImageRenderer::imageName(const engine::SpriteRef& sprite) const {
    return data.fileName + "_" + (sprite ? sprite->name : std::string{});
}
