/*
 * Takes a hostage through repeated lives on one pooled body. Awake adds the damage and death
 * listeners, then InitAI sets up each life: health, behaviour graph, companion and waypoint area,
 * with ResetAIData handling name, home and sight. When the companion sets off, its callback
 * changes the pose, hides the marker and pays the gold. DelayReleaseAI and ResetData wind the life
 * down, and OnDestroy lets go of the links.
 */
#include "actors/hostage/AIHostage.h"

#include <utility>

#include "actors/AIAnimatorHash.h"
#include "actors/BattleForAI.h"
#include "actors/CharacterHealthBar.h"
#include "actors/Ragdoll.h"
#include "actors/behaviours/BehaviourGraphs.h"
#include "battle/BattleData.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "data/assets/DataAssetLoading.h"
#include "data/config/DefaultConfigData.h"
#include "data/global/GlobalData.h"
#include "data/level/LevelDamageData.h"
#include "data/physics/FPSLayerController.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Random.h"
#include "platform/kit/behaviour/FSMBehaviourController.h"
#include "platform/kit/companion/FollowTargetComponent.h"
#include "platform/kit/ragdoll/RagdollSwitch.h"

namespace game {

void AIHostage::RemapReferences(const engine::CloneMap& map) {
    RemapLinks(*this, map);
}

void AIHostage::Awake() {
    AIControllerBase::Awake();
    SetUpBody();
    companion = GetComponent<kit::FollowTargetComponent>();
    onDead.AddListener([this](const engine::Ref<engine::GameObject>&) { ActiveAIRagdoll(); });
    onReceiveDamage.AddListener(this, &AIHostage::OnGetDamage);
}

void AIHostage::OnDestroy() {
    // The companion is reset while the link still exists; the base class is torn down last, after
    // the hostage's own links are gone.
    if (companion) {
        companion->ResetData();
    }
    companion = nullptr;
    effectRender = nullptr;
    ReleaseBodyLinks();
    AIControllerBase::OnDestroy();
}

// life

void AIHostage::InitAI(const AISingleTData& entry, const BotsDefine* bot, FactionType side,
                       DeadDamageCallback deadCallback) {
    AIBody::InitAI(entry, bot, side, std::move(deadCallback));
    triggerRound = entry.triggerRound;
    // Without a bot definition the name is empty, and ResetAIData then keeps the present botName.
    ResetAIData(entry.mouldData, bot != nullptr ? std::string_view(bot->RobotName) : std::string_view());
    const int32_t baseHealth = BattleData::AI ? BattleData::AI->GetBaseHealth() : 0;
    // A base health of 100 at the default scale of 0.5 gives 50. Without BattleData::AI the base
    // is 0, and so is the maximum. The value is set before ResetHealth so that the reset works
    // with this life's maximum.
    maxHealth = static_cast<float>(engine::Mathf::RoundToInt(healthScale * static_cast<float>(baseHealth)));
    ResetHealth();
    if (healBarUI) {
        // Comes after ResetAIData, which may have changed botName.
        healBarUI->ResetData(botName, faction, static_cast<int32_t>(countryType()));
    }
    if (fsm) {
        fsm->SetGraph(BehaviourGraphs::Get(fsmGraph));
    }
    // Follows the companion's reset in ResetAIData, so the links and the callback set here belong
    // to the new life.
    SetChaseAction(false);
    // An unknown waypoint leaves the area unset by this call.
    if (AIWaypointAreaRunTime* area = BattleForAI::Get().GetWaypointArea(entry.waypoint)) {
        SetWaypointArea(&area->waypointArea);
    }
}

void AIHostage::ResetAIData(const AISingleBaseData& mould, std::string_view name) {
    if (!name.empty()) {
        botName = std::string(name);
    }
    if (shadowRender) {
        shadowRender->SetActive(true);
    }
    if (companion) {
        companion->ResetData();
    }
    received.ResetData();
    RandomMovesetID();
    ShowMarker(true);
    // Wherever the body stands now becomes both its home and its move goal, so it must be in place
    // before this runs; otherwise it would set off for its old position.
    const engine::Vector3 position = transform()->position();
    kit::AIControllerBase::startPosition = position;
    TurnTo(transform()->forward());
    moveGoal = position;
    sight.loseTargetTime = LoseTargetTime;
    getDamgeAndSetTarget = mould.getDamgeAndSetTarget;
    sight.fieldOfView = mould.fieldOfView;
    sight.detectDistance = SightDistance;
    sight.loseTargetDistance = LoseTargetDistance;
    // What the hostage can notice is asked for as Neutral, whatever side InitAI was given. Without
    // level damage data it falls back to PlayerOnlyMask.
    const int32_t mask = GlobalData::assets && GlobalData::assets->levelPvpData
                             ? GlobalData::assets->levelPvpData->GetDamageTarget(
                                   FactionType::Neutral, BattleData::Mode.playMode, false)
                             : LevelDamageData::PlayerOnlyMask;
    sight.detectionLayers = FPSLayerController::GetAIDamgeLayer(mask, false);
    // The list outlives a life on a pooled body, so tags from the last one are cleared first.
    // Layers and tags come from the same mask and have to change together.
    sight.tagsToDetect.Clear();
    for (std::string& tag : FPSLayerController::GetDamageTags(mask)) {
        sight.tagsToDetect.Add(std::move(tag));
    }
}

void AIHostage::DelayReleaseAI(ReleaseCallback releaseCallback) {
    if (shadowRender) {
        // The shadow goes at once, while the body stays for ReleaseWait, 4 seconds; ResetAIData
        // switches the shadow back on.
        shadowRender->SetActive(false);
    }
    StartRelease(std::move(releaseCallback), ReleaseWait);
}

void AIHostage::ResetData() {
    AIControllerBase::ResetData();
    ResetAIBody();
    StopLifeRoutines();
    ShowMarker(false);
    if (fsm) {
        fsm->ResetFSM();
    }
    if (ragdoll) {
        ragdoll->ResetRagdoll();
    }
}

// following the player

void AIHostage::SetChaseAction(bool forceFollow) {
    // These distances apply just to a companion added here; one already on the body keeps its own
    // settings. The links below are renewed on each call in either case.
    if (!companion) {
        companion = gameObject()->AddComponent<kit::FollowTargetComponent>();
        companion->maxFriendDistance = 4.0f;
        companion->minFriendDistance = 1.5f;
    }
    companion->controlAI = engine::Ref<kit::AIControllerBase>::From(this);
    companion->followTag = FPSLayerController::GetFirendTag(FactionType::Neutral);
    companion->forceFollow = forceFollow;
    companion->onMoveToFriendStart = [this] { OnMoveToFirendStart(); };
}

void AIHostage::OnMoveToFirendStart() {
    SetMoveSet(RescuedMoveSet);
    BattleForAI::Get().PlayHostageAudio();
    ShowMarker(false);
    // Saving needs local data, but the event below is sent even without it, with the same amount.
    if (LocalData* saved = GlobalData::localData) {
        saved->SaveGoldBackScene(DefaultConfigData::AIHostageGetGold, true); // written back at the menu
    }
    vp_GlobalEvent<int32_t, bool>::Send(EventData::BATTLE_AddCostGoldInfo,
                                        DefaultConfigData::AIHostageGetGold, true);
}

void AIHostage::RandomMovesetID() {
    if (movesetID.empty()) {
        return;
    }
    // The list size is the upper bound, and the pick is used directly as an index: three poses
    // give 0, 1 or 2. The early return above keeps an empty list from being indexed.
    const int32_t pick = engine::Random::Range(0, static_cast<int32_t>(movesetID.size()));
    SetMoveSet(static_cast<float>(movesetID[static_cast<std::size_t>(pick)]));
}

void AIHostage::SetMoveSet(float value) {
    // Kept beside the animator's parameter so that moveSetID can answer without asking the
    // animator.
    currentMoveSet = value;
    animatorParams.SetFloat(AIAnimatorHash::Get().MoveSet_ID, value);
}

void AIHostage::ShowMarker(bool shown) {
    if (effectRender) {
        effectRender->SetActive(shown);
    }
}

void AIHostage::FollowTarget() {
    if (companion) {
        companion->MoveToFriend();
    }
}

bool AIHostage::HasFollowTarget() const {
    // A missing companion counts as having nobody to follow.
    return companion && companion->followTarget;
}

// damage and death

void AIHostage::OnKilled(const kit::DamageInfo&, bool) {
    // Matters for a hostage killed while still waiting; one that has set off lost its marker in
    // OnMoveToFirendStart.
    ShowMarker(false);
}

} // namespace game
