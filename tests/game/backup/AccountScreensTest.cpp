// Account creation and the password reset on the built scene.
#include "tests/game/backup/CloudFixture.h"

namespace {

// The messages are compared as a whole, so the \r\n in this one is part of what the screen must
// show.
constexpr const char* kCreated =
    "ユーザIDの新規作成に成功しました。\r\nデータのバックアップを行ってください。";
constexpr const char* kCreateFailed = "ユーザIDの新規作成に失敗しました。";
constexpr const char* kTooSoon = "ユーザは続けて作成できません。しばらく経ってから作成してください。";

class CreateId : public CloudFixture {
protected:
    // The backup screen is opened first, as a successful creation closes this one and puts its
    // message there.
    CreateId() {
        open("CanvasBackup");
        open("CanvasCreateId");
    }
    // Fills in and taps the creation's OK, then waits out one look.
    void create(const std::string& id, const std::string& password) {
        // Opened again on each call because a success closes the screen.
        open("CanvasCreateId");
        fill("CanvasCreateId", id, password);
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(click("CanvasCreateId/ButtonYes"));
        seconds(0.5);
    }
};

TEST_F(CreateId, TheInputTestsSpeakInTheirOrderAndOnlyTheFirstThatFails) {
    struct Case {
        const char* id;
        std::string password;
        const char* said;
    };
    // The table holds pointers into these two strings, so they have to outlive it.
    const std::string letters = "パスワードは英数字のみで入力してください。";
    const std::string length = "パスワードは6～20文字で入力してください。";
    // The order is ID, length, letters, spacing. The first row breaks the first three rules at
    // once and must hear only about the ID. 5 and 21 characters lie just outside the length
    // limits; 6 and 20, in the last two rows, just inside.
    const Case cases[] = {
        {"", "a!", "ID（メールアドレス）を入力してください。"},
        {kEmail, "abcde", length.c_str()},
        {kEmail, std::string(21, 'a'), length.c_str()},
        // Counted in UTF-16 units: eleven of these are 22 units, three are 6.
        {kEmail, "😀😀😀😀😀😀😀😀😀😀😀", length.c_str()},
        {kEmail, "😀😀😀", letters.c_str()},
        {kEmail, "abcde!", letters.c_str()},
        {kEmail, "abc-de", letters.c_str()},
        {kEmail, "abc de", letters.c_str()},
        {kEmail, "abcde１", letters.c_str()},
        // What passes the tests meets the spacing: the start-up's clock is
        // the minimum date, and so is the network now before its answer.
        {kEmail, "abcdef", kTooSoon},
        {kEmail, std::string(20, 'Z'), kTooSoon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password);
        create(c.id, c.password);
        EXPECT_EQ(message("CanvasCreateId"), c.said);
        EXPECT_TRUE(interactable("CanvasCreateId/ButtonYes"));
    }
    // Each attempt was turned down on the spot, so the service was never asked.
    EXPECT_EQ(cloud->callCount(Call::CreateAccount), 0);
}

TEST_F(CreateId, ACreationIsSpacedFromTheLastSuccessNotFromAFailure) {
    pastStartupSpacing();
    // The address is already in use, so this creation passes the input tests and is refused by the
    // service.
    account("taken@example.org");
    create("taken@example.org", "abcdef");
    EXPECT_EQ(message("CanvasCreateId"), kCreateFailed);
    // A failure leaves the time of the last creation at the minimum date, so the next attempt need
    // not wait.
    EXPECT_EQ(connector().createUser_DT, DateTime::minValue());

    // Done by hand instead of with create(), which would wait for the answer. This way both
    // buttons can be seen locked while the request is under way.
    fill("CanvasCreateId", kEmail, "abcdef");
    ASSERT_TRUE(click("CanvasCreateId/ButtonYes"));
    EXPECT_FALSE(interactable("CanvasCreateId/ButtonYes"));
    EXPECT_FALSE(interactable("CanvasCreateId/ButtonNo"));
    seconds(0.5);
    EXPECT_EQ(message("CanvasBackup"), kCreated);
    EXPECT_FALSE(shown("CanvasCreateId"));
    EXPECT_EQ(field("CanvasCreateId/InputFieldId").text(), "");
    EXPECT_EQ(field("CanvasCreateId/InputFieldPw").text(), "");
    EXPECT_TRUE(interactable("CanvasCreateId/ButtonYes"));
    // A success stores the network time, and the spacing is measured from it.
    EXPECT_EQ(connector().createUser_DT, gm().networkNow());
    EXPECT_TRUE(cloud->host().signIn(kEmail, "abcdef").ok());

    // 599 falls just short of the spacing, and one more is enough.
    later(599);
    create("q@example.org", "abcdef");
    EXPECT_EQ(message("CanvasCreateId"), kTooSoon);
    later(1);
    create("q@example.org", "abcdef");
    EXPECT_FALSE(shown("CanvasCreateId"));
    // The taken address, the success and the last attempt reached the service; the one that came
    // too soon did not.
    EXPECT_EQ(cloud->callCount(Call::CreateAccount), 3);
}

TEST_F(CreateId, CancelClearsTheMessageAndCloses) {
    // An empty ID leaves a message on the screen, so that Cancel has something to clear.
    create("", "x");
    ASSERT_TRUE(click("CanvasCreateId/ButtonNo"));
    EXPECT_EQ(message("CanvasCreateId"), "");
    EXPECT_FALSE(shown("CanvasCreateId"));
}

class ResetPw : public CloudFixture {
protected:
    ResetPw() {
        open("CanvasBackup");
        open("CanvasResetPw");
    }
    void reset(const std::string& id) {
        open("CanvasResetPw");
        fill("CanvasResetPw", id);
        ASSERT_TRUE(click("CanvasResetPw/ButtonReset"));
        // Checked before any time passes, while the request is still open; after the wait the
        // button must be back, whether the reset worked or not.
        EXPECT_FALSE(interactable("CanvasResetPw/ButtonReset")) << "a second request would race the first";
        seconds(0.5);
        EXPECT_TRUE(interactable("CanvasResetPw/ButtonReset"));
    }
};

TEST_F(ResetPw, AFailureStaysOnTheResetScreenAndASuccessGoesToTheBackupScreen) {
    // Unlike the creation, the reset does not test the ID itself: even an empty one costs a call,
    // and the service's failure brings the message.
    reset("");
    EXPECT_EQ(message("CanvasResetPw"), "ID（メールアドレス）が違います。");
    EXPECT_EQ(cloud->callCount(Call::SendPasswordReset), 1) << "an empty ID goes to the service as typed";
    reset("nobody@example.org");
    EXPECT_TRUE(shown("CanvasResetPw"));

    account();
    reset(kEmail);
    EXPECT_EQ(message("CanvasBackup"), "パスワードリセットメールを送付しました。");
    EXPECT_FALSE(shown("CanvasResetPw"));
    EXPECT_EQ(field("CanvasResetPw/InputFieldId").text(), "");
    // Three requests, one mail: the two failures sent nothing.
    ASSERT_EQ(cloud->mails().size(), 1u);
    EXPECT_EQ(cloud->mails()[0].to, kEmail);
    // Nothing clears the reset screen's own message.
    EXPECT_EQ(message("CanvasResetPw"), "ID（メールアドレス）が違います。");

    // The success message is still on the backup screen at this point. Cancel has to clear it
    // there, not on the screen it closes.
    open("CanvasResetPw");
    ASSERT_TRUE(click("CanvasResetPw/ButtonCancel"));
    EXPECT_EQ(message("CanvasBackup"), "");
    EXPECT_FALSE(shown("CanvasResetPw"));
}

} // namespace
