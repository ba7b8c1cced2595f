#pragma once

#include <cstdint>

namespace game {

// The animator identifiers (engine::AnimatorStringToHash) of the animation
// parameters of the first-person weapons, each computed once from the
// parameter of the same name. The weapons' state machines must define
// parameters of these names.
struct ConstData {
    // firearms
    static const int32_t ReadySpeed;
    static const int32_t Fire;
    static const int32_t Reload;
    static const int32_t FireSpeed;
    static const int32_t PullBoltSpeed;
    static const int32_t ReloadSpeed;
    static const int32_t InstallSilencerSpeed;
    static const int32_t UninstallSilencerSpeed;
    static const int32_t InstallSilencer;
    static const int32_t UninstallSilencer;
    static const int32_t IsLeftFire;
    static const int32_t ResetToAim;
    static const int32_t EndReload;
    static const int32_t ReloadSingleSpeed;
    // melee weapons
    static const int32_t MeleeIdle;
    static const int32_t MeleeIdleSpeed;
    static const int32_t MeleeAttack;
    static const int32_t MeleeAttackSpeed;
    static const int32_t MeleeThumpAttackSpeed;
    static const int32_t MeleeAttackId;
    static const int32_t MeleeReadySpeed;
    static const int32_t MeleeInstallEnd;
    static const int32_t MeleeCancelInstall;
    // throwing weapons
    static const int32_t ThrowReady;
    static const int32_t ThrowAttack;
    static const int32_t ThrowCancel;
    static const int32_t ThrowAttackSpeed;
};

} // namespace game
