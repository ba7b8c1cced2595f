#pragma once

#include "battle/player/FPSController.h"
#include "core/framework/singletons/PersistentSingleton.h"
#include "data/enums/FPSPropType.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/routine/Routine.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "services/analytics/LogAdType.h"
#include "weapons/CameraFollowWithCollision.h"
#include "weapons/FPSWeaponManager.h"

#include <functional>
#include <string_view>

namespace game {

struct LevelAreaData;

// The manager of the player's avatar during a battle: owns the one rig (spawned once from the
// "PlayerController" template), places and resets it at each spawn, runs the invincibility after
// a respawn, heals, leaves the death view, watches team-mates after a death in the round modes
// and offers ammunition when the gun runs dry. No per-frame work of its own.
class FPSPlayerControl : public PersistentSingleton<FPSPlayerControl> {
public:
    static constexpr std::string_view typeName = "FPSPlayerControl";
    static constexpr float ImmortalSeconds = 3.0f;
    static constexpr float SwitchToAISeconds = 3.5f;
    static constexpr std::string_view RigTemplatePath = "Player/PlayerController"; // the catalogue entry

    engine::Ref<engine::GameObject> playerObj;
    engine::Ref<FPSController> playerMgr;
    engine::Ref<kit::HealthControllerBase> playerHealthMgr;
    engine::Ref<FPSWeaponManager> playerWeaponMgr;
    engine::Ref<engine::Transform> playerTrans;
    engine::Ref<engine::Transform> playerCameraTrans; // what the battle looks through
    engine::Ref<engine::GameObject> player3rdObj;     // the body left at death, or none
    bool isOpenAmmoUI = false;
    engine::Ref<CameraFollowWithCollision> followCamera;

    // Opens the reward offer of `count` of a prop; the screens above set it. It calls `onClose`
    // once with whether the advertisement granted the prop.
    using AmmoOffer = std::function<void(FPSPropType prop, int32_t count, LogAdType adType, bool pause,
                                         std::function<void(bool)> onClose)>;
    AmmoOffer showAmmoOffer;

    // battle
    // Active (the battle runs): weapons and movement on, damage taken and tower buffs heard;
    // inactive: none of these.
    void SetActive(bool active);
    void SpawnPlayer(bool resetData, bool resetPlayerPosition);
    void DisposePlayer();

    // death and watching
    // Leaves the template's ragdoll (pooled) a metre ahead of the rig, limp; with `deathAni` the
    // rig's camera plays the death view down at it. A null template leaves none.
    void SpawnRagdoll(const engine::Ref<engine::GameObject>& prefab, bool deathAni);
    // The ragdoll of the character the player's side wears, and of the player's zombie claws
    // (null, with a log line, when the catalogue has none).
    static engine::Ref<engine::GameObject> SideRagdoll();
    static engine::Ref<engine::GameObject> ClawRagdoll();
    void BecomeWatcher();
    // The zombie mode's first death: the rig joins the zombies' layer and tag and the battle
    // restarts in place (the player is spawned again where he stands).
    void BecomeZombie();
    void OnSwitchTarget();
    void DisposeWatcher();
    // Gives the ragdoll back to its pool, its limbs back in their rest pose.
    void DisposeRagdoll();

    // health
    void SetImmortal(bool able);
    void StopImmortal();
    // Heals the share `addRate` of the maximum health, truncated to whole points.
    void AddHealth(float addRate);
    // The zombie claw's skill on or off, with a melee weapon in hand: Zombie3 runs at 1.6 times
    // its speed, Zombie2 wears an armour of the full health; other weapons nothing.
    void Skill(bool able);

    // "MODE_UpdateBuff": the living player takes the floor's buffs at once (full health on the
    // new maximum, walk speed, fire and reload timing, bans and lent guns).
    void UpdateBuffEfect();

    // ammunition
    void OnGetAmmo(FPSPropType propType, LogAdType adType, bool puase);
    void OnGetAmmoRes(bool succ);

    void Awake() override;
    void OnDestroy() override;

private:
    // Where the player spawns: in an arena, the area of a new spawn entry of his side; else the
    // level's player area.
    LevelAreaData& SpawnArea();
    engine::Routine EnableImmortal();
    engine::Routine DelaySwitchToAI();
    void StopSwitchToAI();

    engine::Coroutine immortalCor;
    engine::Coroutine switchToAICor;
};

} // namespace game
