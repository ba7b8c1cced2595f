#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A button table that cannot be read (names the source and the entry).
class InputButtonsError : public std::runtime_error {
public:
    explicit InputButtonsError(const std::string& what) : std::runtime_error(what) {}
};

// A named input button ("Jump", "Submit"): held while any of its keys is held.
struct InputButton {
    std::string name;
    std::vector<std::string> keys; // names IsKeyName knows
};

// The game's named buttons, a document {"buttons": [{"name": "Jump", "keys": ["Space"]}, ...]}:
// every button has a name of its own and at least one key the engine knows.
struct InputButtons {
    static std::vector<InputButton> Parse(std::string_view json, const std::string& sourceName);
};

} // namespace engine
