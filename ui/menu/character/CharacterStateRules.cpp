/*
 * Looks up character models in two config tables and applies unlocks to the player's record. A
 * model row gives its character's Type, and the character row found by that Type holds the cost
 * and the way of unlocking. InitState and CheckDataUpdate change only the record passed in and
 * leave saving to the caller, while BuyModel and CountWatchedAd take the whole save data, make
 * their refusal checks first and then write. IsAdModel splits the models between those two, so a
 * given model can pass the checks of only one of them.
 */
#include "ui/menu/character/CharacterStateRules.h"

#include "data/config/Config.h"
#include "data/save/LocalData.h"
#include "data/wallet/IAPHandle.h"

namespace game {

namespace {

CharacterType DefaultCharacter(const Config& tables) {
    for (const CharacterDefine& row : tables.Character) {
        if (row.UnlockType == CharacterUnlockType::Default) {
            return row.Type;
        }
    }
    return CharacterType::None;
}

} // namespace

void CharacterStateRules::InitState(CharacterState& state) const {
    state.characterUnlockState.clear();
    state.newCharcterUnlockState.clear();
    state.currentEquipModeType.clear();
    const CharacterType chosen = DefaultCharacter(tables);
    for (const CharacterFactionDefine& row : tables.CharacterFaction) {
        // Without the None test, a table with no Default character would mark rows of type None as
        // default.
        const bool isDefault = chosen != CharacterType::None && row.Type == chosen;
        if (isDefault) {
            // If the chosen character has two rows for one faction, both rows' models are unlocked
            // and the later one is worn.
            state.currentEquipModeType[row.Faction] = row.ModelType;
        }
        state.newCharcterUnlockState[row.ModelType] = isDefault;
    }
}

void CharacterStateRules::CheckDataUpdate(CharacterState& state) const {
    for (const CharacterFactionDefine& row : tables.CharacterFaction) {
        // Runs on each call, ahead of the one-time check below; try_emplace leaves an existing
        // entry alone, so an unlocked model is not locked again.
        state.newCharcterUnlockState.try_emplace(row.ModelType, false);
    }
    if (state.isUpdatedData) {
        return;
    }
    for (const CharacterDefine& character : tables.Character) {
        auto older = state.characterUnlockState.find(character.Type);
        if (older == state.characterUnlockState.end() || !older->second) {
            continue;
        }
        for (const CharacterFactionDefine& row : tables.CharacterFaction) {
            if (row.Type == character.Type) {
                // One older character unlock opens the model of each row of that type, whatever
                // its faction.
                state.newCharcterUnlockState[row.ModelType] = true;
            }
        }
    }
    state.isUpdatedData = true;
}

bool CharacterStateRules::CharacterRedPointState(const CharacterState& state, int32_t gold) const {
    for (const CharacterFactionDefine& row : tables.CharacterFaction) {
        const CharacterDefine* character = FindCharacter(row.Type);
        // Advertisement models are left out because their UnlockCost counts advertisements, not
        // gold. With 500 gold, a locked model at 500 gives true and one at 501 does not.
        if (!state.GetCharacterModelTypeIsUnlock(row.ModelType) && character != nullptr &&
            character->UnlockType != CharacterUnlockType::RewardAD && character->UnlockCost <= gold) {
            return true;
        }
    }
    return false;
}

const CharacterFactionDefine* CharacterStateRules::FindModel(CharacterModeType model) const {
    for (const CharacterFactionDefine& row : tables.CharacterFaction) {
        if (row.ModelType == model) {
            return &row;
        }
    }
    return nullptr;
}

const CharacterDefine* CharacterStateRules::FindCharacter(CharacterType type) const {
    for (const CharacterDefine& row : tables.Character) {
        if (row.Type == type) {
            return &row;
        }
    }
    return nullptr;
}

int32_t CharacterStateRules::ModelCost(CharacterModeType model) const {
    const CharacterFactionDefine* row = FindModel(model);
    const CharacterDefine* character = row != nullptr ? FindCharacter(row->Type) : nullptr;
    return character != nullptr ? character->UnlockCost : 0;
}

bool CharacterStateRules::IsAdModel(CharacterModeType model) const {
    const CharacterFactionDefine* row = FindModel(model);
    const CharacterDefine* character = row != nullptr ? FindCharacter(row->Type) : nullptr;
    return character != nullptr && character->UnlockType == CharacterUnlockType::RewardAD;
}

void CharacterStateRules::UnlockAndWear(LocalData& saved, const CharacterFactionDefine& row) {
    // Changes memory only; both callers save afterwards.
    saved.characterState.newCharcterUnlockState[row.ModelType] = true;
    saved.characterState.SetCharacterModeType(row.Faction, row.ModelType);
}

bool CharacterStateRules::BuyModel(LocalData& saved, CharacterModeType model) const {
    const CharacterFactionDefine* row = FindModel(model);
    if (row == nullptr || saved.characterState.GetCharacterModelTypeIsUnlock(model) || IsAdModel(model)) {
        return false;
    }
    const int32_t cost = ModelCost(model);
    if (saved.playerGold < cost) {
        return false;
    }
    // The spend, the unlock and the wear land together or not at all.
    saved.SaveInOneBatch([&] {
        IAPHandle::CostGold(cost, true);
        UnlockAndWear(saved, *row);
        saved.SaveCharacterState();
    });
    return true;
}

bool CharacterStateRules::CountWatchedAd(LocalData& saved, CharacterModeType model) const {
    const CharacterFactionDefine* row = FindModel(model);
    if (row == nullptr || saved.characterState.GetCharacterModelTypeIsUnlock(model) || !IsAdModel(model)) {
        return false;
    }
    const int32_t watched = saved.characterState.WatchedAds(model) + 1;
    saved.characterState.adWatchCount[model] = watched;
    // With a cost of 3 and 2 already watched, watched becomes 3 and the model unlocks. Comparing
    // with >= still unlocks it if the table's cost has dropped below the count.
    const bool unlocked = watched >= ModelCost(model);
    if (unlocked) {
        UnlockAndWear(saved, *row);
    }
    // Saved even when the cost is not reached, so partial progress is kept.
    saved.SaveCharacterState();
    return unlocked;
}

} // namespace game
