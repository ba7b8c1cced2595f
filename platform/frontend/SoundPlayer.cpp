/*
 * Hooks into the sources' playback events and keeps a map from mixer channel to voice in step with
 * them. A start event loads the clip's chunk on first use, claims a channel, records the voice and
 * runs Update at once; further Update calls drop ended voices, then set volumes and pauses. Chunks
 * and their peaks stay cached until the destructor, so voices can share them. When the device does
 * not open, no observer is set and the maps stay empty.
 */
#include "platform/frontend/SoundPlayer.h"

#include "platform/engine/audio/Loudness.h"
#include "platform/engine/system/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine {

SoundPlayer::SoundPlayer(std::filesystem::path clipFolder) : folder(std::move(clipFolder)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("sound: no audio device (") + SDL_GetError() + "); the game is silent");
        return;
    }
    open = true;
    Mix_AllocateChannels(Channels);
    AudioSource::SetPlaybackObserver(
        [this](AudioSource& source, const Ref<AudioClip>& clip, bool oneShot, float volumeScale) {
            Start(source, clip, oneShot, volumeScale);
        });
}

SoundPlayer::~SoundPlayer() {
    if (!open) {
        return;
    }
    // The observer holds this, so it is removed before anything it uses goes away. Channels stop
    // next, then chunks are freed while the mixer is still open.
    AudioSource::SetPlaybackObserver(nullptr);
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

namespace {

// The loudest sample of a loaded clip, 0 to 1 (1 where the device's samples are not 16-bit).
float ChunkPeak(const Mix_Chunk& chunk) {
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || format != AUDIO_S16SYS) {
        return 1.0f;
    }
    int peak = 0;
    // The i + 1 bound leaves out an odd last byte, which is not a whole sample.
    for (Uint32 i = 0; i + 1 < chunk.alen; i += 2) {
        Sint16 sample = 0;
        std::memcpy(&sample, chunk.abuf + i, sizeof sample);
        // Widening to int first lets -32768 become 32768, so the result is exactly 1; a peak of
        // 16384 gives 0.5.
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return static_cast<float>(peak) / 32768.0f;
}

} // namespace

Mix_Chunk* SoundPlayer::Chunk(const std::string& clipName) {
    if (auto found = chunks.find(clipName); found != chunks.end()) {
        return found->second;
    }
    const std::filesystem::path file = folder / (clipName + ".wav");
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (chunk == nullptr) {
        Log::Error("sound: clip \"" + clipName + "\" has no sound file \"" + file.string() + "\" (" +
                   Mix_GetError() + "); it stays silent");
    }
    // A failed load is stored too, as null with peak 0, so the file is not tried and reported
    // again at each start.
    chunks.emplace(clipName, chunk);
    peaks.emplace(clipName, chunk != nullptr ? ChunkPeak(*chunk) : 0.0f);
    return chunk;
}

void SoundPlayer::Start(AudioSource& source, const Ref<AudioClip>& clip, bool oneShot, float volumeScale) {
    Ref<AudioSource> ref = Ref<AudioSource>::From(&source);
    if (!oneShot) {
        // A source's main clip plays once at a time: Play starts it again.
        for (auto it = playing.begin(); it != playing.end();) {
            if (!it->second.oneShot && it->second.source == ref) {
                Mix_HaltChannel(it->first);
                it = playing.erase(it);
            } else {
                ++it;
            }
        }
    }
    Mix_Chunk* chunk = Chunk(clip->name());
    if (chunk == nullptr) {
        return;
    }
    // -1 repeats without end, 0 plays once; a one-shot plays once even on a looping source.
    const int channel = Mix_PlayChannel(-1, chunk, !oneShot && source.loop ? -1 : 0);
    if (channel < 0) {
        return; // every channel busy: this one is not heard
    }
    // Assignment, not emplace: the mixer can hand out a channel whose ended voice is still in the
    // map.
    playing[channel] = Voice{ref, clip->name(), oneShot, volumeScale, peaks[clip->name()], 0, false};
    Update();
}

float SoundPlayer::Level(const Voice& voice) {
    return std::clamp(voice.source->effectiveVolume() * voice.volumeScale, 0.0f, 1.0f);
}

void SoundPlayer::DropFinished() {
    for (auto it = playing.begin(); it != playing.end();) {
        const Voice& voice = it->second;
        if (!voice.source || !voice.source->isPlaying() || Mix_Playing(it->first) == 0) {
            Mix_HaltChannel(it->first);
            it = playing.erase(it);
        } else {
            ++it;
        }
    }
}

void SoundPlayer::Update() {
    // Must come first: the loops below use each voice's source without checking that it is alive.
    DropFinished();
    float peakSum = 0.0f;
    for (const auto& [channel, voice] : playing) {
        if (!voice.source->isPaused()) {
            peakSum += Level(voice) * voice.peak;
        }
    }
    const float scale = MixScale(peakSum);
    for (auto& [channel, voice] : playing) {
        // A level of 0.5 with scale 1 gives 64 of 128.
        voice.volume = static_cast<int>(std::lround(Level(voice) * scale * MIX_MAX_VOLUME));
        Mix_Volume(channel, voice.volume);
        const bool hold = voice.source->isPaused();
        if (hold != voice.paused) {
            hold ? Mix_Pause(channel) : Mix_Resume(channel);
            voice.paused = hold;
        }
    }
}

} // namespace engine
