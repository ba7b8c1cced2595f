#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "ui/menu/profile/PlayerChoiceItem.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The head icon and country lists of the profile screen. Opening waits 0.5 s of game time, then
// adds one item a frame from the player data asset, in its order; the saved choice starts
// selected. A pick is only remembered here: the profile's confirm button saves it. Closing stops
// the fills and gives back the items spawned so far. Part of the profile screen's tree.
class PlayerInfoSettingUI2 : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "PlayerInfoSettingUI2";
    static constexpr float FillDelay = 0.5f; // s of game time before the first item

    // authored
    std::string headPrefab;    // template of a PlayerIconItem
    std::string countryPrefab; // template of a PlayerCountryItem
    engine::Ref<engine::RectTransform> headContainer;
    engine::Ref<engine::ScrollRect> countryScroller;

    std::vector<engine::Ref<PlayerCountryItem>> countrys;
    std::vector<engine::Ref<PlayerIconItem>> headIcons;
    CountryType selectCountry = CountryType::UN;
    PlayerIconType selectPlayerIcon = PlayerIconType::Icon1;
    engine::Ref<PlayerCountryItem> selectCountryItem;
    engine::Ref<PlayerIconItem> selectHeadIconItem;

    void InitAndStart();
    void OnClickCountry(PlayerCountryItem& item);
    void OnClickHeadIcon(PlayerIconItem& item);
    void CommonClose();
    void StopLoadCountry();
    void StopLoadHeadIcon();

    static constexpr auto Fields() {
        using S = PlayerInfoSettingUI2;
        using engine::Field;
        return std::tuple{Field<&S::headPrefab>("headPrefab"), Field<&S::countryPrefab>("countryPrefab"),
                          Field<&S::headContainer>("headContainer"),
                          Field<&S::countryScroller>("countryScroller")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    engine::Routine LoadCountry();
    engine::Routine LoadHeadIcon();
    engine::Coroutine loadCountryCor;
    engine::Coroutine loadHeadIconCor;
};

} // namespace game
