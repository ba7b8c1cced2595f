/*
 * Reads the button table from JSON and checks it entry by entry, stopping at the first problem
 * with an InputButtonsError that names the source and the place. A table that is returned
 * therefore has unique, non-empty button names and only known keys.
 */
#include "platform/engine/input/InputButtons.h"

#include "platform/engine/input/Keys.h"
#include "platform/engine/system/JsonParse.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

std::vector<InputButton> InputButtons::Parse(std::string_view text, const std::string& sourceName) {
    // Always throws, so the code after each check can rely on what was checked.
    auto fail = [&](const std::string& where, const std::string& reason) {
        throw InputButtonsError("button table \"" + sourceName + "\": " + where + ": " + reason);
    };
    nlohmann::json document;
    try {
        document = ParseJson(text, sourceName);
    } catch (const JsonParseError& error) {
        fail("document", std::string("is not JSON: ") + error.what());
    }
    // The order of the tests matters: `contains` guards the lookups, which need an object that has
    // the member.
    if (!document.is_object() || !document.contains("buttons") || !document["buttons"].is_array()) {
        fail("document", "expected an object with a \"buttons\" list");
    }
    std::vector<InputButton> buttons;
    const nlohmann::json& list = document["buttons"];
    for (size_t i = 0; i < list.size(); ++i) {
        // Counted from 0, so a mistake in the third entry is reported at "buttons/2".
        const std::string where = "buttons/" + std::to_string(i);
        const nlohmann::json& entry = list[i];
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            entry["name"].get<std::string>().empty()) {
            fail(where, "\"name\" must be a name");
        }
        InputButton button{entry["name"].get<std::string>(), {}};
        if (std::any_of(buttons.begin(), buttons.end(),
                        [&](const InputButton& each) { return each.name == button.name; })) {
            fail(where, "a second button \"" + button.name + "\"");
        }
        if (!entry.contains("keys") || !entry["keys"].is_array() || entry["keys"].empty()) {
            fail(where, "\"keys\" must list at least one key");
        }
        for (const nlohmann::json& key : entry["keys"]) {
            if (!key.is_string() || !IsKeyName(key.get<std::string>())) {
                // `dump` writes any JSON value, so a key that is not a string can be shown as
                // well.
                fail(where, "no key is called " + key.dump());
            }
            button.keys.push_back(key.get<std::string>());
        }
        buttons.push_back(std::move(button));
    }
    return buttons;
}

} // namespace engine
