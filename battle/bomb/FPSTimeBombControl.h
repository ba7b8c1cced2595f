#pragma once

#include "battle/bomb/TimeBombBoom.h"
#include "core/framework/singletons/PersistentSingleton.h"
#include "data/enums/TimeBombState.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/routine/Routine.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace game {

// The one time bomb of the bomb mode: who holds it, where it lies when dropped, the site side T
// heads for, the planted bomb with its fuse (30 ... 0, one a second, the blast a second after
// 0), the soldiers' 8-s plant and defuse (one routine slot for both) and the blast. Every change
// goes out on the event bus; plants are called out on the radio. The bomb mode arms it at each
// round start and ends it (BlastingModeEnd) when it switches off. A persistent singleton; its
// routines run on its own component.
class FPSTimeBombControl : public PersistentSingleton<FPSTimeBombControl> {
public:
    static constexpr std::string_view typeName = "FPSTimeBombControl";
    static constexpr int32_t FuseSeconds = 30;
    static constexpr int32_t SoldierActionSeconds = 8;
    static constexpr float SiteRadius = 3.0f;
    static constexpr float DefuseRadius = 2.0f;

    TimeBombState currentBombState = TimeBombState::None;
    engine::Vector3 blastingInstallAreaOne; // site A
    engine::Vector3 blastingInstallAreaTwo; // site B
    engine::Vector3 bombDropedPos;
    engine::Vector3 bombInstallPos;
    engine::Vector3 aiInstallBombArea; // where side T goes to plant; after a plant, the plant
    int32_t bombInstallArea = 0;       // 0 site A, 1 site B
    int32_t holdBombObj = 0;           // who received it last: 0 nobody, 1 the player, 2 a soldier
    bool playerIsUninstall = false;    // set and cleared by the touch overlay

    // round
    // Draws the site side T heads for (even odds).
    void SetAIInstallBombArea();
    void SetBombHold(int32_t index);
    // The bomb lies at `position` with a pick-up trigger.
    void SetTimeBombDropped(const engine::Vector3& position);
    // Stops the fuse and any soldier routine (forgetting its callbacks), releases the planted
    // bomb and a pick-up trigger still lying, and sets None.
    void BlastingModeEnd();

    // plant and fuse
    void InstallBomb(const engine::Vector3& position);
    // Within `radius` of `target` on the ground plane, and `target` lower than the head (+1.7 m).
    static bool IsInCirclePosition(const engine::Vector3& position, const engine::Vector3& target,
                                   float radius);
    bool IsInUninstallBombArea(const engine::Vector3& position) const {
        return IsInCirclePosition(position, bombInstallPos, DefuseRadius);
    }
    void StartBombCountDown();
    // The planted bomb ends: defused (false) or exploded (true).
    void StopBombCountDown(bool isExplode);

    // the soldiers' plant and defuse
    void AIStartInstallBomb(std::function<void()> installEnd);
    void StopAIStartInstallCor(bool installSuccess);
    void StartUnInstallBomb(std::function<void()> unInstallEnd);
    void StopUnInstallCor(bool uninstallSuccess);
    bool IsSoldierActionRunning() const { return unInstallBombCor.isRunning(); }

private:
    engine::Routine BombCountDownDelay();
    engine::Routine AIInstallBombDelay();
    engine::Routine UnInstallBombDelay();
    void StopSoldierRoutine();
    void ReleasePlantedBomb();
    void ReleaseDroppedTrigger();

    std::optional<float> wait10Sec; // the 1-s step (seconds, scaled), made on first use
    std::function<void()> aiInstallEnd;
    std::function<void()> aiUnInstallEnd;
    engine::Coroutine bombCountDownCor;
    engine::Coroutine unInstallBombCor; // plant or defuse: one slot
    engine::Ref<TimeBombBoom> triggerTimeBombUninstall;
    engine::Ref<engine::GameObject> droppedTrigger;
};

} // namespace game
