#include "actors/BattleForAI.h"

#include "platform/engine/core/Transform.h"

namespace game {

namespace {

class NoBattle : public BattleForAI {
public:
    void TryPlayRadio(RadioType, const std::string&) override {}
    void PlayHostageAudio() override {}
    engine::Ref<engine::Transform> PlayerTrans() override { return nullptr; }
    engine::Ref<engine::Transform> PlayerCameraTrans() override { return nullptr; }
    // A side has to be returned even without a player, so this value does not show that one
    // exists.
    FactionType PlayerFaction() override { return FactionType::VB; }
    engine::Ref<engine::Transform> GetAreaTrans(int32_t, bool) override { return nullptr; }
    AIWaypointAreaRunTime* GetWaypointArea(int32_t) override { return nullptr; }
    TimeBombState BombState() override { return TimeBombState::None; }
    engine::Vector3 BombDroppedPos() override { return {}; }
    engine::Vector3 AIInstallBombArea() override { return {}; }
    void SetBombHold(int32_t) override {}
    void SetTimeBombDropped(const engine::Vector3&) override {}
    // The callback is dropped without being called, so an installation started here never reports
    // its end.
    void AIStartInstallBomb(std::function<void()>) override {}
    void StopAIStartInstallCor(bool) override {}
    void StartUnInstallBomb(std::function<void()>) override {}
    void StopUnInstallCor(bool) override {}
    void MarkBombCarrier(const std::string&, bool) override {}
};

// Returns a reference to the pointer, so Install can write through it. The local static is set up
// on first use, whatever the start-up order of other statics.
BattleForAI*& Installed() {
    static BattleForAI* installed = nullptr;
    return installed;
}

} // namespace

BattleForAI& BattleForAI::Get() {
    static NoBattle none;
    BattleForAI* battle = Installed();
    return battle != nullptr ? *battle : none;
}

void BattleForAI::Install(BattleForAI* battle) {
    // Only the pointer is kept; nothing here deletes the battle.
    Installed() = battle;
}

} // namespace game
