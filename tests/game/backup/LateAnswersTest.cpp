// Answers that come late, out of order or never, for every wait of the
// five cloud screens: a screen that has given up has said so, and its
// answer changes nothing when it comes after all.
#include "tests/game/backup/BadRecords.h"
#include "tests/game/backup/CloudFixture.h"

#include "game/backup/CloudPoll.h"

#include <functional>
#include <ostream>

namespace {

using Call = engine::ScriptedCloudService::Call;
using Answer = engine::ScriptedCloudService::Answer;

// Declared ahead because the functions in Flow take the fixture, while the fixture needs Flow as
// its parameter type.
class LateAnswers;

// One wait of one screen.
struct Flow {
    // Also becomes the last part of the test's name, where GoogleTest allows only letters, digits
    // and underscores.
    const char* name;
    Call call;
    // Scripts the calls of one attempt, the waited one answering so.
    std::function<void(engine::ScriptedCloudService&, engine::ScriptedCloudService::Answer)> script;
    // Fills in and taps; after it the screen waits for the scripted call.
    std::function<void(LateAnswers&)> tap;
    // From the end of tap() to the waited call (after the sign-in's look),
    // and the looks of its wait.
    double leadSeconds;
    // How often the screen looks for the answer before it gives up: 20 times for the restore's
    // check and 10 for the other waits.
    int looks;
    const char* panel; // whose message tells the failure
    const char* failure;
    std::function<void(LateAnswers&)> succeeded; // the state an answer in time leaves
    std::function<void(LateAnswers&)> untouched; // what an answer too late must not change
};
// GoogleTest finds this by the argument's namespace and prints the flow's name where it would
// otherwise print a pointer.
void PrintTo(const Flow* flow, std::ostream* out) { *out << flow->name; }

class LateAnswers : public CloudFixture, public ::testing::WithParamInterface<const Flow*> {
public:
    using GameFixture::seconds;
    using GameFixture::store;

    // Time has to pass first, or the backup and restore flows would be refused as too soon. The
    // sound record gives the restore flows something to check and read.
    LateAnswers() {
        pastStartupSpacing();
        signedUp = account();
        putRecord(signedUp, badrecords::sound());
    }

    const Flow& flow() const { return *GetParam(); }
    // Counted from the end of tap(). For the restore's check that is half a second for the
    // sign-in's look, then 20 looks.
    double giveUpSeconds() const { return flow().leadSeconds + flow().looks * CloudPoll::kLookSeconds; }
    void attempt(engine::ScriptedCloudService::Answer answer) {
        // The script has to be in place before the tap, because the tap may send the call at once.
        flow().script(*cloud, answer);
        flow().tap(*this);
    }
    void tapOk(const char* panel, const char* button) {
        open(panel);
        fill(panel, kEmail, kPassword);
        ASSERT_TRUE(click(std::string(panel) + "/" + button));
    }
    void openUnder(const char* over, const char* panel) {
        open("CanvasBackup");
        open(over);
        open(panel);
    }
    void pressYes() { ASSERT_TRUE(click("CanvasRestoreConfirm/ButtonYes")); }
    bool logged(std::string_view part) {
        for (const auto& line : engine::Log::instance().captured())
            if (line.text.find(part) != std::string::npos)
                return true;
        return false;
    }

