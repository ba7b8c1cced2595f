#include "platform/engine/input/KeyTouchTable.h"

#include "platform/engine/system/JsonParse.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace engine {

namespace {

using nlohmann::json;

struct Reader {
    const std::string& source;

    [[noreturn]] void Fail(const std::string& where, const std::string& reason) const {
        throw KeyTouchTableError("key table \"" + source + "\": " + where + ": " + reason);
    }
    float Number(const json& entry, const char* key, const std::string& where) const {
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
    Vector2 Point(const json& entry, const std::string& where) const {
        return {Number(entry, "x", where), Number(entry, "y", where)};
    }
    const json& List(const json& document, const char* key) const {
        if (!document.contains(key) || !document[key].is_array()) {
            Fail(key, "must be a list");
        }
        return document[key];
    }
};

} // namespace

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

KeyTouchTable KeyTouchTable::Parse(std::string_view text, const std::string& sourceName) {
    const Reader read{sourceName};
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
    if (!(table.reference.x > 0.0f) || !(table.reference.y > 0.0f)) {
        read.Fail("document", "the reference screen needs a size above 0");
    }
    const json& sticks = read.List(document, "sticks");
    for (size_t i = 0; i < sticks.size(); ++i) {
        const std::string where = "sticks/" + std::to_string(i);
        const json& s = sticks[i];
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
    return Parse(text.str(), file.string());
}

} // namespace engine
