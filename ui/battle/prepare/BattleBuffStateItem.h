#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"

#include <cstdint>
#include <string_view>

namespace game {

// One icon of the battle display's buff strip: a buff or debuff in force, its level as stars
// (the children of `starRoot`, one per level) and the ban mark of a ban. A pooled widget
// (template "UI/BattleBuffStateItem") that the strip spawns per buff and gives back with
// `Dispose`.
class BattleBuffStateItem : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "BattleBuffStateItem";
    static constexpr const char* TemplatePath = "UI/BattleBuffStateItem";
    static constexpr float BanWeaponScale = 0.3f; // of the icon's native size
    static constexpr float IconScale = 0.16f;

    // authored
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Image> imgBan;
    engine::Ref<engine::GameObject> starRoot;

    // Draws the buff `buffID`; an id without a row draws no icon, no stars and no ban.
    void InitState(int32_t buffID);
    // Shows star k (from 1) when `level` >= k.
    void SetLvCount(int32_t level);
    void Dispose();

    static constexpr auto Fields() {
        using S = BattleBuffStateItem;
        using engine::Field;
        return std::tuple{Field<&S::imgIcon>("imgIcon"), Field<&S::imgBan>("imgBan"),
                          Field<&S::starRoot>("starRoot")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
};

} // namespace game
