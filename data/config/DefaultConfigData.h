#pragma once

#include <array>
#include <cstdint>

namespace game {

// Fixed battle values beside the design tables. Units and meanings are given
// where each value is used. `AIZombieHealth` is the base health of the zombie
// models AIModelType::Zombie1, Zombie2 and Zombie3, in that order.
struct DefaultConfigData {
    static constexpr float PlayerMoveSpeed = 5.0f;
    static constexpr float DefaultJumpSpeed = 6.0f;
    static constexpr int32_t PlayerHealth = 100;
    static constexpr float BloodTonicAddHealthRate = 1.0f;
    static constexpr float ZombieAddHealthRate = 0.2f;
    static constexpr float HeadshotDamageScale = 1.0f;
    static constexpr int32_t AIBaseHealth = 220;
    static constexpr float AIDamageScale = 1.0f;
    static constexpr float AIHeadshotDamageScale = 1.0f;
    static constexpr float PVPAIHealthScale = 0.5f;
    static constexpr int32_t AIGrenadeDamage = 15;
    static constexpr int32_t AIGrenadePVPDamage = 100;
    static constexpr int32_t AIHostageDeathCostGold = 100;
    static constexpr int32_t AIHostageGetGold = 50;
    static constexpr std::array<int32_t, 3> AIZombieHealth{400, 500, 350};
    static constexpr float AIHealthRecoveryRate = 1.0f;
    static constexpr float ImmortalTime = 3.0f;
    static constexpr float DeadBodyStayTime = 4.0f;
    static constexpr int32_t PVPAIDropWeaponMax = 4;
    static constexpr float AIBomDealyTime = 1.2f;
    static constexpr int32_t InstallC4Time = 7;
    static constexpr int32_t C4ExplosionTime = 30;
    static constexpr int32_t KillTScore = 10;
    static constexpr int32_t HeadshotTScore = 10;
    static constexpr int32_t BecomeZombieCountDown = 15;
    static constexpr int32_t CrownCountDown = 60;
};

} // namespace game
