/*
 * Draws small scenes into a surface in memory and reads single pixels back, with a tolerance of 12
 * per channel. Each fixture test runs once per draw path. Points passed to at() are logical, 1080
 * × 1920 with y up, while pixel() takes window pixels, a quarter of that on the usual 270 × 480
 * surface; {24, 24, 32} is the bare backdrop. Several tests repeat a frame because a scaled sprite
 * copy is used only once a size is drawn again, so later frames take another route than the first.
 * The plain tests at the end cover geometry, letterbox, fonts and sprite files.
 */
#include "engine/desktop/SceneRenderer.h"
#include "engine/desktop/AssetSpriteProvider.h"
#include "engine/desktop/ImageGeometry.h"
#include "engine/desktop/Letterbox.h"
#include "engine/media/Sprites.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/desktop/RenderFixture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

namespace {

using namespace render_test;

TEST_P(RenderFixture, SpriteIsTintedByItsColour) {
    auto sprite = std::make_shared<engine::Sprite>();
    auto pixels = std::make_shared<engine::SpritePixels>();
    pixels->width = pixels->height = 2;
    pixels->rgba.assign(4, 0xffffffffu);
    sprite->pixels = pixels;
    sprite->width = sprite->height = 2;
    // The sprite is white, so the tint alone decides the result: 0.5 of 255 gives the 128 in
    // green.
    image({400, 400}, {0, 0}, {1, 0.5f, 0, 1}).setSprite(sprite);
    image({400, 400}, {0, -600}, {0, 0, 1, 0.5f}); // half see-through blue over the backdrop
    draw();
    expectColour(at(centre), {255, 128, 0}, "tinted sprite");
    // The image sits 600 below the centre, at y = 960 − 600 = 360. Half of blue over {24, 24, 32}
    // gives 12, 12 and 127.5 + 16, about 144.
    expectColour(at({540, 360}), {12, 12, 144}, "half-alpha flat image");
}

TEST_P(RenderFixture, PositionsThatAreNotFiniteOrFarOffDrawNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The last position is finite but far beyond the range of int, so a check for NaN and infinity
    // alone would let it through.
    for (Vec2 at : {Vec2{nan, 0}, Vec2{0, inf}, Vec2{-inf, nan}, Vec2{3e38f, -3e38f}}) {
        image({400, 400}, at, {1, 0, 0, 1});
        image({400, 400}, at, {1, 0, 0, 1}).gameObject().setLocalRotation(30); // the triangle path too
    }
    draw(); // must not reach an undefined float-to-int cast (UBSan)
    EXPECT_NE(at(centre).r, 255);
}

TEST_P(RenderFixture, FillAmountShowsOnlyItsPart) {
    struct Case {
        engine::FillMethod method;
        int origin;
        // The image reaches 200 units from its centre, so an offset of 150 lies well inside one
        // half of it.
        Vec2 shown; // offsets from the image's centre
        Vec2 hidden;
    } cases[] = {
        {engine::FillMethod::Horizontal, 0, {-150, 0}, {150, 0}},
        {engine::FillMethod::Horizontal, 1, {150, 0}, {-150, 0}},
        {engine::FillMethod::Vertical, 0, {0, -150}, {0, 150}},
        {engine::FillMethod::Vertical, 1, {0, 150}, {0, -150}},
        // A quarter clockwise from the bottom covers the lower-left quadrant.
        {engine::FillMethod::Radial, 0, {-100, -100}, {100, 100}},
    };
    for (const Case& c : cases) {
        m_engine->loadScene(nullptr);
        // box() hangs new objects under m_canvas, which belongs to the scene just replaced, so it
        // must be set again after each load.
        m_canvas = &engine::createCanvas(m_engine->scene(), "Canvas");
        auto& img = image({400, 400}, {0, 0}, {0, 1, 0, 1});
        img.setType(engine::ImageType::Filled);
        img.setFillMethod(c.method);
        img.setFillOrigin(c.origin);
        img.setFillAmount(c.method == engine::FillMethod::Radial ? 0.25f : 0.5f);
        draw();
        // The trace number joins both values: method 1 with origin 1 reads as 11.
        SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.origin);
        expectColour(at(centre + c.shown), {0, 255, 0}, "filled part");
        expectColour(at(centre + c.hidden), {24, 24, 32}, "cut part");
    }
}

