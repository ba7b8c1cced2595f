#pragma once

#include "data/config/BattleBuffDefine.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace game {

// One card of the tower's buff choice: the buff's title, level stars, icon and description, and
// its state (free, for an advertisement, or taken). A debuff card can never be picked and shows
// as taken. Pooled separately from its screen; lives from InitState to Dispose.
class BattleBuffUIItem : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "BattleBuffUIItem";

    // authored
    engine::Ref<engine::Animation> rootAni;
    engine::Ref<engine::Button> btnSelect;
    engine::Ref<engine::Text> txtTitle, txtDesc, txtState;
    engine::Ref<engine::Image> imgIcon, imgTitle, imgBan, imgSelect, imgState;
    engine::Ref<engine::GameObject> starRoot; // the level stars, in order
    engine::Ref<engine::GameObject> selectObj;
    engine::Ref<engine::Sprite> adState, freeState, selectState, buffSelect, debuffSelect;
    engine::Color buffColor = engine::Color::green();
    engine::Color debuffColor = engine::Color::red();

    // per card
    BattleBuffDefine buffData;
    bool canSelect = false;
    bool isAdBuff = false;
    std::function<void(int32_t)> onSelect;

    void InitState(int32_t buffID, bool isAd, std::function<void(int32_t)> selectCallback);
    // Redraws the card as not taken: an advertisement card or a free one.
    void SetSelected(bool selected);
    void Dispose();
    void OnSelect();

    static constexpr auto Fields() {
        using S = BattleBuffUIItem;
        using engine::Field;
        return std::tuple{Field<&S::rootAni>("rootAni"),           Field<&S::btnSelect>("btnSelect"),
                          Field<&S::txtTitle>("txtTitle"),         Field<&S::txtDesc>("txtDesc"),
                          Field<&S::txtState>("txtState"),         Field<&S::imgIcon>("imgIcon"),
                          Field<&S::imgTitle>("imgTitle"),         Field<&S::imgBan>("imgBan"),
                          Field<&S::imgSelect>("imgSelect"),       Field<&S::imgState>("imgState"),
                          Field<&S::starRoot>("starRoot"),         Field<&S::selectObj>("selectObj"),
                          Field<&S::adState>("adState"),           Field<&S::freeState>("freeState"),
                          Field<&S::selectState>("selectState"),   Field<&S::buffSelect>("buffSelect"),
                          Field<&S::debuffSelect>("debuffSelect"), Field<&S::buffColor>("buffColor"),
                          Field<&S::debuffColor>("debuffColor")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
};

} // namespace game
