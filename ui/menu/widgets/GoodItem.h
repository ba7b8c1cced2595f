#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace game {

// The goods icon with its name and "+count", in the items-received pop-up and the reward lists.
class GoodItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Image> icon;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&GoodItem::nameText>("nameText"),
                          engine::Field<&GoodItem::countText>("countText"),
                          engine::Field<&GoodItem::icon>("icon")};
    }

    // `id` is the goods identifier: a prop's picture is drawn at half size, a weapon's at 0.7.
    void SetIcon(const std::string& name, engine::Ref<engine::Sprite> iconSprite, int32_t count, int32_t id);
    // The count of goods without a limit.
    void UpdateUnlimitedCount();

    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace game
