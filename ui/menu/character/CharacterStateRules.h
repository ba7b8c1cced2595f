#pragma once

#include <cstdint>

#include "data/enums/CharacterModeType.h"
#include "data/enums/CharacterType.h"
#include "data/enums/FactionType.h"
#include "data/records/CharacterState.h"

namespace game {

class Config;
class LocalData;
struct CharacterDefine;
struct CharacterFactionDefine;

// The table-driven rules of the character record over the `Character` and `CharacterFaction`
// tables it is given (they must outlive it): a new player's models, the upgrade after loading,
// the red dot and the purchase. None saves by itself except `BuyModel`.
class CharacterStateRules {
public:
    explicit CharacterStateRules(const Config& tables) : tables(tables) {}

    // Each side wears its model of the first `Default` character; every other model is locked.
    void InitState(CharacterState& state) const;
    // Models the table added since the save are locked; the older per-character unlocks are
    // folded into the model unlocks once.
    void CheckDataUpdate(CharacterState& state) const;
    // Some locked gold-priced model's character costs no more than `gold`.
    bool CharacterRedPointState(const CharacterState& state, int32_t gold) const;

    // The first rows for a model and for a character, or null.
    const CharacterFactionDefine* FindModel(CharacterModeType model) const;
    const CharacterDefine* FindCharacter(CharacterType type) const;
    // The model's character is unlocked by watching advertisements; its cost counts them.
    bool IsAdModel(CharacterModeType model) const;
    // The gold, or the advertisements, a model's character costs; 0 when either row is missing.
    int32_t ModelCost(CharacterModeType model) const;

    // Spends the model's cost, unlocks the model and lets its side wear it, written in one
    // transaction with the gold-task progress the spend makes. False (nothing changed) when the
    // model has no row, is unlocked already, is unlocked by advertisements, or the gold falls short.
    bool BuyModel(LocalData& saved, CharacterModeType model) const;
    // Counts one watched advertisement toward an advertisement-unlocked model, saved at once; the
    // one that reaches the cost also unlocks the model and lets its side wear it, in the same
    // save. True when this one unlocked it; false (nothing changed) for a model without a row,
    // unlocked already or not unlocked by advertisements.
    bool CountWatchedAd(LocalData& saved, CharacterModeType model) const;

private:
    static void UnlockAndWear(LocalData& saved, const CharacterFactionDefine& row);
    const Config& tables;
};

} // namespace game
