#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/animation/AnimatorController.h"

namespace game {

// Animation controllers as content documents (the engine's controller format) under
// <content>/Animators, by their resource paths plus ".json" ("Animators/Arms/Dagger" ->
// <content>/Animators/Arms/Dagger.json). A controller is read once, on its first load, and
// shared by every animator that uses it. Main thread only.
class AnimatorControllerDocuments {
public:
    static constexpr std::string_view Folder = "Animators";

    // Where the documents are read from (the content folder); forgets what was loaded.
    static void SetContentRoot(const std::filesystem::path& contentRoot);
    // The controller at `path`: null without a line for an empty path; null with a game log line
    // naming the path (or the file and the bad item) when there is no such document or it is bad.
    static std::shared_ptr<const engine::RuntimeAnimatorController> Load(std::string_view path);
    // Reads one document file; throws AnimatorControllerError or JsonParseError naming the file.
    static std::shared_ptr<const engine::RuntimeAnimatorController>
    ReadFile(const std::filesystem::path& file);
};

} // namespace game
