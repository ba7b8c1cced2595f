#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "ui/menu/weapons/WeaponWidgets.h"

namespace game {

// One tab of the store and the part of the scroll range that belongs to its area: the tab shows
// as current while the scroll position lies strictly inside (normalizedPositionMin,
// normalizedPositionMax). The store sets the positions when it lays its areas out.
class StoreTapInfo : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "StoreTapInfo";

    // authored
    engine::Ref<engine::Button> btn;
    engine::Ref<WeaponTabItemUI> weaponTabItemUI;

    // set by the store's layout (1 shows the top of the content, 0 its end)
    float normalizedPosition = 1.0f;
    float normalizedPositionMin = 0.0f;
    float normalizedPositionMax = 1.0f;
    bool isInRange = false;

    void ResetState(bool able);
    void UpdateState(float position);
    float NormalizePos() const { return normalizedPosition; }

    static constexpr auto Fields() {
        using S = StoreTapInfo;
        using engine::Field;
        return std::tuple{Field<&S::btn>("btn"), Field<&S::weaponTabItemUI>("weaponTabItemUI")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    void ShowState();
};

} // namespace game
