#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/Image.h"

#include <vector>

namespace game {

// The armour and boots icons of a head-up display: the shown ones close up from the first
// place, so a lone boots icon takes the armour icon's place.
class PropInfoUI : public engine::Behaviour {
public:
    // authored
    engine::Ref<engine::Image> armorIcon;
    engine::Ref<engine::Image> bootsIcon;

    void Awake() override;
    // Packs the shown icons into the places remembered at creation, armour first.
    void ResetData();

    static constexpr auto Fields() {
        using T = PropInfoUI;
        return std::tuple{engine::Field<&T::armorIcon>("armorIcon"),
                          engine::Field<&T::bootsIcon>("bootsIcon")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }

private:
    std::vector<engine::Ref<engine::Image>> Icons() const { return {armorIcon, bootsIcon}; }

    std::vector<engine::Vector2> originPos;
};

} // namespace game
