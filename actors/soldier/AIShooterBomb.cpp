// The soldier's part in the bomb mode: carrying, planting and defusing the one time bomb, and
// the questions its bomb behaviours ask.
#include "actors/soldier/AIShooter.h"

#include "actors/AIC4Manager.h"
#include "actors/BattleForAI.h"
#include "platform/engine/core/Transform.h"

#include <memory>

namespace game {

namespace {

constexpr float ReachedDroppedBomb = 0.5f; // metres
constexpr float ReachedPlantPosition = 1.5f;

TimeBombState BombState() {
    return BattleForAI::Get().BombState();
}

// A bomb being defused still counts as planted, which the site walk and AIFindTimeBombEnd rely on.
bool IsPlanted(TimeBombState state) {
    return state == TimeBombState::Settlement || state == TimeBombState::Uninstalling;
}

} // namespace

// isInInstallPos is cleared because a new carrier must walk to the site even if it stood there
// before; CanRunInstallBombArea and AICanInstallTimeBomb both read the flag.
void AIShooter::HoldTimeBomb() {
    BattleForAI::Get().SetBombHold(2);
    BattleForAI::Get().MarkBombCarrier(botName, true);
    isHoldtimeBomb = true;
    isInInstallPos = false;
    if (aIC4Manager) {
        aIC4Manager->Init(true);
    }
}

// Shared ending of planting and defusing, since BombActionEnd passes it to both. Clearing
// isDealingWithBomb is what lets AIInstallBomb and AIUnInstallBomb start again.
void AIShooter::AIInstallBombEnd() {
    SetPatrolAction(vAIPatrolActionType::FindRandomAmbush);
    isHoldtimeBomb = false;
    isDealingWithBomb = false;
    if (aIC4Manager) {
        aIC4Manager->OperatingC4End();
        aIC4Manager->Dispose();
    }
}

// A carrier drops the bomb where it stands and, if it was planting, has that routine stopped; a
// defuser has the defusing stopped; anyone else goes straight to the clean-up at the end.
void AIShooter::AIDeadInBlastingMode() {
    BattleForAI& battle = BattleForAI::Get();
    if (isHoldtimeBomb) {
        if (battle.BombState() == TimeBombState::Hold) {
            battle.SetTimeBombDropped(transform()->position());
            battle.TryPlayRadio(RadioType::DropedTheBomb, botName);
            if (isDealingWithBomb) {
                battle.StopAIStartInstallCor(false);
            }
        }
        isHoldtimeBomb = false;
    } else if (isDealingWithBomb && battle.BombState() == TimeBombState::Uninstalling) {
        battle.StopUnInstallCor(false);
    }
    // Cleared only after the branches above, which read it to decide whether a routine has to be
    // stopped.
    isDealingWithBomb = false;
    if (faction == FactionType::T && aIC4Manager) {
        aIC4Manager->OperatingC4End();
        aIC4Manager->Dispose();
    }
    BattleForAI::Get().MarkBombCarrier(botName, false);
}

void AIShooter::FindTimeBomb() {
    const engine::Vector3 bomb = BattleForAI::Get().BombDroppedPos();
    if (engine::Vector3::Distance(transform()->position(), bomb) >= ReachedDroppedBomb) {
        MoveTo(bomb);
    }
}

bool AIShooter::CanFindTimeBomb() {
    return BombState() == TimeBombState::Dropped && faction == FactionType::T;
}

void AIShooter::RunInstallBombArea() {
    const engine::Vector3 site = BattleForAI::Get().AIInstallBombArea();
    // At more than 1.5 m this call only orders the walk; a later call at 1.5 m or less sets the
    // arrival flags.
    if (engine::Vector3::Distance(transform()->position(), site) > ReachedPlantPosition) {
        MoveTo(site);
        return;
    }
    isInInstallPos = true;
    arrivedInstallArea = true;
    // A soldier without the bomb who arrives at a planted one moves on to ambush patrol; the
    // patrol check avoids setting the same action again.
    if (!isHoldtimeBomb && patrolAction() != vAIPatrolActionType::FindRandomAmbush &&
        IsPlanted(BombState())) {
        SetPatrolAction(vAIPatrolActionType::FindRandomAmbush);
    }
}

bool AIShooter::CanRunInstallBombArea() {
    const TimeBombState state = BombState();
    // The carrier's case ignores arrivedInstallArea, so a soldier who was at the site earlier can
    // still go there with the bomb.
    if (state == TimeBombState::Hold && isHoldtimeBomb && !isInInstallPos && faction == FactionType::T) {
        return true;
    }
    if (IsPlanted(state) && !isInInstallPos) {
        return !arrivedInstallArea; // a defender goes there once
    }
    return false;
}

void AIShooter::AIInstallBomb() {
    if (isDealingWithBomb || BombState() != TimeBombState::Hold) {
        return;
    }
    // Raised before the work starts, so repeated calls return early until AIInstallBombEnd or
    // death clears it.
    isDealingWithBomb = true;
    if (aIC4Manager) {
        aIC4Manager->OperatingC4Start();
    }
    BattleForAI::Get().AIStartInstallBomb(BombActionEnd());
}

bool AIShooter::AICanInstallTimeBomb() {
    return BombState() == TimeBombState::Hold && isHoldtimeBomb && isInInstallPos &&
           faction == FactionType::T;
}

bool AIShooter::AIInstallTimeBombEnd() {
    return BombState() == TimeBombState::Settlement && !isHoldtimeBomb && faction == FactionType::T;
}

void AIShooter::AIUnInstallBomb() {
    if (isDealingWithBomb || BombState() != TimeBombState::Settlement) {
        return;
    }
    isDealingWithBomb = true;
    if (aIC4Manager) {
        // A carrier had this Init in HoldTimeBomb; a defuser carries no bomb, so it happens here.
        aIC4Manager->Init(true);
        aIC4Manager->OperatingC4Start();
    }
    BattleForAI::Get().StartUnInstallBomb(BombActionEnd());
}

bool AIShooter::AICanUnInstallTimeBomb() {
    return BombState() == TimeBombState::Settlement && !isHoldtimeBomb && isInInstallPos &&
           faction == FactionType::VB;
}

bool AIShooter::AIFindTimeBombEnd() {
    const TimeBombState state = BombState();
    // The search is over for T once the bomb is held, by this soldier or another, and for VB once
    // defusing has begun.
    if ((state == TimeBombState::Hold && faction == FactionType::T) ||
        (state == TimeBombState::Uninstalling && faction == FactionType::VB)) {
        return true;
    }
    return IsPlanted(state) && arrivedInstallArea;
}

bool AIShooter::RunInstallBombAreaEnd() {
    return isInInstallPos || BombState() == TimeBombState::Uninstalling;
}

// The bomb controller outlives the soldier: its completion call holds the soldier weakly.
std::function<void()> AIShooter::BombActionEnd() {
    std::weak_ptr<AIShooter> weak = engine::Ref<AIShooter>::From(this).shared();
    return [weak] {
        // A successful lock does not prove the soldier is still alive in the engine, so a
        // destroyed one is skipped too.
        if (std::shared_ptr<AIShooter> soldier = weak.lock(); soldier && !soldier->IsDestroyed()) {
            soldier->AIInstallBombEnd();
        }
    };
}

} // namespace game
