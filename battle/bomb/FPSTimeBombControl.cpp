/*
 * Moves the bomb through a round by its state: Hold or Dropped, Settlement once planted,
 * Uninstalling during a defuse. InstallBomb starts the fuse routine, which ends in
 * StopBombCountDown(true); a finished defuse reaches the same method with false, so both ends
 * release the planted object and stop the fuse in one place. The soldiers' timers end in a Stop
 * method that also serves as the early cancel. The planted bomb and the pick-up trigger come from
 * the pool and go back to it.
 */
#include "battle/bomb/FPSTimeBombControl.h"

#include "battle/BattleRadioControl.h"
#include "battle/MatchData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/objects/DelayReleaseObj.h"
#include "core/framework/pool/PoolManager.h"
#include "data/preload/AssetsData.h"
#include "data/preload/PreCreatedInfo.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/routine/Waits.h"

#include <utility>

namespace game {

namespace {

// Null when the template can't be loaded, so the result needs a check before use.
engine::Ref<engine::GameObject> Spawn(const PreCreatedObject& entry, const engine::Vector3& position,
                                      const engine::Quaternion& rotation) {
    engine::Ref<engine::GameObject> prefab = AssetsData::LoadTemplate(entry.prefab);
    return prefab ? PoolManager::SpawnObject(prefab, position, rotation) : nullptr;
}

} // namespace

void FPSTimeBombControl::SetAIInstallBombArea() {
    bombInstallArea = engine::Random::Range(0, 2);
    // The site's position is copied, so both sites must be set before the draw.
    aiInstallBombArea = bombInstallArea == 0 ? blastingInstallAreaOne : blastingInstallAreaTwo;
}

void FPSTimeBombControl::SetBombHold(int32_t index) {
    holdBombObj = index;
    // 1 sends true and 2 sends false, but both mean Hold. 0 sends false as well and leaves the
    // bomb Dropped, without the place and trigger that SetTimeBombDropped adds.
    if (index != 0) {
        currentBombState = TimeBombState::Hold;
        vp_GlobalEvent<bool>::Send("MODE_PlayerGetBomb", index == 1);
        return;
    }
    vp_GlobalEvent<bool>::Send("MODE_PlayerGetBomb", false);
    currentBombState = TimeBombState::Dropped;
}

void FPSTimeBombControl::SetTimeBombDropped(const engine::Vector3& position) {
    bombDropedPos = position;
    currentBombState = TimeBombState::Dropped;
    if (AssetsData::Prefabs) {
        droppedTrigger =
            Spawn(AssetsData::Prefabs->commonAssets.triggerTimeBomb, position, transform()->rotation());
    }
}

// Releases the objects directly instead of through StopBombCountDown, so no defuse or blast event
// goes out.
void FPSTimeBombControl::BlastingModeEnd() {
    StopCoroutine(bombCountDownCor);
    bombCountDownCor = {};
    StopSoldierRoutine();
    aiInstallEnd = nullptr;
    aiUnInstallEnd = nullptr;
    currentBombState = TimeBombState::None;
    ReleasePlantedBomb();
    ReleaseDroppedTrigger();
}

void FPSTimeBombControl::InstallBomb(const engine::Vector3& position) {
    bombInstallPos = position;
    currentBombState = TimeBombState::Settlement;
    aiInstallBombArea = position;
    // The site is worked out again from the real position, as a plant need not be at the drawn
    // one; a place outside site A's 3 m circle counts as B.
    bombInstallArea = IsInCirclePosition(position, blastingInstallAreaOne, SiteRadius) ? 0 : 1;
    RadioType call = RadioType::DefuseTheBomb;
    if (MatchData::currentFactionType == FactionType::VB) {
        call = bombInstallArea == 0 ? RadioType::TheBombTikingOnA : RadioType::TheBombTikingOnB;
    }
    BattleRadioControl::Instance()->TryPlayRadio(call, " ");
    // A planted object still held is moved and shown again rather than spawned a second time.
    if (triggerTimeBombUninstall) {
        engine::Ref<engine::GameObject> planted = triggerTimeBombUninstall->gameObject();
        planted->SetActive(true);
        planted->transform()->SetPosition(position);
    } else if (AssetsData::Prefabs) {
        engine::Ref<engine::GameObject> planted =
            Spawn(AssetsData::Prefabs->commonAssets.TimeBomb, position, engine::Quaternion::identity());
        triggerTimeBombUninstall = planted ? planted->GetComponent<TimeBombBoom>() : nullptr;
    }
    vp_GlobalEvent<>::Send("MODE_InstallTimeBombSuccess");
    StartBombCountDown();
}

// Compares squares, so no root is needed: offsets of 2 and 2 give 8, inside a radius of 3 (9) but
// outside one of 2 (4).
bool FPSTimeBombControl::IsInCirclePosition(const engine::Vector3& position, const engine::Vector3& target,
                                            float radius) {
    const float dx = target.x - position.x;
    const float dz = target.z - position.z;
    return dx * dx + dz * dz <= radius * radius && target.y < position.y + 1.7f;
}

void FPSTimeBombControl::StartBombCountDown() {
    // An earlier fuse is stopped first, so two never count at once.
    StopCoroutine(bombCountDownCor);
    bombCountDownCor = StartCoroutine(BombCountDownDelay());
}

// 30, 29, ... 0 one second apart; the blast one second after 0, 31 s after the plant.
engine::Routine FPSTimeBombControl::BombCountDownDelay() {
    for (int32_t n = FuseSeconds; n >= 0; --n) {
        vp_GlobalEvent<int32_t>::Send("MODE_BombCountDown", n);
        co_await engine::WaitForSeconds(wait10Sec.value_or(1.0f));
    }
    StopBombCountDown(true);
}

void FPSTimeBombControl::StopBombCountDown(bool isExplode) {
    // The blast below uses the stored bombInstallPos, so the object can go first.
    ReleasePlantedBomb();
    StopCoroutine(bombCountDownCor);
    bombCountDownCor = {};
    if (!isExplode) {
        vp_GlobalEvent<>::Send("MODE_RemoveTimeBomb");
        return;
    }
    if (AssetsData::Prefabs) {
        engine::Ref<engine::GameObject> blast = Spawn(AssetsData::Prefabs->shooterAssets.FxGrenadeBoom,
                                                      bombInstallPos, engine::Quaternion::identity());
        if (blast) {
            if (auto release = blast->GetComponent<DelayReleaseObj>()) {
                release->DelayRelease(false);
            }
        }
    }
    vp_GlobalEvent<>::Send("MODE_TimeBombeExplode"); // the blast hurts nobody; it decides the round
}

void FPSTimeBombControl::AIStartInstallBomb(std::function<void()> installEnd) {
    aiInstallEnd = std::move(installEnd);
    // Plant and defuse share the slot, so starting one ends whichever was running, without calling
    // its callback.
    StopSoldierRoutine();
    unInstallBombCor = StartCoroutine(AIInstallBombDelay());
}

void FPSTimeBombControl::StopAIStartInstallCor(bool installSuccess) {
    StopSoldierRoutine();
    // Taken out before the call, so a callback that starts a new plant doesn't get its own
    // callback erased; on a cancel it is dropped uncalled.
    std::function<void()> done = std::exchange(aiInstallEnd, nullptr);
    if (installSuccess) {
        if (done) {
            done();
        }
        InstallBomb(aiInstallBombArea);
    }
}

void FPSTimeBombControl::StartUnInstallBomb(std::function<void()> unInstallEnd) {
    aiUnInstallEnd = std::move(unInstallEnd);
    currentBombState = TimeBombState::Uninstalling;
    // Only hidden: the reference stays so that a cancelled defuse can show the bomb again, and the
    // fuse keeps running meanwhile.
    if (triggerTimeBombUninstall) {
        triggerTimeBombUninstall->gameObject()->SetActive(false);
    }
    StopSoldierRoutine();
    unInstallBombCor = StartCoroutine(UnInstallBombDelay());
}

void FPSTimeBombControl::StopUnInstallCor(bool uninstallSuccess) {
    StopSoldierRoutine();
    std::function<void()> done = std::exchange(aiUnInstallEnd, nullptr);
    if (uninstallSuccess) {
        if (done) {
            done();
        }
        StopBombCountDown(false);
        return;
    }
    currentBombState = TimeBombState::Settlement;
    if (triggerTimeBombUninstall) {
        triggerTimeBombUninstall->gameObject()->SetActive(true);
    }
}

engine::Routine FPSTimeBombControl::AIInstallBombDelay() {
    // Counts 7 down to 0, which makes eight waits.
    for (int32_t n = SoldierActionSeconds - 1; n >= 0; --n) {
        co_await engine::WaitForSeconds(wait10Sec.value_or(1.0f));
    }
    StopAIStartInstallCor(true);
}

engine::Routine FPSTimeBombControl::UnInstallBombDelay() {
    for (int32_t n = SoldierActionSeconds - 1; n >= 0; --n) {
        co_await engine::WaitForSeconds(wait10Sec.value_or(1.0f));
    }
    StopUnInstallCor(true);
}

void FPSTimeBombControl::StopSoldierRoutine() {
    StopCoroutine(unInstallBombCor);
    unInstallBombCor = {};
}

void FPSTimeBombControl::ReleasePlantedBomb() {
    if (!triggerTimeBombUninstall) {
        return;
    }
    engine::Ref<engine::GameObject> planted = triggerTimeBombUninstall->gameObject();
    triggerTimeBombUninstall = nullptr;
    PoolManager::ReleaseObject(planted);
}

void FPSTimeBombControl::ReleaseDroppedTrigger() {
    // The trigger may have gone back to the pool by another path, so it is released only while
    // still spawned.
    if (droppedTrigger && PoolManager::IsSpawned(droppedTrigger)) {
        PoolManager::ReleaseObject(droppedTrigger);
    }
    droppedTrigger = nullptr;
}

} // namespace game
