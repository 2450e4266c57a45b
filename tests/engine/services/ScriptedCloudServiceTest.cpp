/*
 * Checks that a cloud service can be told, call by call, to fail, cancel, hold or drop its answer,
 * and otherwise behaves by its normal rules. Scripted answers line up per kind of call and each is
 * used up by one call, so they must be queued before the calls they are meant for. Completions
 * arrive through the main loop queue: await returns the result of one call, and the other tests
 * drain the queue themselves.
 */
#include "engine/services/ScriptedCloudService.h"
#include "tests/engine/services/CloudTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;
using Call = ScriptedCloudService::Call;
using Answer = ScriptedCloudService::Answer;
using Outcome = CloudResult::Outcome;
using testing_cloud::await;

namespace {
class ScriptedCloudTest : public ::testing::Test {
protected:
    // An account signed in, and the path of its node.
    CloudPath signedIn() {
        // The account has to exist before the sign-in, whose result supplies the id for the path.
        EXPECT_TRUE(await(queue, [&](CloudCallback d) {
                        cloud.createAccount("p@example.org", "secret1", &target, d);
                    }).succeeded());
        CloudResult in =
            await(queue, [&](CloudCallback d) { cloud.signIn("p@example.org", "secret1", &target, d); });
        EXPECT_TRUE(in.succeeded());
        return {"VANTREK", in.accountId};
    }
    // Reads the node, noting the order in which completions arrive.
    void readInto(const CloudPath& path, std::vector<std::string>& order, const std::string& name) {
        // The list is captured by reference and must outlive a held read; the name is copied into
        // the callback.
        cloud.read(path, &target, [&order, name](const CloudResult&) { order.push_back(name); });
    }

    // Declared ahead of the service that is built on it, so it is also destroyed after it.
    MainLoopQueue queue;
    Object target;
    ScriptedCloudService cloud{queue};
};
} // namespace

TEST_F(ScriptedCloudTest, FailedAndCancelledCallsDoNothing) {
    CloudPath node = signedIn();
    cloud.script(Call::Replace, Answer::Fail, "disk on fire");
    cloud.script(Call::Replace, Answer::Cancel);
    CloudResult failed = await(queue, [&](CloudCallback d) { cloud.replace(node, 1, &target, d); });
    EXPECT_EQ(failed.outcome, Outcome::Failed);
    EXPECT_EQ(failed.message, "disk on fire");
    EXPECT_EQ(await(queue, [&](CloudCallback d) { cloud.replace(node, 2, &target, d); }).outcome,
              Outcome::Cancelled);
    // An absent node shows that neither the 1 nor the 2 was written.
    EXPECT_TRUE(await(queue, [&](CloudCallback d) { cloud.read(node, &target, d); }).value.isAbsent());
    // Scripts are used up: the next call answers as the rules say.
    EXPECT_TRUE(await(queue, [&](CloudCallback d) { cloud.replace(node, 3, &target, d); }).succeeded());
    // Failed and cancelled calls count too: one of each and one success make 3.
    EXPECT_EQ(cloud.callCount(Call::Replace), 3);
}

TEST_F(ScriptedCloudTest, HeldCompletionsComeWhenReleasedInAnyOrder) {
    CloudPath node = signedIn();
    cloud.script(Call::Read, Answer::Hold);
    cloud.script(Call::Read, Answer::Hold);
    std::vector<std::string> order;
    readInto(node, order, "first");
    readInto(node, order, "second");
    // Both holds are used up by now, so this read is answered at the first drain.
    readInto(node, order, "third");
    queue.drain();
    EXPECT_EQ(order, std::vector<std::string>{"third"});
    // Nobody waits for a held completion: headless frames go on.
    EXPECT_EQ(queue.expected(), 0u);
    ASSERT_EQ(cloud.heldCount(), 2u);
    // The number is a position among the held calls, counted from 0, so this lets the second read
    // go ahead of the first.
    cloud.release(1);
    queue.drain();
    cloud.releaseAll();
    queue.drain();
    EXPECT_EQ(order, (std::vector<std::string>{"third", "second", "first"}));
}

TEST_F(ScriptedCloudTest, AHeldSignInTakesEffectOnlyWhenReleased) {
    ASSERT_TRUE(await(queue, [&](CloudCallback d) {
                    cloud.createAccount("p@example.org", "secret1", &target, d);
                }).succeeded());
    cloud.script(Call::SignIn, Answer::Hold);
    cloud.script(Call::SignIn, Answer::Never);
    bool heard = false;
    cloud.signIn("p@example.org", "secret1", &target, [&](const CloudResult&) { heard = true; });
    cloud.signIn("p@example.org", "secret1", &target, [&](const CloudResult&) { heard = true; });
    queue.drain();
    EXPECT_FALSE(heard);
    EXPECT_FALSE(cloud.currentAccountId());
    EXPECT_EQ(queue.expected(), 0u);
    // Releases the first sign-in only. The one scripted as Never is not among the held calls,
    // which is why the held count ends at 0.
    cloud.release();
    queue.drain();
    EXPECT_TRUE(heard);
    EXPECT_TRUE(cloud.currentAccountId());
    EXPECT_EQ(cloud.heldCount(), 0u);
}

TEST_F(ScriptedCloudTest, ResetMailsCarryAWorkingLink) {
    signedIn();
    ASSERT_TRUE(await(queue, [&](CloudCallback d) {
                    cloud.sendPasswordReset("p@example.org", &target, d);
                }).succeeded());
    ASSERT_EQ(cloud.mails().size(), 1u);
    const std::string& body = cloud.mails()[0].body;
    // The marker is 7 characters long, so this is where the token starts; it runs to the end of
    // the line.
    auto at = body.find("?token=") + 7;
    std::string token = body.substr(at, body.find('\n', at) - at);
    EXPECT_TRUE(cloud.host().resetPassword(token, "newsecret").ok());
    EXPECT_EQ(
        await(queue, [&](CloudCallback d) { cloud.sendPasswordReset("q@example.org", &target, d); }).error,
        CloudErrc::NotFound);
}
