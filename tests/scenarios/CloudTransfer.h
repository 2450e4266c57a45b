#pragma once

// A game carried from one data folder to another through the cloud, as a
// player does it: folder A plays, makes an account and backs up; folder B
// signs in, restores, restarts, and is started once more. Any cloud the
// game can be pointed at serves, each folder with its own settings.
#include "tests/scenarios/VantrekProcess.h"

#include <regex>
#include <string>

namespace cloudtransfer {

constexpr const char* kEmail = "carry@example.org";
constexpr const char* kPassword = "Carry2024";

// The settings of a game that uses a vantrek-cloud at that address.
inline std::string remoteCloud(const std::string& url) {
    return "--set cloud.backend=remote --set cloud.url=" + url;
}
// The settings of a game on the embedded store at that path, at the least
// password cost.
inline std::string localCloud(const std::string& quotedPath) {
    return "--set cloud.local_path=" + quotedPath +
           " --set cloud.password_opslimit=1 --set cloud.password_memlimit=8192";
}

// The value a "NAME = value" line printed ("" when there is none).
inline std::string valueOf(const std::string& out, const std::string& name) {
    std::smatch m;
    std::regex line("(^|\n)" + name + " = \"?([^\"\n]*)\"?\n");
    return std::regex_search(out, m, line) ? m[2].str() : "";
}

struct Transfer {
    RunResult backup;  // folder A
    RunResult restore; // folder B, up to the restart's first frames
    RunResult again;   // folder B, started anew
};

inline Transfer run(const Scratch& scratch, const std::string& cloudA, const std::string& cloudB) {
    auto play = [&](const char* file, const std::string& script, const std::string& cloud,
                    const char* folder) {
        scratch.write(file, script);
        return runVantrek(scratch, cloud + " --script " + scratch.quoted(file), Stderr::Dropped, folder);
    };
    const std::string id = std::string("\"") + kEmail + "\"";
    const std::string pw = std::string("\"") + kPassword + "\"";
    Transfer t;
    // A plays a few stages, then lets the boss rest so the stage holds
    // still; by then the 600 s after start-up that keep backups apart are over.
    t.backup = play("a.txt",
                    "press ButtonStart\npress ClickTutorialScreen\npress ToggleBossBattle\n"
                    "wait 560\npress ToggleBossBattle\nwait 60\n"
                    "press ButtonConfig\npress CanvasConfig/ImageFrame/ButtonBackup\n"
                    "press CanvasBackup/ImageMsgBox/ButtonCreateId\n"
                    "type CanvasCreateId/InputFieldId " +
                        id + "\n" + "type CanvasCreateId/InputFieldPw " + pw + "\n" +
                        "press CanvasCreateId/ImageMsgBox/ButtonYes\nwait 1\n"
                        "text CanvasBackup/ImageMsgBox/TextMessage\n"
                        "type CanvasBackup/InputFieldId " +
                        id + "\n" + "type CanvasBackup/InputFieldPw " + pw + "\n" +
                        "press CanvasBackup/ImageMsgBox/ButtonOK\nwait 1\n"
                        "text CanvasBackup/ImageMsgBox/TextMessage\n"
                        "pref STAGE\npref CHARA_STATUS\nquit\n",
                    cloudA, "dataA");
    t.restore = play("b.txt",
                     "press ButtonStart\npress ClickTutorialScreen\nwait 601\n"
                     "press ButtonConfig\npress CanvasConfig/ImageFrame/ButtonRestore\n"
                     "type CanvasRestore/InputFieldId " +
                         id + "\n" + "type CanvasRestore/InputFieldPw " + pw + "\n" +
                         "press CanvasRestore/ImageMsgBox/ButtonOK\nwait 1\n"
                         "text CanvasRestoreConfirm/ImageMsgBox/TextMessage\n"
                         "press CanvasRestoreConfirm/ImageMsgBox/ButtonYes\nwait 1\n"
                         "text CanvasRestore/ImageMsgBox/TextMessage\n"
                         "press CanvasRestore/ImageMsgBox/ButtonCancel\nwait 0.1\n"
                         "active CanvasTitle\npress ButtonStart\nwait 1\n"
                         "text PanelGame/ImageHeader/ImageStage/TextStage\n"
                         "pref STAGE\npref CHARA_STATUS\nquit\n",
                     cloudB, "dataB");
    t.again = play("b2.txt",
                   "press ButtonStart\nwait 1\ntext PanelGame/ImageHeader/ImageStage/TextStage\n"
                   "pref CHARA_STATUS\nquit\n",
                   cloudB, "dataB");
    return t;
}

// What each part must have printed.
inline void expectCarried(const Transfer& t) {
    ASSERT_EQ(t.backup.exitCode, 0) << t.backup.out;
    EXPECT_EQ(t.backup.out.find("error"), std::string::npos) << t.backup.out;
    EXPECT_NE(t.backup.out.find("ユーザIDの新規作成に成功しました。\\r\\n"), std::string::npos)
        << t.backup.out;
    EXPECT_NE(t.backup.out.find("バックアップが完了しました。\\r\\n"), std::string::npos) << t.backup.out;
    std::string stage = valueOf(t.backup.out, "STAGE");
    std::string charas = valueOf(t.backup.out, "CHARA_STATUS");
    ASSERT_GE(std::stoi(stage.empty() ? "0" : stage), 3) << t.backup.out;
    ASSERT_FALSE(charas.empty());

    ASSERT_EQ(t.restore.exitCode, 0) << t.restore.out;
    EXPECT_EQ(t.restore.out.find("error"), std::string::npos) << t.restore.out;
    EXPECT_NE(t.restore.out.find("このデータからの残り復元回数：3回"), std::string::npos) << t.restore.out;
    EXPECT_NE(t.restore.out.find("復元が完了しました。"), std::string::npos) << t.restore.out;
    EXPECT_EQ(valueOf(t.restore.out, "CanvasTitle"), "true") << "the restart shows the title";
    EXPECT_EQ(valueOf(t.restore.out, "PanelGame/ImageHeader/ImageStage/TextStage"), stage) << t.restore.out;
    EXPECT_EQ(valueOf(t.restore.out, "STAGE"), stage);
    EXPECT_EQ(valueOf(t.restore.out, "CHARA_STATUS"), charas);

    ASSERT_EQ(t.again.exitCode, 0) << t.again.out;
    EXPECT_EQ(valueOf(t.again.out, "PanelGame/ImageHeader/ImageStage/TextStage"), stage) << t.again.out;
    EXPECT_EQ(valueOf(t.again.out, "CHARA_STATUS"), charas);
}

} // namespace cloudtransfer
