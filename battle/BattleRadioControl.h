#pragma once

#include "core/framework/singletons/PersistentSingleton.h"
#include "data/enums/RadioType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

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
