// The battle entry and result screens until their issue lands (match-making, the arena weapon
// pick, the tower's buff choice and rewards, the prop pop-up, the three result screens): pending
// screens that answer as a player who does not touch them.
#include "battle/BattleData.h"
#include "battle/MatchData.h"
#include "battle/player/FPSPlayerControl.h"
#include "core/framework/log/GameLog.h"
#include "core/framework/utils/EnumNames.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/battle/pending/PendingScreen.h"
#include "weapons/FPSWeaponManager.h"

#include <utility>

namespace game {

namespace {

bool PlayerSideWon(GameOverState state) {
    return state ==
           (BattleData::Mode.playFaction == FactionType::T ? GameOverState::TERWin : GameOverState::VBWin);
}

void ConfirmMatchLoadout() {
    GameLog::Step("weapon pick: " + EnumName(MatchData::CurrentMainWeapon) + " " +
                  EnumName(MatchData::CurrentSniperWeapon) + " " + EnumName(MatchData::CurrentShotGunWeapon) +
                  " " + EnumName(MatchData::CurrentMeleeWeapon));
    FPSPlayerControl& player = *FPSPlayerControl::Instance();
    player.playerWeaponMgr->PvpSelectWeapon();
    player.SetImmortal(true);
}

} // namespace

// The match starts with the saved current level, on the default side.
void FPSUIControl::ShowMatchUI(PVPMatchMode, SceneType, LevelType,
                               std::function<void(int32_t, FactionType)> callback) {
    PendingScreen::Open("MatchUI", &PreCreatedUIAssets::matchUI, "matchUI")
        ->AnswerLater([callback = std::move(callback)] {
            if (callback) {
                callback(GlobalData::localData != nullptr ? GlobalData::localData->currLevel : 1,
                         FactionType::VB);
            }
        });
}

// A won campaign: the stars whose score targets were reached, the crown with the clock still
// running, and `winGold` credited before the settlement writes it; then NextLevel, else
// SettingHome.
void FPSUIControl::ShowKillBattleResUI(GameOverState state, StateCallback callback) {
    engine::Ref<PendingScreen> screen =
        PendingScreen::Open("BattleResUI", &PreCreatedUIAssets::killBattleResPrefab, "killBattleResPrefab");
    const SettlementData& settlement = BattleData::Settlement;
    const bool won = state == GameOverState::VBWin;
    int32_t stars = 0;
    bool crown = false;
    if (won) {
        const int32_t score = settlement.KillTargetScore;
        stars = (score >= settlement.LevelStar1Score ? 1 : 0) +
                (score >= settlement.LevelStar2Score ? 1 : 0) + (score >= settlement.LevelStar3Score ? 1 : 0);
        crown = score >= settlement.LevelCrownScore && settlement.PvpCountdown >= 1;
        if (GlobalData::localData != nullptr) {
            GlobalData::localData->SaveGoldBackScene(PendingScreen::answers().winGold, true);
        }
    }
    BattleData::SettlementData(won ? LogLevelResult::win : LogLevelResult::failure, stars, crown);
    const GameOverState choice = won ? GameOverState::NextLevel : GameOverState::SettingHome;
    screen->AnswerLater([callback = std::move(callback), choice] {
        if (callback) {
            callback(choice);
        }
    });
}

// The arena result settles and answers SettingHome.
void FPSUIControl::ShowPVPBattleResUI(GameOverState state, StateCallback callback) {
    engine::Ref<PendingScreen> screen =
        PendingScreen::Open("MatchResUI", &PreCreatedUIAssets::pvpBattleResPrefab, "pvpBattleResPrefab");
    BattleData::SettlementData(PlayerSideWon(state) ? LogLevelResult::win : LogLevelResult::failure, 0,
                               false);
    screen->AnswerLater([callback = std::move(callback)] {
        if (callback) {
            callback(GameOverState::SettingHome);
        }
    });
}

// The tower floor result settles (no stars) and answers NextLevel after a win, else SettingHome.
void FPSUIControl::ShowSkyscraperResUI(GameOverState state, StateCallback callback) {
    engine::Ref<PendingScreen> screen = PendingScreen::Open(
        "SkyscraperResUI", &PreCreatedUIAssets::skyscraperResPrefab, "skyscraperResPrefab");
    const bool won = PlayerSideWon(state);
    BattleData::SettlementData(won ? LogLevelResult::win : LogLevelResult::failure, 0, false);
    const GameOverState choice = won ? GameOverState::NextLevel : GameOverState::SettingHome;
    screen->AnswerLater([callback = std::move(callback), choice] {
        if (callback) {
            callback(choice);
        }
    });
}

// The buff choice closes having chosen nothing.
void FPSUIControl::ShowBattleBuffUI(Callback closeCallback) {
    PendingScreen::Open("BattleBuffUI", &PreCreatedUIAssets::battleBuffUIPrefab, "battleBuffUIPrefab")
        ->AnswerLater(std::move(closeCallback));
}

void FPSUIControl::ShowGetPropUI(FPSPropType, Callback closeCallBack, int32_t) {
    PendingScreen::Open("GetPropUI", &PreCreatedUIAssets::getPropUI, "getPropUI")
        ->AnswerLater(std::move(closeCallBack));
}

void FPSUIControl::ShowTowerRewardUI() {
    PendingScreen::Open("TowerAwardUI", &PreCreatedUIAssets::towerAewardUI, "towerAewardUI")->AnswerLater({});
}

// The pick confirms the match's loadout after its 15 s: the player is armed with it and his
// spawn protection starts.
void FPSUIControl::ShowPVPSelectWeaponUI() {
    HidePVPSelectWeaponUI();
    selectWeaponUI =
        PendingScreen::Open("MatchSelectWeaponUI", &PreCreatedUIAssets::pvpSelectPrefab, "pvpSelectPrefab");
    selectWeaponUI->AnswerAfter(static_cast<float>(MatchData::SelectWepaponTime), ConfirmMatchLoadout);
}

void FPSUIControl::HidePVPSelectWeaponUI() {
    if (selectWeaponUI && selectWeaponUI->isOpen()) {
        selectWeaponUI->Close();
    }
    selectWeaponUI = nullptr;
}

} // namespace game
