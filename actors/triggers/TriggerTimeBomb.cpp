/*
 * Turns an accepted touch into a pick-up. OnTriggerEnter filters by tag or layer, PickedUpBy
 * decides by side and tells BattleForAI who holds the bomb, and only a true result sends the
 * object back to its pool.
 */
#include "actors/triggers/TriggerTimeBomb.h"

#include "actors/BattleForAI.h"
#include "actors/soldier/AIShooter.h"
#include "core/framework/pool/PoolManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collider.h"

namespace game {

void TriggerTimeBomb::SetActive(bool able) {
    gameObject()->SetActive(able);
}

void TriggerTimeBomb::ReleaseGo() {
    PoolManager::ReleaseObject(gameObject());
}

void TriggerTimeBomb::OnTriggerEnter(engine::Collider& other) {
    engine::Ref<engine::GameObject> object = other.gameObject();
    if (filter.AcceptsEither(*object) && PickedUpBy(*object)) {
        ReleaseGo();
    }
}

// Returns true only after SetBombHold was called, with 1 for the player and 2 for a soldier. The
// player's side comes from BattleForAI, a soldier's from its own faction.
bool TriggerTimeBomb::PickedUpBy(engine::GameObject& object) {
    if (object.CompareTag("Player")) {
        if (BattleForAI::Get().PlayerFaction() != FactionType::T) {
            return false; // the defenders leave it lying
        }
        BattleForAI::Get().SetBombHold(1);
        return true;
    }
    engine::Ref<AIShooter> soldier = object.GetComponent<AIShooter>();
    if (!soldier || soldier->faction != FactionType::T) {
        return false;
    }
    soldier->HoldTimeBomb();
    BattleForAI::Get().SetBombHold(2);
    BattleForAI::Get().TryPlayRadio(RadioType::FindEnemy, soldier->botName);
    return true;
}

} // namespace game
