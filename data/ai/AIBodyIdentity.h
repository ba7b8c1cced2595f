#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/config/BotsDefine.h"
#include "data/enums/FactionType.h"

namespace game {

// Who a spawned character is, for the modes' death rules: its side, name, spawn round and the
// bot row it was spawned from (none without a row).
struct AIBodyIdentity {
    FactionType faction = FactionType::T;
    std::string botName;
    int32_t triggerRound = -1;
    std::optional<BotsDefine> botsDefine;
};

} // namespace game
