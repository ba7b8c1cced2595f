#pragma once

#include "battle/MatchData.h"
#include "data/config/BotsDefine.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"

#include <string_view>

namespace game {

// One row of the arena result: rank (a medal for the first three), avatar, name, flag, military
// rank, kills, deaths and the row's coins. Part of the result screen's tree.
class MatchResItemUI : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "MatchResItemUI";

    // authored
    engine::Ref<engine::Text> orderTxt;
    engine::Ref<engine::Image> orderImg; // the medal of ranks 1 to 3
    engine::Ref<engine::Sprite> firstIcon, secondIcon, thridIcon;
    engine::Ref<engine::Image> playerImg; // marks the player's row
    engine::Ref<engine::Image> iconImg, countryImg, rankImg;
    engine::Ref<engine::Text> nameTxt, killTxt, deathTxt, coinTxt;
    engine::Color playerColor = engine::Color::yellow();
    engine::Color normalColor = engine::Color::white();
    engine::Color contentColor = engine::Color::white();
    engine::Color otherOrderColor = engine::Color::white();

    // `isWin`: the row's side won (its coins are computed with the win).
    void InitItem(bool isPlayer, const BotsDefine& bot, const MatchKDData& data, bool isWin);

    static constexpr auto Fields() {
        using S = MatchResItemUI;
        using engine::Field;
        return std::tuple{Field<&S::orderTxt>("orderTxt"),
                          Field<&S::orderImg>("orderImg"),
                          Field<&S::firstIcon>("firstIcon"),
                          Field<&S::secondIcon>("secondIcon"),
                          Field<&S::thridIcon>("thridIcon"),
                          Field<&S::playerImg>("playerImg"),
                          Field<&S::iconImg>("iconImg"),
                          Field<&S::countryImg>("countryImg"),
                          Field<&S::rankImg>("rankImg"),
                          Field<&S::nameTxt>("nameTxt"),
                          Field<&S::killTxt>("killTxt"),
                          Field<&S::deathTxt>("deathTxt"),
                          Field<&S::coinTxt>("coinTxt"),
                          Field<&S::playerColor>("playerColor"),
                          Field<&S::normalColor>("normalColor"),
                          Field<&S::contentColor>("contentColor"),
                          Field<&S::otherOrderColor>("otherOrderColor")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
};

} // namespace game
