// The backup screen on the built scene: sign-in, write, spacing.
#include "tests/game/backup/CloudFixture.h"

#include "game/backup/BackupRecord.h"

namespace {

constexpr const char* kBackedUp = "バックアップが完了しました。\r\n引継ぎ先の端末で復元を実行してください。";
constexpr const char* kTooSoon =
    "バックアップ・復元は続けて実行できません。しばらく経ってから実行してください。";

class Backup : public CloudFixture {
protected:
    // The account is made at the cloud's host and not through the scripted service, so it doesn't
    // add to the call counts the tests check.
    Backup() {
        open("CanvasBackup");
        signedUp = account();
    }
    // Fills in, taps OK and waits for both looks: the sign-in's and the write's.
    void backUp(const char* password = kPassword) {
        fill("CanvasBackup", kEmail, password);
        ASSERT_TRUE(click("CanvasBackup/ButtonOK"));
        // Half a second brings the sign-in's look, and another half the write's. An attempt
        // refused for spacing has its message before that, so the wait does no harm there.
        seconds(1);
    }
    Account signedUp;
};

TEST_F(Backup, ABackupWritesThisGameAndOkStaysOffUntilTheWriteHasAnswered) {
    // The clocks start at the minimum date, as does the network time, so without this step the
    // first tap would be refused as too soon.
    pastStartupSpacing();
    store->setInt("STAGE", 42);
    store->setString("EXP", "31337");
    fill("CanvasBackup", kEmail, kPassword);
    ASSERT_TRUE(click("CanvasBackup/ButtonOK"));
    EXPECT_FALSE(interactable("CanvasBackup/ButtonOK"));
    EXPECT_FALSE(interactable("CanvasBackup/ButtonCancel"));
    seconds(0.5); // the sign-in's look; the write goes out
    EXPECT_FALSE(interactable("CanvasBackup/ButtonOK"));
    // Cancel is off only while the sign-in is out; during the write the screen may be closed, but
    // OK stays off.
    EXPECT_TRUE(interactable("CanvasBackup/ButtonCancel"));
    // Frames don't move the network time here, so the two are exactly equal.
    EXPECT_EQ(connector().backup_DT, gm().networkNow());
    // The battle goes on: what is written is the game as it was then.
    engine::CloudValue written = BackupRecord::build(gm().dicCharaEntity, *store, connector().backup_DT);
    seconds(0.5);
    EXPECT_EQ(message("CanvasBackup"), kBackedUp);
    EXPECT_TRUE(interactable("CanvasBackup/ButtonOK"));
    EXPECT_EQ(field("CanvasBackup/InputFieldId").text(), "");
    EXPECT_EQ(field("CanvasBackup/InputFieldPw").text(), "");
    EXPECT_EQ(recordOf(signedUp), written);
    EXPECT_EQ(recordOf(signedUp).child("STAGE"), engine::CloudValue(42));
}

TEST_F(Backup, BackupsAndRestoresKeepSixHundredSecondsFromTheLastOfEither) {
    backUp();
    EXPECT_EQ(message("CanvasBackup"), kTooSoon) << "the first 600 s after start-up";
    // The spacing is checked before the sign-in, so a refused tap sends nothing to the cloud.
    EXPECT_EQ(cloud->callCount(Call::SignIn), 0);
    pastStartupSpacing();
    backUp();
    ASSERT_EQ(message("CanvasBackup"), kBackedUp);

    // A refused attempt doesn't move the clock: 599 seconds after the backup is too soon, and one
    // second later, at 600, it goes through.
    later(599);
    backUp();
    EXPECT_EQ(message("CanvasBackup"), kTooSoon);
    open("CanvasRestore");
    fill("CanvasRestore", kEmail, kPassword);
    ASSERT_TRUE(click("CanvasRestore/ButtonOK"));
    EXPECT_EQ(message("CanvasRestore"), kTooSoon);
    later(1);
    backUp();
    EXPECT_EQ(message("CanvasBackup"), kBackedUp);

    later(600);
    // The 600 seconds just passed satisfy the backup's own clock, so only a restore 599 seconds
    // ago can be what refuses this one.
    connector().restore_DT = gm().networkNow().addSeconds(-599);
    backUp();
    EXPECT_EQ(message("CanvasBackup"), kTooSoon) << "a restore spaces backups too";
}

// The clock is set when the write goes out, not when it succeeds, so a failure costs the player
// the same 600 seconds.
TEST_F(Backup, AFailedWriteStillSpacesTheNextBackupFromItsStart) {
    pastStartupSpacing();
    cloud->script(Call::Replace, Answer::Fail);
    backUp();
    EXPECT_EQ(message("CanvasBackup"), "バックアップに失敗しました。");
    EXPECT_TRUE(interactable("CanvasBackup/ButtonOK"));
    later(599);
    backUp();
    EXPECT_EQ(message("CanvasBackup"), kTooSoon);
    later(1);
    backUp();
    EXPECT_EQ(message("CanvasBackup"), kBackedUp);
}

TEST_F(Backup, ASignInThatFailsIsToldApartFromOneThatWasCancelledAndSetsNoClock) {
    pastStartupSpacing();
    backUp("wrong1");
    EXPECT_EQ(message("CanvasBackup"), "IDまたはパスワードが違います。");
    cloud->script(Call::SignIn, Answer::Cancel);
    backUp();
    EXPECT_EQ(message("CanvasBackup"), "Error!!");
    EXPECT_TRUE(interactable("CanvasBackup/ButtonOK"));
    EXPECT_EQ(cloud->callCount(Call::Replace), 0);
    // This attempt goes through with no time passed since the two before it, which shows that
    // neither failed sign-in started the spacing.
    backUp();
    EXPECT_EQ(message("CanvasBackup"), kBackedUp);
}

// Only a debug aid: answers put their word in front of the line.
TEST_F(Backup, AnswersPrependTheirWordToTheDebugLine) {
    engine::GameObject& line = scene().createObject("DebugLine");
    line.addComponent<engine::Text>();
    connector().logText = line;
    pastStartupSpacing();
    cloud->script(Call::Replace, Answer::Fail);
    backUp();
    later(600);
    backUp();
    // The newest word stands first, so read it from the right: sign-in success, Write error, then
    // the second attempt's sign-in and write.
    EXPECT_EQ(line.getComponent<engine::Text>()->text(), "success success Write error success ");
}

TEST_F(Backup, ItsButtonsOpenCreationAndResetAndCancelCloses) {
    ASSERT_TRUE(click("CanvasBackup/ButtonCreateId"));
    EXPECT_TRUE(shown("CanvasCreateId"));
    ASSERT_TRUE(click("CanvasCreateId/ButtonNo"));
    ASSERT_TRUE(click("CanvasBackup/ButtonResetPW"));
    EXPECT_TRUE(shown("CanvasResetPw"));
    ASSERT_TRUE(click("CanvasResetPw/ButtonCancel"));
    // Start-up spacing has not passed, so this only leaves the too-soon message, which Cancel must
    // then clear.
    backUp();
    ASSERT_TRUE(click("CanvasBackup/ButtonCancel"));
    EXPECT_EQ(message("CanvasBackup"), "");
    EXPECT_FALSE(shown("CanvasBackup"));
}

} // namespace
