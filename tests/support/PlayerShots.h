#pragma once

#include "actors/SpawnedBody.h"
#include "battle/FPSAIControl.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/kit/damage/DamageInfo.h"

#include <cstdint>

namespace testing_support {

// The player's weapons: every living enemy is shot in the head as soon as it is there, the kill
// credited to `killWeapon` (a kill-weapon key; 0: none) as the weapon's experience counts it.
inline void ShootEveryEnemy(int32_t killWeapon = 0) {
    const auto living = game::FPSAIControl::Instance()->activePersonTObjs; // a copy: deaths shorten it
    for (const auto& body : living) {
        kit::DamageInfo hit;
        hit.value = 1000;
        hit.reaction_id = kit::DamageInfo::HeadReaction;
        hit.damageType = game::GlobalData::localData->playerName;
        hit.attacker = kit::Attacker::Player();
        hit.killWeapon = killWeapon;
        game::DamageSpawned(body, hit);
    }
}

} // namespace testing_support
