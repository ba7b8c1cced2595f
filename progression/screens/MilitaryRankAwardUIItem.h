#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "progression/MilitaryRank.h"
#include "ui/battle/results/GoodsIconItem.h"

#include <functional>
#include <string_view>
#include <vector>

namespace game {

// One row of the rank reward list: "Lv.n" with the rank's badge, up to five rewards, and by its
// claim state the locked mark (`receive`), the claim button or the claimed mask. Part of the
// list screen's tree; it tells the screen of a claim through `onClaim` (the row index).
class MilitaryRankAwardUIItem : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "MilitaryRankAwardUIItem";
    static constexpr std::size_t MaxIcons = 5;

    // authored
    engine::Ref<engine::Text> level;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> receiveButton;
    engine::Ref<engine::GameObject> mask;
    engine::Ref<engine::GameObject> received;
    engine::Ref<engine::GameObject> receive;
    // the reward icons, in child order (gathered when the row first wakes)
    std::vector<engine::Ref<GoodsIconItem>> icons;

    std::function<void(int32_t level)> onClaim;
    MilitaryRankAwardUIItemData currData;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Shows a reward row; `Hide` empties the row's place.
    void UpdateContent(const MilitaryRankAwardUIItemData& data);
    void Hide();
    // The claim button: nothing unless the row is claimable.
    void OnClickReceiveAwardButton();

    static constexpr auto Fields() {
        using S = MilitaryRankAwardUIItem;
        using engine::Field;
        return std::tuple{Field<&S::level>("level"),
                          Field<&S::icon>("icon"),
                          Field<&S::receiveButton>("receiveButton"),
                          Field<&S::mask>("mask"),
                          Field<&S::received>("received"),
                          Field<&S::receive>("receive")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    engine::ListenerId claimListener = 0;
};

} // namespace game
