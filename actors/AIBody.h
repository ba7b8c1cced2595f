#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/config/BotsDefine.h"
#include "data/enums/CountryType.h"
#include "data/enums/FactionType.h"
#include "data/level/AISingleTData.h"
#include "data/level/vAIBattleActionType.h"
#include "data/level/vAIPatrolActionType.h"
#include "platform/kit/controller/AIControllerBase.h"

namespace game {

class Ragdoll;

// The game's members of every computer-controlled body, beside the kit controller layer it is
// built on (an AI kind derives from one kit layer and from this): identity, the spawn entry, the
// behaviour kinds, the spawner's callbacks, set-up for a life (InitAI), the delayed hand-back
// (DelayReleaseAI) and the pool reset of these members. The kinds call InitAI's base first and
// report their death once per life through SendDeadDamage.
class AIBody {
public:
    using DeadDamageCallback =
        std::function<void(const kit::DamageInfo&, const engine::Ref<engine::GameObject>&)>;
    using ReleaseCallback = std::function<void(const engine::Ref<engine::GameObject>&)>;

    virtual ~AIBody() = default;

    // The kit controller this body is (the kind returns itself).
    virtual kit::AIControllerBase& Controller() = 0;
    const kit::AIControllerBase& Controller() const { return const_cast<AIBody*>(this)->Controller(); }

    // identity
    int32_t botID() const { return _botID; }
    FactionType faction = FactionType::T;
    std::string botName = "BOT";
    engine::Ref<engine::GameObject> shadowRender; // blob shadow, shown at set-up, hidden at release
    AISingleTData cacheData;                      // the spawn entry of this life
    int32_t triggerRound = -1;                    // copied from the entry by the kinds
    std::optional<BotsDefine> botsDefine;
    engine::Ref<Ragdoll> ragdoll;
    // The bot row's country, 0 without a row.
    CountryType countryType() const;

    // behaviour kinds, starting as the template's
    vAIPatrolActionType patrolAction() const { return currentPatrolAction; }
    void SetPatrolAction(vAIPatrolActionType value) { currentPatrolAction = value; }
    vAIBattleActionType battleAction() const { return currentBattleAction; }
    void SetBattleAction(vAIBattleActionType value) { currentBattleAction = value; }

    // home
    engine::Ref<engine::Transform> customStartingPoint;
    bool customStartPoint() const;
    engine::Vector3 customStartPosition() const;

    // life
    // A new life from the spawn entry, the bot row (may be absent) and the side. The base stores
    // the side and the row; with a row also the serial, the entry, the death callback and the
    // behaviour kinds. Every life starts with an empty behaviour timer store and its graph at the
    // entry, whatever the previous life left.
    virtual void InitAI(const AISingleTData& entry, const BotsDefine* bot, FactionType side,
                        DeadDamageCallback deadCallback);
    // Empty in the base: each kind hides its extras, keeps the callback and calls it after its wait.
    virtual void DelayReleaseAI(ReleaseCallback releaseCallback) { (void)releaseCallback; }
    // The spawner's callbacks forgotten (the kinds call it from their ResetData).
    void ResetAIBody();
    // Calls the death callback with the final record, once per life.
    void SendDeadDamage(const kit::DamageInfo& damage);
    bool isSendDeadDamage() const { return deathReported; }

    DeadDamageCallback onDeadDamage;
    ReleaseCallback onDelayRelease;

protected:
    // Looks up the body's ragdoll (the kinds call it from Awake).
    void SetUpBody();

private:
    int32_t _botID = 0;
    vAIPatrolActionType currentPatrolAction = vAIPatrolActionType::None;
    vAIBattleActionType currentBattleAction = vAIBattleActionType::None;
    bool deathReported = false;
};

} // namespace game
