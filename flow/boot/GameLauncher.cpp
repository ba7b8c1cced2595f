/*
 * Brings the game up in one process, from the random seed to the request for the splash scene.
 * Start sets the folders first, then registers what can be loaded from them, and asks for the
 * scene last. The file readers share RegisterFromFile, which turns a missing or refused file into
 * a log line so the start goes on without that content. Suspend and StartUpFailed talk to the boot
 * object's class, Global, once it is running.
 */
#include "flow/boot/GameLauncher.h"

#include "core/framework/audio/AudioManager.h"
#include "core/framework/log/GameLog.h"
#include "data/assets/AnimatorControllerDocuments.h"
#include "data/assets/DataAssetDocuments.h"
#include "data/assets/DataAssetLoading.h"
#include "flow/boot/GameComponents.h"
#include "flow/boot/GameScenes.h"
#include "flow/boot/Global.h"
#include "flow/boot/ShippedContent.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scenedoc/TemplateDocument.h"
#include "platform/engine/system/Application.h"
#include "platform/engine/system/Clock.h"
#include "platform/engine/system/Log.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/ui/SpriteCatalogue.h"
#include "services/abtest/ABTesting.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace game {

namespace {

// The two volume mixers: the documents <content>/Sound/<name>.json when present, else the
// built-in ones (a "Master" group driven by the exposed volume parameter), with a log line.
void RegisterMixer(const std::filesystem::path& root, const char* path, const char* parameter) {
    const std::filesystem::path file = root / (std::string(path) + ".json");
    // The loader runs after this function has returned, so it holds its own copies of the file
    // path, the resource path and the parameter name. The file is looked for only when the mixer
    // is loaded.
    engine::Resources::Register(path, [file, path = std::string(path), parameter = std::string(parameter)] {
        std::ifstream in(file);
        if (in) {
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            return engine::Ref<engine::Object>(engine::AudioMixer::Parse(text, path, file.string()));
        }
        engine::Log::Game(engine::LogLevel::Warning, "no mixer document \"" + file.string() +
                                                         "\"; using the built-in mixer for \"" + path + "\"");
        // The mixer is named after the part behind the first slash, so "Sound/Name" gives "Name".
        // With no slash, npos + 1 wraps round to 0 and the whole path is used.
        auto mixer = engine::MakeRef<engine::AudioMixer>(path.substr(path.find('/') + 1));
        mixer->ExposeParameter(parameter, 0.0f, mixer->AddGroup("Master"));
        return engine::Ref<engine::Object>(mixer);
    });
}

// Hands the text of `file` (a `what`) to `registerAll`, which throws `Error` to refuse it; a
// missing file is a warning that says what it leaves (`without`), a refused one is logged.
template <class Error, class Register>
void RegisterFromFile(const std::filesystem::path& file, const char* what, const char* without,
                      Register registerAll) {
    std::ifstream in(file);
    if (!in) {
        engine::Log::Game(engine::LogLevel::Warning,
                          std::string("no ") + what + " \"" + file.string() + "\"; " + without);
        return;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only the error type chosen by the caller is caught; other exceptions leave this function and
    // reach whoever called it.
    try {
        registerAll(text, file.string());
    } catch (const Error& error) {
        engine::Log::Game(engine::LogLevel::Error, error.what());
    }
}

} // namespace

// <data>/Clips/clips.json lists the clips' resource paths and lengths (the sound files lie beside
// it, for the window front end).
void GameLauncher::RegisterClips(const std::filesystem::path& data) {
    // The explicit template argument has to be the type that RegisterList throws for a bad list,
    // or the refusal would not be caught and logged.
    RegisterFromFile<engine::AudioClipError>(data / "Clips" / "clips.json", "clip list", "no sound clips",
                                             [](const std::string& text, const std::string& source) {
                                                 engine::AudioClip::RegisterList(text, source);
                                             });
}

void GameLauncher::RegisterSprites(const std::filesystem::path& content) {
    RegisterFromFile<engine::SpriteCatalogueError>(
        content / "Sprites" / "SpriteCatalogue.json", "sprite catalogue", "no sprites",
        [](const std::string& text, const std::string& source) {
            // Parse finishes before Register is called, so a catalogue that it refuses registers
            // nothing.
            engine::SpriteCatalogue::Register(engine::SpriteCatalogue::Parse(text, source));
        });
}

void GameLauncher::RegisterInputButtons(const std::filesystem::path& content) {
    RegisterFromFile<engine::InputButtonsError>(
        content / "Input" / "Buttons.json", "button table", "no input buttons",
        [](const std::string& text, const std::string& source) {
            // The table is parsed completely before it is installed; when Parse throws, SetButtons
            // is not reached.
            engine::Input::SetButtons(engine::InputButtons::Parse(text, source));
        });
}

std::filesystem::path GameLauncher::DefaultSaveFolder() {
    // A variable that is set but empty counts as unset; otherwise the path would become the
    // relative "fps".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "fps";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "fps";
    }
    return std::filesystem::current_path() / "fps-save";
}

int32_t GameLauncher::Start(const Folders& folders, std::shared_ptr<engine::InputSource> input,
                            std::optional<int32_t> seed, LaunchScreen screen) {
    // The mask keeps the low 31 bits of the clock, so the value fits an int32_t and is never
    // negative: 2147483653 (2^31 + 5) becomes 5. A seed given by the caller is used as it is,
    // negative ones included.
    const int32_t used = seed.value_or(static_cast<int32_t>(engine::Clock::UnixMilliseconds() & 0x7fffffff));
    // Seeding comes before all registration and loading, so random draws made during those steps
    // replay with the same seed too.
    engine::Random::InitState(used);
    GameLog::Step("random seed " + std::to_string(used));
    engine::Screen::SetSize(screen.width, screen.height);
    std::error_code ignored;
    // This overload reports failure through its argument instead of throwing, so a folder that
    // cannot be created does not end the start here.
    std::filesystem::create_directories(folders.save, ignored);
    engine::Application::SetStreamingAssetsPath(folders.data.string());
    engine::Application::SetPersistentDataPath(folders.save.string());
    ShippedContent::SetFolders(folders.data, folders.content);
    DataAssetDocuments::Register(folders.content);
    AnimatorControllerDocuments::SetContentRoot(folders.content);
    RegisterMixer(folders.content, AudioManager::EffectMixerPath, AudioManager::EFFECT_MIXER);
    RegisterMixer(folders.content, AudioManager::BackgroundMixerPath, AudioManager::BG_MIXER);
    RegisterClips(folders.data);
    RegisterSprites(folders.content);
    // Component types come before the scenes and templates, whose documents refer to them by name.
    GameComponents::Register();
    GameScenes::Register(folders.content);
    engine::TemplateDocument::RegisterFolder(folders.content / "templates");
    engine::Input::SetSource(std::move(input));
    RegisterInputButtons(folders.content);
    // Requested last, because building the splash scene draws on the folders, resources, component
    // types and input set up above.
    engine::SceneManager::LoadScene(GameScenes::SplashScene);
    return used;
}

void GameLauncher::Suspend() {
    // Before the boot object exists there is nothing to write, so the call does nothing.
    if (Global::instance) {
        Global::instance->OnApplicationPause(true);
    }
}

bool GameLauncher::StartUpFailed() {
    // The text itself is the flag: an empty StartUpError means that no error was recorded, so an
    // error has to be stored with a non-empty message.
    return !Global::StartUpError.empty();
}

} // namespace game
