#pragma once

#include <functional>
#include <string_view>

namespace game {

// The table set's own error log. The game attaches no output, so lines
// written here are shown nowhere; a test may attach one to see them.
class ConfigTableLogger {
public:
    using Output = std::function<void(std::string_view message)>;

    void Error(std::string_view message) const {
        if (output) {
            output(message);
        }
    }
    void SetOutput(Output value) { output = std::move(value); }

private:
    Output output;
};

} // namespace game
