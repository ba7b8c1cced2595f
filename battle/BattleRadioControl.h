#pragma once

#include "core/framework/singletons/PersistentSingleton.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The radio call-outs of the arena modes.
enum class RadioType : int32_t {
    None = 0,
    GetDamage = 1,
    FindEnemy = 2,
    KillEnemy = 3,
    Death = 4,
    GetTheBomb = 5,
    TakingTheBombToA = 6,
    TakingTheBombToB = 7,
    TheBombTikingOnA = 8,
    TheBombTikingOnB = 9,
    DefuseTheBomb = 10,
    DropedTheBomb = 11,
};

// Plays the arena modes' radio call-outs: never the same type twice in a row, each type only
// once its own minimum interval has passed since the last call of any type, never outside the
// arena or while the player is a zombie; the call's text goes to the battle's message list.
// A refused call is dropped. Lives for the run; its memory is cleared when a battle ends.
class BattleRadioControl : public PersistentSingleton<BattleRadioControl> {
public:
    static constexpr std::string_view typeName = "BattleRadioControl";

    RadioType lastRadioType = RadioType::None;
    // When the last call played, in the frames' real time (Time::realtimeSinceStartup): not the
    // date, whose whole seconds round by the second a run began in, so one seed would play
    // differently from run to run.
    std::optional<double> lastPlayTime;

    void TryPlayRadio(RadioType type, const std::string& sender);
    bool CanPlayRadio(RadioType type) const;
    void PlayRadio(RadioType type, const std::string& name);
    void ClearData() {
        lastRadioType = RadioType::None;
        lastPlayTime.reset();
    }
};

} // namespace game