    Account signedUp;
    // Counts the attempts within one test, so that a flow can give each its own address or stage.
    int attempts = 0;
};

void only(engine::ScriptedCloudService& cloud, Call call, engine::ScriptedCloudService::Answer answer) {
    cloud.script(call, answer);
}

const std::vector<Flow>& flows() {
    using S = engine::ScriptedCloudService;
    // Static, because the test parameters are pointers into this vector and must stay valid until
    // the last test has run.
    static const std::vector<Flow> all{
        {"AccountCreation", Call::CreateAccount, [](S& c, S::Answer a) { only(c, Call::CreateAccount, a); },
         [](LateAnswers& f) {
             f.openUnder("CanvasBackup", "CanvasCreateId");
             f.fill("CanvasCreateId", "new" + std::to_string(++f.attempts) + "@example.org", "abcdef");
             ASSERT_TRUE(f.click("CanvasCreateId/ButtonYes"));
         },
         0, 10, "CanvasCreateId", "ユーザIDの新規作成に失敗しました。",
         [](LateAnswers& f) { EXPECT_FALSE(f.shown("CanvasCreateId")); },
         [](LateAnswers& f) {
             // The creation clock still at the minimum date shows that the late answer was not
             // taken as a success.
             EXPECT_EQ(f.connector().createUser_DT, DateTime::minValue());
             EXPECT_TRUE(f.shown("CanvasCreateId"));
             EXPECT_EQ(f.message("CanvasBackup"), "");
         }},
        {"PasswordReset", Call::SendPasswordReset,
         [](S& c, S::Answer a) { only(c, Call::SendPasswordReset, a); },
         [](LateAnswers& f) {
             f.openUnder("CanvasBackup", "CanvasResetPw");
             f.fill("CanvasResetPw", CloudFixture::kEmail);
             ASSERT_TRUE(f.click("CanvasResetPw/ButtonReset"));
         },
         0, 10, "CanvasResetPw", "ID（メールアドレス）が違います。",
         [](LateAnswers& f) { EXPECT_FALSE(f.shown("CanvasResetPw")); },
         [](LateAnswers& f) {
             EXPECT_TRUE(f.shown("CanvasResetPw"));
             EXPECT_EQ(f.message("CanvasBackup"), "");
         }},
        {"BackupSignIn", Call::SignIn, [](S& c, S::Answer a) { only(c, Call::SignIn, a); },
         [](LateAnswers& f) { f.tapOk("CanvasBackup", "ButtonOK"); }, 0, 10, "CanvasBackup", "Error!!",
         [](LateAnswers& f) {
             // With the sign-in released, the write still has to go out and answer; the two
             // seconds the tests wait cover both. Unlike the write's flow, this one needs no time
             // between attempts, since a failed sign-in starts no spacing.
             EXPECT_EQ(f.message("CanvasBackup"),
                       "バックアップが完了しました。\r\n引継ぎ先の端末で復元を実行してください。");
         },
         [](LateAnswers& f) { EXPECT_EQ(f.connector().idToken, ""); }},
        {"BackupWrite", Call::Replace, [](S& c, S::Answer a) { only(c, Call::Replace, a); },
         [](LateAnswers& f) {
             f.later(600); // a write that failed spaces the next one
             f.tapOk("CanvasBackup", "ButtonOK");
         },
         0.5, 10, "CanvasBackup", "バックアップに失敗しました。",
         [](LateAnswers& f) {
             EXPECT_EQ(f.message("CanvasBackup"),
                       "バックアップが完了しました。\r\n引継ぎ先の端末で復元を実行してください。");
         },
         [](LateAnswers& f) {
             // The late write must neither leave its result in the connector nor switch the OK
             // button off again.
             EXPECT_FALSE(f.connector().ret);
             EXPECT_TRUE(f.interactable("CanvasBackup/ButtonOK"));
         }},
        {"RestoreSignIn", Call::SignIn, [](S& c, S::Answer a) { only(c, Call::SignIn, a); },
         [](LateAnswers& f) { f.tapOk("CanvasRestore", "ButtonOK"); }, 0, 10, "CanvasRestore", "Error!!",
         [](LateAnswers& f) { EXPECT_TRUE(f.shown("CanvasRestoreConfirm")); },
         [](LateAnswers& f) { EXPECT_FALSE(f.shown("CanvasRestoreConfirm")); }},
        {"RestoreCheck", Call::Read, [](S& c, S::Answer a) { only(c, Call::Read, a); },
         [](LateAnswers& f) { f.tapOk("CanvasRestore", "ButtonOK"); }, 0.5, 20, "CanvasRestore",
         "バックアップデータの読み込みに失敗しました。",
         [](LateAnswers& f) { EXPECT_TRUE(f.shown("CanvasRestoreConfirm")); },
         [](LateAnswers& f) {
             EXPECT_FALSE(f.shown("CanvasRestoreConfirm"));
             // The record's count is 3, so 0 shows that the check's answer did not reach the
             // connector.
             EXPECT_EQ(f.connector().backupCount, 0);
         }},
        {"RestoreRead", Call::Read,
         [](S& c, S::Answer a) {
             // A restore reads twice, and scripted answers are used up in order: the check gets
             // the normal one and the restore the one under test. Without this line the flow would
             // stop at the check.
             c.script(Call::Read, S::Answer::Normal); // the check
             c.script(Call::Read, a);
         },
         [](LateAnswers& f) {
             // Each attempt reads another stage: 41, then 42.
             engine::CloudValue record = badrecords::sound();
             record.put({"STAGE"}, 40 + ++f.attempts);
             // Put before the tap, so that the check and the restore of this attempt both find it.
             f.putRecord(f.signedUp, record);
             f.tapOk("CanvasRestore", "ButtonOK");
             // Covers the sign-in's and the check's looks, after which the confirmation is open.
             // The waited read goes out with Yes, hence the lead of 0.
             f.seconds(1);
             f.pressYes();
         },
         0, 10, "CanvasRestore", "復元に失敗しました。",
         [](LateAnswers& f) { EXPECT_EQ(f.store->getInt("STAGE"), 42); },
         [](LateAnswers& f) {
             // No test stores a stage before this flow, so a key that exists would have come from
             // the late answer.
             EXPECT_FALSE(f.store->hasKey("STAGE"));
             EXPECT_FALSE(f.restoreScreen().wasRestored);
             // The count is lowered only after a restore has succeeded, so giving up must leave it
             // at 3.
             EXPECT_EQ(f.recordOf(f.signedUp).child("backupCount"), engine::CloudValue(3));
         }},
    };
    return all;
}

std::vector<const Flow*> flowPointers() {
    std::vector<const Flow*> out;
    // Taken by reference: a copy would die with each turn of the loop and leave its pointer
    // dangling.
    for (const Flow& f : flows())
        out.push_back(&f);
    return out;
}

TEST_P(LateAnswers, AnAnswerThatNeverComesEndsTheWaitAfterItsLastLook) {
    attempt(Answer::Never);
    // Stops a quarter second before the last look; the half second below ends a quarter second
    // after it. Both ends together pin the number of looks.
    seconds(giveUpSeconds() - 0.25);
    EXPECT_EQ(message(flow().panel), "") << "still waiting";
    seconds(0.5);
    EXPECT_EQ(message(flow().panel), flow().failure);
    flow().untouched(*this);
}

TEST_P(LateAnswers, AnAnswerAfterTheScreenGaveUpChangesNothing) {
    attempt(Answer::Hold);
    seconds(giveUpSeconds() + 0.25);
    ASSERT_EQ(message(flow().panel), flow().failure);
    // Exactly one answer is held, so release(0) below lets go the one the screen has stopped
    // waiting for.
    ASSERT_EQ(cloud->heldCount(), 1u);
    cloud->release(0);
    seconds(2);
    EXPECT_EQ(message(flow().panel), flow().failure);
    // The dropped answer leaves a line in the log, which tells it from an answer that did not
    // arrive.
    EXPECT_TRUE(logged("its answer came after its screen gave up"));
    flow().untouched(*this);
}

// The older answer comes last: the newer attempt's outcome stands.
TEST_P(LateAnswers, AnOlderAnswerAfterANewerOneChangesNothing) {
    attempt(Answer::Hold);
    seconds(giveUpSeconds() + 0.25);
    attempt(Answer::Hold);
    // For the write and the restore's check the sign-in has to be looked at first; only then is
    // the second call out and held.
    seconds(flow().leadSeconds);
    ASSERT_EQ(cloud->heldCount(), 2u);
    // Held answers are numbered in the order they were held, so 1 is the newer attempt's and 0 the
    // older one's.
    cloud->release(1);
    seconds(2);
    flow().succeeded(*this);
    cloud->release(0);
    seconds(2);
    // The same check as before the older answer, so what the newer attempt left must still stand.
    flow().succeeded(*this);
}

// Runs each of the three tests once for each of the seven flows, so a new flow only needs an entry
// in flows().
INSTANTIATE_TEST_SUITE_P(EveryWait, LateAnswers, ::testing::ValuesIn(flowPointers()),
                         [](const auto& info) { return std::string(info.param->name); });

} // namespace
