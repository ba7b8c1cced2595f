/*
 * Checks when a source starts, holds and stops, by stepping frames of 0.1 s and asking isPlaying.
 * Playback follows unscaled real time, which the headless driver moves, so durations can be
 * compared to within 1e-9. Drivers are made wherever one is needed; the clock they move is shared
 * and carries on from one to the next. Clips are made from a name and a length, so the tests need
 * no sound data.
 */
#include "platform/engine/audio/AudioSource.h"

#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/frame/HeadlessDriver.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/Log.h"
#include "tests/platform/engine/ui/WidgetFixture.h"

namespace engine::test {
namespace {

class AudioSourceTest : public WidgetTest {
protected:
    void TearDown() override {
        Time::SetTimeScale(1.0f);
        WidgetTest::TearDown();
    }
    // The clip is assigned but not started; the tests call Play or PlayOneShot themselves.
    Ref<AudioSource> MakeSource(float clipSeconds, bool loop = false) {
        Ref<AudioSource> source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->clip = MakeRef<AudioClip>("Shot", clipSeconds);
        source->loop = loop;
        return source;
    }
    // Frames of 0.1 s until the source stops playing; the real time then.
    double SecondsUntilSilent(const Ref<AudioSource>& source, int maxFrames = 100) {
        HeadlessDriver driver(0.1);
        double started = Time::realtimeSinceStartupAsDouble();
        // The limit turns a source that never stops into a result of 10 s at the default instead
        // of an endless loop.
        for (int i = 0; i < maxFrames && source->isPlaying(); ++i) {
            driver.RunFrames(1);
        }
        return Time::realtimeSinceStartupAsDouble() - started;
    }
};

TEST_F(AudioSourceTest, APlayEndsInTheFirstFrameAtOrAfterTheClipLength) {
    Ref<AudioSource> source = MakeSource(0.5f);
    source->Play();

    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(SecondsUntilSilent(source), 0.5, 1e-9);
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, PlaybackRunsOnRealTimeTimesPitchAndHoldsWhilePaused) {
    struct Row {
        const char* name;
        float timeScale;
        float pitch;
        double expected;
    } rows[] = {
        {"normal", 1.0f, 1.0f, 1.0},
        {"game paused by time scale", 0.0f, 1.0f, 1.0},
        {"double pitch", 1.0f, 2.0f, 0.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Time::SetTimeScale(row.timeScale);
        Ref<AudioSource> source = MakeSource(1.0f);
        source->SetPitch(row.pitch);
        source->Play();
        // Real duration is clip length over pitch, 1.0 / 2 = 0.5 s; a time scale of 0 changes
        // nothing.
        EXPECT_NEAR(SecondsUntilSilent(source), row.expected, 1e-9);
    }
    Time::SetTimeScale(1.0f);

    Ref<AudioSource> paused = MakeSource(1.0f);
    paused->Play();
    HeadlessDriver(0.1).RunFrames(3);
    paused->Pause();
    EXPECT_FALSE(paused->isPlaying());
    // Two seconds pass while paused, more than the whole clip, yet the 0.3 s played and the 0.7 s
    // left are kept.
    HeadlessDriver(0.1).RunFrames(20);
    paused->UnPause();
    EXPECT_NEAR(paused->time(), 0.3f, 1e-5f);
    EXPECT_NEAR(SecondsUntilSilent(paused), 0.7, 1e-9);
}

TEST_F(AudioSourceTest, ALoopingClipPlaysOnAndWrapsItsTime) {
    Ref<AudioSource> source = MakeSource(0.4f, true);
    source->Play();

    HeadlessDriver(0.1).RunFrames(10);

    EXPECT_TRUE(source->isPlaying());
    // One second is two passes of 0.4 s and 0.2 s of the third.
    EXPECT_NEAR(source->time(), 0.2f, 1e-5f);
    source->loop = false; // the current pass then ends the clip
    // No frame runs in between: with 1.0 s played against a length of 0.4 s, the source is over as
    // soon as it stops looping.
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsKeepTheSourcePlayingWithoutChangingItsClip) {
    Ref<AudioSource> source = MakeSource(0.2f);
    Ref<AudioClip> shout = MakeRef<AudioClip>("Shout", 0.5f);

    // The source's own 0.2-s clip is not started; the 0.5 s of the shot is what keeps isPlaying
    // true.
    source->PlayOneShot(shout);

    EXPECT_EQ(source->clip->name(), "Shot");
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(SecondsUntilSilent(source), 0.5, 1e-9);
    source->PlayOneShot(shout);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, TheListenerPauseHoldsEverySourceButThoseThatIgnoreIt) {
    Ref<AudioSource> held = MakeSource(0.3f);
    Ref<AudioSource> menu = MakeSource(0.3f);
    menu->ignoreListenerPause = true;
    held->Play();
    menu->Play();

    AudioListener::SetPause(true);
    HeadlessDriver(0.1).RunFrames(5);

    EXPECT_FALSE(menu->isPlaying());
    // A source held by the listener still reports playing, unlike one stopped by its own Pause.
    // The pause came before the first frame, so its whole 0.3 s is left.
    EXPECT_TRUE(held->isPlaying());
    AudioListener::SetPause(false);
    EXPECT_NEAR(SecondsUntilSilent(held), 0.3, 1e-9);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsAnEnabledSourceAndDisablingStopsIt) {
    Ref<GameObject> object = GameObject::Create("Music");
    // Inactive while the clip is assigned, so that activation finds a clip to start.
    object->SetActive(false);
    Ref<AudioSource> source = object->AddComponent<AudioSource>();
    source->clip = MakeRef<AudioClip>("Theme", 10.0f);

    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayWithoutAClipIsReported) {
    Ref<AudioSource> source = GameObject::Create("Empty")->AddComponent<AudioSource>();
    LogCapture log;

    source->Play();

    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains("AudioSource 'Empty': Play without a clip"));
}

TEST_F(AudioSourceTest, ClipsAreRegisteredByPathAndBadLengthsAreRefused) {
    AudioClip::RegisterList(R"({"Sound/Shot": 0.25, "Sound/Reload": 1.5})", "clips.json");

    Ref<AudioClip> clip = Resources::Load<AudioClip>("Sound/Reload");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Reload");
    EXPECT_FLOAT_EQ(clip->length(), 1.5f);
    // The inner catch checks the message and rethrows, so that EXPECT_THROW still sees the
    // exception and its type.
    EXPECT_THROW(
        {
            try {
                // Sound/Ok is valid by itself; the zero length of Sound/Bad has to refuse the list
                // as a whole.
                AudioClip::RegisterList(R"({"Sound/Ok": 1, "Sound/Bad": 0})", "clips.json");
            } catch (const AudioClipError& error) {
                EXPECT_THAT(error.what(), ::testing::HasSubstr("clips.json: clip 'Sound/Bad'"));
                throw;
            }
        },
        AudioClipError);
    LogCapture log;
    EXPECT_FALSE(Resources::Load<AudioClip>("Sound/Ok")) << "nothing of a bad list is registered";
    // The registry is reached through static calls and not through the fixture, so the test
    // removes its own paths.
    Resources::ClearRegistry();
}

} // namespace
} // namespace engine::test
