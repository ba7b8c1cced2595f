#pragma once

#include "data/enums/GoodsType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// A reward icon with its count, in the reward lists: with a name it also says whether the
// reward was won (the true mark, or the false mark with the mask over the icon).
class AwardIcon : public engine::Behaviour {
public:
    // Goods other than gold are drawn at this share of the asked scale.
    static constexpr float OtherGoodsScale = 0.4f;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> mask;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::GameObject> trueGo;
    engine::Ref<engine::GameObject> falseGo;

    static constexpr auto Fields() {
        using T = AwardIcon;
        return std::tuple{engine::Field<&T::icon>("icon"),           engine::Field<&T::mask>("mask"),
                          engine::Field<&T::countText>("countText"), engine::Field<&T::nameText>("nameText"),
                          engine::Field<&T::trueGo>("trueGo"),       engine::Field<&T::falseGo>("falseGo")};
    }

    void SetIcon(GoodsType type, int32_t count, float scale, const std::optional<std::string>& name,
                 bool isTrue);

    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace game
