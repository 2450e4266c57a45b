#include "content/MagicTemplates.h"

#include "content/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/media/ParticleEffect.h"

#include <string>

namespace content {

namespace {

constexpr engine::Color kMagicBlue{0.4f, 0.9f, 1, 0.85f};

engine::TemplateRef spriteTemplate(std::string name, const char* sprite, engine::Vec2 size,
                                   engine::Color color) {
    return engine::makeTemplate(std::move(name), [sprite, size, color](engine::GameObject& root) {
        root.enableRect();
        root.setSizeDelta(size);
        addImage(root, color, sprite);
    });
}

engine::TemplateRef textTemplate(std::string name, engine::Vec2 size, float y, int fontSize,
                                 engine::Color color) {
    return engine::makeTemplate(std::move(name), [size, y, fontSize, color](engine::GameObject& root) {
        root.enableRect();
        root.setSizeDelta(size);
        root.setLocalPosition({0, y, 0});
        addText(root, {}, fontSize, color);
    });
}

} // namespace

engine::TemplateRef popupMagicDamageTemplate(MagicPopupLook look) {
    if (look == MagicPopupLook::Large)
        return textTemplate("PopupMagicDamage2", {260, 80}, 140, 60, colors::white);
    return textTemplate("PopupMagicDamage", {240, 70}, 120, 46, colors::white);
}

engine::TemplateRef effectAuraTemplate() {
    return engine::makeTemplate("EffectAura", [](engine::GameObject& root) {
        root.enableRect();
        root.setSizeDelta({220, 220});
        addImage(root, kMagicBlue, "Images/UI/ring");
        engine::GameObject& shock = rect(root, "Shock", {220, 220});
        auto& particles = rect(shock, "par1", {220, 220}).addComponent<engine::ParticleEffect>();
        particles.setBurstCount(12);
        particles.setStartSpeed(160);
    });
}

engine::TemplateRef effectTabTemplate() {
    return spriteTemplate("EffectTab", "Images/UI/circle", {90, 90}, kMagicBlue);
}

engine::TemplateRef effectExplodeTemplate() {
    return spriteTemplate("EffectExplode", "Images/UI/star", {320, 320}, {1, 0.6f, 0.2f, 0.9f});
}

engine::TemplateRef popupTotalMagicDamageTemplate() {
    return textTemplate("PopupTotalMagicDamage", {420, 90}, 170, 66, {1, 0.85f, 0.2f, 1});
}

} // namespace content
