#pragma once

#include "core/framework/singletons/PersistentSingleton.h"
#include "platform/engine/math/Vector3.h"

#include <cstdint>
#include <string_view>

namespace game {

// The bomb's state in the bomb mode.
enum class TimeBombState : int32_t {
    None = 0,
    Hold = 1,
    Dropped = 2,
    Settlement = 3,   // planted, fuse running
    Uninstalling = 4, // planted and being defused
};

// Stand-in for the bomb controller until the bomb mode lands: the state the touch overlay reads
// and sets, the holder (1: the player), whether the player is defusing, planting at a position
// (state Settlement), the defuse area (within 3 m of the planted bomb) and the end of the fuse
// (`defused` tells how the last one ended).
class FPSTimeBombControlStandIn : public PersistentSingleton<FPSTimeBombControlStandIn> {
public:
    static constexpr std::string_view typeName = "FPSTimeBombControlStandIn";

    TimeBombState currentBombState = TimeBombState::None;
    int32_t holdBombObj = 0;
    bool playerIsUninstall = false;
    engine::Vector3 bombPosition;
    int32_t countDownsStopped = 0;
    bool defused = false;

    void InstallBomb(const engine::Vector3& position) {
        bombPosition = position;
        currentBombState = TimeBombState::Settlement;
    }
    bool IsInUninstallBombArea(const engine::Vector3& position) const {
        return (position - bombPosition).magnitude() <= 3.0f;
    }
    void StopBombCountDown(bool exploded) {
        ++countDownsStopped;
        defused = !exploded;
    }
};

} // namespace game
