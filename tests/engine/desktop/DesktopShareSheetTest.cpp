/*
 * Covers saving a shared picture: choosing the pictures folder, naming the file, and the share
 * sheet that combines both with the clipboard and a notice. The fixture points HOME and PATH into
 * a temporary folder, so the real user folders stay untouched and the answer of xdg-user-dir is
 * under the test's control. Tests that write no script exercise the fallback to Pictures under
 * HOME.
 */
#include "engine/desktop/DesktopShareSheet.h"
#include "engine/desktop/PicturesFolder.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Gives an empty string for a file that cannot be opened, so a comparison with expected content
// simply fails.
std::string slurp(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// HOME and PATH of a test, with a stand-in xdg-user-dir that prints what
// the test says and notes the arguments it was given.
class DesktopShare : public enginetest::EngineFixture {
protected:
    DesktopShare() : m_root(fs::temp_directory_path() / ("vantrek-pictures-" + std::to_string(::getpid()))) {
        fs::create_directories(m_root / "bin");
        fs::create_directories(home());
        // The old values are copied into strings before setenv, which may invalidate the pointers
        // from getenv.
        m_oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
        m_oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("HOME", home().c_str(), 1);
        ::setenv("PATH", (m_root / "bin").c_str(), 1);
    }
    ~DesktopShare() override {
        ::setenv("HOME", m_oldHome.c_str(), 1);
        ::setenv("PATH", m_oldPath.c_str(), 1);
        fs::remove_all(m_root);
    }
    fs::path home() const { return m_root / "home"; }
    fs::path argsFile() const { return m_root / "args"; }
    // The script writes its arguments to argsFile() and prints the given text unchanged, newlines
    // included. The text is placed between single quotes, so it must not contain one itself.
    void xdgUserDirPrints(const std::string& printed) {
        fs::path script = m_root / "bin" / "xdg-user-dir";
        std::ofstream(script) << "#!/bin/sh\necho \"$@\" > '" << argsFile().string() << "'\nprintf '%s' '"
                              << printed << "'\n";
        // Without the execute permission the script could not be started as a program.
        fs::permissions(script, fs::perms::owner_all);
    }

    fs::path m_root;

private:
    std::string m_oldHome, m_oldPath;
};

TEST_F(DesktopShare, OnlyASingleAbsoluteExistingFolderIsTaken) {
    fs::path real = m_root / "Shots";
    fs::create_directories(real);
    // One trailing newline, as a command prints it, is dropped, but a second line makes the whole
    // answer invalid.
    EXPECT_EQ(engine::acceptPicturesFolder(real.string() + "\n"), real);
    EXPECT_EQ(engine::acceptPicturesFolder(real.string()), real);
    for (std::string bad :
         {std::string(), std::string("\n"), std::string("Pictures\n"), (m_root / "none").string(),
          real.string() + "\n/etc\n", (m_root / "args").string()}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(engine::acceptPicturesFolder(bad));
    }
}

TEST_F(DesktopShare, XdgUserDirIsAskedForPicturesAndDistrustedWhenItsAnswerIsNoFolder) {
    fs::path shots = m_root / "Shots";
    fs::create_directories(shots);
    xdgUserDirPrints(shots.string() + "\n");
    fs::path folder;
    ASSERT_TRUE(engine::picturesFolder(folder));
    EXPECT_EQ(folder, shots);
    EXPECT_EQ(slurp(argsFile()), "PICTURES\n");

    // Both answers lead to Pictures under HOME, which is created if needed. The home folder itself
    // exists and is absolute, so it has to be ruled out separately.
    for (std::string answer : {std::string("Pictures\n"), home().string() + "\n"}) {
        SCOPED_TRACE(answer); // relative: not trusted; home: none is set
        xdgUserDirPrints(answer);
        ASSERT_TRUE(engine::picturesFolder(folder));
        EXPECT_EQ(folder, home() / "Pictures");
        EXPECT_TRUE(fs::is_directory(home() / "Pictures"));
    }

    // With the script gone the command cannot be found at all, and the same fallback applies.
    fs::remove(m_root / "bin" / "xdg-user-dir");
    ASSERT_TRUE(engine::picturesFolder(folder));
    EXPECT_EQ(folder, home() / "Pictures");
}

TEST_F(DesktopShare, APictureNameIsDatedAndNeverTaken) {
    std::tm when{};
    // std::tm counts years from 1900 and months from 0, so 127 and 0 mean January 2027.
    when.tm_year = 127;
    when.tm_mon = 0;
    when.tm_mday = 2;
    when.tm_hour = 9;
    when.tm_min = 30;
    fs::path first = engine::datedPictureName(m_root, when);
    EXPECT_EQ(first, m_root / "vantrek-20270102-093000.png");
    // Creating the file takes the name, so the next call for the same second appends -2.
    std::ofstream(first) << "x";
    EXPECT_EQ(engine::datedPictureName(m_root, when), m_root / "vantrek-20270102-093000-2.png");
}

TEST_F(DesktopShare, TheSheetSavesThePictureCopiesTheTextAndSaysWhere) {
    std::vector<std::string> clipboard;
    // The clipboard is passed in as a function, so the test records each text instead of touching
    // the desktop's clipboard.
    engine::DesktopShareSheet sheet(eng(), [&](const std::string& text) {
        clipboard.push_back(text);
        return engine::Status::success();
    });
    fs::path image = m_root / "ZQ_ScreenShot.png";
    std::ofstream(image) << "png";
    // The two texts are joined as they stand; the line break in the clipboard comes from the start
    // of the second.
    sheet.share({"ステージ3まで進撃中！", "\n【Android】https://store.example/", image});
    ASSERT_EQ(clipboard,
              std::vector<std::string>{"ステージ3まで進撃中！\n【Android】https://store.example/"});
    fs::path saved;
    for (auto& e : fs::directory_iterator(home() / "Pictures"))
        saved = e.path();
    EXPECT_EQ(slurp(saved), "png");
    EXPECT_NE(sheet.notice().find(saved.string()), std::string::npos) << sheet.notice();
    EXPECT_TRUE(fs::exists(image)); // the data folder keeps its copy

    // Runs the notice's whole time at 60 frames a second plus two frames to be past the limit. The
    // test then calls frame() itself to let the sheet update its notice.
    frames(static_cast<int>(engine::DesktopShareSheet::kNoticeSeconds * 60) + 2);
    sheet.frame();
    EXPECT_EQ(sheet.notice(), "");

    // Without a picture the notice reports the failure, but the text is still copied, which makes
    // two clipboard entries.
    sheet.share({"ガチャ結果！", "\n【Android】x", {}});
    EXPECT_NE(sheet.notice().find("撮れませんでした"), std::string::npos) << sheet.notice();
    EXPECT_EQ(clipboard.size(), 2u);
}

} // namespace
