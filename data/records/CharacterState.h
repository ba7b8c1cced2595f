#pragma once

#include <map>
#include <tuple>

#include "data/enums/CharacterAttributeType.h"
#include "data/enums/CharacterModeType.h"
#include "data/enums/CharacterType.h"
#include "data/enums/FactionType.h"
#include "data/records/RecordJson.h"
#include "platform/engine/core/FieldList.h"

namespace game {

class Config;

// Which character models are unlocked and which one each side wears, saved whole under
// "ZQ_characterState". The table-driven set-up and upgrade come with the character screen.
struct CharacterState {
    // Unlocks of the older save format, one per character; read only by the one-time upgrade.
    std::map<CharacterType, bool> characterUnlockState;
    std::map<FactionType, CharacterModeType> currentEquipModeType;
    std::map<CharacterModeType, bool> newCharcterUnlockState;
    // The older unlocks have been folded into the model unlocks.
    bool isUpdatedData = false;
    // Advertisements watched toward each model whose character is unlocked by advertisements.
    std::map<CharacterModeType, int32_t> adWatchCount;

    CharacterModeType GetCharacterModeType(FactionType side) const {
        auto found = currentEquipModeType.find(side);
        return found == currentEquipModeType.end() ? CharacterModeType::None : found->second;
    }
    void SetCharacterModeType(FactionType side, CharacterModeType model) {
        currentEquipModeType[side] = model;
    }
    int32_t WatchedAds(CharacterModeType model) const {
        auto found = adWatchCount.find(model);
        return found == adWatchCount.end() ? 0 : found->second;
    }
    bool GetCharacterModelTypeIsUnlock(CharacterModeType model) const {
        auto found = newCharcterUnlockState.find(model);
        return found != newCharcterUnlockState.end() && found->second;
    }
    // The talent percentage the model a side wears gives: its character's `Character` row of that
    // talent kind, through the model's `CharacterFaction` row; 0 when the side wears nothing or a
    // row is missing at either step.
    int32_t GetTalentAdd(const Config& tables, FactionType faction, CharacterAttributeType type) const;
    bool operator==(const CharacterState&) const = default;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&CharacterState::characterUnlockState>("characterUnlockState"),
                          engine::Field<&CharacterState::currentEquipModeType>("currentEquipModeType"),
                          engine::Field<&CharacterState::newCharcterUnlockState>("newCharcterUnlockState"),
                          engine::Field<&CharacterState::isUpdatedData>("isUpdatedData"),
                          engine::Field<&CharacterState::adWatchCount>("adWatchCount")};
    }
};

} // namespace game
