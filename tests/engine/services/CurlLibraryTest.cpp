// libcurl is loaded on the first transfer; a machine without a usable one
// gets a reason, never a crash.
#include "engine/services/CurlLibrary.h"

#include <gtest/gtest.h>

namespace {

TEST(CurlLibrary, LoadsTheSystemsLibcurlAndRefusesOthersWithAReason) {
    struct Case {
        const char* soname;
        bool loads;
        const char* why;
    };
    const Case cases[] = {
        {engine::CurlLibrary::kSoname, true, ""},
        {"libvantrek-no-such-curl.so.4", false, "libcurl cannot be loaded (libvantrek-no-such-curl.so.4"},
        {"libm.so.6", false, "libm.so.6 is not a libcurl this program can use"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soname);
        engine::CurlLibrary api{};
        std::string why;
        EXPECT_EQ(engine::CurlLibrary::load(c.soname, api, why), c.loads);
        EXPECT_EQ(why.rfind(c.why, 0), 0u) << why;
        EXPECT_EQ(api.easy_init != nullptr, c.loads) << "a refused library leaves nothing to call";
    }
    std::string why;
    ASSERT_NE(engine::CurlLibrary::get(why), nullptr) << why;
}

} // namespace
