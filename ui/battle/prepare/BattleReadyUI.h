#pragma once

#include "data/enums/CharacterModeType.h"
#include "data/enums/LevelType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "ui/battle/ButtonHandlers.h"
#include "ui/battle/prepare/BattleReadyItemUI.h"
#include "ui/menu/PlayerAttributeItemUI.h"

#include <functional>
#include <string_view>
#include <vector>

namespace game {

// The battle-ready screen: the four talent rows (bought for gold, with the gold offer when short)
// and the prop rows, whose buttons open the prop pop-up, beside the preview character on the
// model stage holding its main-slot gun; in a guided level the guide hand points at play. Play and
// close end it with whether the battle starts. Nothing in the game opens it: whoever does calls `Open`. A
// pooled screen; closing unbinds every row, runs the callback once and gives the screen back.
class BattleReadyUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "BattleReadyUI";
    static constexpr const char* TemplatePath = "UI/BattleReadyUI";

    // authored
    engine::Ref<engine::Button> playBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Text> title;
    // the rows, in child order (gathered when the screen first wakes)
    std::vector<engine::Ref<BattleReadyItemUI>> props;
    std::vector<engine::Ref<PlayerAttributeItemUI>> attributes;

    LevelType mode = LevelType::None;
    std::function<void(bool startGame)> onCloseUI;

    // Null when the template is missing (logged).
    static engine::Ref<BattleReadyUI> Open(LevelType mode, std::function<void(bool)> startEvt);
    // The character the preview shows: the battle's last one, else the one equipped for VB.
    static CharacterModeType PreviewModel();
    // Whether a mode is a guided campaign level; set by the boot (null: never).
    static inline std::function<bool(LevelType)> isGuideLevel;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitUI(LevelType levelMode, std::function<void(bool)> startEvt);
    // Recounts the prop rows and redraws the talent rows.
    void UpdateUI();
    // As UpdateUI, and tells the gold counters (with their animation when `ani`).
    void UpdateGold(bool ani);
    void OnStartBattle() { Close(true); }
    void OnClose() { Close(false); }

    static constexpr auto Fields() {
        using S = BattleReadyUI;
        using engine::Field;
        return std::tuple{Field<&S::playBtn>("playBtn"), Field<&S::closeBtn>("closeBtn"),
                          Field<&S::title>("title")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    void Close(bool startGame);
    bool isOpen = false;
    ButtonHandlers handlers;
};

} // namespace game
