/*
 * Turns a play mode or the common screens into lists of templates and feeds them to PoolManager,
 * one template per frame, either to warm them or to release them. The two Start functions check
 * the catalogue and start a coroutine on the Game host; a mode's coroutine goes through the shared
 * battle group, then the shared shooter group, then the items of the mode itself. AssetsData holds
 * the state that the routines share: a warm flag per group and IsWorking. The completion callback
 * runs on each path through the routines, including the early exits.
 */
#include "data/preload/AssetsWarmUp.h"

#include <optional>
#include <vector>

#include "core/framework/pool/PoolManager.h"
#include "core/framework/singletons/Game.h"
#include "data/preload/AssetsData.h"
#include "platform/engine/routine/Waits.h"
#include "platform/engine/system/Log.h"

namespace game {

namespace {

using Group = AssetsData::PreCreateType;

// One template to warm with its instance count.
struct WarmItem {
    TemplateRef prefab;
    int32_t count = 1;
};

// The member order differs between the two records: PreCreatedObject has the count first, WarmItem
// has the template first.
WarmItem Item(const PreCreatedObject& object) {
    return {object.prefab, object.warmCount};
}

std::vector<WarmItem> CommonBattleItems(const PreCreatedInfo& c) {
    const PreCreatedUIAssets& ui = c.uiAssets;
    const PreCreatedCommonAssets& common = c.commonAssets;
    // Ten fixed items, then two per surface and one per soldier model and weapon. With 5 surfaces,
    // 3 models and 4 weapons that is 10 + 10 + 3 + 4 = 27 items, hence 27 frames.
    std::vector<WarmItem> items = {Item(ui.killItem),
                                   Item(ui.damageUI),
                                   Item(ui.costMoneyUI),
                                   Item(ui.killBattleResPrefab),
                                   Item(ui.killStateUIPrefab),
                                   Item(ui.killInputUIPrefab),
                                   Item(common.FxAddHealth),
                                   Item(common.AIBulletShooter),
                                   Item(common.AIBulletGrenadeT),
                                   Item(common.AIBulletGrenadeVB)};
    for (const PreCreatedDecalObjects& decal : common.DecalList) {
        items.push_back({decal.decalFxPrefab, decal.warmCount});
        items.push_back({decal.hitFxPrefab, decal.warmCount});
    }
    for (const PreCreatedAIModel& model : common.AIModelList) {
        items.push_back({model.modelPrefab, model.warmCount});
    }
    for (const PreCreatedAIWeapon& weapon : common.AIWeaponList) {
        items.push_back({weapon.weaponPrefab, weapon.warmCount});
    }
    return items;
}

// The bomb model a carrier shows is not warmed.
std::vector<WarmItem> ShooterItems(const PreCreatedInfo& c) {
    const PreCreatedShooterAssets& shooter = c.shooterAssets;
    std::vector<WarmItem> items = {Item(shooter.BulletGrenade), Item(shooter.BulletRPG)};
    for (const PreCreateCharacter& character : shooter.Character) {
        items.push_back({character.armPrefab, character.warmCount});
        items.push_back({character.radgollPrefab, character.warmCount});
    }
    items.push_back(Item(shooter.FxGrenadeBoom));
    return items;
}

std::vector<WarmItem> TeamItems(const PreCreatedInfo& c) {
    std::vector<WarmItem> items = {Item(c.teamAssets.AIDropWeaponRoot)};
    for (const PreCreatedAIDropWeapon& weapon : c.teamAssets.AIDropWeaponList) {
        items.push_back({weapon.weaponPrefab, weapon.warmCount});
    }
    return items;
}

// The zombie arms template itself is not warmed, only its ragdoll.
std::vector<WarmItem> ZombieItems(const PreCreatedInfo& c) {
    const PreCreatedZombieStageAssets& zombie = c.zombieAssets;
    std::vector<WarmItem> items = {Item(zombie.FxZombieDeath), Item(zombie.FxZombieSprint),
                                   Item(zombie.FxZombieShield)};
    for (const PreCreatedZombie& arm : zombie.ZombieArmList) {
        items.push_back({arm.meleeRagdollPrefab, arm.warmCount});
    }
    for (const PreCreatedWeapon& body : zombie.ZombieList) {
        items.push_back({body.model, body.warmCount});
    }
    return items;
}

// The screens warmed one per frame; the kill line goes with the last step.
std::vector<WarmItem> CommonUIItems(const PreCreatedInfo& c) {
    const PreCreatedUIAssets& ui = c.uiAssets;
    return {Item(ui.confirmUIPrefab),     Item(ui.globalTipsPrefab),     Item(ui.globalHandPrefab),
            Item(ui.globalInterAdPrefab), Item(ui.globalAdRewardPrefab), Item(ui.pvpBattleResPrefab),
            Item(ui.pvpSelectPrefab)};
}

// The same call serves both directions; isWarm decides between creating and disposing. An empty
// template path becomes a null template here and is still passed on to the pool.
void Warm(const WarmItem& item, bool isWarm) {
    PoolManager::WarmOrDispose(isWarm, AssetsData::LoadTemplate(item.prefab), item.count);
}

// One template per frame.
engine::Routine WarmEach(std::vector<WarmItem> items, bool isWarm) {
    // The coroutine owns its copy of the list, so these references stay valid across the
    // suspensions. The wait also follows the last item; an empty list ends without waiting.
    for (const WarmItem& item : items) {
        Warm(item, isWarm);
        co_await engine::NextFrame();
    }
}

// Warming a warm group, or releasing one that is not warm, has nothing to do.
bool NothingToDo(Group group, bool isWarm) {
    return isWarm == AssetsData::IsPreLoad(group);
}

// Calling an empty std::function throws, and ModeRoutine passes nullptr for its inner groups, so
// the test is needed.
void Call(const std::function<void()>& callback) {
    if (callback) {
        callback();
    }
}

engine::Routine GroupRoutine(Group group, std::vector<WarmItem> items, bool isWarm,
                             std::function<void()> done) {
    if (NothingToDo(group, isWarm)) {
        Call(done);
        co_return;
    }
    // The flag changes before the first suspension, so a second request for the same group made
    // during the warm-up finds nothing to do.
    AssetsData::SetIsPreLoad(group, isWarm);
    AssetsData::IsWorking = true;
    co_await WarmEach(std::move(items), isWarm);
    AssetsData::IsWorking = false;
    Call(done);
}

// The mode's own group plus the item lists it needs beyond the common battle group, which
// ModeRoutine runs for each mode.
struct ModeSteps {
    Group group;
    bool shooter = false;
    bool team = false;
    bool zombie = false;
};

// The positional values are shooter, team and zombie, with omitted ones false: PVPZombie gives
// {true, false, true}, and PVPMelee gives none of them.
std::optional<ModeSteps> StepsOf(LevelType mode) {
    switch (mode) {
    case LevelType::Mission:
        return ModeSteps{Group::MissionMode, true};
    case LevelType::PVPMelee:
        return ModeSteps{Group::MeleeMode};
    case LevelType::PVPSniper:
        return ModeSteps{Group::SniperMode, true};
    case LevelType::PVPTeam:
        return ModeSteps{Group::TeamMode, true, true};
    case LevelType::PVPElimination:
        return ModeSteps{Group::EliminationMode, true};
    case LevelType::PVPZombie:
        return ModeSteps{Group::ZombieMode, true, false, true};
    case LevelType::Skyscraper:
        return ModeSteps{Group::SkyscraperMode, true};
    default:
        return std::nullopt;
    }
}

engine::Routine ModeRoutine(ModeSteps steps, engine::Ref<PreCreatedInfo> catalogue, bool isWarm,
                            std::function<void()> complete) {
    if (NothingToDo(steps.group, isWarm)) {
        Call(complete);
        co_return;
    }
    AssetsData::SetIsPreLoad(steps.group, isWarm);
    // The shared groups keep their own flags. If Mission is warm and PVPTeam is warmed next, the
    // battle and shooter groups return at once and only the team items take frames.
    co_await GroupRoutine(Group::CommonBattle, CommonBattleItems(*catalogue), isWarm, nullptr);
    if (steps.shooter) {
        co_await GroupRoutine(Group::CommonShooter, ShooterItems(*catalogue), isWarm, nullptr);
    }
    if (steps.team) {
        // GroupRoutine clears IsWorking when it finishes, so it is raised again for the items that
        // have no group of their own.
        AssetsData::IsWorking = true;
        co_await WarmEach(TeamItems(*catalogue), isWarm);
    }
    if (steps.zombie) {
        AssetsData::IsWorking = true;
        co_await WarmEach(ZombieItems(*catalogue), isWarm);
    }
    AssetsData::IsWorking = false;
    Call(complete);
}

engine::Routine CommonUIRoutine(engine::Ref<PreCreatedInfo> catalogue, bool isWarm,
                                std::function<void()> complete) {
    if (NothingToDo(Group::CommonUI, isWarm)) {
        Call(complete);
        co_return;
    }
    AssetsData::SetIsPreLoad(Group::CommonUI, isWarm);
    AssetsData::IsWorking = true;
    co_await WarmEach(CommonUIItems(*catalogue), isWarm);
    // The eighth template shares its frame with the callback, because no wait follows it.
    Warm(Item(catalogue->uiAssets.killItem), isWarm);
    AssetsData::IsWorking = false;
    Call(complete);
}

} // namespace

void AssetsWarmUp::StartModeRoutine(LevelType mode, std::function<void()> complete, bool isWarm) {
    const std::optional<ModeSteps> steps = StepsOf(mode);
    // A mode without steps is an ordinary case and completes without a log line; only a mode that
    // has templates reports the absent catalogue.
    if (steps && !AssetsData::Prefabs) {
        engine::Log::Game(engine::LogLevel::Error,
                          "PreLoad: no template catalogue; the battle makes its objects on first use");
    }
    if (!steps || !AssetsData::Prefabs) {
        Call(complete);
        return;
    }
    // The coroutine receives its own Ref, so it goes on reading the same catalogue if
    // AssetsData::Prefabs is reassigned between frames.
    Game::Instance()->StartCoroutine(ModeRoutine(*steps, AssetsData::Prefabs, isWarm, std::move(complete)));
}

void AssetsWarmUp::StartCommonUIRoutine(std::function<void()> complete, bool isWarm) {
    if (!AssetsData::Prefabs) {
        engine::Log::Game(engine::LogLevel::Error, "PreLoadCommonUI: no template catalogue");
        Call(complete);
        return;
    }
    Game::Instance()->StartCoroutine(CommonUIRoutine(AssetsData::Prefabs, isWarm, std::move(complete)));
}

} // namespace game
