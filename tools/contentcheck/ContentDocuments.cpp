/*
 * Reads and builds the scene and template documents of a content folder and gathers their problems
 * into one ContentDocuments. Check registers component types, recipe clips, the template folder
 * and the sprite catalogue before it runs a DocumentChecker over scenes and then templates,
 * because documents refer to these by name. Errors reach the shared list in three ways: failures
 * thrown out of a document, setting errors handed to the Collect callback, and errors logged on
 * the content channel, which NestedTemplateErrors picks up during one build.
 */
#include "tools/contentcheck/ContentDocuments.h"

#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "flow/boot/GameComponents.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/Lifecycle.h"
#include "platform/engine/scenedoc/TemplateDocument.h"
#include "platform/engine/system/Log.h"
#include "tools/contentcheck/OffSceneBuild.h"
#include "tools/contentcheck/SpriteCheck.h"

namespace game::tools {

namespace {

namespace fs = std::filesystem;

// The clips the build makes from Sound/ClipRecipes.json, so that documents may name them (the
// recipes themselves are checked by the clip generator and by CheckContent).
void RegisterRecipeClips(const fs::path& contentRoot) {
    std::ifstream in(contentRoot / "Sound" / "ClipRecipes.json");
    // Parsing with exceptions off gives a discarded value for a missing or malformed file; that is
    // no object, so the check below returns with no clip registered.
    const nlohmann::json recipes = nlohmann::json::parse(in, nullptr, false);
    if (!recipes.is_object() || !recipes.contains("clips") || !recipes["clips"].is_array()) {
        return;
    }
    for (const nlohmann::json& recipe : recipes["clips"]) {
        if (recipe.is_object() && recipe.contains("path") && recipe["path"].is_string()) {
            engine::AudioClip::Register(recipe["path"].get<std::string>(), recipe.value("seconds", 1.0f));
        }
    }
}

struct DocumentChecker;

// While alive, the errors of the templates that a document's instances load (they are built
// through Resources, which logs them) count as the document's.
class NestedTemplateErrors {
public:
    NestedTemplateErrors(DocumentChecker& checker, const fs::path& file);
    ~NestedTemplateErrors() { engine::Log::SetSink(std::move(previous)); }
    NestedTemplateErrors(const NestedTemplateErrors&) = delete;
    NestedTemplateErrors& operator=(const NestedTemplateErrors&) = delete;

private:
    engine::Log::Sink previous;
};

struct DocumentChecker {
    fs::path root;
    ContentDocuments result;

    std::string Relative(const fs::path& file) const { return fs::relative(file, root).string(); }

    // The handler holds a pointer to this checker and must not outlive it, while the relative file
    // name is copied in. An error without a path is filed under "/", the document root.
    engine::SceneDocument::ErrorHandler Collect(const fs::path& file) {
        return [this, name = Relative(file)](const engine::SettingError& error) {
            result.errors.push_back(
                {name, error.jsonPath().empty() ? "/" : error.jsonPath(), error.reason()});
        };
    }

    void Fail(const fs::path& file, const engine::SceneDocumentError& failure) {
        result.errors.push_back(
            {Relative(file), failure.jsonPath().empty() ? "/" : failure.jsonPath(), failure.what()});
    }

    void CheckScenes() {
        const fs::path folder = root / "scenes";
        std::error_code error;
        if (!fs::is_directory(folder, error)) {
            return;
        }
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() != ".json") {
                continue;
            }
            ++result.documentsChecked;
            try {
                const auto objects = engine::SceneDocument::ReadFile(entry.path());
                // Entered after the parse and before the build: a scene whose build fails still
                // counts as existing, one that ReadFile rejects does not.
                result.scenes.insert(entry.path().stem().string());
                OffSceneBuild built;
                engine::Lifecycle::TemplateScope offScene;
                // Declared last and so destroyed first: the previous log sink is back before the
                // template scope ends and the built objects go, and before the catch below runs.
                NestedTemplateErrors nested(*this, entry.path());
                built.Keep(
                    engine::SceneDocument::Build(objects, entry.path().string(), Collect(entry.path())));
            } catch (const engine::SceneDocumentError& failure) {
                Fail(entry.path(), failure);
            }
        }
    }

    void CheckTemplates() {
        for (const auto& [name, file] : engine::TemplateDocument::List(root / "templates")) {
            ++result.documentsChecked;
            // Unlike a scene, a template is entered before its file is read, so one that does not
            // parse is in the set too.
            result.templates.insert(name);
            try {
                const engine::SceneObjectSpec spec =
                    engine::TemplateDocument::ReadFile(file, root / "templates");
                OffSceneBuild built;
                engine::Lifecycle::TemplateScope offScene;
                engine::TemplateBuildScope building(name);
                NestedTemplateErrors nested(*this, file);
                built.Keep(engine::TemplateDocument::Build(spec, file.string(), Collect(file)));
            } catch (const engine::SceneDocumentError& failure) {
                Fail(file, failure);
            }
        }
    }
};

NestedTemplateErrors::NestedTemplateErrors(DocumentChecker& checker, const fs::path& file) {
    // SetSink returns the sink it replaces, so an empty one is installed just to obtain the
    // current one, which the lambda below must already hold when it is created.
    engine::Log::Sink before = engine::Log::SetSink({});
    previous = before;
    engine::Log::SetSink([&checker, name = checker.Relative(file), before](
                             engine::LogLevel level, std::string_view channel, std::string_view message) {
        if (level == engine::LogLevel::Error && channel == "content") {
            checker.result.errors.push_back({name, "/", "in a template it holds: " + std::string(message)});
        } else if (before) {
            before(level, channel, message);
        } else {
            // Without an earlier sink the message goes to stderr; its length is passed along
            // because a string_view need not end in a null character.
            std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
        }
    });
}

} // namespace

ContentDocuments ContentDocuments::Check(const fs::path& contentRoot) {
    GameComponents::Register();
    RegisterRecipeClips(contentRoot);
    // Documents may hold instances of other templates.
    engine::TemplateDocument::RegisterFolder(contentRoot / "templates");
    DocumentChecker checker;
    checker.root = contentRoot;
    checker.result.sprites = SpriteCheck::RegisterCatalogue(contentRoot, checker.result.errors).paths;
    checker.CheckScenes();
    checker.CheckTemplates();
    return checker.result;
}

} // namespace game::tools
