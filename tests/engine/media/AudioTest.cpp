/*
 * Checks clip samples, the decibel conversion, and how audio sources, the clip registry and the
 * mixer work together, by inspecting the voices of a recording backend. The first two suites need
 * no engine; the others share a fixture with two sources on one object, routed to the groups BGM
 * and SE. Playing on a source makes voices in the mixer's backend, and the tests find them again
 * by clip name. Gain is read from the live voice, so it also shows changes made to source volume
 * or mixer parameters after the start.
 */
#include "MediaFixture.h"

#include "engine/core/Log.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"
#include "engine/media/RecordingAudioBackend.h"

#include <cmath>

using namespace engine;

// A clip made in code is synthesised when a backend first reads it, once,
// for every copy of the clip.
TEST(AudioSamplesRefTest, DeferredSamplesAreMadeOnceWhenFirstRead) {
    int made = 0;
    // The lambda counts its own runs. Copying the ref and testing it as a bool must leave the
    // count at 0; the first dereference raises it to 1.
    AudioSamplesRef samples = AudioSamplesRef::deferred([&] {
        ++made;
        AudioSamples out;
        out.data.assign(100, 7);
        return out;
    });
    AudioSamplesRef copy = samples;
    EXPECT_TRUE(copy);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(copy->data.size(), 100u);
    // Equal pointers show that both handles share one buffer, and this second read must not run
    // the lambda again.
    EXPECT_EQ(samples.get(), copy.get());
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(AudioSamplesRef());
    EXPECT_EQ(AudioSamplesRef(std::shared_ptr<const AudioSamples>()).get(), nullptr);
}

