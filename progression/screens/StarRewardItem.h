#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "progression/StarRewardTrack.h"

#include <functional>
#include <string_view>

namespace game {

// One slot of the star track: its number and star progress, the advertisement reward on top and
// the free reward below, each with what it grants and a claim button that is live only while the
// slot is open and the reward unclaimed. Part of the star track screen's tree; it tells the
// screen of a claim through `onFree` and `onAd` with the slot's index.
class StarRewardItem : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "StarRewardItem";

    // authored
    engine::Ref<engine::Text> currentLevel;
    engine::Ref<engine::Text> starCount;
    engine::Ref<engine::Text> adName;
    engine::Ref<engine::Text> adRewardCount;
    engine::Ref<engine::Text> freeName;
    engine::Ref<engine::Text> freeRewradCount;
    engine::Ref<engine::Button> adButton;
    engine::Ref<engine::Button> receiveButton;
    engine::Ref<engine::Image> adImage;
    engine::Ref<engine::Image> freeImage;

    std::function<void(int32_t)> onFree;
    std::function<void(int32_t)> onAd;
    StarRewardItemData currData;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateContent(const StarRewardItemData& slot);

    static constexpr auto Fields() {
        using S = StarRewardItem;
        using engine::Field;
        return std::tuple{Field<&S::currentLevel>("currentLevel"),
                          Field<&S::starCount>("starCount"),
                          Field<&S::adName>("adName"),
                          Field<&S::adRewardCount>("adRewardCount"),
                          Field<&S::freeName>("freeName"),
                          Field<&S::freeRewradCount>("freeRewradCount"),
                          Field<&S::adButton>("adButton"),
                          Field<&S::receiveButton>("receiveButton"),
                          Field<&S::adImage>("adImage"),
                          Field<&S::freeImage>("freeImage")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    engine::ListenerId adListener = 0;
    engine::ListenerId freeListener = 0;
};

} // namespace game
