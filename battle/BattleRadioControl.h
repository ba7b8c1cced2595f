#pragma once

#include "core/framework/singletons/PersistentSingleton.h"

#include <cstdint>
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
    int64_t lastPlayTime = 0; // Unix seconds of the last call played

    void TryPlayRadio(RadioType type, const std::string& sender);
    bool CanPlayRadio(RadioType type) const;
    void PlayRadio(RadioType type, const std::string& name);
    void ClearData() {
        lastRadioType = RadioType::None;
        lastPlayTime = 0;
    }
};

} // namespace game
