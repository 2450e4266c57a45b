/*
 * Compares readBuildId with binutils' readelf on the running test program, then feeds it files it
 * must refuse. The bad files are partly made from the program's own bytes and live in a temporary
 * directory that is removed at the end.
 */
#include "engine/core/BuildId.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The link has to be resolved here: passed on as it is, /proc/self/exe would mean readelf itself
// once readelf opened it.
fs::path self() { return fs::read_symlink("/proc/self/exe"); }

// What binutils' readelf says the file's build id is; empty when none.
std::string readelfBuildId(const fs::path& file) {
    std::string text;
    // Error output is dropped, so a missing readelf looks like a missing id: both give an empty
    // string, which the caller asserts against.
    if (FILE* pipe = popen(("readelf -n '" + file.string() + "' 2>/dev/null").c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;)
            text.append(buf, n);
        pclose(pipe);
    }
    std::smatch m;
    return std::regex_search(text, m, std::regex("Build ID: ([0-9a-f]+)")) ? m[1].str() : "";
}

TEST(BuildId, IsTheOneReadelfReads) {
    std::string expected = readelfBuildId(self());
    ASSERT_FALSE(expected.empty()) << "readelf found no build id in " << self();
    std::string id;
    engine::Status s = engine::readBuildId(self(), id);
    ASSERT_TRUE(s) << s.reason;
    EXPECT_EQ(id, expected);
}

// A file that is not a whole program of this machine says what it is.
TEST(BuildId, AnythingButAProgramOfThisMachineIsRefused) {
    // The process id keeps test runs going on at the same time out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("vantrek-buildid-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::string program;
    {
        std::ifstream in(self(), std::ios::binary);
        program.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::string otherClass = program;
    // Only this byte changes, so a refusal can only come from the class check.
    otherClass[4] = otherClass[4] == 2 ? 1 : 2; // EI_CLASS: 32 against 64 bits
    struct Case {
        const char* name;
        std::optional<std::string> bytes; // none: no file
        const char* says;
    };
    // 64 bytes are exactly one 64-bit ELF file header. That passes as a program, but what the
    // header points to is gone, hence a different message from the other rows.
    const Case cases[] = {
        {"missing", std::nullopt, "cannot read"},
        {"empty", "", "is not a program or shared object of this machine"},
        {"text", "#!/bin/sh\necho not a program\n", "is not a program or shared object of this machine"},
        {"other class", otherClass, "is not a program or shared object of this machine"},
        {"headers only", program.substr(0, 64), "is cut short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path file = dir / c.name;
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before it is read.
        if (c.bytes)
            std::ofstream(file, std::ios::binary) << *c.bytes;
        // A marker value shows that a refused read leaves the output alone.
        std::string id = "untouched";
        engine::Status s = engine::readBuildId(file, id);
        EXPECT_FALSE(s);
        EXPECT_NE(s.reason.find(file.string()), std::string::npos) << s.reason;
        EXPECT_NE(s.reason.find(c.says), std::string::npos) << s.reason;
        EXPECT_EQ(id, "untouched");
    }
    fs::remove_all(dir);
}

} // namespace
