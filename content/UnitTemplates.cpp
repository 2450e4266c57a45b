/*
 * Defines the templates for the fighting units and for the popups and drops that go with them.
 * addUnit builds what characters and monsters share, namely the root, the animated picture and the
 * life gauge, and each unit template then adds its own references. The smaller templates are made
 * first and captured by the unit's build function, so units made from one template share them.
 */
#include "content/UnitTemplates.h"

#include "content/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/battle/CharaManager.h"
#include "game/battle/MonsterManager.h"

#include <initializer_list>
#include <string>

// Units, popups and effects never take taps (the widgets' default): a tap on
// them is a tap on the field.

namespace content {

namespace {

constexpr engine::Vec2 kUnitSize{160, 160};
constexpr engine::Vec2 kGaugeSize{120, 14};
// The picture reaches down to -80 and the 14-high gauge spans -85 to -99, which leaves a gap of 5.
constexpr float kGaugeY = -92;

// A dark bar with the filled life bar over it; returns the life bar.
engine::Image& addGauge(engine::GameObject& unit, engine::Color life) {
    engine::GameObject& back =
        image(unit, "ImageGaugeBack", kGaugeSize, {0, kGaugeY}, {0.1f, 0.1f, 0.12f, 0.8f});
    // The life bar is a child of the dark bar and has the same size, so the two stay aligned.
    engine::Image& bar = addImage(rect(back, "ImageGaugeLife", kGaugeSize), life, "Images/UI/white");
    // With a horizontal fill the bar shortens through its fill amount; its rect keeps the full
    // width.
    bar.setType(engine::ImageType::Filled);
    bar.setFillMethod(engine::FillMethod::Horizontal);
    return bar;
}

// The unit's root with its behaviour, its animated picture and its gauge.
template <class Unit>
Unit& addUnit(engine::GameObject& root, std::string name, std::initializer_list<const char*> triggers,
              engine::Color life) {
    // Unit can be any component with image and imageGaugeLife members. The behaviour goes on the
    // root and the animator on the child picture, so the two are on different objects.
    root.enableRect();
    root.setSizeDelta(kUnitSize);
    auto& unit = root.addComponent<Unit>();
    engine::GameObject& picture = image(root, std::move(name), kUnitSize, {}, colors::white);
    addAnimator(picture, triggers);
    unit.image = picture;
    unit.imageGaugeLife = addGauge(root, life);
    return unit;
}

// Drop popups sit a little above where they are dropped.
engine::TemplateRef dropTemplate(std::string name, std::string sprite) {
    return imageTemplate(std::move(name), {90, 90}, colors::white, std::move(sprite), {0, 60});
}

} // namespace

engine::TemplateRef popupDamageTemplate(PopupLook look) {
    // The large look has its own name, a font size of 60 against 44, and a start 20 higher.
    if (look == PopupLook::Large)
        return textTemplate("PopupDamage2", {240, 70}, {0, 110}, 60, colors::white, Backdrop::Field);
    return textTemplate("PopupDamage", {240, 70}, {0, 90}, 44, colors::white, Backdrop::Field);
}

engine::TemplateRef popupTicketTemplate() { return dropTemplate("PopupTicket", "Images/UI/ticket"); }
engine::TemplateRef popupItemAttackTemplate() { return dropTemplate("PopupItemAttack", "Images/ItemAttack"); }
engine::TemplateRef popupItemExpTemplate() { return dropTemplate("PopupItemExp", "Images/ItemExp"); }

engine::TemplateRef charaObjectTemplate() {
    // A character gets just the large damage popup, while a monster gets both looks.
    engine::TemplateRef popup = popupDamageTemplate(PopupLook::Large);
    engine::TemplateRef hit =
        imageTemplate("EffectMonsDamage", {90, 90}, {1, 0.9f, 0.5f, 1}, "Images/UI/star");
    engine::TemplateRef hitUp =
        imageTemplate("EffectMonsDamage2", {120, 120}, {1, 0.4f, 0.3f, 1}, "Images/UI/star");
    engine::TemplateRef aura =
        imageTemplate("EffectAttackUp", {200, 200}, {1, 0.3f, 0.2f, 0.6f}, "Images/UI/ring");
    // Captures by value, because the template runs this after the function has returned and its
    // locals are gone.
    return engine::makeTemplate("CharaObject", [=](engine::GameObject& root) {
        // The strings are the animator's trigger names and differ from those of the monster, so
        // code that fires them has to match the kind of unit.
        auto& chara = addUnit<CharaManager>(root, "ImageChara", {"isAttack", "isWin", "isDied"},
                                            {0.3f, 0.85f, 0.35f, 1});
        chara.textLevel = text(root, "TextLevel", {200, 44}, {0, 100}, "Lv.", 30, Backdrop::Field);
        chara.popupDamagePrefab2 = popup;
        chara.effectMonsDamagePrefab = hit;
        chara.effectMonsDamagePrefab2 = hitUp;
        chara.effectAttackUpPrefab = aura;
    });
}

engine::TemplateRef monsterObjectTemplate() {
    engine::TemplateRef popup = popupDamageTemplate(PopupLook::Plain);
    engine::TemplateRef popup2 = popupDamageTemplate(PopupLook::Large);
    engine::TemplateRef hit =
        imageTemplate("EffectCharaDamage", {80, 80}, {1, 0.5f, 0.5f, 1}, "Images/UI/star");
    // The three drop popups are given to every monster made from this template; whether one drops
    // is not decided here.
    engine::TemplateRef ticket = popupTicketTemplate();
    engine::TemplateRef itemAttack = popupItemAttackTemplate();
    engine::TemplateRef itemExp = popupItemExpTemplate();
    return engine::makeTemplate("MonsterObject", [=](engine::GameObject& root) {
        auto& monster =
            addUnit<MonsterManager>(root, "Image", {"Attack", "Attack2", "Died"}, {0.9f, 0.25f, 0.2f, 1});
        monster.isMagicked = false; // bosses keep this, so they never drop
        monster.popupDamagePrefab = popup;
        monster.popupDamagePrefab2 = popup2;
        monster.effectCharaDamagePrefab = hit;
        monster.popupTicketPrefab = ticket;
        monster.popupItemAttackPrefab = itemAttack;
        monster.popupItemExpPrefab = itemExp;
    });
}

} // namespace content
