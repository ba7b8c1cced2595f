#pragma once

#include "battle/MatchData.h"
#include "data/config/BotsDefine.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace game {

// One row of the arena scoreboard: the fighter's avatar, flag, rank, name, kills and deaths (or,
// in the zombie mode, whether he was turned), the bomb mark and a background by state.
class BattleInfoItemUI : public engine::Behaviour {
public:
    static constexpr int32_t ZombieWord = 1206;
    static constexpr int32_t KilledWord = 1269;

    engine::Ref<engine::Image> iconImg, countryImg, rankImg, bombImg, bg;
    engine::Ref<engine::Text> nameTxt, killTxt, deadTxt;
    engine::Color playerColor = engine::Color(1.0f, 0.78f, 0.2f, 1.0f);
    engine::Color normalColor = engine::Color::white();
    engine::Ref<engine::Sprite> greenSprite, blackSprite, redSprite;

    static constexpr auto Fields() {
        using T = BattleInfoItemUI;
        using engine::Field;
        return std::tuple{Field<&T::iconImg>("iconImg"),
                          Field<&T::countryImg>("countryImg"),
                          Field<&T::rankImg>("rankImg"),
                          Field<&T::bombImg>("bombImg"),
                          Field<&T::bg>("bg"),
                          Field<&T::nameTxt>("nameTxt"),
                          Field<&T::killTxt>("killTxt"),
                          Field<&T::deadTxt>("deadTxt"),
                          Field<&T::playerColor>("playerColor"),
                          Field<&T::normalColor>("normalColor"),
                          Field<&T::greenSprite>("greenSprite"),
                          Field<&T::blackSprite>("blackSprite"),
                          Field<&T::redSprite>("redSprite")};
    }

    // `info.RobotName` is shown as it stands (the player's own name included).
    void InitItem(bool isPlayer, const BotsDefine& info, const MatchKDData& record);
    void SetZombieData(const std::string& state);
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace game
