/*
 * Keeps one player object and its health through repeated lives. SpawnPlayer creates the object on
 * first need, refills the health and optionally picks a new position, so level data must be set
 * before a placed spawn. TakeDamage lowers the health and then tells the listeners, which outlive
 * both a respawn and DisposePlayer.
 */
#include "battle/player/FPSPlayerControlStandIn.h"

#include "battle/BattleData.h"
#include "battle/FPSBattleAudioControl.h"
#include "battle/level/FPSLevelControl.h"
#include "data/level/LevelAreaData.h"
#include "platform/engine/core/Transform.h"

#include <algorithm>

namespace game {

void PlayerHealthStandIn::ResetHealth(float max) {
    maxHealth = max;
    currentHealth = max;
    dead = false;
}

void PlayerHealthStandIn::TakeDamage(const kit::DamageInfo& damage) {
    if (!BattleData::Mode.BattleIsActive()) {
        return;
    }
    if (!dead && !isImmortal) {
        // A hit of 30 at 20 health gives max(0, -10) = 0, so `dead` is already set when the
        // listeners run.
        currentHealth = std::max(0.0f, currentHealth - static_cast<float>(damage.value));
        dead = currentHealth <= 0.0f;
    }
    const std::size_t count = listeners.size();
    // The count is taken first to leave out listeners added meanwhile; the size is read again
    // because the list may shrink.
    for (std::size_t i = 0; i < count && i < listeners.size(); ++i) {
        const std::shared_ptr<Listener> listener = listeners[i]; // the listener may clear the list
        (*listener)(damage);
    }
}

void FPSPlayerControlStandIn::SpawnPlayer(bool resetData, bool resetPlayerPos) {
    (void)resetData; // the stand-in builds no loadout
    if (!playerTrans) {
        engine::Ref<engine::GameObject> player = engine::GameObject::Create("Player");
        player->SetTag("Player");
        playerTrans = player->transform();
    }
    playerHealthMgr.ResetHealth(static_cast<float>(BattleData::GetHealth()));
    if (resetPlayerPos) {
        const auto area = static_cast<int32_t>(BattleData::Mode.LevelData.playerArea);
        playerTrans->SetPosition(FPSLevelControl::Instance()->GetArea(area, false).GetRandomPos());
    }
    FPSBattleAudioControl::Instance()->PlayStart();
}

void FPSPlayerControlStandIn::DisposePlayer() {
    isActive = false;
    if (playerTrans) {
        engine::Object::Destroy(playerTrans->gameObject());
    }
    // Clearing the reference makes the next SpawnPlayer create a new object.
    playerTrans = nullptr;
}

} // namespace game