TEST(AudioMixerGainTest, DecibelsToGain) {
    struct Case {
        float db;
        float gain;
    };
    // Gain is 10^(dB / 20), so -6 gives 10^-0.3 = 0.501187. At -80 the formula would still give
    // 1e-4, but the result must be cut to 0. The tolerance of 1e-5 is small enough to tell the two
    // apart, so the rows -79.9 and -80 pin down where the cut lies.
    const Case cases[] = {{0, 1},   {-6, 0.501187f}, {-20, 0.1f},   {6, 1.995262f}, {-79.9f, 1.0116e-4f},
                          {-80, 0}, {-200, 0},       {-INFINITY, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(AudioMixer::gainOf(c.db), c.gain, 1e-5) << c.db << " dB";
}

class AudioTest : public MediaFixture {
protected:
    AudioTest() {
        auto& host = make("GameController");
        bgm = &host.addComponent<AudioSource>();
        se = &host.addComponent<AudioSource>();
        bgm->setOutputGroup("BGM");
        se->setOutputGroup("SE");
        // Only these two names are registered; asking for another one takes the missing-clip path.
        AudioClips::of(engine).add({"bgm_main", "Sounds/bgm_main", 30, nullptr});
        AudioClips::of(engine).add({"sound_gacha", "Sounds/sound_gacha", 1, nullptr});
    }
    AudioMixer& mixer() { return AudioMixer::of(engine); }
    // Relies on headless media giving the mixer a recording backend; static_cast does not check
    // it.
    RecordingAudioBackend& backend() { return static_cast<RecordingAudioBackend&>(mixer().backend()); }
    AudioClipRef clip(const char* name) { return AudioClips::of(engine).get(name); }
    // Expects exactly one playing voice of the clip. With none it returns -1, which matches no
    // gain expected here, instead of indexing an empty list.
    float gainOfOnly(const char* clipName) {
        auto voices = backend().playingClip(clipName);
        EXPECT_EQ(voices.size(), 1u) << clipName;
        return voices.empty() ? -1 : backend().voices().at(voices[0]).gain;
    }

    AudioSource* bgm = nullptr;
    AudioSource* se = nullptr;
};

TEST_F(AudioTest, StopCutsTheClipAndItsOneShotsButNotOtherSources) {
    se->setClip(clip("bgm_main"));
    se->play();
    // One-shots overlap instead of replacing each other: three here and one on bgm make 4 voices,
    // of which stop() on se must leave 1.
    for (int i = 0; i < 3; ++i)
        se->playOneShot(clip("sound_gacha"));
    bgm->playOneShot(clip("sound_gacha"));
    EXPECT_EQ(backend().playingClip("sound_gacha").size(), 4u);

    se->stop();
    EXPECT_FALSE(se->isPlaying());
    EXPECT_TRUE(backend().playingClip("bgm_main").empty());
    EXPECT_EQ(backend().playingClip("sound_gacha").size(), 1u) << "the other source's one-shot goes on";
}

TEST_F(AudioTest, PlayRestartsTheClipAndKeepsOneShots) {
    bgm->setClip(clip("bgm_main"));
    bgm->setLoop(true);
    bgm->play();
    bgm->playOneShot(clip("sound_gacha"));
    // The second play() replaces the first voice: two starts are counted, but one voice is left,
    // and it still loops.
    bgm->play();
    EXPECT_EQ(backend().playCount("bgm_main"), 2);
    ASSERT_EQ(backend().playingClip("bgm_main").size(), 1u);
    EXPECT_EQ(backend().voices().at(backend().playingClip("bgm_main")[0]).looping, Looping::Loop);
    EXPECT_EQ(backend().playingClip("sound_gacha").size(), 1u);
    EXPECT_TRUE(bgm->isPlaying());
}

TEST_F(AudioTest, GainIsSourceVolumeTimesMasterTimesGroup) {
    bgm->setClip(clip("bgm_main"));
    bgm->play();
    EXPECT_FLOAT_EQ(gainOfOnly("bgm_main"), 1);

    // The expected gains build on each other: -6 dB on the group gives 0.501187, -20 dB on the
    // master multiplies that by 0.1, and a source volume of 0.5 halves it to 0.0250594.
    ASSERT_TRUE(mixer().setFloat("BGMVol", -6));
    EXPECT_NEAR(gainOfOnly("bgm_main"), 0.501187f, 1e-5) << "a playing voice follows the mixer";
    ASSERT_TRUE(mixer().setFloat("MasterVol", -20));
    EXPECT_NEAR(gainOfOnly("bgm_main"), 0.0501187f, 1e-6);
    bgm->setVolume(0.5f);
    EXPECT_NEAR(gainOfOnly("bgm_main"), 0.0250594f, 1e-6);

    se->playOneShot(clip("sound_gacha"), 0.5f);
    EXPECT_NEAR(gainOfOnly("sound_gacha"), 0.05f, 1e-6) << "SE group at 0 dB, master -20 dB, scale 0.5";

    ASSERT_TRUE(mixer().setFloat("SEVol", -80));
    EXPECT_EQ(gainOfOnly("sound_gacha"), 0) << "-80 dB is silent";
}

TEST_F(AudioTest, VolumeScalesOneShotsAlreadyPlayingAndIsClamped) {
    se->playOneShot(clip("sound_gacha"));
    se->setVolume(0);
    EXPECT_EQ(gainOfOnly("sound_gacha"), 0);
    // NaN fails both comparisons below, so a stored NaN would be noticed. The test fixes the
    // range, not the value each input ends up as.
    for (float v : {1.5f, -1.0f, NAN}) {
        se->setVolume(v);
        EXPECT_GE(se->volume(), 0.0f);
        EXPECT_LE(se->volume(), 1.0f);
    }
}

TEST_F(AudioTest, UnknownParameterOrNaNIsRefusedAndKeepsTheValue) {
    ASSERT_TRUE(mixer().setFloat("SEVol", -10));
    // A refused call must not create the parameter either: SEVolume still reads as nullopt
    // afterwards.
    EXPECT_FALSE(mixer().setFloat("SEVolume", 0));
    EXPECT_FALSE(mixer().setFloat("SEVol", NAN));
    EXPECT_EQ(mixer().getFloat("SEVol"), -10.0f);
    EXPECT_EQ(mixer().getFloat("SEVolume"), std::nullopt);
    // Parameters that were not set read 0 dB, which is gain 1.
    for (const char* name : {"MasterVol", "BGMVol", "GachaVol"})
        EXPECT_EQ(mixer().getFloat(name), 0.0f) << name;
}

TEST_F(AudioTest, VoicesOfADestroyedSourceStopAndMixerSurvivesReload) {
    // The source gets an object of its own, because destroying the fixture's object would take
    // away the sources bgm and se point to.
    auto& other = make("Other");
    auto& source = other.addComponent<AudioSource>();
    source.setClip(clip("bgm_main"));
    source.setLoop(true);
    source.play();
    ASSERT_TRUE(mixer().setFloat("BGMVol", -3));
    // The clip loops and would not end by itself, so its voice can only go away through the
    // destruction.
    scene().destroy(other);
    engine.runFrames(2);
    EXPECT_TRUE(backend().playingClip("bgm_main").empty());
    EXPECT_EQ(mixer().voiceCount(), 0u);

    engine.requestReload();
    engine.runFrame();
    EXPECT_EQ(mixer().getFloat("BGMVol"), -3.0f);
}

TEST_F(AudioTest, MissingClipPlaysSilentAndIsLoggedOnce) {
    Log::instance().setCapture(true);
    Log::instance().clearCaptured();
    AudioClipRef a = clip("no_such_clip");
    AudioClipRef b = clip("no_such_clip");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->name, "no_such_clip");
    int lines = 0;
    for (const auto& line : Log::instance().captured())
        lines += line.text.find("no_such_clip") != std::string::npos;
    EXPECT_EQ(lines, 1);
    // The log is one instance for the whole process, so capture is switched off for the tests that
    // follow.
    Log::instance().setCapture(false);
    se->playOneShot(a);
    EXPECT_EQ(backend().playCount("no_such_clip"), 1);
}