TEST_P(RenderFixture, FilledTrianglesCoverTheFillAmountOfTheArea) {
    // The quad is 200 × 100, hence the full area of 20000 below; an amount of 0.37 should leave
    // 7400.
    std::array<Vec2, 4> quad{Vec2{0, 0}, Vec2{0, 100}, Vec2{200, 100}, Vec2{200, 0}};
    for (auto method :
         {engine::FillMethod::Horizontal, engine::FillMethod::Vertical, engine::FillMethod::Radial})
        for (int origin = 0; origin < 4; ++origin)
            // A pie sweeps by angle, so its area follows the amount at the eighths.
            for (float amount : method == engine::FillMethod::Radial
                                    ? std::vector<float>{0, 0.125f, 0.25f, 0.5f, 0.875f, 1}
                                    : std::vector<float>{0, 0.1f, 0.37f, 0.5f, 0.8f, 1}) {
                auto tris = engine::imageTriangles(
                    quad, {engine::ImageType::Filled, method, origin, origin % 2 == 0, amount});
                double area = 0;
                // Three vertices in a row make one triangle, and half the cross product of two
                // sides is its area. The absolute value makes the winding irrelevant, and
                // triangles that overlap would push the sum too high.
                for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
                    Vec2 a = tris[i].position, b = tris[i + 1].position, c = tris[i + 2].position;
                    area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
                }
                EXPECT_NEAR(area, 20000.0 * amount, 1.0)
                    << static_cast<int>(method) << "/" << origin << "/" << amount;
            }
}

TEST_P(RenderFixture, TextDrawsJapaneseGlyphsInItsColour) {
    GameObject& o = box({800, 300}, {0, 0});
    auto& text = o.addComponent<engine::Text>();
    text.setText("挑戦OK!!");
    text.setFontSize(160);
    text.setAlignment(engine::TextAnchor::MiddleCenter);
    text.setColor({1, 1, 0, 1});
    draw();
    int yellow = 0;
    // The text is centred on row 240 and its size of 160 is 40 window pixels, so rows 200 to 279
    // hold it with room to spare.
    for (int x = 0; x < 270; ++x)
        for (int y = 200; y < 280; ++y) {
            Rgb p = pixel({static_cast<float>(x), static_cast<float>(y)});
            yellow += p.r > 200 && p.g > 200 && p.b < 80;
        }
    EXPECT_GT(yellow, 300);
}

