#include "tools/clipgen/ClipSynth.h"

#include "platform/engine/audio/Loudness.h"
#include "platform/engine/system/JsonParse.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <numbers>
#include <set>
#include <sstream>

namespace game::tools {

namespace {

using nlohmann::json;

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;

// A fixed noise sequence (the same clip on every build).
struct Noise {
    uint32_t state = 0x12345678u;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
};

float Envelope(float t, float attack, float decay) {
    return std::min(1.0f, t / std::max(attack, 1e-4f)) * std::exp(-t / std::max(decay, 1e-4f));
}

float Sample(const ClipRecipe& r, float t, Noise& noise, float& low) {
    const float tone = std::sin(Tau * r.pitch * t);
    if (r.kind == "shot") {
        return (0.8f * noise.Next() + 0.4f * tone) * Envelope(t, 0.002f, 0.06f);
    }
    if (r.kind == "step") {
        low += 0.08f * (noise.Next() - low);
        return (3.0f * low + 0.5f * tone) * Envelope(t, 0.005f, 0.04f);
    }
    if (r.kind == "reload") {
        const float second = t - r.seconds * 0.55f;
        return noise.Next() *
               (Envelope(t, 0.001f, 0.012f) + (second > 0.0f ? Envelope(second, 0.001f, 0.015f) : 0.0f));
    }
    if (r.kind == "explosion") {
        low += 0.03f * (noise.Next() - low);
        return (5.0f * low + 0.3f * noise.Next()) * Envelope(t, 0.01f, r.seconds * 0.3f);
    }
    if (r.kind == "beep") {
        return tone * std::min(1.0f, std::min(t, r.seconds - t) / 0.01f);
    }
    if (r.kind == "click") {
        return tone * Envelope(t, 0.001f, 0.01f);
    }
    // music: an arpeggio of the root's major chord, a note every quarter second
    static constexpr float steps[4] = {1.0f, 1.25f, 1.5f, 2.0f};
    const float beat = 0.25f;
    const int note = static_cast<int>(t / beat) % 4;
    const float inNote = std::fmod(t, beat);
    return 0.6f * std::sin(Tau * r.pitch * steps[note] * t) * Envelope(inNote, 0.01f, 0.15f);
}

const std::set<std::string>& Kinds() {
    static const std::set<std::string> kinds = {"shot", "step",  "reload", "explosion",
                                                "beep", "click", "music"};
    return kinds;
}

} // namespace

std::vector<ClipRecipe> ClipSynth::ParseRecipes(std::string_view text, const std::string& sourceName) {
    auto fail = [&sourceName](const std::string& where, const std::string& why) {
        throw ClipSynthError("clip recipes \"" + sourceName + "\": " + where + ": " + why);
    };
    json document;
    try {
        document = engine::ParseJson(text, sourceName);
    } catch (const engine::JsonParseError& error) {
        fail("document", std::string("is not JSON: ") + error.what());
    }
    if (!document.is_object() || !document.contains("clips") || !document["clips"].is_array()) {
        fail("document", "needs a list \"clips\"");
    }
    std::vector<ClipRecipe> recipes;
    std::set<std::string> names;
    for (size_t i = 0; i < document["clips"].size(); ++i) {
        const json& c = document["clips"][i];
        const std::string where = "clips/" + std::to_string(i);
        ClipRecipe recipe;
        if (!c.is_object() || !c.contains("path") || !c["path"].is_string() || !c.contains("kind") ||
            !c["kind"].is_string()) {
            fail(where, "needs a \"path\" and a \"kind\"");
        }
        recipe.path = c["path"].get<std::string>();
        recipe.kind = c["kind"].get<std::string>();
        recipe.seconds = c.value("seconds", recipe.seconds);
        recipe.pitch = c.value("pitch", recipe.pitch);
        recipe.volume = c.value("volume", recipe.volume);
        if (!Kinds().contains(recipe.kind)) {
            fail(where, "no kind of sound \"" + recipe.kind + "\"");
        }
        if (!(recipe.seconds > 0.0f && recipe.seconds <= 120.0f) || !(recipe.pitch > 0.0f) ||
            !(recipe.volume >= 0.0f && recipe.volume <= 1.0f)) {
            fail(where, "seconds must be in (0, 120], pitch above 0 and volume in [0, 1]");
        }
        const std::string name = recipe.path.substr(recipe.path.rfind('/') + 1);
        if (name.empty() || !names.insert(name).second) {
            fail(where, "the clip name \"" + name + "\" is empty or used twice");
        }
        recipes.push_back(std::move(recipe));
    }
    return recipes;
}

std::vector<float> ClipSynth::Synthesize(const ClipRecipe& recipe) {
    const auto count = static_cast<size_t>(std::lround(recipe.seconds * SampleRate));
    std::vector<float> samples(count);
    Noise noise;
    float low = 0.0f;
    float peak = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        samples[i] = Sample(recipe, static_cast<float>(i) / SampleRate, noise, low);
        peak = std::max(peak, std::fabs(samples[i]));
    }
    // Scaled (never clipped) so the loudest sample is the recipe's volume of the clip peak.
    const float scale = peak > 0.0f ? recipe.volume * engine::ClipPeak / peak : 0.0f;
    for (float& sample : samples) {
        sample *= scale;
    }
    return samples;
}

void ClipSynth::WriteWav(const std::filesystem::path& file, const std::vector<float>& samples) {
    std::ofstream out(file, std::ios::binary);
    auto put = [&out](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.put(static_cast<char>((value >> (8 * i)) & 0xFFu));
        }
    };
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    put(36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(SampleRate, 4);
    put(SampleRate * 2, 4);
    put(2, 2);
    put(16, 2);
    out.write("data", 4);
    put(dataBytes, 4);
    for (float sample : samples) {
        put(static_cast<uint32_t>(static_cast<int16_t>(std::lround(sample * 32767.0f))) & 0xFFFFu, 2);
    }
    if (!out.flush()) {
        throw ClipSynthError("sound file \"" + file.string() + "\" cannot be written");
    }
}

void ClipSynth::Generate(const std::vector<ClipRecipe>& recipes, const std::filesystem::path& out) {
    std::filesystem::create_directories(out);
    json list = json::object();
    for (const ClipRecipe& recipe : recipes) {
        const std::vector<float> samples = Synthesize(recipe);
        WriteWav(out / (recipe.path.substr(recipe.path.rfind('/') + 1) + ".wav"), samples);
        list[recipe.path] = static_cast<double>(samples.size()) / SampleRate;
    }
    std::ofstream(out / "clips.json") << list.dump(2) << '\n';
}

int RunClipTool(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        std::cerr << "usage: clipgen RECIPES.json OUT_FOLDER\n";
        return 1;
    }
    try {
        std::ifstream in(args[0]);
        if (!in) {
            throw ClipSynthError("clip recipes \"" + args[0] + "\" cannot be read");
        }
        std::stringstream text;
        text << in.rdbuf();
        ClipSynth::Generate(ClipSynth::ParseRecipes(text.str(), args[0]), args[1]);
    } catch (const std::exception& error) {
        std::cerr << "clipgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace game::tools
