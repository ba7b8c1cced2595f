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
// and sets, the two sites, the holder (1: the player), whether the player is defusing, planting
// at a position (state Settlement), the circle test of the sites and of the defuse area (within
// 2 m of the planted bomb) and the end of the fuse (`defused` tells how the last one ended).
class FPSTimeBombControlStandIn : public PersistentSingleton<FPSTimeBombControlStandIn> {
public:
    static constexpr std::string_view typeName = "FPSTimeBombControlStandIn";

    TimeBombState currentBombState = TimeBombState::None;
    engine::Vector3 blastingInstallAreaOne; // site A
    engine::Vector3 blastingInstallAreaTwo; // site B
    engine::Vector3 bombInstallPos;
    int32_t holdBombObj = 0;
    bool playerIsUninstall = false;
    int32_t countDownsStopped = 0;
    bool defused = false;

    void InstallBomb(const engine::Vector3& position) {
        bombInstallPos = position;
        currentBombState = TimeBombState::Settlement;
    }
    // Within `radius` of `target` on the ground plane, and `target` lower than the head (+1.7 m).
    static bool IsInCirclePosition(const engine::Vector3& position, const engine::Vector3& target,
                                   float radius) {
        const float dx = target.x - position.x;
        const float dz = target.z - position.z;
        return dx * dx + dz * dz <= radius * radius && target.y < position.y + 1.7f;
    }
    bool IsInUninstallBombArea(const engine::Vector3& position) const {
        return IsInCirclePosition(position, bombInstallPos, 2.0f);
    }
    void StopBombCountDown(bool exploded) {
        ++countDownsStopped;
        defused = !exploded;
    }
};

} // namespace game
