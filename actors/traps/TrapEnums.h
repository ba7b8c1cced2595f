#pragma once

#include <array>
#include <cstdint>

#include "core/framework/utils/EnumNames.h"

namespace game {

// The enumerations of the trap package. Values are stored in templates: never renumber.

// When a trap first runs: at creation, or when activated.
enum class TrapStartMode : int32_t { OnAwake = 0, OnEvent = 1 };
// A mechanism runs once per activation, or again and again after its cooldown.
enum class TrapPlayMode : int32_t { OnlyOnce = 0, Loop = 1 };
// The moments of a mechanism's run that send commands to its effect handlers.
enum class MechanismEvents : int32_t {
    Activate = 0,
    Deactivate = 1,
    LoopStart = 2,
    LoopEnd = 3,
    LoopReverseStart = 4,
    LoopReverseEnd = 5,
};
enum class EffectHandlerCommand : int32_t { PlayOnce = 0, Play = 1, Stop = 2, Pause = 3 };
enum class TrapLoopMode : int32_t { PingPong = 0, Repeat = 1 };
enum class TrapAnimatorMode : int32_t { Translate = 0, Rotate = 1, Scale = 2, All = 3, None = 4 };
// How a damage source finds what it hurts, and how often.
enum class DamageSourceMode : int32_t { Volume = 0, Contact = 1, Particle = 2, Ray = 3 };
enum class DamageSourceDuration : int32_t { Once = 0, Continuos = 1, ControlledByMechanism = 2 };
enum class ParticleHandlerMode : int32_t { Normal = 0, Instantiate = 1 };
// What a trap trigger does to its trap.
enum class TrapTriggerAction : int32_t { Activate = 0, Deactivate = 1, Toggle = 2 };
// What else a volume trigger waits for: nothing (entry switches), or a key or a named input
// button held while an object stays inside.
enum class TrapTriggerInteraction : int32_t { None = 0, KeyCode = 1, InputButton = 2 };

template <> struct EnumTraits<TrapStartMode> {
    static constexpr std::array<EnumEntry<TrapStartMode>, 2> entries{{
        {TrapStartMode::OnAwake, "OnAwake"},
        {TrapStartMode::OnEvent, "OnEvent"},
    }};
};
template <> struct EnumTraits<TrapPlayMode> {
    static constexpr std::array<EnumEntry<TrapPlayMode>, 2> entries{{
        {TrapPlayMode::OnlyOnce, "OnlyOnce"},
        {TrapPlayMode::Loop, "Loop"},
    }};
};
template <> struct EnumTraits<MechanismEvents> {
    static constexpr std::array<EnumEntry<MechanismEvents>, 6> entries{{
        {MechanismEvents::Activate, "Activate"},
        {MechanismEvents::Deactivate, "Deactivate"},
        {MechanismEvents::LoopStart, "LoopStart"},
        {MechanismEvents::LoopEnd, "LoopEnd"},
        {MechanismEvents::LoopReverseStart, "LoopReverseStart"},
        {MechanismEvents::LoopReverseEnd, "LoopReverseEnd"},
    }};
};
template <> struct EnumTraits<EffectHandlerCommand> {
    static constexpr std::array<EnumEntry<EffectHandlerCommand>, 4> entries{{
        {EffectHandlerCommand::PlayOnce, "PlayOnce"},
        {EffectHandlerCommand::Play, "Play"},
        {EffectHandlerCommand::Stop, "Stop"},
        {EffectHandlerCommand::Pause, "Pause"},
    }};
};
template <> struct EnumTraits<TrapLoopMode> {
    static constexpr std::array<EnumEntry<TrapLoopMode>, 2> entries{{
        {TrapLoopMode::PingPong, "PingPong"},
        {TrapLoopMode::Repeat, "Repeat"},
    }};
};
template <> struct EnumTraits<TrapAnimatorMode> {
    static constexpr std::array<EnumEntry<TrapAnimatorMode>, 5> entries{{
        {TrapAnimatorMode::Translate, "Translate"},
        {TrapAnimatorMode::Rotate, "Rotate"},
        {TrapAnimatorMode::Scale, "Scale"},
        {TrapAnimatorMode::All, "All"},
        {TrapAnimatorMode::None, "None"},
    }};
};
template <> struct EnumTraits<DamageSourceMode> {
    static constexpr std::array<EnumEntry<DamageSourceMode>, 4> entries{{
        {DamageSourceMode::Volume, "Volume"},
        {DamageSourceMode::Contact, "Contact"},
        {DamageSourceMode::Particle, "Particle"},
        {DamageSourceMode::Ray, "Ray"},
    }};
};
template <> struct EnumTraits<DamageSourceDuration> {
    static constexpr std::array<EnumEntry<DamageSourceDuration>, 3> entries{{
        {DamageSourceDuration::Once, "Once"},
        {DamageSourceDuration::Continuos, "Continuos"},
        {DamageSourceDuration::ControlledByMechanism, "ControlledByMechanism"},
    }};
};
template <> struct EnumTraits<ParticleHandlerMode> {
    static constexpr std::array<EnumEntry<ParticleHandlerMode>, 2> entries{{
        {ParticleHandlerMode::Normal, "Normal"},
        {ParticleHandlerMode::Instantiate, "Instantiate"},
    }};
};
template <> struct EnumTraits<TrapTriggerAction> {
    static constexpr std::array<EnumEntry<TrapTriggerAction>, 3> entries{{
        {TrapTriggerAction::Activate, "Activate"},
        {TrapTriggerAction::Deactivate, "Deactivate"},
        {TrapTriggerAction::Toggle, "Toggle"},
    }};
};
template <> struct EnumTraits<TrapTriggerInteraction> {
    static constexpr std::array<EnumEntry<TrapTriggerInteraction>, 3> entries{{
        {TrapTriggerInteraction::None, "None"},
        {TrapTriggerInteraction::KeyCode, "KeyCode"},
        {TrapTriggerInteraction::InputButton, "InputButton"},
    }};
};

} // namespace game
