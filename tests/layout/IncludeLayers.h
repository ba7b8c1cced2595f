#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace layout {

// The source tree's layers, lowest first. A file may include files of its own layer and of
// lower ones, never of a higher one. Folders in one layer call each other.
inline const std::vector<std::vector<std::string_view>>& Layers() {
    static const std::vector<std::vector<std::string_view>> layers = {
        {"platform/engine"},
        {"platform/publisher"},
        {"platform/kit"},
        {"core/framework"},
        {"data"},
        {"core/language"},
        {"services"},
        {"battle", "weapons", "actors"},
        // the screens and progression call each other: the opener opens the task screens, and
        // they show the opener's pop-ups
        {"ui/battle", "ui/menu", "ui/lists", "progression"},
        {"flow"},
    };
    return layers;
}

// Folders of one layer that lie one below the other: the first may not include the second. The
// guns know no body and neither knows the battle; what they ask of it goes through the seams
// the battle installs (actors/BattleForAI.h).
struct Below {
    std::string_view lower;
    std::string_view higher;
};
inline const std::vector<Below>& OrderInLayer() {
    static const std::vector<Below> order = {
        {"weapons", "actors"}, {"weapons", "battle"}, {"actors", "battle"}};
    return order;
}

// Battle headers the lower folders still include until their split lands: the battle's record
// (its data moves below the bodies and guns, apart from the settlement) and the player's movement
// the weapon manager links. Each entry must still be included from below (ReachedFromBelow).
inline const std::vector<std::string_view>& NotYetSplit() {
    static const std::vector<std::string_view> headers = {"battle/BattleData.h",
                                                          "battle/player/FPSController.h"};
    return headers;
}

// Reached only from these folders (and the outer ones).
inline constexpr std::string_view Publisher = "platform/publisher";
inline constexpr std::string_view PublisherUser = "services";

// The window front end: it draws and hears the engine alone, and only the executables, tests
// and benchmarks reach it.
inline constexpr std::string_view Frontend = "platform/frontend";
inline constexpr std::string_view FrontendReach = "platform/engine";

// Folders outside the layers, with what each may not include; nothing layered includes them.
struct OuterFolder {
    std::string_view folder;
    std::vector<std::string_view> barred;
};
inline const std::vector<OuterFolder>& Outer() {
    static const std::vector<OuterFolder> outer = {
        {"app", {"tests", "bench"}},
        // a tool checks or builds content for the game, below its flow
        {"tools", {"flow", "platform/frontend", "app", "tests", "bench"}},
        {"bench", {"app", "tests"}},
        {"tests", {}},
    };
    return outer;
}

inline bool Within(std::string_view path, std::string_view folder) {
    return path.size() > folder.size() && path.substr(0, folder.size()) == folder &&
           path[folder.size()] == '/';
}

// The layer of a path from the source root: its index, or none for a path outside the layers.
inline std::optional<std::size_t> LayerOf(std::string_view path) {
    const auto& layers = Layers();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        for (std::string_view folder : layers[i]) {
            if (Within(path, folder)) {
                return i;
            }
        }
    }
    return std::nullopt;
}

// The outer folder a path lies in, or null.
inline const OuterFolder* OuterOf(std::string_view path) {
    for (const OuterFolder& outer : Outer()) {
        if (Within(path, outer.folder)) {
            return &outer;
        }
    }
    return nullptr;
}

// The first path segments of the layered folders and the front end ("platform", "core", ...).
inline std::vector<std::string> LayeredRoots() {
    std::vector<std::string> roots;
    const auto add = [&roots](std::string_view folder) {
        std::string root(folder.substr(0, folder.find('/')));
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) {
            roots.push_back(root);
        }
    };
    for (const auto& layer : Layers()) {
        for (std::string_view folder : layer) {
            add(folder);
        }
    }
    add(Frontend);
    return roots;
}

