/*
 * Computes the integer identifiers that stand in for animation parameter names, so code that
 * drives the weapon animators can pass a ready number instead of hashing text on each use. Every
 * constant is filled by one call to the engine's hash with a literal spelled like the member, and
 * nothing changes it afterwards. The header only declares the members; their single definitions
 * are here, so a new identifier needs a line in both places.
 */
#include "data/config/ConstData.h"

#include "platform/engine/animation/AnimatorController.h"

namespace game {

// The link to the animator is this text alone: a misspelt literal still compiles and simply yields
// the identifier of another name.
const int32_t ConstData::ReadySpeed = engine::AnimatorStringToHash("ReadySpeed");
const int32_t ConstData::Fire = engine::AnimatorStringToHash("Fire");
const int32_t ConstData::Reload = engine::AnimatorStringToHash("Reload");
// The whole string is hashed, so `FireSpeed` has to be looked up by its own constant and can't be
// derived from `Fire`.
const int32_t ConstData::FireSpeed = engine::AnimatorStringToHash("FireSpeed");
const int32_t ConstData::PullBoltSpeed = engine::AnimatorStringToHash("PullBoltSpeed");
const int32_t ConstData::ReloadSpeed = engine::AnimatorStringToHash("ReloadSpeed");
const int32_t ConstData::InstallSilencerSpeed = engine::AnimatorStringToHash("InstallSilencerSpeed");
const int32_t ConstData::UninstallSilencerSpeed = engine::AnimatorStringToHash("UninstallSilencerSpeed");
const int32_t ConstData::InstallSilencer = engine::AnimatorStringToHash("InstallSilencer");
const int32_t ConstData::UninstallSilencer = engine::AnimatorStringToHash("UninstallSilencer");
const int32_t ConstData::IsLeftFire = engine::AnimatorStringToHash("IsLeftFire");
const int32_t ConstData::ResetToAim = engine::AnimatorStringToHash("ResetToAim");
const int32_t ConstData::EndReload = engine::AnimatorStringToHash("EndReload");
const int32_t ConstData::ReloadSingleSpeed = engine::AnimatorStringToHash("ReloadSingleSpeed");
const int32_t ConstData::MeleeIdle = engine::AnimatorStringToHash("MeleeIdle");
const int32_t ConstData::MeleeIdleSpeed = engine::AnimatorStringToHash("MeleeIdleSpeed");
const int32_t ConstData::MeleeAttack = engine::AnimatorStringToHash("MeleeAttack");
const int32_t ConstData::MeleeAttackSpeed = engine::AnimatorStringToHash("MeleeAttackSpeed");
const int32_t ConstData::MeleeThumpAttackSpeed = engine::AnimatorStringToHash("MeleeThumpAttackSpeed");
const int32_t ConstData::MeleeAttackId = engine::AnimatorStringToHash("MeleeAttackId");
const int32_t ConstData::MeleeReadySpeed = engine::AnimatorStringToHash("MeleeReadySpeed");
const int32_t ConstData::MeleeInstallEnd = engine::AnimatorStringToHash("MeleeInstallEnd");
const int32_t ConstData::MeleeCancelInstall = engine::AnimatorStringToHash("MeleeCancelInstall");
// Renaming one of these parameters in a state machine means changing the literal here as well.
const int32_t ConstData::ThrowReady = engine::AnimatorStringToHash("ThrowReady");
const int32_t ConstData::ThrowAttack = engine::AnimatorStringToHash("ThrowAttack");
const int32_t ConstData::ThrowCancel = engine::AnimatorStringToHash("ThrowCancel");
const int32_t ConstData::ThrowAttackSpeed = engine::AnimatorStringToHash("ThrowAttackSpeed");

} // namespace game
