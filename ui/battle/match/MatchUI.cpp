/*
 * Takes the player from choosing a side to the start of a match. InitData resets the screen,
 * Select places the player in the first slot of a side, BuildMatch fills both rosters and starts
 * StartMatch, and that routine releases the screen and calls the start handler. isMatching blocks
 * a second choice, while currentState decides whether CancelMatch leaves or goes back to the
 * choice. The info lists and the item lists run in parallel by index.
 */
#include "ui/battle/match/MatchUI.h"
#include "ui/battle/ScreenWidgets.h"

#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/pool/PoolManager.h"
#include "core/language/MultiLanguage.h"
#include "data/assets/SceneInfo.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/routine/Waits.h"
#include "services/ads/AdManager.h"

namespace game {

namespace {

using widgets::SetText;
using widgets::Show;

std::vector<engine::Ref<MatchItemUI>> Slots(const engine::Ref<engine::GameObject>& container) {
    return container ? container->GetComponentsInChildren<MatchItemUI>(true)
                     : std::vector<engine::Ref<MatchItemUI>>{};
}

// The player as a roster row (a player id no bot has).
BotsDefine PlayerRow() {
    const LocalData& saved = *GlobalData::localData;
    BotsDefine row;
    row.RobotName = saved.playerName;
    row.RobotIcon = saved.playerIcon;
    row.RobotCountry = saved.playerCountry;
    row.Rank = saved.GetMilitaryRank(saved.killCount);
    row.RobotSerNum = 1'000'000;
    return row;
}

} // namespace

void MatchUI::Awake() {
    blueItems = Slots(leftContainer);
    redItems = Slots(rightContainer);
}

void MatchUI::OnEnable() {
    if (blueStartButton) {
        blueStartButton->onClick.AddListener([this] { OnSelectBulwark(); });
    }
    if (redStartButton) {
        redStartButton->onClick.AddListener([this] { OnSelectTerrorist(); });
    }
    if (cancelButton) {
        cancelButton->onClick.AddListener([this] { CancelMatch(); });
    }
}

// Undoes OnEnable: without the removal a reused screen would add its handlers again and one press
// would run them twice. Stopping startCor keeps a disabled screen from starting a match.
void MatchUI::OnDisable() {
    for (const auto& button : {blueStartButton, redStartButton, cancelButton}) {
        if (button) {
            button->onClick.RemoveAllListeners();
        }
    }
    StopCoroutine(startCor);
}

// Sets the state of the previous opening back before anything is shown, since the screen is
// pooled. Awake must have gathered the slots by then, because ResetSlots walks them.
void MatchUI::InitData(PVPMatchMode matchMode, SceneType scene, LevelType levelType, StartCallback onStart) {
    mode = matchMode;
    map = scene;
    modeType = levelType;
    callback = std::move(onStart);
    currentState = MatchState::normal;
    selectFaction = FactionType::Neutral;
    isMatching = false;
    AdManager::SetBannerAdVisibled(false);
    playerInfo = PlayerRow();
    ResetSlots();
    if (tip) {
        tip->gameObject()->SetActive(false);
        tip->SetText(MultiLanguage::Instance().GetWord(MultiLanguage::Config().MatchTip));
    }
    if (title) {
        // TODO(issue 33): "{mode} - {map}" once the task controller names the modes.
        const SceneItemData* config = GlobalData::GetSceneConfig(map);
        title->SetText(config != nullptr ? config->sceneDisplayName : std::string());
    }
    if (uiAni) {
        uiAni->Play(OpeningClip);
    }
    ShowChoice(true);
    Show(cancelButton, true);
}

void MatchUI::ResetSlots() {
    for (auto* items : {&blueItems, &redItems}) {
        for (const engine::Ref<MatchItemUI>& slot : *items) {
            // BuildMatch switches off slots that have no row, so they are switched on again here.
            // StopItem comes before Init so that no old wait can alter the emptied slot.
            slot->gameObject()->SetActive(true);
            slot->StopItem();
            slot->Init();
        }
    }
    blueInfos.clear();
    redInfos.clear();
}

void MatchUI::ShowChoice(bool choosing) {
    Show(leftContainer, !choosing);
    Show(rightContainer, !choosing);
    Show(leftStartGo, choosing);
    Show(rightStartGo, choosing);
}

// Without an animation this is false, so a screen lacking one does not block the choice or the
// cancel.
bool MatchUI::IsOpening() const {
    return uiAni && uiAni->IsPlaying(OpeningClip);
}

void MatchUI::Select(FactionType faction) {
    if (isMatching) {
        return;
    }
    const bool blue = faction == FactionType::VB;
    std::vector<BotsDefine>& mine = blue ? blueInfos : redInfos;
    // The player is added only to an empty list, so choosing the same side twice does not enter
    // the row twice.
    if (mine.empty()) {
        mine.push_back(playerInfo);
    }
    selectFaction = faction;
    (blue ? redInfos : blueInfos).clear();
    auto& own = blue ? blueItems : redItems;
    auto& other = blue ? redItems : blueItems;
    if (!own.empty()) {
        own.front()->SetItem(true, mine.front(), !blue);
    }
    if (!other.empty()) {
        other.front()->Init();
    }
    ShowChoice(false);
    if (IsOpening()) {
        return; // only cancel works until the opening ends
    }
    isMatching = true;
    if (tip) {
        tip->gameObject()->SetActive(true);
    }
    currentState = MatchState::match;
    BuildMatch();
}

void MatchUI::BuildMatch() {
    // A copy, so callback survives a cancel and the next choice can build a match with the same
    // handler.
    onStartPvp = callback;
    MatchData::InitData(mode, map, modeType, selectFaction);
    // Bots are appended behind the player's row, which Select has already put first on the chosen
    // side.
    for (const auto& [name, row] : MatchData::vbBotsInfo) {
        blueInfos.push_back(row);
    }
    for (const auto& [name, row] : MatchData::tBotsInfo) {
        redInfos.push_back(row);
    }
    const std::string& player = GlobalData::localData->playerName;
    for (const auto& [infos, items, isT] :
         {std::tuple{&blueInfos, &blueItems, false}, std::tuple{&redInfos, &redItems, true}}) {
        // Slots beyond the roster are hidden: with 3 rows and 5 slots, indices 3 and 4 go dark.
        // Rows beyond the last slot are not shown.
        for (size_t i = 0; i < items->size(); ++i) {
            const engine::Ref<MatchItemUI>& slot = (*items)[i];
            slot->gameObject()->SetActive(i < infos->size());
            if (i < infos->size()) {
                slot->SetItem((*infos)[i].RobotName == player, (*infos)[i], isT);
            }
        }
    }
    StopCoroutine(startCor);
    // Read after the loop, because SetItem raises the value as it draws the waits. If the longest
    // is 4.2 s, the versus clip begins after 5.2 s and the handler runs about a second later.
    startCor = StartCoroutine(StartMatch(MatchData::MatchBotTimeCurrent + 1.0f));
}

engine::Routine MatchUI::StartMatch(float wait) {
    co_await engine::WaitForSeconds(wait);
    Show(cancelButton, false);
    if (uiAni) {
        uiAni->Play("MatchUIVsAni");
    }
    co_await engine::WaitForSeconds(1.0f);
    AdManager::SetBannerAdVisibled(true);
    if (uiAni) {
        uiAni->Stop();
    }
    // The handler, side and level are taken into locals first, since the screen's members can no
    // longer be relied on once it is back in the pool.
    auto start = std::move(onStartPvp);
    const FactionType side = selectFaction;
    const int32_t level = GlobalData::localData->currLevel;
    PoolManager::ReleaseObject(gameObject()); // this routine ends with the screen
    if (start) {
        start(level, side);
    }
}

// Before matching, a press leaves the screen, but it is ignored while the opening clip plays.
// During matching it empties the slots, shows the choice again and stops the pending start, so the
// handler is not called.
void MatchUI::CancelMatch() {
    if (currentState == MatchState::normal) {
        if (!IsOpening()) {
            Leave();
        }
        return;
    }
    currentState = MatchState::normal;
    ResetSlots();
    isMatching = false;
    if (tip) {
        tip->gameObject()->SetActive(false);
    }
    ShowChoice(true);
    StopCoroutine(startCor);
}

void MatchUI::Leave() {
    // TODO(issue 34): the menu's model stage is hidden here once it exists.
    const LevelType left = modeType;
    callback = nullptr;
    PoolManager::ReleaseObject(gameObject());
    vp_GlobalEvent<LevelType>::Send("MAIN_BackMainUI", left);
}

} // namespace game
