/*
 * Declares a component whose achievement and text are exposed through Fields, and whose number
 * appears once InitCount is called.
 */
#pragma once

#include "data/records/AchievementData.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Text.h"

#include <string_view>

namespace game {

// One counter of the profile's achievements tab: the saved count of its achievement.
class AchievementItem : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "AchievementItem";

    // authored
    AchievementEnum achievementEnum = AchievementEnum::None;
    engine::Ref<engine::Text> count;

    // Reads the save once per call, so a count that changes later needs another call to show.
    void InitCount();

    static constexpr auto Fields() {
        using S = AchievementItem;
        return std::tuple{engine::Field<&S::achievementEnum>("achievementEnum"),
                          engine::Field<&S::count>("count")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
};

} // namespace game