TEST_P(RenderFixture, OutlinedTextHasADarkRimOfItsWidthAroundItsGlyphs) {
    // Without this field the backdrop, with a red of 24, would count as dark in the scan below.
    // Grey at about 128 is neither dark nor white.
    image({1080, 1920}, {0, 0}, {0.5f, 0.5f, 0.5f, 1}); // a grey field
    GameObject& o = box({800, 300}, {0, 0});
    auto& text = o.addComponent<engine::Text>();
    text.setText("HH");
    text.setFontSize(160);
    text.setAlignment(engine::TextAnchor::MiddleLeft);
    // Extents of the white glyphs and of the dark rim, in window pixels.
    struct Extent {
        // The ranges start inside out, so the first pixel added sets both ends. An x1 still at -1
        // means that no pixel was found, which the checks below use.
        int x0 = 1000, x1 = -1, y0 = 1000, y1 = -1;
        void add(int x, int y) {
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    };
    auto measure = [&](Extent& white, Extent& dark) {
        draw();
        for (int x = 0; x < 270; ++x)
            for (int y = 180; y < 300; ++y) {
                Rgb p = pixel({static_cast<float>(x), static_cast<float>(y)});
                if (p.r > 240)
                    white.add(x, y);
                if (p.r < 40)
                    dark.add(x, y);
            }
    };
    Extent white, dark;
    measure(white, dark);
    ASSERT_GE(white.x1, 0);
    EXPECT_LT(dark.x1, 0) << "no rim unless asked for";

    text.setOutline(12); // 3 pixels at a quarter of the logical screen
    Extent rimmedWhite, rim;
    measure(rimmedWhite, rim);
    // The glyphs must keep their exact pixels, while the rim's edges may be one pixel off because
    // of smoothing.
    EXPECT_EQ(rimmedWhite.x0, white.x0) << "the glyphs stay where they were";
    EXPECT_EQ(rimmedWhite.y1, white.y1);
    EXPECT_NEAR(rim.x0, white.x0 - 3, 1);
    EXPECT_NEAR(rim.x1, white.x1 + 3, 1);
    EXPECT_NEAR(rim.y0, white.y0 - 3, 1);
    EXPECT_NEAR(rim.y1, white.y1 + 3, 1);
}

TEST_P(RenderFixture, ScrollListClipsItsChildren) {
    GameObject& viewport = box({400, 400}, {0, 0});
    auto& scroll = viewport.addComponent<engine::ScrollRect>();
    // The content reaches 600 units above and below the centre but the viewport only 200, so the
    // points at ±300 lie on the red image and show the backdrop only if it is clipped.
    GameObject& content = box({400, 1200}, {0, 0}, &viewport);
    scroll.setContent(&content);
    image({400, 1200}, {0, 0}, {1, 0, 0, 1}, &content);
    draw();
    expectColour(at(centre), {255, 0, 0}, "inside the viewport");
    expectColour(at(centre + Vec2{0, 300}), {24, 24, 32}, "above the viewport");
    expectColour(at(centre + Vec2{0, -300}), {24, 24, 32}, "below the viewport");
}

TEST_P(RenderFixture, WideOutputIsLetterboxedWithBarsAtTheSides) {
    // SetUp has already opened the usual surface; it is closed first so that each open() is paired
    // with one close(), the last by the fixture's own TearDown.
    TearDown();
    open(480, 480);
    image({1080, 1920}, {0, 0}, {1, 1, 1, 1});
    draw();
    const auto& box = m_renderer->letterbox();
    // The tighter side decides: 480 / 1920 = 0.25 against 480 / 1080 = 0.44. The screen is then
    // 270 pixels wide, which leaves (480 − 270) / 2 = 105 on each side.
    EXPECT_FLOAT_EQ(box.scale, 0.25f);
    EXPECT_FLOAT_EQ(box.offsetX, 105);
    expectColour(pixel({50, 240}), {0, 0, 0}, "left bar");
    expectColour(pixel({430, 240}), {0, 0, 0}, "right bar");
    expectColour(pixel({240, 240}), {255, 255, 255}, "screen");
}

// The output is not cleared before a frame: the bars and the screen's
// backdrop (or the image that hides it) must write every pixel, whatever
// the rounding of the letterbox, so nothing of an earlier frame remains.
TEST_P(RenderFixture, EveryPixelIsDrawnEachFrameAtAnySize) {
    // The sizes put the screen's edges between pixels: 271 × 480 leaves half a column for each bar
    // and 270 × 483 one and a half rows.
    struct Case {
        int w, h;
        bool cover;
    } cases[] = {{270, 480, false}, {271, 480, false}, {270, 483, true},
                 {333, 517, false}, {517, 333, true},  {1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.cover ? " covered" : ""));
        TearDown();
        open(c.w, c.h);
        if (c.cover)
            image({1080, 1920}, {0, 0}, {1, 1, 1, 1});
        // Nothing in these scenes is magenta, so a pixel that still has exactly this colour after
        // draw() was not written.
        SDL_FillRect(m_surface.get(), nullptr, SDL_MapRGB(m_surface->format, 255, 0, 255)); // stale
        draw();
        int stale = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                Rgb p = pixel({static_cast<float>(x), static_cast<float>(y)});
                stale += p.r == 255 && p.g == 0 && p.b == 255;
            }
        EXPECT_EQ(stale, 0);
    }
}

