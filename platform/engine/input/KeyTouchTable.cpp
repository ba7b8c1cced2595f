/*
 * Reads a JSON key table into a KeyTouchTable and refuses a malformed entry with a
 * KeyTouchTableError that names the source and the place. Load reads the file and hands its text
 * and folder to Parse, which works through a Reader. The reference size comes first, because the
 * optional layout document is laid out on that screen; the layout comes before the sticks, buttons
 * and look pad, because their points may name its widgets. LayOut walks the layout's object tree
 * and records centres by path, and Reader::Point looks them up.
 */
#include "platform/engine/input/KeyTouchTable.h"

#include "platform/engine/system/JsonParse.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <sstream>

namespace engine {

namespace {

using nlohmann::json;

// The centre of every widget of a template document on the reference screen (pixels from the
// lower left), by object path from the root's name, laid out as RectTransform lays widgets out:
// size = parent * (anchorMax - anchorMin) + sizeDelta, the pivot at parent.min + parent *
// (anchorMin + (anchorMax - anchorMin) * pivot) + anchoredPosition.
struct WidgetRect {
    Vector2 min;
    Vector2 size;
};

// A missing key gives the fallback, but a key that is present and is not two numbers throws, so a
// mistyped setting is not silently replaced by a default.
Vector2 Pair(const json& settings, const char* key, Vector2 fallback) {
    if (!settings.contains(key)) {
        return fallback;
    }
    // operator[] on a const json needs the key to exist, so the contains test has to come first.
    const json& value = settings[key];
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        throw KeyTouchTableError(std::string("\"") + key + "\" must be two numbers");
    }
    return {value[0].get<float>(), value[1].get<float>()};
}

// Example: in a 1280 x 720 parent at (0, 0), anchors and pivot (1, 0), sizeDelta (200, 100) and
// anchoredPosition (-20, 20) give span 0 and size 200 x 100. The pivot lands at (1260, 20), the
// lower left corner at (1060, 20) and the centre at (1160, 70).
void LayOut(const json& node, const std::string& parentPath, const WidgetRect& parent,
            std::map<std::string, Vector2>& centres) {
    if (!node.is_object() || !node.contains("name") || !node["name"].is_string()) {
        throw KeyTouchTableError("an object without a name");
    }
    // The root's path is its bare name; a child adds a slash and its own, as in "Root/Panel/Fire".
    const std::string path = (parentPath.empty() ? "" : parentPath + "/") + node["name"].get<std::string>();
    // An object without a RectTransform keeps this: no size, at its parent's lower left corner.
    // Its children are then laid out in that empty rect.
    WidgetRect rect{parent.min, {0.0f, 0.0f}};
    for (const json& component : node.value("components", json::array())) {
        if (component.value("$type", "") != "RectTransform") {
            continue;
        }
        const Vector2 anchorMin = Pair(component, "anchorMin", {0.5f, 0.5f});
        const Vector2 anchorMax = Pair(component, "anchorMax", {0.5f, 0.5f});
        const Vector2 pivot = Pair(component, "pivot", {0.5f, 0.5f});
        const Vector2 sizeDelta = Pair(component, "sizeDelta", {100.0f, 100.0f});
        const Vector2 anchored = Pair(component, "anchoredPosition", {0.0f, 0.0f});
        const Vector2 span = anchorMax - anchorMin;
        rect.size = Vector2(parent.size.x * span.x, parent.size.y * span.y) + sizeDelta;
        const Vector2 at = parent.min +
                           Vector2(parent.size.x * (anchorMin.x + span.x * pivot.x),
                                   parent.size.y * (anchorMin.y + span.y * pivot.y)) +
                           anchored;
        rect.min = at - Vector2(rect.size.x * pivot.x, rect.size.y * pivot.y);
    }
    // Siblings of the same name share a path, and the one laid out last keeps the entry.
    centres[path] = rect.min + rect.size * 0.5f;
    // Children are placed within this object's finished rect, so they have to wait until its
    // components are read.
    for (const json& child : node.value("children", json::array())) {
        LayOut(child, path, rect, centres);
    }
}

// State shared by the entry readers during one Parse. `source` is a reference, so the name given
// to Parse has to outlive the Reader.
struct Reader {
    const std::string& source;
    std::map<std::string, Vector2> widgets; // from the table's layout document

