#pragma once

#include "core/framework/singletons/PersistentSingleton.h"
#include "data/ai/AIDropWeaponData.h"
#include "data/enums/AIWeaponType.h"
#include "data/enums/FactionType.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Signal.h"
#include "platform/kit/damage/DamageInfo.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class TriggerDropWeapon;

struct AISingleTData;
struct BotsDefine;

// The population the modes spawn into: it places computer-controlled characters from the
// pool, keeps one list of the living per side, and gives the dead back to the pool after
// their release delay. A persistent singleton.
class FPSAIControl : public PersistentSingleton<FPSAIControl> {
public:
    static constexpr std::string_view typeName = "FPSAIControl";
    using DeathCallback = std::function<void(const kit::DamageInfo&, const engine::Ref<engine::GameObject>&)>;

    std::vector<engine::Ref<engine::GameObject>> activePersonTObjs;
    std::vector<engine::Ref<engine::GameObject>> activePersonVBObjs;
    std::vector<engine::Ref<engine::GameObject>> activeZombieObjs;
    std::vector<engine::Ref<engine::GameObject>> totalActivePersonObjs; // both sides, in spawn order
    std::vector<engine::Ref<engine::GameObject>> totalUnActiveObjes;    // dead, not yet released
    int32_t watcherAIIndex = 0;
    std::vector<AIDropWeaponData> aiDropWeapons;             // guns on the ground, oldest first
    std::vector<engine::Ref<TriggerDropWeapon>> dropPickUps; // each gun's ground pick-up, same order
    int32_t pvpModeDropID = 0;

    // Ready for spawning: the lists keep room for a battle's population, so a running
    // battle's spawns and deaths do not allocate.
    FPSAIControl();

    // The population's switch (from the level runtime); the guns on the ground live while it is on.
    void SetActive(bool able);
    // One character of `faction` from its entry, at `customPos` or a random point of the entry's
    // spawn area facing the area's angle; `onDeath` is the mode's death rule.
    engine::Ref<engine::GameObject> SpwanPersonAI(const AISingleTData& data, const BotsDefine& botsDefine,
                                                  FactionType faction, DeathCallback onDeath,
                                                  const engine::Ref<engine::Transform>& customPos);
    void OnAIDeath(const engine::Ref<engine::GameObject>& obj);
    void ReleaseAI(const engine::Ref<engine::GameObject>& obj);
    void ReleaseAllAIObject();
    // dropped guns
    // A gun of the soldier weapon `type` on the ground at `pos` (None and P2000 drop nothing);
    // with `maxDrop` > 0 the oldest goes first once that many lie.
    std::optional<AIDropWeaponData> SpawnAIDropWeapon(const engine::Vector3& pos, AIWeaponType type,
                                                      int32_t clipSize, int32_t clipTotal, int32_t maxDrop);
    // "MODE_PickupWeapon": the first gun with that id leaves the ground.
    void ReleaseAIDropWeapon(int32_t dropID);

    // The zombie warning: 15 ... 0 one a second after a second's wait, then two random living
    // soldiers turn (killed as themselves). Starting again replaces a running one.
    void ZombieComming();
    void StopZombieComming();

    // Every living zombie forgets its current target (the player has turned zombie).
    void ClearZombieTarget();

    // The next living teammate to watch after the player's death (none: none lives).
    engine::Ref<engine::Transform> GetActiveAI();
    bool isActive() const { return active; }

private:
    engine::Routine ZombieCountDown();
    void InitDropWeapon();
    void DisposeDropWeapon();
    // The pooled pick-up of a gun lying at its record's place (none without the catalogue).
    engine::Ref<TriggerDropWeapon> SpawnDropPickUp(const AIDropWeaponData& data);
    void ReleaseDrop(std::size_t index);

    bool active = false;
    engine::Coroutine zombieCountDownCor;
    // The death listener on each spawned body, by object instance id.
    std::unordered_map<int32_t, engine::ListenerId> deathListeners;
};

} // namespace game
