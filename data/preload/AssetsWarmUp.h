#pragma once

#include <functional>

#include "data/enums/LevelType.h"

namespace game {

// The warm-up routines behind AssetsData::PreLoad: one routine per group, each testing and
// recording its group first, then warming its templates one per frame on the `Game` host.
class AssetsWarmUp {
public:
    static void StartModeRoutine(LevelType mode, std::function<void()> complete, bool isWarm);
    static void StartCommonUIRoutine(std::function<void()> complete, bool isWarm);
};

} // namespace game
