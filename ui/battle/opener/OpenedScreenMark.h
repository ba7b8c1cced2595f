#pragma once

#include "platform/engine/core/Behaviour.h"

#include <string>

namespace game {

// Put on every screen instance the opener spawns: it logs "screen closed: <entry>" once when the
// instance is deactivated (given back to its pool) or destroyed after an opening. A pooled
// instance keeps its mark; the next opening arms it again.
class OpenedScreenMark : public engine::Behaviour {
public:
    // Arms the mark for an opening logged as `entry`.
    void Arm(std::string entry);
    bool isOpen() const { return open; }

    void OnDisable() override;

private:
    std::string entryName;
    bool open = false;
};

} // namespace game
