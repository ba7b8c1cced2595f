/*
 * Checks that exposed mixer parameters, given in decibels, set the volume of their group and
 * through it the effective volume of a source. Levels multiply: the source's volume, the gain
 * inherited through its group's parent and the listener's volume. The description is JSON, and a
 * bad one is refused with a message that points at the problem.
 */
#include "platform/engine/audio/AudioMixer.h"

#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/system/Log.h"
#include "tests/platform/engine/ui/WidgetFixture.h"

namespace engine::test {
namespace {

using AudioMixerTest = WidgetTest;

// Shots comes after its parent, as a parent has to be an earlier group. Echo has no group, so the
// test only reads its value back.
constexpr const char* Mixer = R"({
    "groups": [{"name": "Master"}, {"name": "Shots", "parent": "Master"}],
    "exposed": [{"name": "AudioEffectVolume", "group": "Master", "value": 0},
                {"name": "Echo", "value": -10}]})";

TEST_F(AudioMixerTest, ExposedParametersAreSetAndReadInDecibelsAndDriveTheirGroup) {
    Ref<AudioMixer> mixer = AudioMixer::Parse(Mixer, "AudioEffectControll", "mixer.json");
    Ref<AudioMixerGroup> master = mixer->FindMatchingGroups("Master").at(0);
    Ref<AudioSource> source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->outputAudioMixerGroup = mixer->FindMatchingGroups("Master/Shots").at(0);
    source->SetVolume(0.5f);

    EXPECT_TRUE(mixer->SetFloat("AudioEffectVolume", -20.0f));

    float value = 0.0f;
    EXPECT_TRUE(mixer->GetFloat("AudioEffectVolume", value));
    EXPECT_FLOAT_EQ(value, -20.0f);
    EXPECT_FLOAT_EQ(master->volumeDb, -20.0f);
    EXPECT_NEAR(source->effectiveVolume(), 0.05f, 1e-6f); // 0.5 x 0.1 through the child group
    EXPECT_TRUE(mixer->GetFloat("Echo", value));
    EXPECT_FLOAT_EQ(value, -10.0f);

    // -80 dB counts as silence: by the formula alone 0.5 * 10^(-80/20) would be 0.00005, not 0.
    mixer->SetFloat("AudioEffectVolume", -80.0f);
    EXPECT_FLOAT_EQ(source->effectiveVolume(), 0.0f);
    // Clearing brings the group back to 0 dB, the value in the description and a gain of 1, so 0.5
    // * 1 * 0.5 = 0.25.
    mixer->ClearFloat("AudioEffectVolume");
    AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(source->effectiveVolume(), 0.25f);
    source->mute = true;
    EXPECT_FLOAT_EQ(source->effectiveVolume(), 0.0f);
}

TEST_F(AudioMixerTest, AParameterThatIsNotExposedAnswersFalseAndIsLogged) {
    Ref<AudioMixer> mixer = AudioMixer::Parse(Mixer, "AudioEffectControll", "mixer.json");
    LogCapture log;
    // Starts at 7 so that a write by the failing GetFloat would show.
    float value = 7.0f;

    EXPECT_FALSE(mixer->SetFloat("BackgroundVolume", -3.0f));
    EXPECT_FALSE(mixer->GetFloat("BackgroundVolume", value));

    EXPECT_FLOAT_EQ(value, 7.0f);
    EXPECT_TRUE(log.Contains("AudioMixer 'AudioEffectControll': no exposed parameter 'BackgroundVolume'"));
}

TEST_F(AudioMixerTest, ABadMixerDescriptionNamesTheEntry) {
    // Each message is a fragment of the full text. An empty list of groups is not refused by
    // itself, as that row gets as far as its exposed parameter.
    struct Row {
        const char* json;
        const char* message;
    } rows[] = {
        {R"({"groups": [{"name": "A", "parent": "B"}]})",
         "mixer.json: group 0: parent 'B' is not an earlier group"},
        {R"({"groups": [], "exposed": [{"name": "V", "group": "X"}]})", "exposed parameter 0: group 'X'"},
        {R"({"groups": [{}]})", "mixer.json: group 0: expected an object with a \"name\""},
        {R"({"groups": [{"name": "M"}], "exposed": [{"name": "V", "value": "loud"}]})", "\"value\" must be"},
        {R"({"groups": )", "mixer.json: not valid JSON"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        try {
            AudioMixer::Parse(row.json, "M", "mixer.json");
            ADD_FAILURE() << "accepted";
        } catch (const AudioMixerError& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(row.message));
        }
    }
}

} // namespace
} // namespace engine::test
