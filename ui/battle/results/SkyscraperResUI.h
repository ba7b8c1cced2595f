#pragma once

#include "battle/GameOverState.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "ui/battle/results/BattleResSettlement.h"
#include "ui/battle/results/GoodsIconItem.h"

#include <functional>
#include <string_view>
#include <vector>

namespace game {

// The tower floor result: the title, the floor fought and its rewards (at most six icons), paid on
// a win with the settlement that moves the floor on (one transaction). A pooled screen living
// from ResetData to its first button: next (NextLevel) and back (the state it was opened with)
// after a win, replay (SettingReplay) and upgrade (the state) after a loss.
class SkyscraperResUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "SkyscraperResUI";
    static constexpr const char* TemplatePath = "UI/SkyscraperResPrefab";

    // authored
    engine::Ref<engine::Text> titleTxt, floorTxt;
    engine::Ref<engine::GameObject> rewardRoot; // the six reward icons, in order
    engine::Ref<engine::Button> nextBtn, backBtn, relplayBtn, upgradeBtn;

    // per opening
    GameOverState overState = GameOverState::None;
    TowerResult result;
    std::function<void(GameOverState)> closeCallback;
    std::vector<engine::Ref<GoodsIconItem>> icons;

    void ResetData(GameOverState state, std::function<void(GameOverState)> callback);

    void Awake() override;
    void OnDisable() override { closeCallback = nullptr; }

    static constexpr auto Fields() {
        using S = SkyscraperResUI;
        using engine::Field;
        return std::tuple{Field<&S::titleTxt>("titleTxt"),     Field<&S::floorTxt>("floorTxt"),
                          Field<&S::rewardRoot>("rewardRoot"), Field<&S::nextBtn>("nextBtn"),
                          Field<&S::backBtn>("backBtn"),       Field<&S::relplayBtn>("relplayBtn"),
                          Field<&S::upgradeBtn>("upgradeBtn")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    void Close(GameOverState chosen);
};

} // namespace game
