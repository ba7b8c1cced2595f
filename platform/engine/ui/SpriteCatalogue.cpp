/*
 * Turns a JSON document into checked sprite entries, and those into Resources registrations. For
 * each listed entry Parse has Look check the drawing settings once and Paths give the paths that
 * share them, so a family becomes several entries that differ only in path. A refused entry leaves
 * through Fail as an exception, so the caller gets the full list or none of it. Register checks
 * nothing itself and leaves the drawing to the maker it stores.
 */
#include "platform/engine/ui/SpriteCatalogue.h"

#include "platform/engine/scene/Resources.h"
#include "platform/engine/system/JsonParse.h"
#include "platform/engine/ui/Sprite.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace engine {

namespace {

using Json = nlohmann::json;

// Names match exactly, case included. The message in ShapeOf repeats this list by hand, so a new
// shape must be added there too.
constexpr std::array<std::pair<std::string_view, SpriteRecipe::Shape>, 9> ShapeNames{{
    {"Fill", SpriteRecipe::Shape::Fill},
    {"Frame", SpriteRecipe::Shape::Frame},
    {"Disc", SpriteRecipe::Shape::Disc},
    {"Ring", SpriteRecipe::Shape::Ring},
    {"Cross", SpriteRecipe::Shape::Cross},
    {"Badge", SpriteRecipe::Shape::Badge},
    {"Bars", SpriteRecipe::Shape::Bars},
    {"Arrow", SpriteRecipe::Shape::Arrow},
    {"Glyph", SpriteRecipe::Shape::Glyph},
}};

// Reads the entries of one document; every refusal names the JSON path.
struct EntryReader {
    // Held by reference: the string must outlive the reader, as it does inside Parse.
    const std::string& source;

    // Being noreturn lets checks read as plain guards, and lets ShapeOf end without returning a
    // value.
    [[noreturn]] void Fail(const std::string& path, const std::string& reason) const {
        throw SpriteCatalogueError(source, path, reason);
    }

    // Numbers in [low, high]: `count` of them, or one when `count` is 0.
    std::vector<float> Numbers(const Json& value, const std::string& path, size_t count, float low,
                               float high) const {
        // A count of 0 means a bare number, so an empty list cannot be asked for; Outlines refuses
        // empty lists before passing their size here.
        const bool single = count == 0;
        if (single ? !value.is_number() : !value.is_array() || value.size() != count) {
            Fail(path, single ? "expected a number" : "expected " + std::to_string(count) + " numbers");
        }
        std::vector<float> out;
        // A single number is wrapped in a one-element array so that both forms go through the same
        // range check.
        for (const Json& each : single ? Json::array({value}) : value) {
            const float number = each.is_number() ? each.get<float>() : NAN;
            // An element that is not a number was turned into NAN, for which both comparisons are
            // false; the negated form therefore refuses it, where "number < low || number > high"
            // would let it through.
            if (!(number >= low && number <= high)) {
                Fail(path, "numbers must lie in " + std::to_string(static_cast<int>(low)) + ".." +
                               std::to_string(static_cast<int>(high)));
            }
            out.push_back(number);
        }
        return out;
    }

    SpriteRecipe::Shape ShapeOf(const Json& value, const std::string& path) const {
        for (const auto& [name, shape] : ShapeNames) {
            if (value.is_string() && value.get<std::string>() == name) {
                return shape;
            }
        }
        Fail(path, "shape must be one of Fill, Frame, Disc, Ring, Cross, Badge, Bars, Arrow, Glyph");
    }

    // The look of an entry (size, border, recipe) with the path left empty.
    SpriteEntry Look(const Json& entry, const std::string& at) const {
        // Holds the keys read by Paths as well, since both methods read the same object. A
        // misspelt key is refused here instead of silently leaving a default in place.
        static const std::set<std::string> known{"path",  "folder", "names", "size",    "border",
                                                 "shape", "color",  "line",  "strokes", "fills"};
        for (const auto& [key, value] : entry.items()) {
            if (!known.count(key)) {
                Fail(at + "/" + key, "unknown key");
            }
        }
        SpriteEntry look;
        // The entry is const, and indexing a const JSON object by a key it lacks is undefined, so
        // each key is tested with contains before it is read.
        if (!entry.contains("size") || !entry.contains("shape")) {
            Fail(at, "an entry needs a size and a shape");
        }
        const std::vector<float> size = Numbers(entry["size"], at + "/size", 2, 1, SpriteCatalogue::MaxSide);
        look.width = static_cast<int32_t>(size[0]);
        look.height = static_cast<int32_t>(size[1]);
        // The cast drops any fraction, so 96.5 becomes 96, no longer equals its source and is
        // refused.
        if (static_cast<float>(look.width) != size[0] || static_cast<float>(look.height) != size[1]) {
            Fail(at + "/size", "a size is whole pixels");
        }
        if (entry.contains("border")) {
            const std::vector<float> b =
                Numbers(entry["border"], at + "/border", 4, 0, SpriteCatalogue::MaxSide);
            look.border = Vector4(b[0], b[1], b[2], b[3]);
        }
        look.recipe.shape = ShapeOf(entry["shape"], at + "/shape");
        if (entry.contains("color")) {
            const std::vector<float> c = Numbers(entry["color"], at + "/color", 4, 0, 1);
            look.recipe.color = Color(c[0], c[1], c[2], c[3]);
        } else {
            // Only a Badge takes its hue from the name; other shapes without a colour keep the
            // recipe's white.
            look.recipe.colorFromName = look.recipe.shape == SpriteRecipe::Shape::Badge;
        }
        if (entry.contains("line")) {
            look.recipe.line = static_cast<int32_t>(Numbers(entry["line"], at + "/line", 0, 1, 64)[0]);
        }
        look.recipe.strokes = Outlines(entry, "strokes", at);
        look.recipe.fills = Outlines(entry, "fills", at);
        // The two conditions must agree, which refuses both a Ring with strokes and a Glyph with
        // nothing to draw. An empty list counts as no lines.
        const bool drawsLines = !look.recipe.strokes.empty() || !look.recipe.fills.empty();
        if (drawsLines != (look.recipe.shape == SpriteRecipe::Shape::Glyph)) {
            Fail(at, "strokes and fills belong to a Glyph, and a Glyph needs one of them");
        }
        return look;
    }

