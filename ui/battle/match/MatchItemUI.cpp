/*
 * Fills one match slot from a roster row and, for a bot, runs a random wait that ends in the ready
 * look. SetItem starts by calling StopItem, so a slot can be refilled while an earlier wait is
 * still running. The waits also feed MatchData::MatchBotTimeCurrent, which the match screen reads
 * to time its start.
 */
#include "ui/battle/match/MatchItemUI.h"
#include "ui/battle/ScreenWidgets.h"

#include "battle/MatchData.h"
#include "core/language/MultiLanguage.h"
#include "data/assets/DataAssetLoading.h"
#include "data/assets/PlayerInfo.h"
#include "data/global/GlobalData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/routine/Waits.h"
#include "platform/engine/scene/Resources.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

using widgets::SetText;
using widgets::Show;

// An empty sprite reference leaves the image as it was, so a refilled slot can keep its earlier
// picture.
void SetSprite(const engine::Ref<engine::Image>& image, const SpriteRef& sprite, bool native) {
    if (image && !sprite.empty()) {
        image->sprite = engine::Resources::Load<engine::Sprite>(sprite.path);
        if (native) {
            image->SetNativeSize();
        }
    }
}

} // namespace

// Only the looks are reset here; a running wait goes on and would still show readyRoot, so a busy
// slot needs StopItem first.
void MatchItemUI::Init() {
    Show(loadRoot, false);
    Show(readyRoot, false);
    Show(playerImg, false);
    Show(bg, true);
}

void MatchItemUI::SetItem(bool player, const BotsDefine& itemData, bool isT) {
    StopItem();
    itemInfo = itemData;
    isTItem = isT;
    isPlayer = player;
    if (tip) {
        tip->SetText(MultiLanguage::Instance().GetWord(MultiLanguage::Config().Matching));
    }
    if (aniGroup) {
        aniGroup->alpha = 1.0f;
    }
    if (circleAni) {
        circleAni->Play("MatchItemCircleAni");
    }
    Show(playerImg, isPlayer);
    Show(bg, !isPlayer);
    Show(loadRoot, !isPlayer);
    Show(readyRoot, isPlayer);
    if (nameTxt) {
        nameTxt->SetText(std::string(itemData.RobotName));
        nameTxt->color = isPlayer ? playerNameColor : botNameColor;
    }
    if (GlobalData::assets && GlobalData::assets->playerData) {
        const PlayerInfo& info = *GlobalData::assets->playerData;
        SetSprite(iconImg, info.GetIcon(itemData.RobotIcon), false);
        SetSprite(levelImg, info.GetMilitiaryLevelIcon(itemData.Rank), true);
        SetSprite(countryImg, info.GetCountry(itemData.RobotCountry), false);
    }
    if (!isPlayer) {
        randomWait = engine::Random::Range(MinWait, MaxWait);
        // Keeps the longest wait seen so far: slots drawing 2.5, 5.1 and 3.0 s after a start at 0
        // leave 5.1.
        MatchData::MatchBotTimeCurrent = std::max(MatchData::MatchBotTimeCurrent, randomWait);
        waitCor = StartCoroutine(WaitReady(randomWait));
    }
}

engine::Routine MatchItemUI::WaitReady(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    Show(loadRoot, false);
    Show(readyRoot, true);
    if (rootAni) {
        rootAni->Play(isTItem ? "MatchRedItemAni" : "MatchBlueItemAni");
    }
}

// Stopping the routine keeps a stale wait from marking the slot ready after it has been emptied or
// given to another row.
void MatchItemUI::StopItem() {
    StopCoroutine(waitCor);
    waitCor = {};
    if (rootAni) {
        rootAni->Stop();
    }
    if (circleAni) {
        circleAni->Stop();
    }
}

} // namespace game
