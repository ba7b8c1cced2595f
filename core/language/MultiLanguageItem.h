#pragma once

#include "platform/engine/core/Behaviour.h"

#include <cstdint>

namespace game {

// Fills the Text widget on its own object with the localised text of `ID` each time it is
// enabled (the text is not refreshed while it stays enabled). With the default -1 the authored
// text is left alone. Lives and dies with its widget.
class MultiLanguageItem : public engine::Behaviour {
public:
    // A language table identifier; below 0 means "keep the authored text".
    int32_t ID = -1;

    void OnEnable() override;
};

} // namespace game
