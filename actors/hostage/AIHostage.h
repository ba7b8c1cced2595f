#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "actors/AIBody.h"
#include "core/framework/utils/ExecutionOrder.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/routine/Routine.h"
#include "platform/kit/controller/AIControllerBase.h"

namespace kit {
class FollowTargetComponent;
}

namespace game {

// The hostage of rescue and escort levels: the kit's AI controller without a combat layer. It
// waits in one of its idle poses under its marker until the player comes near, then follows the
// player, paying 50 gold the first time in a life that it sets off. It can be killed (a kill by
// the player counts as the player's kill); it holds no weapon and makes no radio calls. Its
// behaviour graph ("Hostage") waits while its companion has no friend and follows once it has.
// Pooled: the director calls InitAI after taking it, DelayReleaseAI at its death and ResetData
// before giving it back.
class AIHostage : public kit::AIControllerBase, public AIBody {
public:
    static constexpr int32_t executionOrder = ExecutionOrder::Bodies;
    static constexpr float ReleaseWait = 4.0f; // seconds from death to the hand-back
    static constexpr float RescuedMoveSet = 3.0f;
    static constexpr float SightDistance = 6.0f;       // metres it sees
    static constexpr float LoseTargetDistance = 10.0f; // metres
    static constexpr float LoseTargetTime = 5.0f;      // seconds without sight

    // authored
    engine::Ref<engine::GameObject> effectRender; // the marker shown while it waits
    float healthScale = 0.5f;                     // share of the soldiers' base health
    std::vector<int32_t> movesetID;               // idle poses for the animator's "MoveSet_ID"
    std::string fsmGraph = "Hostage";             // the behaviour graph it runs

    // The body template's settings: the kit controller's, then the hostage's.
    static constexpr auto Fields() {
        using H = AIHostage;
        return std::tuple_cat(AIControllerBase::Fields(),
                              std::tuple{engine::Field<&H::effectRender>("effectRender"),
                                         engine::Field<&H::healthScale>("healthScale"),
                                         engine::Field<&H::movesetID>("movesetID"),
                                         engine::Field<&H::fsmGraph>("fsmGraph")},
                              BodyFields());
    }
    void RemapReferences(const engine::CloneMap& map) override;

    void Awake() override;
    // Lets go of everything that can lead back to it: its marker, shadow, companion's callback,
    // the spawner's callbacks and its damage listeners.
    void OnDestroy() override;

    // life
    void InitAI(const AISingleTData& entry, const BotsDefine* bot, FactionType side,
                DeadDamageCallback deadCallback) override;
    // Name, marker, pose, home and sight for a new life (the template's field of view and
    // whether a hit makes the attacker its target); the companion starts afresh.
    void ResetAIData(const AISingleBaseData& mould, std::string_view name);
    void DelayReleaseAI(ReleaseCallback releaseCallback) override;
    void ResetData() override;

    // following the player
    // Takes (or adds) the companion, following the player's tag; `forceFollow` picks the player
    // up at any distance.
    void SetChaseAction(bool forceFollow);
    // The companion sets off towards the player for the first time this life.
    void OnMoveToFirendStart();
    // A uniform pick of the idle poses (an empty list keeps the current one).
    void RandomMovesetID();
    float moveSetID() const { return currentMoveSet; }

    // damage and death: the marker goes at death; a hit raises no head-shot event
    void OnKilled(const kit::DamageInfo& damage, bool headshot) override;
    bool HitRaisesHeadShotEvent() const override { return false; }

    // AIBody
    kit::AIControllerBase& Controller() override { return *this; }
    using AIBody::Controller;
    void FollowTarget() override;
    bool HasFollowTarget() const override;

private:
    void SetMoveSet(float value);
    void ShowMarker(bool shown);

    engine::Ref<kit::FollowTargetComponent> companion;
    float currentMoveSet = 0.0f;
};

} // namespace game
