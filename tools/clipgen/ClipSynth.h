#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game::tools {

// A recipe list that cannot be read, or a sound file that cannot be written.
class ClipSynthError : public std::runtime_error {
public:
    explicit ClipSynthError(const std::string& what) : std::runtime_error(what) {}
};

// The game's sound clips made from recipes, where no recording exists: each recipe names the
// clip's resource path, a kind of sound, its length, its pitch and its loudness.
// Kinds: "shot" (a cracking noise burst), "step" (a dull thud), "reload" (two clicks), "explosion"
// (a long rumbling burst), "beep" (a clean tone, the countdown's voice), "click" (an interface
// tick), "music" (a looping arpeggio).
struct ClipRecipe {
    std::string path; // "Sound/Shot"; the clip's name is the last part
    std::string kind;
    float seconds = 0.5f;
    float pitch = 440.0f; // Hz
    float volume = 0.8f;  // 0 to 1 of the clip peak (-3 dBFS)
};

class ClipSynth {
public:
    static constexpr int SampleRate = 44100;

    // JSON: {"clips": [{"path": "Sound/Shot", "kind": "shot", "seconds": 0.3, "pitch": 200}, ...]}
    static std::vector<ClipRecipe> ParseRecipes(std::string_view json, const std::string& sourceName);
    // Mono samples peaking at the recipe's volume of engine::ClipPeak, always the same for the
    // same recipe.
    static std::vector<float> Synthesize(const ClipRecipe& recipe);
    // 16-bit mono WAV.
    static void WriteWav(const std::filesystem::path& file, const std::vector<float>& samples);
    // Every clip as "<out>/<name>.wav" and the list "<out>/clips.json" (path to seconds).
    static void Generate(const std::vector<ClipRecipe>& recipes, const std::filesystem::path& out);
};

// clipgen RECIPES OUT_FOLDER: 0 on success, 1 with a message on standard error.
int RunClipTool(const std::vector<std::string>& args);

} // namespace game::tools
