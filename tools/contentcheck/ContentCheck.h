#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>


namespace kit {
class BehaviourRegistry;
}

namespace game::tools {

// One problem of the content: the file, the JSON path of the bad value and why.
struct ContentIssue {
    std::string file;
    std::string jsonPath;
    std::string message;

    std::string ToString() const;
};

struct ContentCheckOptions {
    // Whether an object template name that no template document under templates/ holds
    // resolves (say, to a registered builder). Unset: such names are collected but not checked.
    std::function<bool(const std::string& templatePath)> templateExists;
    // The actions and decisions behaviour graphs may name; the kit's shared registry when unset.
    const kit::BehaviourRegistry* behaviours = nullptr;
};

struct ContentCheckResult {
    std::vector<ContentIssue> errors;
    // Template names that could not be checked (without templateExists).
    std::vector<ContentIssue> unresolvedTemplates;
    // What is allowed but worth knowing: the weapons that have no upgrade row (no level panel,
    // no upgrade).
    std::vector<ContentIssue> notes;
    int documentsChecked = 0;

    bool ok() const { return errors.empty(); }
};

// Checks a content folder: the caller has registered the game's component types
// (GameComponents::Register). Every data asset under LocalData/Data parses into its record, every
// scene document under scenes/ and template document under templates/ parses and builds with the
// game's component types (ContentDocuments), and every cross-reference resolves: level numbers to
// rows of the Levels table (the control-group level asset against the control-group tables),
// weapons to their table rows and back, scene types to scene entries and scene entries to
// scene documents, spawn masks to areas and waypoint areas the level authors, buff ids and
// ranks to their icons, sprite names to the sprite catalogue under Sprites/, template names to template
// documents (or, when a resolver is given, to what it accepts); the bots' weapon models and bullet templates
// build their weapons (AIWeaponCheck); the two volume mixers under Sound/ parse and expose the volumes the
// audio manager drives; every behaviour graph under behaviours/ loads against the behaviour registry;
// every animation controller under Animators/ reads; and every JSON file is in the content's one
// formatting (JsonFormatting).
ContentCheckResult CheckContent(const std::filesystem::path& contentRoot,
                                const ContentCheckOptions& options = {});

} // namespace game::tools