// What is wrong with `file` (from the source root) including `target`, or nothing. `gameRoot`:
// the target's first segment is one of the layered roots.
inline std::optional<std::string> WrongInclude(const std::string& file, const std::string& target,
                                               bool gameRoot) {
    const std::optional<std::size_t> own = LayerOf(file);
    const std::optional<std::size_t> theirs = LayerOf(target);
    const OuterFolder* outer = OuterOf(file);
    if (Within(file, Frontend)) {
        if (!Within(target, Frontend) && !Within(target, FrontendReach) &&
            (theirs || gameRoot || OuterOf(target))) {
            return "(the window front end reaches only the engine)";
        }
        return std::nullopt;
    }
    if (outer) {
        for (std::string_view barred : outer->barred) {
            if (Within(target, barred)) {
                return "(" + std::string(outer->folder) + " may not include " + std::string(barred) + ")";
            }
        }
        return std::nullopt;
    }
    if (OuterOf(target)) {
        return "(outside the layers)";
    }
    if (Within(target, Frontend)) {
        return "(the window front end is reached only from app, tests and benchmarks)";
    }
    if (!theirs && gameRoot) {
        return "(a folder in no layer)";
    }
    if (theirs && *theirs > *own) {
        return "(a higher layer)";
    }
    const bool notYetSplit = std::find(NotYetSplit().begin(), NotYetSplit().end(),
                                       std::string_view(target)) != NotYetSplit().end();
    for (const Below& below : OrderInLayer()) {
        if (Within(file, below.lower) && Within(target, below.higher) && !notYetSplit) {
            return "(" + std::string(below.lower) + " lies below " + std::string(below.higher) + ")";
        }
    }
    if (Within(target, Publisher) && !Within(file, Publisher) && !Within(file, PublisherUser)) {
        return "(the publisher kit is reached only through services)";
    }
    return std::nullopt;
}

// Every wrong-way include under `root`, one line each ("<file>:<line>: <why>"), and every
// source file that sits in no layer. The outer folders are read too, but for the tests.
inline std::vector<std::string> Violations(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    static const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> found;
    const std::vector<std::string> roots = LayeredRoots();
    std::vector<std::string> scanned = roots;
    for (const OuterFolder& outer : Outer()) {
        if (outer.folder != "tests") {
            scanned.emplace_back(outer.folder);
        }
    }
    for (const std::string& top : scanned) {
        if (!fs::is_directory(root / top)) {
            continue;
        }
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".cc")) {
                continue;
            }
            const std::string file = fs::relative(entry.path(), root).generic_string();
            if (!LayerOf(file) && !OuterOf(file) && !Within(file, Frontend)) {
                found.push_back(file + ": in no layer");
                continue;
            }
            std::ifstream in(entry.path());
            std::string text;
            for (int line = 1; std::getline(in, text); ++line) {
                std::smatch match;
                if (!std::regex_search(text, match, includeLine)) {
                    continue;
                }
                const std::string target = match[1].str();
                const std::string targetRoot = target.substr(0, target.find('/'));
                const bool gameRoot = std::find(roots.begin(), roots.end(), targetRoot) != roots.end();
                if (const std::optional<std::string> why = WrongInclude(file, target, gameRoot)) {
                    found.push_back(file + ":" + std::to_string(line) + ": includes " + target + " " + *why);
                }
            }
        }
    }
    return found;
}

// Whether any file of `lower` under `root` includes `header`.
inline bool ReachedFromBelow(const std::filesystem::path& root, std::string_view lower,
                             std::string_view header) {
    namespace fs = std::filesystem;
    const std::string line = "#include \"" + std::string(header) + "\"";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / lower)) {
        std::ifstream in(entry.path());
        std::string text;
        while (entry.is_regular_file() && std::getline(in, text)) {
            if (text.find(line) != std::string::npos) {
                return true;
            }
        }
    }
    return false;
}

} // namespace layout
