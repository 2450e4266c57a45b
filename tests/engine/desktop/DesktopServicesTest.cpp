/*
 * Renders a small scene into an in-memory surface and checks that screen captures are written to
 * disk at the right point of the frame. A component step and the test body each request a capture,
 * and the frames then run show the order in which requests are served. The test also covers a
 * capture that cannot be written and two answers of the system service.
 */
#include "engine/desktop/DesktopServices.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/desktop/FontLookup.h"
#include "engine/desktop/SceneRenderer.h"
#include "engine/media/Media.h"
#include "engine/ui/Canvas.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A step that asks for a capture and reads its result after the frame.
class Shooter final : public engine::Component {
public:
    // The request is shared with the capture service, which fills in done and ok. Both are copied
    // right after endOfFrame(), so they show what a step sees at that very moment.
    engine::Step shoot(std::filesystem::path file) {
        auto request = engine().service<engine::ScreenCapture>()->capture(file);
        co_await engine::endOfFrame();
        seenDone = request->done;
        seenOk = request->ok;
    }
    bool seenDone = false;
    bool seenOk = false;
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

} // namespace

TEST(DesktopCapture, WritesTheDrawnFrameBeforeEndOfFrameStepsResume) {
    ASSERT_EQ(TTF_Init(), 0);
    // Declared before the renderer that draws into it, so it is destroyed after it.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_CreateRGBSurfaceWithFormat(0, 270, 480, 32, SDL_PIXELFORMAT_ARGB8888));
    std::unique_ptr<SDL_Renderer, RendererDeleter> sdl(SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_TRUE(sdl);
    auto dir = std::filesystem::temp_directory_path() / ("vantrek-capture-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        // The engine lives in an inner block, so it and the scene renderer it owns go before the
        // SDL renderer, the surface and TTF_Quit.
        engine::Engine engine({std::make_unique<engine::ManualClock>(), 50});
        engine::installMedia(engine);
        engine.loadScene([](engine::Scene& scene) { engine::createCanvas(scene, "Canvas"); });
        auto renderer = std::make_unique<engine::SceneRenderer>(sdl.get(), engine::findFont());
        // Taken before the renderer is moved into the engine, because the unique_ptr is null
        // afterwards while the object stays where it is.
        engine::SceneRenderer& ref = *renderer;
        ref.setPresenting(false);
        engine.addSystem(std::move(renderer));
        engine::installDesktopServices(engine, ref);

        auto& shooter = engine.scene().createObject("Shooter").addComponent<Shooter>();
        shooter.startStep(shooter.shoot(dir / "a.png"));
        auto second = engine.service<engine::ScreenCapture>()->capture(dir / "b.png"); // waits its turn
        engine.runFrame();
        EXPECT_TRUE(shooter.seenDone);
        EXPECT_TRUE(shooter.seenOk);
        EXPECT_TRUE(std::filesystem::exists(dir / "a.png"));
        // One capture is served per frame: a.png in the first, b.png in the second.
        EXPECT_FALSE(second->done);
        engine.runFrame();
        EXPECT_TRUE(second->done && second->ok);
        EXPECT_TRUE(std::filesystem::exists(dir / "b.png"));

        // The parent folder does not exist, so writing fails. The request must still become done,
        // or a step waiting for it would never learn of the failure.
        auto bad = engine.service<engine::ScreenCapture>()->capture(dir / "missing" / "c.png");
        engine.runFrame();
        EXPECT_TRUE(bad->done);
        EXPECT_FALSE(bad->ok);
        EXPECT_FALSE(engine.service<engine::SystemService>()->versionString().empty());
        EXPECT_FALSE(engine.service<engine::SystemService>()->openUrl("file:///etc/passwd"));
    }
    std::filesystem::remove_all(dir);
    TTF_Quit();
}
