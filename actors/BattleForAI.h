#pragma once

#include "data/enums/FactionType.h"
#include "data/enums/RadioType.h"
#include "data/enums/TimeBombState.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Transform;
}

namespace game {

struct AIWaypointAreaRunTime;

// What the bodies ask of the battle that owns them (its radio, audio, player, level, bomb and
// match record), reached through this seam because the battle sits above the bodies: the battle
// installs its implementation at boot, tests that run bodies against the battle's managers
// install it too. Nothing installed: a battle without any of them (no calls, no player, no
// areas, no bomb), so a body placed alone stays quiet.
class BattleForAI {
public:
    virtual ~BattleForAI() = default;

    // call-outs
    virtual void TryPlayRadio(RadioType type, const std::string& sender) = 0;
    virtual void PlayHostageAudio() = 0;

    // the player
    virtual engine::Ref<engine::Transform> PlayerTrans() = 0;
    virtual engine::Ref<engine::Transform> PlayerCameraTrans() = 0;
    // the side the player plays in the arena
    virtual FactionType PlayerFaction() = 0;

    // the level's marked areas and waypoint areas (null: none of that index)
    virtual engine::Ref<engine::Transform> GetAreaTrans(int32_t area, bool mask) = 0;
    virtual AIWaypointAreaRunTime* GetWaypointArea(int32_t way) = 0;

    // the bomb mode's one bomb
    virtual TimeBombState BombState() = 0;
    virtual engine::Vector3 BombDroppedPos() = 0;
    virtual engine::Vector3 AIInstallBombArea() = 0;
    // 1: the player holds it, 2: a soldier
    virtual void SetBombHold(int32_t index) = 0;
    virtual void SetTimeBombDropped(const engine::Vector3& position) = 0;
    virtual void AIStartInstallBomb(std::function<void()> installEnd) = 0;
    virtual void StopAIStartInstallCor(bool installSuccess) = 0;
    virtual void StartUnInstallBomb(std::function<void()> unInstallEnd) = 0;
    virtual void StopUnInstallCor(bool uninstallSuccess) = 0;
    // the carrier mark on a soldier's kill record (none kept: nothing)
    virtual void MarkBombCarrier(const std::string& botName, bool hasBomb) = 0;

    // The installed battle (none installed: the empty battle above).
    static BattleForAI& Get();
    // `battle` outlives its installation; null uninstalls.
    static void Install(BattleForAI* battle);
};

} // namespace game
