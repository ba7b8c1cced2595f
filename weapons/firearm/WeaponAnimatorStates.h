#pragma once

#include <string_view>

namespace game {

// The state names of the weapon machine's first layer that the firearms look for.
namespace weapon_states {

inline constexpr std::string_view ReadyState = "Ready";
inline constexpr std::string_view ReloadState = "Reload";
inline constexpr std::string_view PullBlotState = "PullBlot";
inline constexpr std::string_view AimState = "Aim";
inline constexpr std::string_view FireEndState = "FireEnd";
inline constexpr std::string_view InstallSilencerState = "InstallSilencer";
inline constexpr std::string_view UninstallSilencerState = "UninstallSilencer";

} // namespace weapon_states

} // namespace game
