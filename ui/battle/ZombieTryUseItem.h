#pragma once

#include "core/framework/utils/EnumNames.h"
#include "data/enums/FPSMeleeWeaponType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"

#include <functional>
#include <string_view>

namespace game {

// One zombie type of the zombie type panel: its name, icon and title colour, the mark of the type
// being played, and a button that reports its type to the panel. A type is free when it is
// unlocked and was tried through an advertisement in this battle. Part of the overlay's tree.
class ZombieTryUseItem : public engine::Behaviour {
public:
    static constexpr std::string_view typeName = "ZombieTryUseItem";

    // authored
    engine::Ref<engine::Image> select; // the current-type mark
    engine::Ref<engine::Image> titleImage;
    engine::Ref<engine::Image> adIcon;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Sprite> greenSprite;  // the title of a free type
    engine::Ref<engine::Sprite> yellowSprite; // the title of a type that asks for an advertisement
    engine::Ref<engine::Button> adButton;
    engine::Ref<engine::Text> zombieName;
    FPSMeleeWeaponType type = FPSMeleeWeaponType::None;

    // set by the panel while it is shown
    std::function<void(FPSMeleeWeaponType)> OnClickAD;

    void Awake() override; // the button reports the type
    void OnDestroy() override { OnClickAD = nullptr; }

    // Name, icon, current-type mark, advertisement mark and title from the type's state now.
    void Init();
    // Unlocked and tried through an advertisement in this battle.
    bool IsFree() const;

    static constexpr auto Fields() {
        using S = ZombieTryUseItem;
        using engine::Field;
        return std::tuple{Field<&S::select>("select"),
                          Field<&S::titleImage>("titleImage"),
                          Field<&S::adIcon>("adIcon"),
                          Field<&S::icon>("icon"),
                          Field<&S::greenSprite>("greenSprite"),
                          Field<&S::yellowSprite>("yellowSprite"),
                          Field<&S::adButton>("adButton"),
                          Field<&S::zombieName>("zombieName"),
                          Field<&S::type>("type")};
    }
    void RemapReferences(const engine::CloneMap& map) override { engine::RemapLinks(*this, map); }
};

} // namespace game
