#include "engine/desktop/SpriteTextures.h"
#include "engine/desktop/TextCache.h"
#include "engine/media/Sprites.h"
#include "tests/engine/desktop/RenderFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace render_test;

// A software renderer into a small surface, for the caches that make its textures.
struct SmallRenderer {
    engine::sdl::Surface surface{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
    engine::sdl::Renderer renderer{SDL_CreateSoftwareRenderer(surface.get())};
};

TEST(TextCache, KeepsTextsAcrossFramesWithinItsBound) {
    ASSERT_EQ(TTF_Init(), 0);
    {
        SmallRenderer sdl;
        engine::TextCache cache(sdl.renderer.get(), engine::findFont());
        auto get = [&](const std::string& s) { return cache.get(s, 12, 0, engine::TextAnchor::UpperLeft); };
        auto first = get("7");
        cache.endFrame();
        EXPECT_EQ(get("7").texture, first.texture) << "a number that comes back is not rendered again";
        // A damage popup's numbers, ten a frame, for many frames.
        for (int frame = 0; frame < 200; ++frame) {
            for (int i = 0; i < 10; ++i)
                get(std::to_string(1000 + frame * 10 + i));
            get("header"); // drawn every frame
            cache.endFrame();
            ASSERT_LE(cache.size(), 512u);
        }
        std::size_t size = cache.size();
        get("header");
        EXPECT_EQ(cache.size(), size) << "the text drawn every frame stays";
        get("1000");
        EXPECT_EQ(cache.size(), size + 1) << "the oldest went first";
    }
    TTF_Quit();
}

// A text is rendered in its colours; its alpha is applied when drawn, so a
// fade renders nothing new, while a new colour or rim does.
TEST(TextCache, EachLookIsItsOwnPictureButAFadeIsNot) {
    ASSERT_EQ(TTF_Init(), 0);
    {
        SmallRenderer sdl;
        for (auto kind : {engine::CopyKind::Textures, engine::CopyKind::Premultiplied}) {
            SCOPED_TRACE(kind == engine::CopyKind::Textures ? "textures" : "premultiplied");
            engine::TextCache cache(sdl.renderer.get(), engine::findFont(), kind);
            auto get = [&](engine::TextLook look) {
                auto e = cache.get("88", 40, 0, engine::TextAnchor::UpperLeft, look);
                EXPECT_EQ(e.texture != nullptr, kind == engine::CopyKind::Textures);
                EXPECT_EQ(e.picture != nullptr, kind == engine::CopyKind::Premultiplied);
                return e;
            };
            // What the entry draws with, whichever kind it is.
            auto drawn = [](const engine::TextCache::Entry& e) -> const void* {
                return e.texture ? static_cast<const void*>(e.texture) : e.picture;
            };
            auto plain = get({});
            EXPECT_EQ(drawn(get({{255, 255, 255, 40}})), drawn(plain));
            EXPECT_NE(drawn(get({{255, 0, 0, 255}})), drawn(plain));
            auto rimmed = get({{255, 255, 255, 255}, 4, {0, 0, 0, 217}});
            EXPECT_EQ(cache.size(), 3u);
            // The rim reaches out by its width on every side of the glyphs.
            EXPECT_NEAR(rimmed.left, plain.left - 4, 1);
            EXPECT_NEAR(rimmed.top, plain.top - 4, 1);
            EXPECT_NEAR(rimmed.textureWidth, plain.textureWidth + 8, 2);
            EXPECT_NEAR(rimmed.textureHeight, plain.textureHeight + 8, 2);
            EXPECT_EQ(rimmed.width, plain.width) << "the lines' block is the glyphs', rim or not";
        }
    }
    TTF_Quit();
}

TEST(SpriteTextures, ScalesACopyOnlyForASizeDrawnAgainAndFreesItWhenUnused) {
    SmallRenderer sdl;
    engine::Engine engine({std::make_unique<engine::ManualClock>(), 50});
    engine::installMedia(engine);
    auto& sprites = engine::Sprites::of(engine);
    engine::SpriteTextures textures(sdl.renderer.get());
    auto sprite = solid(0xffffffffu);
    auto natural = textures.get(sprite, sprites, {2, 2}).texture;
    ASSERT_TRUE(natural);
    EXPECT_TRUE(textures.opaque(sprite, sprites));

    // A growing popup: a new size each frame, never worth a copy.
    for (int size = 10; size < 20; ++size) {
        EXPECT_EQ(textures.get(sprite, sprites, {size, size}).texture, natural);
        textures.endFrame();
    }
    EXPECT_EQ(textures.copyCount(), 0u);

    // A steady size gets its copy from the second frame on.
    textures.get(sprite, sprites, {40, 30});
    textures.endFrame();
    SDL_Texture* copy = textures.get(sprite, sprites, {40, 30}).texture;
    EXPECT_NE(copy, natural);
    int w = 0, h = 0;
    SDL_QueryTexture(copy, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 30);
    EXPECT_EQ(textures.copyCount(), 1u);

    for (int frame = 0; frame < 200; ++frame)
        textures.endFrame();
    EXPECT_EQ(textures.copyCount(), 0u);
    sprite.reset();
    textures.endFrame();
    EXPECT_EQ(textures.spriteCount(), 0u) << "a sprite that is gone frees its texture";
}

// A tint or a mirroring held from frame to frame is baked into a copy of
// its own (drawn as it is); a fade, a new tint each frame, never is.
TEST(SpriteTextures, ATintAndMirroringHeldSteadyAreInTheCopysPixels) {
    SmallRenderer sdl;
    engine::Engine engine({std::make_unique<engine::ManualClock>(), 50});
    engine::installMedia(engine);
    auto& sprites = engine::Sprites::of(engine);
    engine::SpriteTextures textures(sdl.renderer.get(), engine::CopyKind::Premultiplied);
    auto sprite = spriteOf(2, 1, {0xff0000ffu, 0x0000ffffu}); // red, blue
    using Way = engine::SpriteTextures::Way;
    const Way own{2, 1};
    EXPECT_TRUE(textures.get(sprite, sprites, own).exact) << "the sprite itself needs no copy";

    const Way way{2, 1, {255, 255, 128, 255}, SDL_FLIP_HORIZONTAL};
    auto first = textures.get(sprite, sprites, way);
    EXPECT_FALSE(first.exact);
    EXPECT_EQ(first.picture, nullptr);
    textures.endFrame();
    auto steady = textures.get(sprite, sprites, way);
    EXPECT_TRUE(steady.exact);
    ASSERT_NE(steady.picture, nullptr);
    ASSERT_EQ(steady.picture->argb.size(), 2u);
    EXPECT_EQ(steady.picture->argb[0], 0xff000080u) << "blue, mirrored to the left, its blue halved";
    EXPECT_EQ(steady.picture->argb[1], 0xffff0000u);
    EXPECT_TRUE(steady.picture->opaque);

    textures.clear();
    for (int frame = 0; frame < 10; ++frame) {
        Way fading{40, 20, {255, 255, 255, static_cast<Uint8>(250 - frame * 20)}};
        EXPECT_FALSE(textures.get(sprite, sprites, fading).exact);
        textures.endFrame();
    }
    EXPECT_EQ(textures.copyCount(), 0u);
}

} // namespace
