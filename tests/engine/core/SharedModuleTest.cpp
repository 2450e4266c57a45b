#include "engine/core/SharedModule.h"

#include <gtest/gtest.h>

namespace {

// Code is loaded from beside the executable only: a name that reaches
// anywhere else is refused before the loader sees it.
TEST(SharedModule, OnlyABareNameBesideTheExecutableIsLoaded) {
    for (const char* name :
         {"", ".", "..", "../lib.so", "/usr/lib/x86_64-linux-gnu/libm.so.6", "sub/lib.so"}) {
        SCOPED_TRACE(name);
        engine::SharedModule module;
        engine::Status s = engine::SharedModule::open(name, module);
        EXPECT_FALSE(s);
        EXPECT_NE(s.reason.find("is not a bare file name"), std::string::npos) << s.reason;
        EXPECT_FALSE(module.loaded());
    }
    engine::SharedModule module;
    engine::Status s = engine::SharedModule::open("libm.so.6", module);
    ASSERT_FALSE(s) << "a system library is not looked for on the loader's path";
    std::string beside = (engine::SharedModule::executableFolder() / "libm.so.6").string();
    EXPECT_EQ(s.reason,
              "cannot load " + beside + ": cannot open shared object file: No such file or directory");
    EXPECT_EQ(module.symbol("sqrt"), nullptr);
}

} // namespace
