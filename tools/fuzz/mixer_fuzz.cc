// libFuzzer entry for the audio mixer documents: any text gives a mixer or an AudioMixerError.
#include "platform/engine/audio/AudioMixer.h"
#include "tools/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceLog();
    try {
        engine::Ref<engine::AudioMixer> mixer =
            engine::AudioMixer::Parse(fuzz::Text(data, size), "Sound/Fuzz", "fuzz.json");
        float volume = 0.0f;
        mixer->GetFloat("Volume", volume);
    } catch (const engine::AudioMixerError&) {
        // refused with the reason: the expected outcome
    }
    return 0;
}
