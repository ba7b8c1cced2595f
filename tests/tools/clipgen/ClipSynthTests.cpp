#include "tools/clipgen/ClipSynth.h"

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
        const ClipRecipe recipe{"Sound/X", kind, 0.5f, 300.0f, 0.5f};
        const std::vector<float> samples = ClipSynth::Synthesize(recipe);
        ASSERT_EQ(samples.size(), static_cast<size_t>(ClipSynth::SampleRate / 2));
        float loudest = 0.0f;
        for (float s : samples) {
            loudest = std::max(loudest, std::fabs(s));
        }
        EXPECT_GT(loudest, 0.02f) << "it is heard";
        EXPECT_LE(loudest, 0.5f) << "within its volume";
        EXPECT_EQ(samples, ClipSynth::Synthesize(recipe)) << "the same clip on every build";
    }
}

TEST(ClipSynthTest, GenerateWritesEachClipAsAWaveAndTheListOfLengths) {
    testing_support::ScratchFolder out;
    ClipSynth::Generate(
        {{"Sound/Shot", "shot", 0.25f, 160.0f, 0.8f}, {"Sound/Click", "click", 0.1f, 1800.0f, 0.5f}},
        out.Path());
    std::ifstream wave(out.File("Shot.wav"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(wave)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 44u + 2u * 11025u) << "a 44-byte header and 16-bit samples";
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(bytes.substr(36, 4), "data");
    const nlohmann::json list = nlohmann::json::parse(std::ifstream(out.File("clips.json")));
    EXPECT_DOUBLE_EQ(list.at("Sound/Shot").get<double>(), 0.25);
    EXPECT_NEAR(list.at("Sound/Click").get<double>(), 0.1, 1e-4);
}

} // namespace
} // namespace game::tools