TEST_P(RenderFixture, ImageFollowsItsSpriteSizeAndPlaceFromFrameToFrame) {
    // Frames repeat so that each change is seen by a cached, already scaled
    // copy as well as by the first draw.
    auto& img = image({400, 400}, {0, 0}, {1, 1, 1, 1});
    img.setSprite(solid(0xff0000ffu));
    for (int frame = 0; frame < 3; ++frame) {
        draw();
        expectColour(at(centre), {255, 0, 0}, "first sprite");
    }
    img.setSprite(solid(0x00ff00ffu));
    for (int frame = 0; frame < 3; ++frame) {
        draw();
        expectColour(at(centre), {0, 255, 0}, "changed sprite");
    }
    img.gameObject().setSizeDelta({800, 800});
    for (int frame = 0; frame < 3; ++frame) {
        draw();
        // At 400 units the image reached 200 from its centre and at 800 it reaches 400, so a point
        // at 350 is covered only once the new size is used.
        expectColour(at(centre + Vec2{350, 350}), {0, 255, 0}, "grown image");
    }
    // The image now spans 200 to 1000 units above the centre, which uncovers the centre itself.
    img.gameObject().setAnchoredPosition({0, 600});
    img.setColor({0, 0, 1, 0.5f}); // a tint over a cached copy, half see-through
    for (int frame = 0; frame < 3; ++frame) {
        draw();
        expectColour(at(centre), {24, 24, 32}, "the old place");
        // Green times a blue tint is black, and half of black over {24, 24, 32} is {12, 12, 16}.
        expectColour(at(centre + Vec2{0, 600}), {12, 12, 16}, "moved and tinted");
    }
}

TEST_P(RenderFixture, TransparentSpritePixelsStayTransparentOnceScaled) {
    // Left column opaque red, right column fully transparent.
    auto& img = image({400, 400}, {0, 0}, {1, 1, 1, 1});
    // The clear pixel still has full red in its colour bytes, so red on the right would mean that
    // its alpha was lost in scaling.
    img.setSprite(spriteOf(2, 1, {0xff0000ffu, 0xff000000u}));
    for (int frame = 0; frame < 3; ++frame) {
        draw();
        expectColour(at(centre + Vec2{-150, 0}), {255, 0, 0}, "opaque half");
        expectColour(at(centre + Vec2{150, 0}), {24, 24, 32}, "transparent half");
    }
}

TEST_P(RenderFixture, MirroredAndRotatedImagesShowTheirSprite) {
    // Red on the left, blue on the right.
    struct Case {
        Vec2 scale;
        float rotation;
        Rgb left, right;
    } cases[] = {
        {{1, 1}, 0, {255, 0, 0}, {0, 0, 255}},
        {{-1, 1}, 0, {0, 0, 255}, {255, 0, 0}},
        {{1, -1}, 0, {255, 0, 0}, {0, 0, 255}},
        {{1, 1}, 180, {0, 0, 255}, {255, 0, 0}},
    };
    // The picture is one row high, so turning it upside down changes nothing, and a half turn
    // swaps left and right just as a mirrored x does.
    for (const Case& c : cases) {
        m_engine->loadScene(nullptr);
        m_canvas = &engine::createCanvas(m_engine->scene(), "Canvas");
        auto& img = image({400, 400}, {0, 0}, {1, 1, 1, 1});
        img.setSprite(spriteOf(2, 1, {0xff0000ffu, 0x0000ffffu}));
        img.gameObject().setLocalScale({c.scale.x, c.scale.y, 1});
        img.gameObject().setLocalRotation(c.rotation);
        SCOPED_TRACE(testing::Message() << c.scale.x << "," << c.scale.y << " " << c.rotation);
        // The second frame matters because a mirroring that holds from one frame to the next may
        // be drawn from a copy with the flip already in its pixels.
        for (int frame = 0; frame < 2; ++frame) {
            draw();
            expectColour(at(centre + Vec2{-150, 0}), c.left, "left");
            expectColour(at(centre + Vec2{150, 0}), c.right, "right");
        }
    }
}

