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
        {"ui/battle", "ui/menu", "progression"},
        {"flow"},
        // the window front end: it draws and hears the engine, and only the executables,
        // tests and benchmarks reach it (it includes the engine alone)
        {"platform/frontend"},
    };
    return layers;
}

// Reached only from these folders (and the unlayered ones).
inline constexpr std::string_view Publisher = "platform/publisher";
inline constexpr std::string_view PublisherUser = "services";

// Folders outside the layers: they may include anything, and nothing layered includes them.
inline const std::vector<std::string_view>& Unlayered() {
    static const std::vector<std::string_view> tops = {"app", "tools", "tests", "bench"};
    return tops;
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

inline bool IsUnlayered(std::string_view path) {
    for (std::string_view folder : Unlayered()) {
        if (Within(path, folder)) {
            return true;
        }
    }
    return false;
}

// The first path segments of the layered folders ("platform", "core", "data", ...).
inline std::vector<std::string> LayeredRoots() {
    std::vector<std::string> roots;
    for (const auto& layer : Layers()) {
        for (std::string_view folder : layer) {
            std::string root(folder.substr(0, folder.find('/')));
            if (std::find(roots.begin(), roots.end(), root) == roots.end()) {
                roots.push_back(root);
            }
        }
    }
    return roots;
}

// Every wrong-way include under `root`, one line each ("<file>:<line>: <why>"), and every
// source file that sits in no layer.
inline std::vector<std::string> Violations(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    static const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> found;
    const std::vector<std::string> roots = LayeredRoots();
    for (const std::string& top : roots) {
        if (!fs::is_directory(root / top)) {
            continue;
        }
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) {
                continue;
            }
            const std::string file = fs::relative(entry.path(), root).generic_string();
            const std::optional<std::size_t> own = LayerOf(file);
            if (!own) {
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
                const std::string where = file + ":" + std::to_string(line) + ": includes " + target;
                const std::optional<std::size_t> theirs = LayerOf(target);
                const std::string targetRoot = target.substr(0, target.find('/'));
                const bool gameRoot = std::find(roots.begin(), roots.end(), targetRoot) != roots.end();
                if (IsUnlayered(target)) {
                    found.push_back(where + " (outside the layers)");
                } else if (!theirs && gameRoot) {
                    found.push_back(where + " (a folder in no layer)");
                } else if (theirs && *theirs > *own) {
                    found.push_back(where + " (a higher layer)");
                } else if (Within(target, Publisher) && !Within(file, Publisher) &&
                           !Within(file, PublisherUser)) {
                    found.push_back(where + " (the publisher kit is reached only through services)");
                }
            }
        }
    }
    return found;
}

} // namespace layout