    [[noreturn]] void Fail(const std::string& where, const std::string& reason) const {
        throw KeyTouchTableError("key table \"" + source + "\": " + where + ": " + reason);
    }
    float Number(const json& entry, const char* key, const std::string& where) const {
        // contains is false for a value that is not an object, so an entry written as a plain
        // number or string also ends in Fail.
        if (!entry.contains(key) || !entry[key].is_number()) {
            Fail(where, std::string("\"") + key + "\" must be a number");
        }
        return entry[key].get<float>();
    }
    std::string Text(const json& entry, const char* key, const std::string& where) const {
        if (!entry.contains(key) || !entry[key].is_string() || entry[key].get<std::string>().empty()) {
            Fail(where, std::string("\"") + key + "\" must be a name");
        }
        return entry[key].get<std::string>();
    }
    // A point by "x" and "y", or the centre of the layout's "widget".
    Vector2 Point(const json& entry, const std::string& where) const {
        // "widget" wins where an entry has both it and "x" and "y"; the numbers are then not read.
        if (!entry.contains("widget")) {
            return {Number(entry, "x", where), Number(entry, "y", where)};
        }
        const std::string widget = Text(entry, "widget", where);
        auto found = widgets.find(widget);
        if (found == widgets.end()) {
            Fail(where, "the layout has no widget \"" + widget + "\"");
        }
        return found->second;
    }
    void ReadLayout(const json& document, const std::filesystem::path& folder) {
        if (!document.contains("layout")) {
            return;
        }
        // Joining with an absolute "layout" path drops the folder, and an empty folder leaves the
        // path as written.
        const std::filesystem::path file = folder / Text(document, "layout", "document");
        std::ifstream in(file);
        if (!in) {
            Fail("layout", "\"" + file.string() + "\" cannot be read");
        }
        std::stringstream text;
        text << in.rdbuf();
        try {
            // The root's parent is the whole reference screen with its corner at (0, 0), so
            // `reference` must be set by now.
            LayOut(engine::ParseJson(text.str(), file.string()), "", {{0.0f, 0.0f}, reference}, widgets);
        } catch (const engine::JsonParseError& error) {
            Fail("layout", std::string("is not JSON: ") + error.what());
        } catch (const KeyTouchTableError& error) {
            // LayOut knows neither file, so its error is wrapped here to name both the table and
            // the layout.
            Fail("layout", "\"" + file.string() + "\": " + error.what());
        }
    }
    Vector2 reference;
    const json& List(const json& document, const char* key) const {
        if (!document.contains(key) || !document[key].is_array()) {
            Fail(key, "must be a list");
        }
        // The reference points into `document`, which has to stay alive and unchanged while the
        // list is read.
        return document[key];
    }
};

} // namespace

// A key used twice is listed twice. A stick on W, S, A, D and a button on Space give W, S, A, D,
// Space.
std::vector<std::string> KeyTouchTable::KeyNames() const {
    std::vector<std::string> names;
    for (const Stick& stick : sticks) {
        names.insert(names.end(), {stick.up, stick.down, stick.left, stick.right});
    }
    for (const Button& button : buttons) {
        names.push_back(button.key);
    }
    return names;
}

KeyTouchTable KeyTouchTable::Parse(std::string_view text, const std::string& sourceName,
                                   const std::filesystem::path& folder) {
    Reader read{sourceName, {}, {}};
    json document;
    try {
        document = engine::ParseJson(text, sourceName);
    } catch (const engine::JsonParseError& error) {
        read.Fail("document", std::string("is not JSON: ") + error.what());
    }
    if (!document.is_object()) {
        read.Fail("document", "must be an object");
    }
    KeyTouchTable table;
    table.reference = {read.Number(document, "referenceWidth", "document"),
                       read.Number(document, "referenceHeight", "document")};
    // Written as "not above 0" so that NaN is refused as well; KeyTouches::Scaled divides by both
    // sides.
    if (!(table.reference.x > 0.0f) || !(table.reference.y > 0.0f)) {
        read.Fail("document", "the reference screen needs a size above 0");
    }
    read.reference = table.reference;
    read.ReadLayout(document, folder);
    const json& sticks = read.List(document, "sticks");
    for (size_t i = 0; i < sticks.size(); ++i) {
        const std::string where = "sticks/" + std::to_string(i);
        const json& s = sticks[i];
        // The braces evaluate from left to right, so with several bad fields the first in this
        // order is the one reported. The order also has to match the members of Stick.
        table.sticks.push_back({read.Text(s, "name", where), read.Point(s, where),
                                read.Number(s, "radius", where), read.Text(s, "up", where),
                                read.Text(s, "down", where), read.Text(s, "left", where),
                                read.Text(s, "right", where)});
    }
    const json& buttons = read.List(document, "buttons");
    for (size_t i = 0; i < buttons.size(); ++i) {
        const std::string where = "buttons/" + std::to_string(i);
        table.buttons.push_back({read.Text(buttons[i], "name", where), read.Text(buttons[i], "key", where),
                                 read.Point(buttons[i], where)});
    }
    if (!document.contains("look") || !document["look"].is_object()) {
        read.Fail("look", "must be an object");
    }
    table.look = read.Point(document["look"], "look");
    table.lookButton = read.Text(document["look"], "mouseButton", "look");
    if (table.lookButton != "left" && table.lookButton != "middle" && table.lookButton != "right") {
        read.Fail("look", "\"mouseButton\" must be left, middle or right");
    }
    return table;
}

KeyTouchTable KeyTouchTable::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw KeyTouchTableError("key table \"" + file.string() + "\" cannot be read");
    }
    std::stringstream text;
    text << in.rdbuf();
    // The table's own folder becomes the base for its "layout" path.
    return Parse(text.str(), file.string(), file.parent_path());
}

} // namespace engine
