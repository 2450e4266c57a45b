// The restore screen and its confirmation on the built scene: the check,
// the count, the restore itself and the restart.
#include "tests/game/backup/BadRecords.h"
#include "tests/game/backup/CloudFixture.h"

#include "game/backup/CanvasRestore.h"

#include <optional>
#include <vector>

namespace {

using engine::CloudValue;

constexpr const char* kRestored = "復元が完了しました。\r\n「戻る」ボタンを押すとアプリが再起動します。";
constexpr const char* kNoRestoresLeft = "現在のバックアップデータから復元できる回数を越えました。\r\n新しいバ"
                                        "ックアップデータを作成してください。";

class Restore : public CloudFixture {
protected:
    // Time passes first because restores are spaced from start-up too. No record is put here: a
    // test that wants a backup puts its own, and an account without one is a case in itself.
    Restore() {
        pastStartupSpacing();
        signedUp = account();
        open("CanvasRestore");
    }
    // Fills in, taps OK and waits for the sign-in's and the check's looks.
    void check() {
        fill("CanvasRestore", kEmail, kPassword);
        ASSERT_TRUE(click("CanvasRestore/ButtonOK"));
        // One second holds both looks, half a second each. The helper doesn't check the outcome,
        // so tests that expect a refusal use it as well.
        seconds(1);
    }
    void confirm() {
        ASSERT_TRUE(click("CanvasRestoreConfirm/ButtonYes"));
        // Long enough for the look at the restore's read. Lowering the count is a further call,
        // which the screen doesn't wait for.
        seconds(0.5);
    }

    // Everything a restore could touch in the store but the EXP, which the
    // battle behind the screens keeps raising.
    using Snapshot = std::vector<std::optional<engine::PrefValue>>;
    Snapshot snapshot() {
        Snapshot out;
        for (const char* key : {"CHARA_STATUS", "STAGE", "ITEM_ATTACK_CNT", "ITEM_EXP_CNT", "TICKET",
                                "LOGIN_DATE", "LOGIN_DAYS", "LOGIN_BONUS_DATE", "LOGIN_BONUS_DAYS",
                                "ITEM_USED_ATTACK_CNT", "ITEM_USED_EXP_CNT"}) {
            const engine::PrefValue* v = store->find(key);
            // Copies the value, so later writes can't change the snapshot. A missing key is kept
            // as nullopt, so a key newly written with its default also counts as a change.
            out.push_back(v ? std::optional(*v) : std::nullopt);
        }
        return out;
    }
    // The ids come in the table's order, so comparing them checks the roster order as well as who
    // is owned.
    std::vector<std::string> owned() {
        std::vector<std::string> ids;
        for (const auto& [id, entity] : gm().dicCharaEntity)
            ids.push_back(id);
        return ids;
    }

