/*
 * Maps resource paths to generated sprites. artFor picks a generator from the path and returns a
 * canvas with the size the sprite should report; load and pixels both go through it, while the
 * digit sheet is built separately in loadSheet. No cache is kept here: drawn pixels live in the
 * sprite that load or loadSheet returns. A path with no art travels through as an empty canvas and
 * ends as a null result.
 */
#include "content/placeholder/PlaceholderArt.h"

#include "content/placeholder/ArtGenerators.h"

#include <memory>

namespace placeholder {

namespace {
constexpr std::string_view images = "Images/";

// An empty canvas means there is no art, and callers test that rather than the sizes. The size is
// independent of the raster: a boss drawn at 160 pixels is still reported as 200 by 200.
struct Art {
    int width = 0; // natural size in logical units
    int height = 0;
    std::optional<PixelCanvas> canvas;
};

// The width and height are read before the canvas is moved because a braced list is evaluated left
// to right. A 64 pixel canvas with factor 2 reports 128 while its raster stays at 64.
Art scaled(std::optional<PixelCanvas> canvas, float factor) {
    if (!canvas)
        return {};
    return {static_cast<int>(canvas->width() * factor), static_cast<int>(canvas->height() * factor),
            std::move(canvas)};
}

// A name that doesn't parse gives an empty Art, which ends the lookup: artFor returns it without
// trying the later generators.
Art monster(std::string_view name, MonsterKind kind) {
    auto parsed = parseMonsterName(name);
    if (!parsed)
        return {};
    return {200, 200, drawMonster(*parsed, kind)};
}

// The art for a resource path, drawn now.
Art artFor(std::string_view path) {
    if (!path.starts_with(images))
        return {};
    // From here on names are relative to "Images/". The substr offsets below are the lengths of
    // the prefixes just tested (6, 15 and 13) and must change together with them.
    std::string_view rest = path.substr(images.size());
    if (rest.starts_with("SD/sd_"))
        return {200, 200, drawCharacter(rest.substr(6))};
    if (rest.starts_with("Monster/Normal/"))
        return monster(rest.substr(15), MonsterKind::Ordinary);
    if (rest.starts_with("Monster/Boss/"))
        return monster(rest.substr(13), MonsterKind::Boss);
    // The remaining generators are tried in turn, and the first that returns a picture wins. A
    // name that two of them accept is thus settled by this order, with the interface art last.
    if (auto back = drawBackground(rest))
        return {1080, 1920, std::move(back)};
    if (auto vignette = drawVignette(rest))
        return {200, 200, std::move(vignette)};
    return scaled(drawInterface(rest), 2.0f);
}

// Copies the canvas into a shared read-only block, so the pixels outlive the canvas they came
// from.
std::shared_ptr<const engine::SpritePixels> share(const PixelCanvas& canvas) {
    return std::make_shared<const engine::SpritePixels>(canvas.toSpritePixels());
}
} // namespace

// Null tells the caller there is no such picture. Otherwise the sprite carries its reported size,
// which may differ from the size of its pixels.
engine::SpriteRef PlaceholderArt::load(std::string_view path) {
    Art art = artFor(path);
    if (!art.canvas)
        return nullptr;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = engine::spriteNameOf(path);
    sprite->path = std::string(path);
    sprite->width = art.width;
    sprite->height = art.height;
    // The size needed the drawing, so its pixels stay with the sprite rather
    // than being drawn again for the first frame. Headless runs never load
    // this art.
    sprite->pixels = share(*art.canvas);
    return sprite;
}

// Paths other than the digit sheet give an empty list. The twelve sprites come in the order of the
// string below; they share one path and differ by name, so "." and "-" are found by those names.
std::vector<engine::SpriteRef> PlaceholderArt::loadSheet(std::string_view path) {
    if (path != digitSheet)
        return {};
    std::vector<engine::SpriteRef> out;
    for (char ch : std::string_view("0123456789.-")) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = std::string(1, ch);
        sprite->path = std::string(path);
        PixelCanvas canvas = drawDigit(ch);
        // Digits report their raster size directly, without the doubling that artFor gives
        // interface art.
        sprite->width = canvas.width();
        sprite->height = canvas.height();
        sprite->pixels = share(canvas);
        out.push_back(std::move(sprite));
    }
    return out;
}

// Pixels already held by the sprite are returned first. Digit sprites need this, because their
// common path can't say which digit to draw. Any other sprite is redrawn from its path, and since
// the result isn't stored back, each such call draws again.
std::shared_ptr<const engine::SpritePixels> PlaceholderArt::pixels(const engine::Sprite& sprite) {
    if (sprite.pixels)
        return sprite.pixels;
    Art art = artFor(sprite.path);
    return art.canvas ? share(*art.canvas) : nullptr;
}

// Written out by hand, separately from the generators: loading doesn't consult this list, so a new
// fixed picture has to be added here as well to be reported.
std::vector<std::string> PlaceholderArt::fixedPaths() {
    std::vector<std::string> out;
    auto add = [&](std::string_view name) { out.push_back(std::string(images) + std::string(name)); };
    // The loops pair each family with each suffix, giving for "lava" the names back_lava,
    // back_lava2 and back_lava3 and the same three with vgnt_.
    for (std::string_view family : {"plain", "lava", "fire", "ice"})
        for (std::string_view suffix : {"", "2", "3"}) {
            add("back_" + std::string(family) + std::string(suffix));
            add("vgnt_" + std::string(family) + std::string(suffix));
        }
    // The names that don't follow the family and suffix pattern, relative to "Images/" like the
    // others.
    for (std::string_view name : {"back_final",
                                  "gacha_back",
                                  "vgnt_last",
                                  "vgnt_temple",
                                  "vgnt_plain_null",
                                  "vgnt_plain2_null",
                                  "vgnt_plain3_null",
                                  "vgnt_fire_null",
                                  "vgnt_lava_null",
                                  "vgnt_ice_null",
                                  "vgnt_last_null",
                                  "vgnt_temple_null",
                                  "03_white",
                                  "03_green",
                                  "TitleBossBattle",
                                  "TitleCongrats",
                                  "win",
                                  "lose",
                                  "ItemAttack",
                                  "ItemExp",
                                  "btn_order_level",
                                  "btn_order_magic",
                                  "btn_order_standard",
                                  "capsule_blue",
                                  "capsule_orange",
                                  "capsule_red",
                                  "capsule_gold",
                                  "gacha_machine",
                                  "logo_magic_up",
                                  "ninme",
                                  "btn_tweet",
                                  "effect_levelup",
                                  "mark_fielded",
                                  "stamp_sumi",
                                  "medal",
                                  "medal_disable",
                                  "title_logo",
                                  "stage100",
                                  "effect_tap",
                                  "hand",
                                  "msgbox",
                                  "road",
                                  "road_to",
                                  "battle_token",
                                  "map_back",
                                  "medal_clear",
                                  "UI/frame",
                                  "UI/frame_dark",
                                  "UI/msgbox",
                                  "UI/slider_back",
                                  "UI/slider_fill",
                                  "UI/slider_knob"})
        add(name);
    return out;
}

} // namespace placeholder
