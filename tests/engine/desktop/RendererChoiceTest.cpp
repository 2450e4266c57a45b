/*
 * Checks how the choice between software and accelerated drawing follows from facts about the
 * machine, and how the setting's text becomes a kind. The name of the OpenGL renderer is supplied
 * by a callback, so the table can state for each case both the answer and whether the question was
 * asked at all.
 */
#include "engine/desktop/RendererChoice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RendererChoice, SoftwareWhereNoGpuDrivesOpenGl) {
    struct Case {
        const char* name;
        bool forced, gpu;
        const char* glRenderer; // null: never asked
        bool software;
        bool asks;
    } cases[] = {
        {"no GPU device", false, false, nullptr, true, false},
        {"software GL asked for", true, true, nullptr, true, false},
        {"llvmpipe", false, true, "llvmpipe (LLVM 15.0.6, 256 bits)", true, true},
        {"softpipe", false, true, "softpipe", true, true},
        {"swrast", false, true, "Mesa DRI swrast", true, true},
        {"a real GPU", false, true, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false, true},
        {"GL could not be asked", false, true, "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int asked = 0;
        // The callback counts its calls in asked, which starts at 0 for each case. A null name
        // stands for cases settled by the first two facts alone.
        engine::GraphicsFacts facts{c.forced, c.gpu, [&] {
                                        ++asked;
                                        return std::string(c.glRenderer ? c.glRenderer : "");
                                    }};
        EXPECT_EQ(engine::prefersSoftware(facts), c.software);
        EXPECT_EQ(asked, c.asks ? 1 : 0) << "asking loads the OpenGL driver, so only when needed";
    }
}

TEST(RendererChoice, TheSettingNamesOneOfThreeKinds) {
    // Starting from a kind other than Auto shows that the first parse really writes its result.
    engine::RendererKind kind = engine::RendererKind::Accelerated;
    ASSERT_TRUE(engine::parseRendererKind("auto", kind));
    EXPECT_EQ(kind, engine::RendererKind::Auto);
    ASSERT_TRUE(engine::parseRendererKind("software", kind));
    EXPECT_EQ(kind, engine::RendererKind::Software);
    ASSERT_TRUE(engine::parseRendererKind("accelerated", kind));
    EXPECT_EQ(kind, engine::RendererKind::Accelerated);
    // Matching is by exact case, so "Software" is refused.
    for (const char* bad : {"", "Software", "gpu", "opengl"}) {
        auto s = engine::parseRendererKind(bad, kind);
        EXPECT_FALSE(s) << bad;
        EXPECT_NE(s.reason.find("auto, software or accelerated"), std::string::npos);
    }
    EXPECT_EQ(kind, engine::RendererKind::Accelerated) << "a bad value leaves the kind";
}

} // namespace
