/*
 * Tests the synthesiser that makes the game's sound clips from recipes, in three stages: reading
 * recipes from JSON, computing samples and writing wave files with a list of lengths. The last two
 * tests run it on the game's own recipe file, so a change to the recipes can fail them as well as
 * a change to the code. They check loudness clip by clip, then for all clips played together under
 * the engine's mix scale.
 */
#include "tools/clipgen/ClipSynth.h"

#include "platform/engine/audio/Loudness.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace game::tools {
namespace {

TEST(ClipSynthTest, BadRecipesAreRefusedNamingTheEntry) {
    // Each text is paired with a fragment of the expected message. In the last row the paths
    // differ but both end in "A"; the clip name is that last part and also names the wave file, so
    // the two would claim the same file.
    const std::pair<const char*, const char*> rows[] = {
        {"{", "document: is not JSON"},
        {R"({"clip":[]})", "needs a list \"clips\""},
        {R"({"clips":[{"path":"Sound/A"}]})", "clips/0: needs a \"path\" and a \"kind\""},
        {R"({"clips":[{"path":"Sound/A","kind":"whistle"}]})", "no kind of sound \"whistle\""},
        {R"({"clips":[{"path":"Sound/A","kind":"beep","seconds":0}]})", "seconds must be in (0, 120]"},
        {R"({"clips":[{"path":"Sound/A","kind":"beep","volume":2}]})", "volume in [0, 1]"},
        {R"({"clips":[{"path":"Sound/A","kind":"beep"},{"path":"Other/A","kind":"click"}]})",
         "clips/1: the clip name \"A\" is empty or used twice"},
    };
    for (const auto& [text, reason] : rows) {
        try {
            ClipSynth::ParseRecipes(text, "recipes.json");
            ADD_FAILURE() << text << " was accepted";
        } catch (const ClipSynthError& error) {
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
        }
    }
}

TEST(ClipSynthTest, EveryKindSoundsForItsLengthWithinItsVolumeAndRepeatsExactly) {
    for (const char* kind : {"shot", "step", "reload", "explosion", "beep", "click", "music"}) {
        SCOPED_TRACE(kind);
        // The third value is the length in seconds and the last the volume. They give the two
        // expectations below: SampleRate / 2 samples, and a peak at half of ClipPeak.
        const ClipRecipe recipe{"Sound/X", kind, 0.5f, 300.0f, 0.5f};
        const std::vector<float> samples = ClipSynth::Synthesize(recipe);
        ASSERT_EQ(samples.size(), static_cast<size_t>(ClipSynth::SampleRate / 2));
        float loudest = 0.0f;
        for (float s : samples) {
            loudest = std::max(loudest, std::fabs(s));
        }
        EXPECT_GT(loudest, 0.02f) << "it is heard";
        EXPECT_NEAR(loudest, 0.5f * engine::ClipPeak, 1e-5f) << "its volume of the clip peak";
        // An exact comparison: synthesis may not depend on state that changes from one call to the
        // next.
        EXPECT_EQ(samples, ClipSynth::Synthesize(recipe)) << "the same clip on every build";
    }
}

TEST(ClipSynthTest, GenerateWritesEachClipAsAWaveAndTheListOfLengths) {
    testing_support::ScratchFolder out;
    ClipSynth::Generate(
        {{"Sound/Shot", "shot", 0.25f, 160.0f, 0.8f}, {"Sound/Click", "click", 0.1f, 1800.0f, 0.5f}},
        out.Path());
    // Declared after `out`, so the stream is closed before the folder is removed; some platforms
    // refuse to delete an open file.
    std::ifstream wave(out.File("Shot.wav"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(wave)), std::istreambuf_iterator<char>());
    // A quarter of a second is 11025 samples of two bytes each, so the file is 44 + 22050 = 22094
    // bytes long.
    ASSERT_EQ(bytes.size(), 44u + 2u * 11025u) << "a 44-byte header and 16-bit samples";
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    // Starts at byte 8 because bytes 4 to 7 hold the size. Chunk names have four characters, hence
    // the blank after "fmt".
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(bytes.substr(36, 4), "data");
    const nlohmann::json list = nlohmann::json::parse(std::ifstream(out.File("clips.json")));
    EXPECT_DOUBLE_EQ(list.at("Sound/Shot").get<double>(), 0.25);
    // Unlike 0.25, 0.1 has no exact float form: widened to double it differs slightly from the
    // double 0.1, so a tolerance is needed.
    EXPECT_NEAR(list.at("Sound/Click").get<double>(), 0.1, 1e-4);
}

// The largest distance from zero on either side, or 0 for an empty clip.
float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) {
        peak = std::max(peak, std::fabs(s));
    }
    return peak;
}

// Parses the recipe file again on each call; a recipe that ParseRecipes refuses throws and fails
// the test that asked.
std::vector<ClipRecipe> GameRecipes() {
    const std::filesystem::path file =
        std::filesystem::path(FPS_SOURCE_DIR) / "content" / "Sound" / "ClipRecipes.json";
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ClipSynth::ParseRecipes(text, file.string());
}

TEST(ClipSynthTest, EveryGameClipPeaksAtOrBelowMinusThreeDecibelsWithNoClippedSample) {
    const std::vector<ClipRecipe> recipes = GameRecipes();
    // With no recipes the loop would check nothing and still pass.
    ASSERT_FALSE(recipes.empty());
    for (const ClipRecipe& recipe : recipes) {
        const float peak = Peak(ClipSynth::Synthesize(recipe));
        EXPECT_LE(peak, engine::ClipPeak) << recipe.path;
        // -3 dB is a peak of about 0.708 of full scale. The lower bound after it follows the
        // recipe: a volume of 0.8 requires a peak above 0.08.
        EXPECT_LT(20.0f * std::log10(peak), -3.0f) << recipe.path;
        EXPECT_GT(peak, 0.1f * recipe.volume) << recipe.path << " is heard";
    }
}

// Every game clip starting at once at full level, each turned down by the player's mix scale.
TEST(ClipSynthTest, AllTheGameClipsAtOnceMixUnderFullScale) {
    // The clips are kept because the mix needs two passes: the scale depends on the sum of all
    // peaks, which is known only after the last clip.
    std::vector<std::vector<float>> clips;
    float peakSum = 0.0f;
    for (const ClipRecipe& recipe : GameRecipes()) {
        clips.push_back(ClipSynth::Synthesize(recipe));
        peakSum += Peak(clips.back());
    }
    ASSERT_GT(peakSum, 1.0f) << "loud enough to clip unscaled";
    // The sum of peaks bounds the mix whatever the timing: clips peaking at 0.7 and 0.6 cannot add
    // up to more than 1.3 at any sample.
    const float scale = engine::MixScale(peakSum);
    std::vector<float> mix;
    for (const std::vector<float>& clip : clips) {
        // Grows the mix to the longest clip so far, filling with silence; taking the maximum keeps
        // a shorter clip from cutting it.
        mix.resize(std::max(mix.size(), clip.size()), 0.0f);
        for (size_t i = 0; i < clip.size(); ++i) {
            mix[i] += scale * clip[i];
        }
    }
    EXPECT_LE(Peak(mix), 1.0f);
    EXPECT_GT(Peak(mix), 0.25f) << "the mix is turned down, not silenced";
    EXPECT_EQ(engine::MixScale(0.9f), 1.0f) << "a mix within full scale is left alone";
}

} // namespace
} // namespace game::tools