    Account signedUp;
};

// The date is cut from the first eight characters: 20240301093000 gives 2024/03/01, and the time
// is left out. The fourteen dashes of a missing stamp have the right length and give ----/--/-- by
// the same cut. Full-width digits take three bytes each in UTF-8, so counting bytes would see 42
// and not 14.
TEST(RestoreConfirmation, ShowsTheDateOfAFourteenCharacterStampAndDashesForAnyOther) {
    EXPECT_EQ(CanvasRestore::confirmationText("20240301093000", "タヴニ", 12, 3),
              "●現在のバックアップデータ\r\n"
              "バックアップした日：2024/03/01\r\n"
              "最高レベルキャラ：タヴニ Lv.12\r\n"
              "このデータからの残り復元回数：3回\r\n"
              "\r\n現在のバックアップデータをこの端末に復元します。よろしいですか？\r\n");
    for (const char* stamp : {"--------------", "2024", "", "202403010930001"})
        EXPECT_NE(CanvasRestore::confirmationText(stamp, "", 0, 1).find("バックアップした日：----/--/--\r\n"),
                  std::string::npos)
            << stamp;
    // Characters, not bytes.
    EXPECT_NE(CanvasRestore::confirmationText("２０２４０３０１０９３０００", "", 0, 1)
                  .find("：２０２４/０３/０１\r\n"),
              std::string::npos);
}

TEST_F(Restore, ARestorePutsTheBackupInPlaceOfThisGameAndTheBackButtonRestartsIt) {
    putRecord(signedUp, badrecords::sound());
    store->setInt("MAXBOSS_CNT", 4); // not in a backup: it stays
    // KESTRO is not in the record and must be gone afterwards: a restore replaces the table and
    // doesn't merge into it.
    gm().dicCharaEntity.insertOrAssign("KESTRO", CharaEntity(3, 100, 120, 14, 9, 1, 100));
    check();
    ASSERT_TRUE(shown("CanvasRestoreConfirm"));
    EXPECT_TRUE(shown("CanvasRestore"));
    EXPECT_EQ(message("CanvasRestoreConfirm"),
              CanvasRestore::confirmationText("20240301093000", "タヴニ", 12, 3));

    // Taken just before Yes, so that the difference counts the restore's flushes alone. It must be
    // one for the whole restore, not one for each value.
    int flushes = store->flushCount();
    ASSERT_TRUE(click("CanvasRestoreConfirm/ButtonYes"));
    // Both buttons are off while the read is out, so a second tap can't start another restore or
    // close the question under the first.
    EXPECT_FALSE(interactable("CanvasRestoreConfirm/ButtonYes"));
    EXPECT_FALSE(interactable("CanvasRestoreConfirm/ButtonNo"));
    seconds(0.5);
    EXPECT_FALSE(shown("CanvasRestoreConfirm"));
    EXPECT_EQ(message("CanvasRestore"), kRestored);
    EXPECT_TRUE(restoreScreen().wasRestored);
    EXPECT_EQ(field("CanvasRestore/InputFieldId").text(), "");
    EXPECT_EQ(connector().restore_DT, gm().networkNow());
    EXPECT_EQ(owned(), (std::vector<std::string>{"TAVUNI", "ORLEVA"}));
    EXPECT_EQ(storedTable().size(), 2u);
    EXPECT_EQ(*storedTable().find("TAVUNI"), CharaEntity(12, 100, 340, 52, 30, 3, 100));
    EXPECT_EQ(charas().size(), 2u) << "the line-up is formed anew";
    EXPECT_EQ(store->getInt("STAGE"), 42);
    // The record's EXP and what the battle has earned since.
    EXPECT_NEAR(std::stoll(store->getString("EXP")), 123456789012LL, 1000);
    EXPECT_EQ(store->getInt("TICKET"), 7);
    EXPECT_EQ(store->getString("LOGIN_BONUS_DATE"), "20240301");
    EXPECT_EQ(store->getInt("MAXBOSS_CNT"), 4);
    EXPECT_EQ(store->flushCount(), flushes + 1);
    // One restore has been used up: the 3 of the sound record is now 2 at the host.
    EXPECT_EQ(recordOf(signedUp).child("backupCount"), CloudValue(2));
    EXPECT_EQ(gm().stage, 1) << "the running battle keeps its stage until the restart";

    ASSERT_TRUE(click("CanvasRestore/ButtonCancel"));
    frames(1);
    // After a restore the back button loads the title anew and doesn't just close the screen. The
    // connector found below belongs to the new scene, so its result is empty and its clock is back
    // at the minimum date.
    EXPECT_TRUE(shown("CanvasTitle"));
    EXPECT_FALSE(connector().ret);
    EXPECT_EQ(connector().restore_DT, DateTime::minValue());
    startGame();
    // The stage is read from the store when the game starts, so the restored 42 takes effect only
    // here.
    EXPECT_EQ(gm().stage, 42);
    EXPECT_EQ(text("PanelGame/ImageHeader/ImageStage/TextStage"), "42");
    EXPECT_EQ(owned(), (std::vector<std::string>{"TAVUNI", "ORLEVA"}));
}

TEST_F(Restore, UntilTheRestartNoBossWinWritesOverTheRestoredStage) {
    putRecord(signedUp, badrecords::sound());
    check();
    confirm();
    ASSERT_EQ(message("CanvasRestore"), kRestored);
    bossSwitch(true);
    // Brings the defeat count up to what the stage asks for, so that the boss can appear and be
    // beaten after the restore.
    gm().defeatCnt = gm().stageEnemyCnt;
    frames(2);
    defeatMonsters();
    seconds(3);
    // The old battle is still at stage 1. If its win were saved, that stage's progress would
    // replace the restored 42 before the player restarts.
    EXPECT_EQ(store->getInt("STAGE"), 42);
    EXPECT_EQ(gm().stage, 1);
}

TEST_F(Restore, TheLastRestoreOfABackupLowersItsCountToZeroAndTheNextStopsAtTheCount) {
    CloudValue record = badrecords::sound();
    // One restore is left, so the confirmation must show 1 and the count ends at 0.
    record.put({"backupCount"}, 1);
    putRecord(signedUp, record);
    check();
    EXPECT_NE(message("CanvasRestoreConfirm").find("このデータからの残り復元回数：1回"), std::string::npos);
    confirm();
    ASSERT_EQ(message("CanvasRestore"), kRestored);
    // Gives the call that lowers the count time to finish before the host's record is read.
    frames(2);
    EXPECT_EQ(recordOf(signedUp).child("backupCount"), CloudValue(0));

    // Moves past the spacing set by the restore just made, so the next refusal can only come from
    // the count.
    later(600);
    check();
    EXPECT_EQ(message("CanvasRestore"), kNoRestoresLeft);
    EXPECT_FALSE(shown("CanvasRestoreConfirm"));
}

// No record was put, so the check reads an empty value and its count is 0. That gives the same
// message as a backup whose restores are used up.
TEST_F(Restore, AnAccountNeverBackedUpStopsAtTheCountAndOkStaysOffUntilTheCheckHasAnswered) {
    fill("CanvasRestore", kEmail, kPassword);
    ASSERT_TRUE(click("CanvasRestore/ButtonOK"));
    EXPECT_FALSE(interactable("CanvasRestore/ButtonCancel"));
    seconds(0.5); // the sign-in's look; the check goes out
    EXPECT_FALSE(interactable("CanvasRestore/ButtonOK"));
    // The screen can be closed during the check but not during the sign-in, the same as on the
    // backup screen.
    EXPECT_TRUE(interactable("CanvasRestore/ButtonCancel"));
    seconds(0.5);
    EXPECT_EQ(message("CanvasRestore"), kNoRestoresLeft);
    EXPECT_EQ(connector().backupTimeStamp, "--------------");
    EXPECT_FALSE(shown("CanvasRestoreConfirm"));
    EXPECT_TRUE(interactable("CanvasRestore/ButtonOK"));
}

TEST_F(Restore, AStampOfAnotherLengthShowsDashesOnTheConfirmation) {
    CloudValue record = badrecords::sound();
    // Only the date shown suffers: the check still opens the confirmation, so an odd stamp doesn't
    // keep the player from restoring.
    record.put({"backupTimeStamp"}, "2024");
    putRecord(signedUp, record);
    check();
    EXPECT_NE(message("CanvasRestoreConfirm").find("バックアップした日：----/--/--\r\n"), std::string::npos);
}

TEST_F(Restore, NoAndTheBackButtonBeforeARestoreOnlyClose) {
    putRecord(signedUp, badrecords::sound());
    check();
    ASSERT_TRUE(click("CanvasRestoreConfirm/ButtonNo"));
    EXPECT_FALSE(shown("CanvasRestoreConfirm"));
    EXPECT_EQ(message("CanvasRestoreConfirm"), "");
    ASSERT_TRUE(click("CanvasRestore/ButtonCancel"));
    // Before a restore the back button only hides the screen. The frame gives a restart the chance
    // to happen, so the title's absence means something.
    frames(1);
    EXPECT_FALSE(shown("CanvasRestore"));
    EXPECT_FALSE(shown("CanvasTitle")) << "no restart";
}

// The player closed the screen while the check was out: no confirmation
// opens over the game, since the restart button it leads to is hidden.
TEST_F(Restore, ClosingTheScreenDuringTheCheckDropsItsAnswer) {
    putRecord(signedUp, badrecords::sound());
    const Snapshot before = snapshot();
    fill("CanvasRestore", kEmail, kPassword);
    ASSERT_TRUE(click("CanvasRestore/ButtonOK"));
    seconds(0.5); // the sign-in's look; the check goes out
    ASSERT_TRUE(click("CanvasRestore/ButtonCancel"));
    // Runs past the moment when the check would have been looked at and the confirmation opened.
    seconds(1);
    EXPECT_FALSE(shown("CanvasRestore"));
    EXPECT_FALSE(shown("CanvasRestoreConfirm"));
    EXPECT_EQ(snapshot(), before);
    open("CanvasRestore");
    // Works at once, with no time passed in between, because a check alone doesn't start the
    // spacing.
    check();
    EXPECT_TRUE(shown("CanvasRestoreConfirm")) << "a later check asks again";
}

// The restart drops whatever the old scene still waits for: the decrement
// that follows a restore comes to no connector and touches nothing.
TEST_F(Restore, AnswersAfterTheRestartFindNoConnector) {
    putRecord(signedUp, badrecords::sound());
    check();
    // Update is the call that lowers the count after a restore. The restored message comes
    // although this answer is held, which shows that the screen doesn't wait for it.
    cloud->script(Call::Update, Answer::Hold);
    confirm();
    ASSERT_EQ(message("CanvasRestore"), kRestored);
    ASSERT_EQ(cloud->heldCount(), 1u);
    ASSERT_TRUE(click("CanvasRestore/ButtonCancel"));
    frames(1);
    // The answer is let go only after the restart, when the connector that asked for it is gone.
    // The new one must not take it as its own.
    cloud->releaseAll();
    frames(2);
    EXPECT_FALSE(connector().ret);
    EXPECT_EQ(recordOf(signedUp).child("backupCount"), CloudValue(2)) << "the service did it all the same";
}

// A restore that cannot take the whole record takes none of it.
TEST_F(Restore, ABadRecordIsRefusedAndChangesNothing) {
    store->setInt("STAGE", 3);
    store->setString("EXP", "500");
    // Taken after the two values are set, and kept for the whole loop: every bad record is
    // measured against the same starting state.
    Snapshot before = snapshot();
    std::vector<std::string> ownedBefore = owned();
    for (const badrecords::Bad& bad : badrecords::all()) {
        SCOPED_TRACE(bad.what);
        CloudValue record = badrecords::sound();
        bad.spoil(record);
        putRecord(signedUp, record);
        // Calls the connector directly, so the loop needs neither the screens nor their spacing.
        // The sign-in has to be answered before the read, which uses the session it gives.
        CloudTicketRef signIn = connector().SignIn(kEmail, kPassword);
        frames(1);
        CloudTicketRef read = connector().firebaseRead();
        frames(2);
        ASSERT_EQ(signIn->status(), "success");
        EXPECT_EQ(read->status(), "fault");
        EXPECT_EQ(connector().ret, "fault");
        EXPECT_EQ(snapshot(), before);
        // EXP is not in the snapshot because the battle keeps raising it. From 500 it can't get
        // near the record's 123456789012 in these few frames, so staying below that shows it was
        // not restored.
        EXPECT_LT(std::stoll(store->getString("EXP")), 123456789012LL) << "not the record's";
        EXPECT_EQ(owned(), ownedBefore);
        // A refused record must not put the game into the state where it waits for a restart,
        // since the player goes on playing.
        EXPECT_FALSE(gm().waitsForRestart);
    }
    // The same through the screens: the check shows the backup, the restore refuses it.
    CloudValue record = badrecords::sound();
    // The check reads just the stamp, the count and the levels, so a stage of 9999 gets past it
    // and is refused only when the restore parses the whole record.
    record.put({"STAGE"}, 9999);
    putRecord(signedUp, record);
    check();
    confirm();
    EXPECT_EQ(message("CanvasRestore"), "復元に失敗しました。");
    EXPECT_FALSE(restoreScreen().wasRestored);
    // A refused restore doesn't use up one of the three.
    EXPECT_EQ(recordOf(signedUp).child("backupCount"), CloudValue(3));
    EXPECT_EQ(snapshot(), before);
}

} // namespace