TEST_P(RenderFixture, FilledSpriteShowsOnlyItsPartOfTheWholePicture) {
    // Red left half, blue right half: a fill keeps the picture in place and cuts it.
    auto& img = image({400, 400}, {0, 0}, {1, 1, 1, 1});
    img.setSprite(spriteOf(4, 1, {0xff0000ffu, 0xff0000ffu, 0x0000ffffu, 0x0000ffffu}));
    img.setType(engine::ImageType::Filled);
    img.setFillMethod(engine::FillMethod::Horizontal);
    // Origin 1 fills from the right, so 0.75 of the 400 units keeps −100 to 200 and cuts −200 to
    // −100. The picture's own middle stays at 0, with red to its left and blue to its right.
    img.setFillOrigin(1);
    img.setFillAmount(0.75f);
    for (int frame = 0; frame < 2; ++frame) {
        draw();
        expectColour(at(centre + Vec2{-170, 0}), {24, 24, 32}, "cut quarter");
        expectColour(at(centre + Vec2{-60, 0}), {255, 0, 0}, "shown red");
        expectColour(at(centre + Vec2{120, 0}), {0, 0, 255}, "shown blue");
    }
}

TEST_P(RenderFixture, OnlyAnOpaqueImageOverTheWholeScreenHidesWhatIsBelow) {
    struct Case {
        const char* name;
        Color colour;
        std::uint32_t pixel; // of the covering sprite; 0 for a flat image
        bool inViewport;
        bool hides;
    } cases[] = {
        {"flat", {0, 1, 0, 1}, 0, false, true},
        {"opaque sprite", {1, 1, 1, 1}, 0x00ff00ffu, false, true},
        {"see-through colour", {0, 1, 0, 0.5f}, 0, false, false},
        {"see-through sprite", {1, 1, 1, 1}, 0x00ff0080u, false, false},
        {"inside a scroll list", {0, 1, 0, 1}, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_engine->loadScene(nullptr);
        m_canvas = &engine::createCanvas(m_engine->scene(), "Canvas");
        // Its centre is at y = 960 − 800 = 160, the point read back at the end of the viewport
        // case.
        image({200, 200}, {0, -800}, {1, 0, 0, 1}); // below the cover, and outside any viewport
        GameObject* parent = nullptr;
        if (c.inViewport) {
            // The parent has a ScrollRect but no image, so it adds nothing to the count of drawn
            // graphics.
            parent = &box({400, 400}, {0, 0});
            parent->addComponent<engine::ScrollRect>();
        }
        auto& cover = image({1080, 1920}, {0, 0}, c.colour, parent);
        if (c.pixel)
            cover.setSprite(solid(c.pixel));
        draw();
        // A count of 1 means the red image was skipped as hidden; 2 means both it and the cover
        // were drawn.
        EXPECT_EQ(m_renderer->drawnGraphics(), c.hides ? 1u : 2u);
        if (c.inViewport)
            expectColour(at({540, 160}), {255, 0, 0}, "outside the viewport");
    }
}

TEST_P(RenderFixture, TextWhoseContentOrColourChangesIsRedrawn) {
    GameObject& o = box({1000, 300}, {0, 0});
    auto& text = o.addComponent<engine::Text>();
    text.setFontSize(160);
    text.setAlignment(engine::TextAnchor::MiddleCenter);
    // Counts pixels with a red above 128. The backdrop's 24 stays out, and so does blue text,
    // which is why the last count must be 0 unless the old picture was drawn again.
    auto lit = [&] {
        int n = 0;
        for (int x = 0; x < 270; ++x)
            for (int y = 200; y < 280; ++y)
                n += pixel({static_cast<float>(x), static_cast<float>(y)}).r > 128;
        return n;
    };
    text.setText("1");
    draw();
    int one = lit();
    text.setText("1111");
    draw();
    EXPECT_GT(lit(), one * 3);
    text.setText("1"); // cached from before
    draw();
    // The count must match exactly, since the same text in the same look gives the same pixels,
    // cached or not.
    EXPECT_EQ(lit(), one);
    text.setColor({0, 0, 1, 1});
    draw();
    EXPECT_EQ(lit(), 0);
}

// This runs each TEST_P above once per path, and pathName puts the path's name into the test's
// name.
INSTANTIATE_TEST_SUITE_P(Paths, RenderFixture,
                         ::testing::Values(DrawPath::RendererCopies, DrawPath::DirectBlends), pathName);

TEST(ImageGeometry, UprightQuadsBecomePixelRectsAndOthersStayTriangles) {
    using engine::PixelRect;
    // Pixel corners, y down: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec2, 4> plain{Vec2{10, 50}, Vec2{10, 10}, Vec2{90, 10}, Vec2{90, 50}};
    // The same rectangle with its left and right corners exchanged, which is how a mirrored image
    // arrives.
    std::array<Vec2, 4> mirrored{Vec2{90, 50}, Vec2{90, 10}, Vec2{10, 10}, Vec2{10, 50}};
    // A pixel belongs if its centre is inside, with the near edge counted and the far edge not.
    // Column 10 (centre 10.5) is in and column 90 (centre 90.5) is out, giving 80 columns; rows 9
    // to 50 give 42.
    std::array<Vec2, 4> halfPixels{Vec2{10.4f, 50.6f}, Vec2{10.4f, 9.5f}, Vec2{90.5f, 9.5f},
                                   Vec2{90.5f, 50.6f}};
    std::array<Vec2, 4> rotated{Vec2{50, 60}, Vec2{10, 50}, Vec2{20, 10}, Vec2{60, 20}};
    using engine::FillMethod;
    using engine::ImageType;
    struct Case {
        const char* name;
        std::array<Vec2, 4> corners;
        engine::ImageFill fill;
        bool upright;
        // Both are x, y, width and height: whole is where the full picture would lie, shown is
        // what the fill leaves of it. A right quarter of 80 columns is 20 wide and starts at 10 +
        // 60 = 70. For the mirrored quad the picture's left quarter lands there too.
        PixelRect whole, shown;
        bool mirrorX;
    } cases[] = {
        {"plain", plain, {}, true, {10, 10, 80, 40}, {10, 10, 80, 40}, false},
        {"centres decide", halfPixels, {}, true, {10, 9, 80, 42}, {10, 9, 80, 42}, false},
        {"left quarter",
         plain,
         {ImageType::Filled, FillMethod::Horizontal, 0, true, 0.25f},
         true,
         {10, 10, 80, 40},
         {10, 10, 20, 40},
         false},
        {"right quarter",
         plain,
         {ImageType::Filled, FillMethod::Horizontal, 1, true, 0.25f},
         true,
         {10, 10, 80, 40},
         {70, 10, 20, 40},
         false},
        {"bottom half",
         plain,
         {ImageType::Filled, FillMethod::Vertical, 0, true, 0.5f},
         true,
         {10, 10, 80, 40},
         {10, 30, 80, 20},
         false},
        {"mirrored left quarter",
         mirrored,
         {ImageType::Filled, FillMethod::Horizontal, 0, true, 0.25f},
         true,
         {10, 10, 80, 40},
         {70, 10, 20, 40},
         true},
        {"nothing filled",
         plain,
         {ImageType::Filled, FillMethod::Horizontal, 0, true, 0},
         true,
         {10, 10, 80, 40},
         {},
         false},
        {"pie", plain, {ImageType::Filled, FillMethod::Radial, 0, true, 0.5f}, false, {}, {}, false},
        {"full pie",
         plain,
         {ImageType::Filled, FillMethod::Radial, 0, true, 1},
         true,
         {10, 10, 80, 40},
         {10, 10, 80, 40},
         false},
        {"rotated", rotated, {}, false, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto got = engine::uprightImage(c.corners, c.fill);
        // A partial pie or a rotated quad has no rectangle, but a full pie cuts nothing and so
        // counts as upright.
        ASSERT_EQ(got.has_value(), c.upright);
        if (!got)
            continue;
        EXPECT_EQ(got->whole, c.whole);
        // Where nothing is shown only the emptiness is compared, as the position of an empty
        // rectangle carries no meaning.
        EXPECT_EQ(got->shown.empty(), c.shown.empty());
        if (!c.shown.empty()) {
            EXPECT_EQ(got->shown, c.shown);
        }
        EXPECT_EQ(got->mirrorX, c.mirrorX);
    }
}

TEST(Letterbox, MapsWindowPixelsToLogicalUnitsAndBack) {
    // The scale is the smaller of 540 / 1080 = 0.5 and 1200 / 1920 = 0.625. The screen is then 960
    // pixels high, leaving (1200 − 960) / 2 = 120 above and below.
    auto box = engine::fitLetterbox(540, 1200, 1080, 1920);
    EXPECT_FLOAT_EQ(box.scale, 0.5f);
    EXPECT_FLOAT_EQ(box.offsetY, 120);
    // Window y runs down and logical y runs up, so the screen's top left corner maps to the
    // largest y, 1920.
    Vec2 topLeft = box.toLogical({0, 120});
    EXPECT_FLOAT_EQ(topLeft.x, 0);
    EXPECT_FLOAT_EQ(topLeft.y, 1920);
    Vec2 back = box.toWindow(box.toLogical({123, 456}));
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, 456, 1e-3);
    // A window without any size must still give a plain zero width; a NaN would fail this
    // comparison.
    auto none = engine::fitLetterbox(0, 0, 1080, 1920);
    EXPECT_FLOAT_EQ(none.width, 0);
}

TEST(FontLookup, FindsAFaceWithJapaneseGlyphs) {
    // This needs a font with Japanese glyphs installed on the machine that runs the test.
    auto face = engine::findFont("sans-serif:lang=ja");
    ASSERT_TRUE(face);
    EXPECT_TRUE(std::filesystem::exists(face->file));
    EXPECT_TRUE(engine::fontCovers(*face, "挑戦OK!!経験値を２倍 獲得しました！！"));
}

TEST(AssetSpriteProvider, FileReplacesFallbackAndStaysInsideTheFolder) {
    auto dir = std::filesystem::temp_directory_path() / "vantrek-assets-test";
    std::filesystem::create_directories(dir / "Images");
    engine::sdl::Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 10, 20, 30, 255));
    ASSERT_EQ(IMG_SavePNG(surface.get(), (dir / "Images/medal.png").string().c_str()), 0);
    // The copy lies beside Images and is 3 pixels wide, so if the path with ".." further down were
    // followed, the width would be 3 instead of the fallback's 99.
    std::filesystem::copy_file(dir / "Images/medal.png", dir / "outside.png",
                               std::filesystem::copy_options::overwrite_existing);

    // Answers any path with a width of 99, which the 3 × 2 file cannot have, so the width alone
    // tells which provider replied.
    class Fallback final : public engine::SpriteProvider {
    public:
        engine::SpriteRef load(std::string_view path) override {
            auto s = std::make_shared<engine::Sprite>();
            s->path = std::string(path);
            s->width = 99;
            return s;
        }
        std::vector<engine::SpriteRef> loadSheet(std::string_view) override { return {}; }
        std::shared_ptr<const engine::SpritePixels> pixels(const engine::Sprite&) override { return nullptr; }
    };
    engine::AssetSpriteProvider provider(dir, std::make_unique<Fallback>());
    auto file = provider.load("Images/medal");
    ASSERT_TRUE(file && file->pixels);
    EXPECT_EQ(file->width, 3);
    // Pixels are packed as 0xRRGGBBAA: 10, 20, 30 and 255 become 0a, 14, 1e and ff.
    EXPECT_EQ(file->pixels->rgba[0], 0x0a141effu);
    EXPECT_EQ(provider.load("Images/stamp_sumi")->width, 99);
    EXPECT_EQ(provider.load("Images/../outside")->width, 99); // never read outside the folder
    std::filesystem::remove_all(dir);
}

} // namespace
