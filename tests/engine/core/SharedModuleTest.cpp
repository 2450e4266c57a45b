#include "engine/core/SharedModule.h"

#include "engine/core/BuildId.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Code is loaded from beside the executable only: a name that reaches
// anywhere else is refused before the loader sees it.
TEST(SharedModule, OnlyABareNameBesideTheExecutableIsLoaded) {
    for (const char* name :
         {"", ".", "..", "../lib.so", "/usr/lib/x86_64-linux-gnu/libm.so.6", "sub/lib.so"}) {
        SCOPED_TRACE(name);
        engine::SharedModule module;
        engine::Status s = engine::SharedModule::open(name, "", module);
        EXPECT_FALSE(s);
        EXPECT_NE(s.reason.find("is not a bare file name"), std::string::npos) << s.reason;
        EXPECT_FALSE(module.loaded());
    }
    engine::SharedModule module;
    engine::Status s = engine::SharedModule::open("libm.so.6", "", module);
    ASSERT_FALSE(s) << "a system library is not looked for on the loader's path";
    std::string beside = (engine::SharedModule::executableFolder() / "libm.so.6").string();
    EXPECT_EQ(s.reason, "cannot read " + beside + ": No such file or directory");
    EXPECT_EQ(module.symbol("sqrt"), nullptr);
}

// The file of a library this test already runs with.
fs::path loadedLibrary(const char* soname) {
    void* handle = dlopen(soname, RTLD_NOW | RTLD_NOLOAD);
    link_map* map = nullptr;
    if (!handle || dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0)
        return {};
    dlclose(handle);
    return map->l_name;
}

// A copy of a library beside the executable, removed when the test ends.
class ModuleBeside {
public:
    explicit ModuleBeside(const fs::path& from)
        : m_name("shared-module-test-" + std::to_string(getpid()) + ".so"),
          m_file(engine::SharedModule::executableFolder() / m_name) {
        fs::copy_file(from, m_file, fs::copy_options::overwrite_existing);
    }
    ~ModuleBeside() { fs::remove(m_file); }
    ModuleBeside(const ModuleBeside&) = delete;
    ModuleBeside& operator=(const ModuleBeside&) = delete;
    const std::string& name() const { return m_name; }
    const fs::path& file() const { return m_file; }
    bool mapped() const {
        void* handle = dlopen(m_file.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (handle)
            dlclose(handle);
        return handle != nullptr;
    }

private:
    std::string m_name;
    fs::path m_file;
};

// A module of another build than the caller expects is refused before the
// loader maps it, so none of its code runs; the expected one loads.
TEST(SharedModule, LoadsOnlyTheBuildItIsToldOf) {
    fs::path libm = loadedLibrary("libm.so.6");
    ASSERT_FALSE(libm.empty());
    ModuleBeside copy(libm);
    std::string id;
    ASSERT_TRUE(engine::readBuildId(copy.file(), id)) << copy.file();

    engine::SharedModule other;
    engine::Status s = engine::SharedModule::open(copy.name(), std::string(id.size(), '0'), other);
    EXPECT_EQ(s.reason, copy.file().string() + " comes from another build than this program");
    EXPECT_FALSE(other.loaded());
    EXPECT_FALSE(copy.mapped());

    engine::SharedModule module;
    s = engine::SharedModule::open(copy.name(), id, module);
    ASSERT_TRUE(s) << s.reason;
    EXPECT_TRUE(copy.mapped());
    EXPECT_EQ(module.file(), copy.file());
    EXPECT_NE(module.symbol("sqrt"), nullptr);
}

} // namespace
