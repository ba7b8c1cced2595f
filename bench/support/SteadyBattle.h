#pragma once

#include "actors/AIBody.h"
#include "actors/SpawnedBody.h"
#include "battle/FPSAIControl.h"
#include "battle/player/FPSPlayerControl.h"
#include "platform/engine/frame/HeadlessDriver.h"

#include <cstdint>

namespace bench {

// Makes the player and every living soldier immortal, so nobody dies and nobody spawns in the
// measured frames. Twice, `settle` frames apart: a spawn immortality ending in between would make
// a soldier mortal again.
template <class Driver> void HoldBattleSteady(Driver& driver, int32_t settle) {
    game::FPSPlayerControl::Instance()->StopImmortal();
    game::FPSPlayerControl::Instance()->playerHealthMgr->isImmortal = true;
    for (int32_t pass = 0; pass < 2; ++pass) {
        const game::FPSAIControl& population = *game::FPSAIControl::Instance();
        for (const auto* side : {&population.activePersonTObjs, &population.activePersonVBObjs}) {
            for (const auto& body : *side) {
                if (game::AIBody* soldier = game::FindAIBody(body)) {
                    soldier->Controller().isImmortal = true;
                }
            }
        }
        driver.RunFrames(settle);
    }
}

} // namespace bench
