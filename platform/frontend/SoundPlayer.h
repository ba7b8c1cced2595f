#pragma once

#include "platform/engine/audio/AudioSource.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

// Makes audio sources heard through SDL_mixer while a window is open: each clip that starts is
// played from "<folder>/<clip name>.wav" on a free channel; every frame each channel follows its
// source (volume = the source's effective volume times a one-shot's scale, held while the source
// or the listener pauses, silenced when the source stops, dies or no longer plays). Voices that
// would together peak past full scale are all turned down alike (MixScale). A clip
// without a readable file is reported once and stays silent. Without an audio device nothing is
// heard and the game goes on.
class SoundPlayer {
public:
    static constexpr int Channels = 32;

    explicit SoundPlayer(std::filesystem::path clipFolder);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    bool isOpen() const { return open; }
    void Update();

    // what each channel plays (tests)
    struct Voice {
        Ref<AudioSource> source;
        std::string clip;
        bool oneShot = false;
        float volumeScale = 1.0f;
        float peak = 0.0f; // the clip's loudest sample, 0 to 1
        int volume = 0;    // 0 to 128, last set
        bool paused = false;
    };
    const std::map<int, Voice>& voices() const { return playing; }

private:
    void Start(AudioSource& source, const Ref<AudioClip>& clip, bool oneShot, float volumeScale);
    Mix_Chunk* Chunk(const std::string& clipName);
    void DropFinished();
    static float Level(const Voice& voice);

    std::filesystem::path folder;
    bool open = false;
    std::map<std::string, Mix_Chunk*> chunks;
    std::map<std::string, float> peaks;
    std::map<int, Voice> playing;
};

} // namespace engine
