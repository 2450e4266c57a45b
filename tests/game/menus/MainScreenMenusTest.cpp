#include "MenuFixture.h"

namespace {

using MainScreenMenus = MenuFixture;

// Every menu button of the main screen opens its screen in the built scene,
// and the screen's own button closes it again.
TEST_F(MainScreenMenus, EachButtonOpensItsScreenAndItsReturnClosesIt) {
    struct Case {
        const char* opener;
        const char* screen;
        const char* close;
    };
    const Case cases[] = {
        {"PanelGame/ImageFooter/ButtonItem", "CanvasItem", "CanvasItem/ButtonCancel"},
        {"PanelGame/ButtonJisseki", "CanvasJisseki", "CanvasJisseki/ButtonRtn"},
        {"PanelGame/ButtonMap", "CanvasMap", "CanvasMap/ButtonRtn"},
        {"PanelGame/ButtonConfig", "CanvasConfig", "CanvasConfig/ImageFrame/ButtonRtn"},
    };
    startLaterGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        EXPECT_FALSE(shown(c.screen));
        ASSERT_TRUE(click(c.opener));
        frames(1);
        EXPECT_TRUE(shown(c.screen));
        ASSERT_TRUE(click(c.close));
        EXPECT_FALSE(shown(c.screen));
    }
    EXPECT_FALSE(engine::Log::instance().contains(" failed on ")) << "no handler failed";
}

} // namespace
