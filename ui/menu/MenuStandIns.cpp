#include "ui/menu/MenuStandIns.h"

#include "core/framework/log/GameLog.h"
#include "data/save/LocalData.h"
#include "platform/engine/input/Input.h"
#include "services/ads/AdManager.h"

namespace game {

namespace {
struct StartRequest {
    const LocalData* saved = nullptr;
    FactionType faction = FactionType::VB;
};

StartRequest& StartRule() {
    static StartRequest start;
    return start;
}
} // namespace

void SceneUIStandIn::UseSavedGame(const LocalData* saved, FactionType defaultFaction) {
    StartRule() = {saved, defaultFaction};
}

void SceneUIStandIn::SetActive(bool able) {
    if (able == isShown()) {
        return;
    }
    if (!able && weaponModel) {
        weaponModel->Clear();
    }
    AdManager::SetBannerAdVisibled(able);
    owner().SetActive(able);
    GameLog::Step(able ? "main menu shown" : "main menu hidden");
}

bool SceneUIStandIn::isShown() const {
    return owner().activeSelf();
}

void SceneUIStandIn::Update() {
    const StartRequest& start = StartRule();
    if (start.saved == nullptr) {
        return;
    }
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.phase == engine::TouchPhase::Began) {
            GameLog::Step("main menu: start pressed");
            RequestStart(LevelType::Mission, start.saved->currLevel, start.faction);
            return;
        }
    }
}

bool SceneUIStandIn::RequestStart(LevelType type, int32_t level, FactionType faction) {
    if (!onStartGame) {
        return false;
    }
    onStartGame(type, level, faction);
    return true;
}

} // namespace game
