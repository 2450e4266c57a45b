#include "engine/desktop/ErrorBox.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Without a display the box cannot be drawn, but SDL is found and asked:
// its reason is logged, and the call comes back instead of waiting.
TEST(ErrorBox, WithoutADisplaySdlsReasonIsLogged) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    engine::Log& log = engine::Log::instance();
    log.setCapture(true);
    log.clearCaptured();
    engine::showErrorBox("vantrek", "a message nobody sees");
    std::vector<engine::Log::Line> lines = log.captured();
    log.setCapture(false);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::Log::Level::Debug);
    const std::string prefix = "No dialog for that message: ";
    ASSERT_TRUE(lines[0].text.starts_with(prefix)) << lines[0].text;
    std::string why = lines[0].text.substr(prefix.size());
    EXPECT_FALSE(why.empty());
    for (const char* ours : {"SDL cannot be loaded", "the installed SDL has no message box"})
        EXPECT_NE(why, ours);
}

} // namespace
