/*
 * Checks the queue that carries work from worker threads to the main loop. A posted entry runs
 * when a frame drains the queue, in posting order for each thread, and an entry with a target is
 * dropped if the target is gone by then. A PendingPost is a promise of a later entry, and
 * waitForExpected blocks until the open promises are settled or the time is up.
 */
#include "EngineFixture.h"

#include "engine/core/GameObject.h"

#include <atomic>
#include <thread>

using namespace engine;
using enginetest::EngineFixture;
using enginetest::Probe;

namespace {

using Queue = EngineFixture;

TEST_F(Queue, PostsFromWorkerThreadsAllArriveInTheirOrder) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 5000;
    // Entries run on the thread that calls frames(), so seen needs no lock.
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> running{kThreads};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i)
                eng().queue().post([&seen, t, i] { seen[t].push_back(i); });
            --running;
        });
    // The main loop drains while the workers are still posting.
    while (running > 0)
        frames(1);
    for (auto& w : workers)
        w.join();
    // A worker may post after the last drain and before running reaches 0, so one more frame takes
    // the rest.
    frames(1);
    EXPECT_EQ(eng().queue().pending(), 0u);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kPerThread));
        for (int i = 0; i < kPerThread; ++i)
            ASSERT_EQ(seen[t][i], i);
    }
}

TEST_F(Queue, EntryForADestroyedTargetIsDropped) {
    Probe& gone = scene().createObject("Gone").addComponent<Probe>();
    Probe& kept = scene().createObject("Kept").addComponent<Probe>();
    Handle<Object> goneH(gone), goneObjectH(gone.gameObject()), keptH(kept);
    std::vector<std::string> ran;
    // Posted before the frame that destroys it: still there when drained.
    eng().queue().post(goneH, [&] { ran.push_back("marked"); });
    scene().destroy(gone.gameObject());
    frames(1);
    // The queue is drained before the end of the frame, where the object goes.
    EXPECT_EQ(ran, std::vector<std::string>{"marked"});

    ran.clear();
    eng().queue().post(goneH, [&] { ran.push_back("component"); });
    eng().queue().post(goneObjectH, [&] { ran.push_back("object"); });
    eng().queue().post(keptH, [&] { ran.push_back("kept"); });
    eng().queue().post([&] { ran.push_back("untargeted"); });
    frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"kept", "untargeted"}));
}

TEST_F(Queue, EntriesPostedWhileDrainingWaitForTheNextFrame) {
    std::vector<std::uint64_t> frameOf;
    eng().queue().post([&] {
        frameOf.push_back(eng().time().frameCount);
        eng().queue().post([&] { frameOf.push_back(eng().time().frameCount); });
    });
    frames(2);
    // If the inner entry ran in the same drain, both numbers would be 1.
    EXPECT_EQ(frameOf, (std::vector<std::uint64_t>{1, 2}));
}

} // namespace

TEST_F(Queue, WaitForExpectedReturnsOnceTheWorkerHasPosted) {
    std::vector<std::string> ran;
    PendingPost promise = eng().queue().expect();
    PendingPost dropped = eng().queue().expect();
    EXPECT_EQ(eng().queue().expected(), 2u);
    EXPECT_FALSE(eng().queue().waitForExpected(std::chrono::milliseconds(1)));

    std::thread worker([p = std::move(promise), d = std::move(dropped), &ran]() mutable {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        p.post([&ran] { ran.push_back("answer"); });
        // Giving a promise up counts as keeping it, so the wait does not hang on an entry that
        // never comes.
        d.release();
    });
    EXPECT_TRUE(eng().queue().waitForExpected(std::chrono::seconds(10)));
    // The answer is queued before the promise counts as kept.
    EXPECT_EQ(eng().queue().pending(), 1u);
    // Waiting does not run the entry; the frame does.
    frames(1);
    worker.join();
    EXPECT_EQ(ran, std::vector<std::string>{"answer"});
    EXPECT_EQ(eng().queue().expected(), 0u);
}

TEST_F(Queue, APromiseDestroyedUnpostedIsKept) {
    {
        PendingPost p = eng().queue().expect();
        PendingPost moved = std::move(p);
        // Moving hands the promise over and leaves p empty, so the count drops once, when moved is
        // destroyed.
        EXPECT_FALSE(p);
        EXPECT_TRUE(moved);
    }
    EXPECT_EQ(eng().queue().expected(), 0u);
    EXPECT_TRUE(eng().queue().waitForExpected(std::chrono::milliseconds(0)));
}
