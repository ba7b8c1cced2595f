#pragma once

#include "data/config/StoreRewardDefine.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"

#include <string_view>

namespace game {

// One row of the store's daily rewards: gold or props, free or for an advertisement, a limited
// number of claims a day. A pooled item of the reward section, from Init to Dispose.
class StoreRewardAdItem : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "StoreRewardAdItem";

    // authored
    engine::Ref<engine::Button> buyBtn;
    engine::Ref<engine::Text> title, goldDesc, adDesc, count;
    engine::Ref<engine::Image> icon, topBG;
    engine::Ref<engine::GameObject> goldState, adState, lockObj;
    engine::Ref<engine::Sprite> goldImg, greenSprite, blueSprite;

    const StoreRewardDefine* def = nullptr;

    void Init(const StoreRewardDefine& row);
    void UpdateState();
    void OnWeaponReward();
    void Dispose();

    static constexpr auto Fields() {
        using S = StoreRewardAdItem;
        using engine::Field;
        return std::tuple{Field<&S::buyBtn>("buyBtn"),        Field<&S::title>("title"),
                          Field<&S::goldDesc>("goldDesc"),    Field<&S::adDesc>("adDesc"),
                          Field<&S::count>("count"),          Field<&S::icon>("icon"),
                          Field<&S::topBG>("topBG"),          Field<&S::goldState>("goldState"),
                          Field<&S::adState>("adState"),      Field<&S::lockObj>("lockObj"),
                          Field<&S::goldImg>("goldImg"),      Field<&S::greenSprite>("greenSprite"),
                          Field<&S::blueSprite>("blueSprite")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    // Pays one claim of `row` after a free press or a watched advertisement; redraws `item`
    // when it still shows that row (the store may have closed meanwhile).
    static void OnStoreRewardEnd(engine::Ref<StoreRewardAdItem> item, const StoreRewardDefine& row,
                                 bool success);
    engine::ListenerId buyListener = 0;
};

} // namespace game
