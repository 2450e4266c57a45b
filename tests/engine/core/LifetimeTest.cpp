/*
 * Checks when objects, components and their coroutine steps end, and what handles read afterwards.
 * destroy() and requestReload() are requests: the object or scene stays whole for the rest of the
 * frame and goes at its end. The tests hold handles across that point, since a handle reads absent
 * once its object is gone. The last test covers the registry slots that handles refer to.
 */
#include "EngineFixture.h"

#include "engine/core/GameObject.h"

using namespace engine;
using enginetest::EngineFixture;
using enginetest::Probe;

namespace {

using Lifetime = EngineFixture;

// Counts the frames it lives through. The loop has no exit, so the coroutine ends when its host is
// destroyed, and the counter must outlive it.
Step countFrames(int* counter) {
    for (;;) {
        co_await nextFrame();
        ++*counter;
    }
}

TEST_F(Lifetime, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject& parent = scene().createObject("Parent");
    GameObject& doomed = scene().createObject("Doomed", &parent);
    GameObject& inner = scene().createObject("Inner", &doomed);
    Probe& host = doomed.addComponent<Probe>();
    int stepFrames = 0;
    host.startStep(countFrames(&stepFrames));
    frames(1);
    ASSERT_EQ(stepFrames, 1);

    Handle<GameObject> doomedH(doomed), innerH(inner);
    Handle<Component> hostH(host);
    bool seenDuringFrame = false;
    Probe& killer = scene().createObject("Killer").addComponent<Probe>();
    Probe& watcher = scene().createObject("Watcher").addComponent<Probe>();
    frames(1);
    killer.onUpdate = [&] {
        scene().destroy(doomed);
        killer.onUpdate = nullptr;
    };
    // Runs after the killer in the same per-frame pass.
    watcher.onUpdate = [&] {
        seenDuringFrame = doomedH && parent.childCount() == 1 && parent.find("Doomed") == doomedH.get() &&
                          scene().findGlobal("Doomed") == doomedH.get() &&
                          scene().findTarget("Parent/Doomed/Inner") == innerH.get();
    };
    frames(1);
    // Read before any further frame runs, since the watcher stays hooked and would set the flag to
    // false once the object is gone.
    EXPECT_TRUE(seenDuringFrame);
    EXPECT_EQ(stepFrames, 3) << "the step goes on through the frame of the request";
    EXPECT_FALSE(doomedH.alive());
    EXPECT_FALSE(innerH.alive()) << "children go with their parent";
    EXPECT_FALSE(hostH.alive());
    EXPECT_EQ(parent.childCount(), 0u);
    EXPECT_EQ(scene().findGlobal("Doomed"), nullptr);
    frames(2);
    EXPECT_EQ(stepFrames, 3) << "the step ended with its host";
    EXPECT_EQ(scene().steps().size(), 0u);
}

TEST_F(Lifetime, MarkingAChildAndItsParentInTheSameFrameIsSafe) {
    GameObject& parent = scene().createObject("Parent");
    GameObject& child = scene().createObject("Child", &parent);
    Handle<GameObject> p(parent), c(child);
    // The parent takes the child with it, so the child's own marks must not lead to a second
    // deletion.
    scene().destroy(child);
    scene().destroy(parent);
    scene().destroy(child); // twice is once
    frames(1);
    EXPECT_FALSE(p.alive());
    EXPECT_FALSE(c.alive());
    EXPECT_EQ(scene().root().childCount(), 0u);
}

// destroyAfter: requested before the first frame at game time 0, so a delay
// of d seconds ends the object at the end of frame 60 * d.
TEST_F(Lifetime, FirstDestroyAfterRequestDecides) {
    // A laterAtFrame of 0 repeats the request before every frame.
    struct Case {
        const char* what;
        int laterAtFrame; // -1: no later request
        double laterDelay;
        bool plainDestroy;
        int goneAfterFrame;
    };
    const Case cases[] = {
        {"single request", -1, 0, false, 60},
        {"later, longer request", 30, 5.0, false, 60},
        {"later, shorter request", 30, 0.1, false, 60},
        {"same delay repeated every frame", 0, 1.0, false, 60},
        {"plain destroy still ends it this frame", 30, 0, true, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own engine so that its game time starts at 0 and the frame numbers
        // hold.
        auto fresh = std::make_unique<Engine>(EngineConfig{std::make_unique<ManualClock>(), 50});
        Scene& s = fresh->scene();
        GameObject& o = s.createObject("Popup");
        Handle<GameObject> h(o);
        s.destroyAfter(o, 1.0);
        int lastAlive = 0;
        // The later request of 5 seconds would end the object near frame 330, so the bound of 400
        // lets a wrong result show as a number.
        for (int frame = 1; frame <= 400 && h; ++frame) {
            if (c.laterAtFrame == 0 || frame == c.laterAtFrame) {
                if (c.plainDestroy)
                    s.destroy(*h);
                else
                    s.destroyAfter(*h, c.laterDelay);
            }
            fresh->runFrame();
            if (h)
                lastAlive = frame;
        }
        // The handle is already dead after the frame that ends the object, so lastAlive is 59 for
        // an end at frame 60.
        EXPECT_EQ(lastAlive + 1, c.goneAfterFrame);
    }
}

TEST_F(Lifetime, ReloadRebuildsTheSceneAtTheEndOfTheFrame) {
    int builds = 0;
    // The engine keeps the builder and runs it again on reload, which brings builds to 2.
    eng().loadScene([&](Scene& s) {
        ++builds;
        s.createObject("Panel").addComponent<Probe>();
    });
    auto service = std::make_shared<int>(7);
    eng().provide<int>(service);
    frames(1);
    clock().advance(3);

    Handle<GameObject> old(scene().findGlobal("Panel"));
    Probe* probe = old->getComponent<Probe>();
    bool presentAfterRequest = false;
    probe->onUpdate = [&] {
        eng().requestReload();
        presentAfterRequest = old.alive();
    };
    frames(1);
    EXPECT_TRUE(presentAfterRequest);
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(old.alive()) << "handles into the old scene read absent";
    GameObject* fresh = scene().findGlobal("Panel");
    ASSERT_NE(fresh, nullptr);
    // The rebuild comes after the frame's updates, so the new Probe is not started until the next
    // frame.
    EXPECT_FALSE(fresh->getComponent<Probe>()->started()) << "a rebuilt component starts afresh";
    EXPECT_EQ(eng().service<int>(), service.get()) << "services survive";
    EXPECT_DOUBLE_EQ(eng().realTime(), 3.0) << "real time survives";
    frames(1);
    EXPECT_TRUE(fresh->getComponent<Probe>()->started());
}

TEST(Handles, ReadAbsentOnceTheirSlotIsReused) {
    auto& registry = ObjectRegistry::instance();
    const std::size_t before = registry.liveCount();
    Handle<Object> stale;
    {
        Object a;
        stale = Handle<Object>(a);
        EXPECT_EQ(stale.get(), &a);
    }
    EXPECT_FALSE(stale);
    // The freed slot is handed out again with a new generation.
    Object b;
    Handle<Object> fresh(b);
    // No Object is made in between, so b gets the slot a gave up. The two ids then differ by
    // generation, which keeps stale from reaching b.
    EXPECT_EQ(fresh.id().slot, stale.id().slot);
    EXPECT_FALSE(stale.alive());
    EXPECT_TRUE(fresh.alive());
    EXPECT_FALSE(Handle<Object>().alive()) << "a default handle is empty";
    EXPECT_EQ(registry.liveCount(), before + 1);
}

} // namespace
