/*
 * Checks the rules for unlocking and wearing characters against a small table built in the
 * constructor. The first tests work on a bare CharacterState: starting values, folding in the
 * older unlock map, and the red dot. The last two go through LocalData and call Start again
 * partway, so that what they check has been read back from the save. Unlocking is per model, and
 * wearing is per side, T or VB.
 */
#include "ui/menu/character/CharacterStateRules.h"

#include <gtest/gtest.h>

#include "data/wallet/IAPHandle.h"
#include "tests/data/save/LocalDataFixture.h"

namespace game {
namespace {

using Mode = CharacterModeType;

// Two characters of two models each: SWAT free by default, SAS for 800 gold with a damage talent.
class CharacterStateRulesTest : public testing_fixture::LocalDataTest {
protected:
    CharacterStateRulesTest() {
        // SWAT has to be added first: a later test turns Character[0] into a gold character to
        // leave the table without a default one.
        AddCharacter(CharacterType::SWAT, CharacterUnlockType::Default, 0);
        AddCharacter(CharacterType::SAS, CharacterUnlockType::Gold, 800);
        AddModel(Mode::SWAT_T, CharacterType::SWAT, FactionType::T);
        AddModel(Mode::SWAT_VB, CharacterType::SWAT, FactionType::VB);
        AddModel(Mode::SAS_T, CharacterType::SAS, FactionType::T);
        AddModel(Mode::SAS_VB, CharacterType::SAS, FactionType::VB);
    }
    void AddCharacter(CharacterType type, CharacterUnlockType unlock, int32_t cost) {
        CharacterDefine& row = config.Character.emplace_back();
        // The size is read after the row is appended, so IDs start at 1.
        row.ID = static_cast<int32_t>(config.Character.size());
        row.Type = type;
        row.UnlockType = unlock;
        row.UnlockCost = cost;
        row.AttributeType = CharacterAttributeType::Damage;
        row.AttributeValue = 5;
    }
    void AddModel(Mode model, CharacterType type, FactionType side) {
        CharacterFactionDefine& row = config.CharacterFaction.emplace_back();
        row.ID = static_cast<int32_t>(config.CharacterFaction.size());
        row.ModelType = model;
        row.Type = type;
        row.Faction = side;
    }
    // Locked models stay in the map with false, so the flag decides and not the key. The result
    // keeps the map's order, which the comparisons rely on.
    static std::vector<Mode> Unlocked(const CharacterState& state) {
        std::vector<Mode> models;
        for (auto [model, unlocked] : state.newCharcterUnlockState) {
            if (unlocked) {
                models.push_back(model);
            }
        }
        return models;
    }
};

TEST_F(CharacterStateRulesTest, ANewPlayerWearsTheDefaultCharacterOnEachSideAndNothingElseIsUnlocked) {
    CharacterStateRules rules(config);
    CharacterState state;
    state.characterUnlockState[CharacterType::SAS] = true; // cleared
    rules.InitState(state);
    EXPECT_EQ(state.GetCharacterModeType(FactionType::T), Mode::SWAT_T);
    EXPECT_EQ(state.GetCharacterModeType(FactionType::VB), Mode::SWAT_VB);
    EXPECT_EQ(Unlocked(state), (std::vector<Mode>{Mode::SWAT_T, Mode::SWAT_VB}));
    EXPECT_EQ(state.newCharcterUnlockState.size(), 4u) << "every model is listed, locked or not";
    EXPECT_TRUE(state.characterUnlockState.empty());
    EXPECT_FALSE(state.isUpdatedData);

    // The table is changed after the rules were built, and the next InitState sees it, so the
    // rules read the table live. That call also clears the models worn from the first one.
    config.Character[0].UnlockType = CharacterUnlockType::Gold;
    rules.InitState(state);
    EXPECT_EQ(state.GetCharacterModeType(FactionType::VB), Mode::None) << "no default character";
    EXPECT_TRUE(Unlocked(state).empty());
}

TEST_F(CharacterStateRulesTest, TheOlderUnlocksAreFoldedInOnceAndModelsAddedLaterStartLocked) {
    CharacterStateRules rules(config);
    CharacterState older;
    // The older map has one flag per character and the newer one a flag per model, so this single
    // entry unlocks both SAS models.
    older.characterUnlockState[CharacterType::SAS] = true;
    rules.CheckDataUpdate(older);
    EXPECT_EQ(Unlocked(older), (std::vector<Mode>{Mode::SAS_T, Mode::SAS_VB}));
    EXPECT_TRUE(older.isUpdatedData);

    // Locked again by hand as a probe: folding in the SAS entry a second time would unlock it once
    // more.
    older.newCharcterUnlockState[Mode::SAS_T] = false;
    // A model added to the table has no key in the state yet. CheckDataUpdate must add it as
    // locked even though the older data is already folded in.
    AddModel(Mode::GSG_9_T, CharacterType::SAS, FactionType::T);
    rules.CheckDataUpdate(older);
    EXPECT_EQ(Unlocked(older), (std::vector<Mode>{Mode::SAS_VB})) << "the older map is read only once";
    ASSERT_TRUE(older.newCharcterUnlockState.contains(Mode::GSG_9_T));
    EXPECT_FALSE(older.newCharcterUnlockState.at(Mode::GSG_9_T));
}

TEST_F(CharacterStateRulesTest, TheRedDotShowsWhenTheGoldBuysSomeLockedModel) {
    CharacterStateRules rules(config);
    CharacterState state;
    rules.InitState(state);
    // The cheapest locked model costs 800, and having exactly the price is enough.
    EXPECT_FALSE(rules.CharacterRedPointState(state, 799));
    EXPECT_TRUE(rules.CharacterRedPointState(state, 800));
    state.newCharcterUnlockState[Mode::SAS_T] = true;
    state.newCharcterUnlockState[Mode::SAS_VB] = true;
    EXPECT_FALSE(rules.CharacterRedPointState(state, 100000)) << "nothing left to buy";
}

TEST_F(CharacterStateRulesTest, BuyingAModelSpendsUnlocksAndWearsItInOneSaveAndIsRefusedWithoutGold) {
    CharacterStateRules rules(config);
    // A pointer, because it is moved to the data that each later Start returns.
    LocalData* saved = &Start();
    rules.InitState(saved->characterState);
    saved->SaveCharacterState();
    // IAPHandle holds a pointer to this save, so it is unbound before Start is called again.
    IAPHandle::Bind(saved, &config, {});
    saved->SaveGold(799, false);
    EXPECT_FALSE(rules.BuyModel(*saved, Mode::SAS_VB));
    EXPECT_EQ(saved->playerGold, 799);
    EXPECT_FALSE(saved->characterState.GetCharacterModelTypeIsUnlock(Mode::SAS_VB));

    saved->SaveGold(1000, false);
    EXPECT_TRUE(rules.BuyModel(*saved, Mode::SAS_VB));
    EXPECT_FALSE(rules.BuyModel(*saved, Mode::SAS_VB)) << "bought once";
    IAPHandle::Unbind();
    saved = &Start(); // the next start reads what was written
    // 1000 - 800: the refused second purchase took nothing.
    EXPECT_EQ(saved->playerGold, 200);
    EXPECT_TRUE(saved->characterState.GetCharacterModelTypeIsUnlock(Mode::SAS_VB));
    EXPECT_FALSE(saved->characterState.GetCharacterModelTypeIsUnlock(Mode::SAS_T)) << "one model, one side";
    // Only the VB side changes its model; the T side keeps the default one.
    EXPECT_EQ(saved->characterState.GetCharacterModeType(FactionType::VB), Mode::SAS_VB);
    EXPECT_EQ(saved->characterState.GetCharacterModeType(FactionType::T), Mode::SWAT_T);
}

TEST_F(CharacterStateRulesTest, AModelUnlockedByAdvertisementsCountsEachOneSavedAndNeverSpendsGold) {
    // For this unlock type the cost is a number of advertisements, here three.
    AddCharacter(CharacterType::GSG_9, CharacterUnlockType::RewardAD, 3);
    AddModel(Mode::GSG_9_T, CharacterType::GSG_9, FactionType::T);
    AddModel(Mode::GSG_9_VB, CharacterType::GSG_9, FactionType::VB);
    CharacterStateRules rules(config);
    LocalData* saved = &Start();
    rules.InitState(saved->characterState);
    saved->SaveCharacterState();
    IAPHandle::Bind(saved, &config, {});
    // 100 is far more than 3, so a cost wrongly read as gold would let the purchase through.
    saved->SaveGold(100, false);
    EXPECT_FALSE(rules.BuyModel(*saved, Mode::GSG_9_T)) << "three advertisements, not three gold";
    EXPECT_EQ(saved->playerGold, 100);
    EXPECT_FALSE(rules.CountWatchedAd(*saved, Mode::SAS_T)) << "a gold model counts no advertisements";
    // 799 is below the 800 of the gold models but above 3, so the dot would light if advertisement
    // costs were compared with gold.
    EXPECT_FALSE(rules.CharacterRedPointState(saved->characterState, 799)) << "the red dot is for gold";

    // The result says whether this advertisement unlocked the model, not whether it was counted:
    // the first two give false and still bring the count to 2.
    EXPECT_FALSE(rules.CountWatchedAd(*saved, Mode::GSG_9_T));
    EXPECT_FALSE(rules.CountWatchedAd(*saved, Mode::GSG_9_T));
    IAPHandle::Unbind();
    saved = &Start(); // each one is saved at once
    EXPECT_EQ(saved->characterState.WatchedAds(Mode::GSG_9_T), 2);
    EXPECT_FALSE(saved->characterState.GetCharacterModelTypeIsUnlock(Mode::GSG_9_T));
    EXPECT_TRUE(rules.CountWatchedAd(*saved, Mode::GSG_9_T)) << "the third unlocks";
    EXPECT_FALSE(rules.CountWatchedAd(*saved, Mode::GSG_9_T)) << "unlocked once";
    saved = &Start();
    EXPECT_TRUE(saved->characterState.GetCharacterModelTypeIsUnlock(Mode::GSG_9_T));
    // Reaching the count also puts the model on for its side, as buying with gold does.
    EXPECT_EQ(saved->characterState.GetCharacterModeType(FactionType::T), Mode::GSG_9_T);
    EXPECT_EQ(saved->characterState.WatchedAds(Mode::GSG_9_VB), 0) << "each model counts its own";
    EXPECT_EQ(saved->playerGold, 100);
}

} // namespace
} // namespace game