    // A Glyph's lines: lists of x, y pairs from 0 to 1.
    std::vector<SpriteRecipe::Outline> Outlines(const Json& entry, const char* key,
                                                const std::string& at) const {
        std::vector<SpriteRecipe::Outline> outlines;
        if (!entry.contains(key)) {
            return outlines;
        }
        const std::string path = at + "/" + key;
        if (!entry[key].is_array()) {
            Fail(path, "expected a list of point lists");
        }
        for (size_t i = 0; i < entry[key].size(); ++i) {
            const std::string item = path + "/" + std::to_string(i);
            const Json& points = entry[key][i];
            // [0, 0, 1, 1, 0, 1] gives the points (0, 0), (1, 1) and (0, 1). One pair is accepted
            // too: as a stroke it draws a dot, as a fill it covers nothing.
            if (!points.is_array() || points.empty() || points.size() % 2 != 0) {
                Fail(item, "expected x, y pairs");
            }
            const std::vector<float> values = Numbers(points, item, points.size(), 0, 1);
            SpriteRecipe::Outline outline;
            for (size_t k = 0; k < values.size(); k += 2) {
                outline.emplace_back(values[k], values[k + 1]);
            }
            outlines.push_back(std::move(outline));
        }
        return outlines;
    }

    // The paths of an entry: its one path, or its folder's names.
    std::vector<std::string> Paths(const Json& entry, const std::string& at) const {
        const bool one = entry.contains("path");
        // The first test refuses an entry with both path and folder, or with neither; the second
        // refuses folder and names when one comes without the other, which also catches a path
        // with names.
        if (one == entry.contains("folder") || entry.contains("names") != entry.contains("folder")) {
            Fail(at, "an entry names either a path, or a folder and its names");
        }
        auto text = [this](const Json& value, const std::string& path) {
            if (!value.is_string() || value.get<std::string>().empty()) {
                Fail(path, "expected a non-empty text");
            }
            return value.get<std::string>();
        };
        if (one) {
            return {text(entry["path"], at + "/path")};
        }
        const std::string folder = text(entry["folder"], at + "/folder");
        if (!entry["names"].is_array() || entry["names"].empty()) {
            Fail(at + "/names", "expected a list of names");
        }
        std::vector<std::string> paths;
        for (size_t i = 0; i < entry["names"].size(); ++i) {
            // Folder "UI/Weapons" with name "AK47" gives "UI/Weapons/AK47"; the folder is written
            // without a closing slash.
            paths.push_back(folder + "/" + text(entry["names"][i], at + "/names/" + std::to_string(i)));
        }
        return paths;
    }
};

} // namespace

std::vector<SpriteEntry> SpriteCatalogue::Parse(std::string_view json, const std::string& sourceName) {
    Json document;
    try {
        document = ParseJson(json, sourceName);
    } catch (const JsonParseError& error) {
        throw SpriteCatalogueError(sourceName, error.jsonPath().empty() ? "/" : error.jsonPath(),
                                   "not valid JSON: " + error.reason());
    }
    const EntryReader reader{sourceName};
    // The contains test must come before the indexing: on this non-const document, indexing a
    // missing key would insert a null.
    if (!document.is_object() || !document.contains("sprites") || !document["sprites"].is_array()) {
        reader.Fail("/sprites", "expected a list of sprites");
    }
    std::vector<SpriteEntry> entries;
    std::set<std::string> seen;
    for (size_t i = 0; i < document["sprites"].size(); ++i) {
        const Json& entry = document["sprites"][i];
        const std::string at = "/sprites/" + std::to_string(i);
        if (!entry.is_object()) {
            reader.Fail(at, "expected an object");
        }
        const SpriteEntry look = reader.Look(entry, at);
        for (std::string& path : reader.Paths(entry, at)) {
            // The set spans the whole document, so a folder's name can clash with a single path
            // given elsewhere. insert copies the string, which leaves it free to be moved into the
            // entry below.
            if (!seen.insert(path).second) {
                reader.Fail(at, "sprite \"" + path + "\" is listed twice");
            }
            // Copied, not moved, because the next path of the family needs the same look.
            entries.push_back(look);
            entries.back().path = std::move(path);
        }
    }
    return entries;
}

void SpriteCatalogue::Register(const std::vector<SpriteEntry>& entries) {
    for (const SpriteEntry& entry : entries) {
        const size_t slash = entry.path.rfind('/');
        std::string name = slash == std::string::npos ? entry.path : entry.path.substr(slash + 1);
        // The maker owns copies of the entry and the name, so the list may be destroyed once
        // Register returns. The name, the path's last part, also picks a Badge's hue: "A/Gun" and
        // "B/Gun" come out in the same colour.
        Resources::Register(entry.path, [entry, name = std::move(name)] {
            auto picture =
                std::make_shared<const SpritePicture>(entry.recipe.Draw(entry.width, entry.height, name));
            return Ref<Object>(MakeRef<Sprite>(
                name, Vector2(static_cast<float>(entry.width), static_cast<float>(entry.height)),
                entry.border, std::move(picture)));
        });
    }
}

} // namespace engine
