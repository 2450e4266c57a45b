/*
 * Defines the popups and effects as templates rather than scene objects; buildMainScreen stores
 * them in its component's prefab fields. Single images and texts go through the widget helpers,
 * and only the aura, which has children, is built by hand.
 */
#include "content/MagicTemplates.h"

#include "content/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/media/ParticleEffect.h"

#include <string>

namespace content {

namespace {

// Shared by the aura ring and the magic shot, so a change here recolours both.
constexpr engine::Color kMagicBlue{0.4f, 0.9f, 1, 0.85f};

} // namespace

// Large has its own name, a bigger rect and font, and sits 20 higher; any other look gets the
// plain popup.
engine::TemplateRef popupMagicDamageTemplate(PopupLook look) {
    if (look == PopupLook::Large)
        return textTemplate("PopupMagicDamage2", {260, 80}, {0, 140}, 60, colors::white, Backdrop::Field);
    return textTemplate("PopupMagicDamage", {240, 70}, {0, 120}, 46, colors::white, Backdrop::Field);
}

engine::TemplateRef effectAuraTemplate() {
    return engine::makeTemplate("EffectAura", [](engine::GameObject& root) {
        root.enableRect();
        root.setSizeDelta({220, 220});
        addImage(root, kMagicBlue, "Images/UI/ring");
        // The nesting root, "Shock", "par1" is a path to keep when restyling.
        engine::GameObject& shock = rect(root, "Shock", {220, 220});
        auto& particles = rect(shock, "par1", {220, 220}).addComponent<engine::ParticleEffect>();
        particles.setBurstCount(12);
        particles.setStartSpeed(160);
    });
}

engine::TemplateRef effectTabTemplate() {
    return imageTemplate("EffectTab", {90, 90}, kMagicBlue, "Images/UI/circle");
}

engine::TemplateRef effectExplodeTemplate() {
    return imageTemplate("EffectExplode", {320, 320}, {1, 0.6f, 0.2f, 0.9f}, "Images/UI/star");
}

engine::TemplateRef popupTotalMagicDamageTemplate() {
    return textTemplate("PopupTotalMagicDamage", {420, 90}, {0, 170}, 66, {1, 0.85f, 0.2f, 1},
                        Backdrop::Field);
}

} // namespace content
