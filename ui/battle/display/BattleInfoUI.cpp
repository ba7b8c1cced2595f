/*
 * Builds a two-column scoreboard from the match data each time ShowUI runs. Collect gathers the
 * player and both bot tables into one list, Ranked sorts and numbers it, ShowUI splits it by side,
 * and Fill writes each half into the rows that Awake found. ShowUI hides the banner ad and Close
 * brings it back before releasing the board to the pool, so the two belong together.
 */
#include "ui/battle/display/BattleInfoUI.h"

#include "battle/BattleData.h"
#include "battle/bomb/FPSTimeBombControl.h"
#include "core/framework/pool/PoolManager.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/GameObject.h"
#include "services/ads/AdManager.h"
#include "ui/battle/display/BattleInfoItemUI.h"

#include <algorithm>

namespace game {

std::vector<BattleInfoUI::Entry> BattleInfoUI::Ranked(std::vector<Entry> entries) {
    // Kills and deaths of 5/3, 7/9 and 5/1 come out as 7/9, 5/1, 5/3, numbered 1 to 3. The stable
    // sort keeps full ties in the order given, which puts the player, collected first, ahead of
    // bots with equal figures.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.record.killCount != b.record.killCount) {
            return a.record.killCount > b.record.killCount;
        }
        return a.record.deathCount < b.record.deathCount;
    });
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i].record.order = static_cast<int32_t>(i) + 1;
    }
    return entries;
}

std::vector<BattleInfoUI::Entry> BattleInfoUI::Collect() const {
    const LocalData* saved = GlobalData::localData;
    const SettlementData& counts = BattleData::Settlement;
    const FPSTimeBombControl& bomb = *FPSTimeBombControl::Instance();
    Entry player;
    player.isPlayer = true;
    player.info.RobotName = playerName;
    if (saved != nullptr) {
        player.info.RobotIcon = saved->playerIcon;
        player.info.RobotCountry = saved->playerCountry;
    }
    player.record.killCount = counts.PvpPlayerKillCount;
    player.record.deathCount = counts.PlayerDeathCount;
    player.record.name = playerName;
    player.record.isT = BattleData::Mode.playFaction != FactionType::VB;
    player.record.hasBomb = BattleData::Mode.IsPVPBlastingMode &&
                            bomb.currentBombState == TimeBombState::Hold && bomb.holdBombObj == 1;
    std::vector<Entry> entries{player};
    for (const auto& [name, record] : MatchData::vbKDDatas) {
        auto info = MatchData::vbBotsInfo.find(name);
        // A bot with a record but no profile still gets an entry, with default profile data.
        entries.push_back({false, info != MatchData::vbBotsInfo.end() ? info->second : BotsDefine{}, record});
    }
    for (const auto& [name, record] : MatchData::tKDDatas) {
        auto info = MatchData::tBotsInfo.find(name);
        entries.push_back({false, info != MatchData::tBotsInfo.end() ? info->second : BotsDefine{}, record});
    }
    return entries;
}

void BattleInfoUI::ShowUI() {
    AdManager::SetBannerAdVisibled(false);
    // Set before Collect, which copies it into the player's entry.
    playerName = GlobalData::localData != nullptr ? GlobalData::localData->playerName : std::string();
    blue.clear();
    red.clear();
    // Ranking precedes the split, so order runs across both sides: blue may hold 1 and 3 while red
    // holds 2.
    for (const Entry& entry : Ranked(Collect())) {
        (entry.record.isT ? red : blue).push_back(entry);
    }
    Fill(blueItems, blue);
    Fill(redItems, red);
}

void BattleInfoUI::Fill(const std::vector<engine::Ref<BattleInfoItemUI>>& rows,
                        const std::vector<Entry>& entries) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) {
            continue;
        }
        // Rows beyond the entries are hidden, and entries beyond the rows are not drawn; being
        // sorted, those are the lowest ranked.
        rows[i]->gameObject()->SetActive(i < entries.size());
        if (i < entries.size()) {
            rows[i]->InitItem(entries[i].isPlayer, entries[i].info, entries[i].record);
        }
    }
}

void BattleInfoUI::Awake() {
    for (const auto& [container, rows] :
         {std::pair{blueContainer, &blueItems}, std::pair{redContainer, &redItems}}) {
        *rows = container ? container->GetComponentsInChildren<BattleInfoItemUI>(true)
                          : std::vector<engine::Ref<BattleInfoItemUI>>{};
    }
}

void BattleInfoUI::OnEnable() {
    if (onClose) {
        onClose->onClick.AddListener(this, &BattleInfoUI::Close);
    }
}

void BattleInfoUI::OnDisable() {
    if (onClose) {
        // Pairs with OnEnable, so reopening a pooled board does not stack up listeners that would
        // run Close more than once.
        onClose->onClick.RemoveListener(this, &BattleInfoUI::Close);
    }
}

void BattleInfoUI::Close() {
    AdManager::SetBannerAdVisibled(true);
    PoolManager::ReleaseObject(gameObject());
}

void BattleInfoUI::RemapReferences(const engine::CloneMap& map) {
    engine::RemapLinks(*this, map);
}

} // namespace game
