#pragma once

#include "data/enums/FPSPropType.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Sprite.h"

#include <tuple>

namespace game {

// One entry of a reward pop-up's authored icon list: the prop and its picture.
struct FPSPropUIData {
    FPSPropType type = FPSPropType::None;
    engine::Ref<engine::Sprite> icon;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&FPSPropUIData::type>("type"),
                          engine::Field<&FPSPropUIData::icon>("icon")};
    }
};

} // namespace game
