/*
 * Runs the screen shown before a level, where props and attributes can be topped up. Open spawns
 * it and calls InitUI, which hands the rows their callbacks and puts the character on the stage;
 * changes reported by the rows come back through UpdateGold, which redraws them all. Closing goes
 * through Close, whose argument tells the callback whether to start the game. The isOpen flag lets
 * that happen once per opening.
 */
#include "ui/battle/prepare/BattleReadyUI.h"

#include "ui/battle/results/ScreenSpawn.h"

#include "battle/BattleData.h"
#include "battle/FPSBattleAudioControl.h"
#include "core/framework/events/EventData.h"
#include "core/framework/events/vp_GlobalEvent.h"
#include "core/framework/log/GameLog.h"
#include "core/framework/pool/PoolManager.h"
#include "core/framework/utils/EnumNames.h"
#include "core/language/MultiLanguage.h"
#include "data/global/GlobalData.h"
#include "data/save/LocalData.h"
#include "platform/engine/core/GameObject.h"
#include "services/ads/AdManager.h"
#include "ui/battle/FPSUIControl.h"
#include "ui/menu/weapons/WeaponModelController.h"

#include <string>
#include <utility>

namespace game {

namespace {

constexpr int32_t GetReadyWord = 1151; // "Get Ready"
constexpr int32_t PlayWord = 1118;     // "PLAY"

} // namespace

// Returns null when the screen cannot be spawned, and in that case startEvt is not called.
engine::Ref<BattleReadyUI> BattleReadyUI::Open(LevelType mode, std::function<void(bool)> startEvt) {
    engine::Ref<BattleReadyUI> screen = SpawnScreen<BattleReadyUI>(TemplatePath);
    if (!screen) {
        return nullptr;
    }
    FPSUIControl::LogOpened(std::string(typeName));
    screen->InitUI(mode, std::move(startEvt));
    return screen;
}

CharacterModeType BattleReadyUI::PreviewModel() {
    // A nonzero last-shown model takes priority, with 0 meaning that none is set. Next comes the
    // model saved for the VB faction, and without save data the enum's zero value.
    if (BattleData::Player.uiLastModelType != 0) {
        return static_cast<CharacterModeType>(BattleData::Player.uiLastModelType);
    }
    return GlobalData::localData != nullptr
               ? GlobalData::localData->characterState.GetCharacterModeType(FactionType::VB)
               : CharacterModeType{};
}

void BattleReadyUI::Awake() {
    // Lists filled in beforehand are kept; only an empty one is gathered from the children. This
    // has to precede InitUI, which walks both lists.
    if (props.empty()) {
        props = GetComponentsInChildren<BattleReadyItemUI>(true);
    }
    if (attributes.empty()) {
        attributes = GetComponentsInChildren<PlayerAttributeItemUI>(true);
    }
    if (title) {
        title->SetText(MultiLanguage::Instance().GetWord(GetReadyWord));
    }
    if (engine::Ref<engine::Text> label =
            playBtn ? playBtn->GetComponentInChildren<engine::Text>(true) : nullptr) {
        label->SetText(MultiLanguage::Instance().GetWord(PlayWord));
    }
}

void BattleReadyUI::OnEnable() {
    // Attached on enable and dropped on disable, so a pooled screen does not gather a second set
    // of handlers when it is reused.
    handlers.Attach(playBtn, [this] { OnStartBattle(); });
    handlers.Attach(closeBtn, [this] { OnClose(); });
}

void BattleReadyUI::OnDisable() {
    handlers.DetachAll();
}

// The i-th talent row shows the i-th attribute after None; a prop row's request opens the prop
// pop-up, and every row redraws when it closes.
void BattleReadyUI::InitUI(LevelType levelMode, std::function<void(bool)> startEvt) {
    AdManager::SetBannerAdVisibled(false);
    mode = levelMode;
    onCloseUI = std::move(startEvt);
    isOpen = true;
    std::size_t row = 0;
    for (PlayerAttributeType attribute : EnumValues<PlayerAttributeType>()) {
        // The row index moves only when a row is filled, so None leaves no gap. With three rows
        // and four attributes after None, the fourth attribute is not shown.
        if (attribute != PlayerAttributeType::None && row < attributes.size()) {
            attributes[row++]->InitUI(attribute, [this](bool ani) { UpdateGold(ani); });
        }
    }
    for (const engine::Ref<BattleReadyItemUI>& prop : props) {
        prop->InitUI([this](FPSPropType type) {
            // The closing callback redraws without animation, while an attribute row chooses
            // through its own argument.
            FPSUIControl::Instance()->ShowGetPropUI(
                type, [this] { UpdateGold(false); }, 0);
        });
    }
    // The stage may be absent; the screen then works without the character model.
    if (WeaponModelController* stage = WeaponModelController::Current()) {
        stage->ShowPersonModelWithWeapon(PreviewModel(), FPSWeaponEquipState::Equip2MainSlot);
    }
    // The predicate is optional and may be unset. When it accepts the level, the guide hand points
    // at the play button, and a press on it takes the same path as the button itself.
    if (isGuideLevel && isGuideLevel(levelMode) && playBtn) {
        engine::Ref<BattleReadyUI> self = engine::Ref<BattleReadyUI>::From(this);
        FPSUIControl::Instance()->ShowGuideHand(FunGuideOpenState::Level, playBtn->gameObject(),
                                                [self](bool pressed) {
                                                    // The guide's answer comes later, so the Ref is
                                                    // tested before use.
                                                    if (self && pressed) {
                                                        self->OnStartBattle();
                                                    }
                                                });
    }
}

void BattleReadyUI::UpdateUI() {
    for (const engine::Ref<BattleReadyItemUI>& prop : props) {
        prop->UpdateCount();
    }
    for (const engine::Ref<PlayerAttributeItemUI>& attribute : attributes) {
        attribute->UpdateUI();
    }
}

// Redraws the rows from saved data first, then tells gold listeners elsewhere, giving the same
// animation flag for both event arguments.
void BattleReadyUI::UpdateGold(bool ani) {
    UpdateUI();
    vp_GlobalEvent<bool, bool>::Send(EventData::MAIN_UpdateGold, ani, ani);
}

void BattleReadyUI::Close(bool startGame) {
    if (!isOpen) {
        return;
    }
    // Cleared before any other work, so a second close request returns at the guard and cannot run
    // the callback twice.
    isOpen = false;
    FPSBattleAudioControl::Instance()->PlayUISound(UIAudioClipType::BtnTap);
    if (WeaponModelController* stage = WeaponModelController::Current()) {
        stage->HidePersonModel(true);
    }
    for (const engine::Ref<BattleReadyItemUI>& prop : props) {
        // The rows hold callbacks that point to this screen, so they are unbound before it returns
        // to the pool.
        prop->DisposeUI();
    }
    for (const engine::Ref<PlayerAttributeItemUI>& attribute : attributes) {
        attribute->DisposeUI();
    }
    GameLog::Step("screen closed: BattleReadyUI");
    // Takes the callback and leaves the member empty before the release. It runs last, when the
    // screen is already back in the pool, so it may open this screen again without its new state
    // being overwritten here.
    std::function<void(bool)> callback = std::exchange(onCloseUI, nullptr);
    PoolManager::ReleaseObject(gameObject());
    if (callback) {
        callback(startGame);
    }
}

} // namespace game
