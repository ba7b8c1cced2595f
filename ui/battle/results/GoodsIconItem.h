#pragma once

#include "data/enums/GoodsType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// One goods reward as a result screen shows it: the goods' picture, its name and the count.
// Part of the screen's tree.
class GoodsIconItem : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "GoodsIconItem";

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<engine::Text> countTxt;

    void SetIcon(GoodsType goods, int32_t count);
    // The sprite path of a goods' picture: gold, a prop, a gun or a zombie arm.
    static std::string IconPath(GoodsType goods);

    static constexpr auto Fields() {
        using S = GoodsIconItem;
        using engine::Field;
        return std::tuple{Field<&S::icon>("icon"), Field<&S::nameTxt>("nameTxt"),
                          Field<&S::countTxt>("countTxt")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
};

} // namespace game
